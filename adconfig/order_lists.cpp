/*
 * Stores every list's entries in one vector, where the pair of list id and position acts as the
 * key. Adding appends without looking for duplicates, and lookup scans from the front.
 */
#include "adconfig/order_lists.hpp"

#include <nlohmann/json.hpp>

ADNetwork::ADNetwork(int setmp_id, std::string setadnetworkname, int setorder)
    : mp_id(setmp_id), network_adname(std::move(setadnetworkname)), netowrk_adorder(setorder) {}

void IDNetwork::add_adnetwork(int setmp_id, std::string setname, int setorder) {
  adnetwork.emplace_back(setmp_id, std::move(setname), setorder);
}

void NativeInsterAdOrder::addata(int setmp_id, std::string setname, int setorder) {
  idnetowrk.add_adnetwork(setmp_id, std::move(setname), setorder);
}

std::string NativeInsterAdOrder::get_adnetworkname(int mp_id, int order) const {
  // If two entries share a list and position, the one added first wins.
  for (const auto& entry : idnetowrk.adnetwork)
    if (entry.mp_id == mp_id && entry.netowrk_adorder == order) return entry.network_adname;
  return "no_namefound";
}

void to_json(nlohmann::json& out, const NativeInsterAdOrder& orders) {
  // Set to an array first, so an empty list is written as [] and not null.
  out = nlohmann::json::array();
  for (const auto& e : orders.idnetowrk.adnetwork)
    out.push_back({{"mp_id", e.mp_id}, {"network_adname", e.network_adname}, {"netowrk_adorder", e.netowrk_adorder}});
}
