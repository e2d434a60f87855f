#pragma once
// Small null-safe helpers for the shell's scene references: a missing reference
// skips the write.

#include <string>

#include "platform/core/object.hpp"
#include "platform/ui/graphic.hpp"

namespace shell {

inline void show(engine::GameObject* object, bool on) {
  if (object) object->setActive(on);
}

inline void setText(engine::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

inline void setText(engine::Text* text, int value) { setText(text, std::to_string(value)); }

}  // namespace shell
