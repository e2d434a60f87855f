/*
 * Searches one small table in both directions, so that a name given by keyName for a listed key
 * reads back as the same key through keyNamed.
 */
#include "platform/desktop/key_names.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, MappedKey> kNames[] = {
    {"left", MappedKey::Left},   {"right", MappedKey::Right}, {"up", MappedKey::Up},      {"down", MappedKey::Down},
    {"space", MappedKey::Space}, {"enter", MappedKey::Enter}, {"esc", MappedKey::Escape}, {"shift", MappedKey::Shift}};

}  // namespace

// A key absent from the table gives "?", which keyNamed doesn't accept.
std::string_view keyName(MappedKey key) {
  const auto* found = std::find_if(std::begin(kNames), std::end(kNames), [&](const auto& n) { return n.second == key; });
  return found == std::end(kNames) ? std::string_view("?") : found->first;
}

// The match is exact, including case: "left" is found, "Left" gives none.
std::optional<MappedKey> keyNamed(std::string_view name) {
  const auto* found = std::find_if(std::begin(kNames), std::end(kNames), [&](const auto& n) { return n.first == name; });
  if (found == std::end(kNames)) return std::nullopt;
  return found->second;
}

}  // namespace engine
