#pragma once
// The ad layer's plain log lines: its debug channel, on the terminal only while the
// SDK's debugging is on. Faults worth a player's notice are engine warnings instead.

#include <string_view>

#include "adconfig/utils_orb_sdk.hpp"

inline void adLog(std::string_view line) { UtilsOrbSdk::Log(line); }
