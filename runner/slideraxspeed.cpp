#include "runner/slideraxspeed.hpp"

Slideraxspeed::~Slideraxspeed() {
  if (instance == this) instance = nullptr;
}

void Slideraxspeed::start() {
  IntheuseingItem = false;
  instance = this;
}
