#pragma once
// The house ads' downloads, on the ad-manager object (created once per process by the
// boot scene and kept across scene loads): the full-screen images and the GIF store.
// Each file is fetched once and cached in the data folder; a cached file is used
// without the network. A GIF over the decoding limits or malformed is skipped with one
// engine-log line.

#include <string>
#include <string_view>
#include <deque>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/routine.hpp"
#include "platform/media/gif.hpp"

class FuLLInster_ImageSaver : public engine::Behaviour {
 public:
  static inline engine::ClassWide<FuLLInster_ImageSaver*> instance{"FuLLInster_ImageSaver.instance", nullptr};

  int iterateicon = 0;
  bool is_firstAvailable = false;  // the list's first image is cached
  bool is_iterationdone = false;   // every image has been handled

  void load_fullinsterimage();

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  engine::Routine prefetch();
};

struct HouseGif {
  std::string package;
  engine::GifAnimation gif;
};

class MyGifHandler : public engine::Behaviour {
 public:
  static inline engine::ClassWide<MyGifHandler*> instance{"MyGifHandler.instance", nullptr};

  // A uniformly random stored GIF; nullptr while none is stored.
  const HouseGif* GetRandomGif() const;
  const HouseGif* Get(std::string_view package) const;
  bool IsEmpty() const { return Gifs.empty(); }

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  engine::Routine LoadNSaveAll();
  void add(std::string package, engine::GifAnimation gif);

  std::deque<HouseGif> Gifs;  // views keep pointers to the GIFs they play
};
