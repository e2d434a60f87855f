#pragma once
// The nine network order lists, kept interleaved in one common list of entries.
// List ids: 0 selection, 1 GP, 2 exit interstitials, 3 banner, 4 rewarded video,
// 5 native "Loading", 6 native "Splash", 7 native "Panal", 8 splash.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// One entry: network token network_adname at position netowrk_adorder of list mp_id.
struct ADNetwork {
  ADNetwork(int setmp_id, std::string setadnetworkname, int setorder);
  int mp_id;
  std::string network_adname;
  int netowrk_adorder;
};

struct IDNetwork {
  std::vector<ADNetwork> adnetwork;  // insertion order
  void add_adnetwork(int setmp_id, std::string setname, int setorder);
};

struct NativeInsterAdOrder {
  IDNetwork idnetowrk;
  void addata(int setmp_id, std::string setname, int setorder);
  // The token at position order of list mp_id, or "no_namefound" (the mediation
  // controller's lookup forwards here).
  std::string get_adnetworkname(int mp_id, int order) const;
};

// For snapshots: the common list as [{mp_id, network_adname, netowrk_adorder}, ...].
void to_json(nlohmann::json& out, const NativeInsterAdOrder& orders);
