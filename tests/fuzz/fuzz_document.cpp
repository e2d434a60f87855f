// Applying an outside document to the settings, as each document type.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "adconfig/ad_context.hpp"
#include "adconfig/brisko_ads.hpp"
#include "adconfig/briskolocal.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The store and the random source are built on the first call and reused, which spares each
  // input that work.
  static const std::unique_ptr<engine::Settings> settings = engine::Settings::inMemory();
  static engine::Random random(1);
  engine::Services services;  // fresh each run: its event log only grows
  services.markAppInstalled("com.example.installed");
  // Services is a local object, so the binding must be renewed on each call; the pointer from the
  // call before no longer points to a live object.
  bindAdLayer({&services, settings.get(), &random, nullptr, {}});
  engine::log().setEcho(false);

  engine::resetClassState();
  engine::log().clear();
  const XML types[] = {XML::Local, XML::AGlobal, XML::Global};
  // One byte picks both settings: 5 gives types[2], Global, and a load counter of 1.
  Briskolocal::xmltype = types[data[0] % 3];
  BriskoAds::isadIDS_loadcounter = data[0] / 3 % 3;
  BriskoAds::dataObj = std::string(reinterpret_cast<const char*>(data + 1), size - 1);
  BriskoAds::ParseJson();
  return 0;
}
