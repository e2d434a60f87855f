/*
 * Marks the SDK as initialised, then runs the optional callback before returning.
 */
#include "ads/facebook_sdk.hpp"

void FB::Init(const std::function<void()>& onInitComplete) {
  IsInitialized = true;
  if (onInitComplete) onInitComplete();
}
