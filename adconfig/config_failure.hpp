#pragma once
// How a configuration document that cannot be applied is reported: one error line in
// the engine log, starting with kConfigFailurePrefix and naming what was wrong.

#include <string_view>

inline constexpr std::string_view kConfigFailurePrefix = "Ad configuration stopped: ";

void reportConfigFailure(std::string_view why);
