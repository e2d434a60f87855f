#include "platform/ui/graphic.hpp"

namespace engine {

void Image::setFillAmount(float amount) {
  // Written so that a NaN fails both tests and lands on 0.
  fillAmount_ = amount > 1 ? 1.0f : (amount >= 0 ? amount : 0.0f);
}

}  // namespace engine
