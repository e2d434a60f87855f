#include "adconfig/briskolocal.hpp"

#include "adconfig/brisko_ads.hpp"

void Briskolocal::NetworkCallSuccess(std::string data) { BriskoAds::init(std::move(data)); }

void Briskolocal::NetworkCallFailure(std::string) { BriskoAds::init(std::nullopt); }

void Briskolocal::start() { Briskolocal_ins = this; }

void Briskolocal::onDestroy() {
  if (Briskolocal_ins.get() == this) Briskolocal_ins = nullptr;
}
