#pragma once
// The ad layer's plain log lines go to the engine's log.

#include <string_view>

#include "platform/core/log.hpp"

inline void adLog(std::string_view line) { engine::log().info(line); }
