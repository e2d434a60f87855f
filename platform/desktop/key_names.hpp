#pragma once
// The keyboard mapper's keys by the names that command lines and replay files use:
// left right up down space enter esc shift.

#include <optional>
#include <string_view>

#include "platform/desktop/keyboard_mapper.hpp"

namespace engine {

std::string_view keyName(MappedKey key);
// The key of a name; none for an unknown name.
std::optional<MappedKey> keyNamed(std::string_view name);

}  // namespace engine
