#pragma once
// SDL events to engine input: the mouse and the first finger as the single pointer (in
// drawable pixels, origin bottom left), and keys to the keyboard mapper's keys.

#include <SDL_events.h>

#include <optional>

namespace engine {

class Input;
class Window;
enum class MappedKey;

class PointerTranslator {
 public:
  // Queues the pointer event that e stands for, if any; true when it was one.
  bool translate(const SDL_Event& e, const Window& window, Input& input);

 private:
  std::optional<SDL_FingerID> finger_;  // the finger that is the pointer, while down
};

// The mapped key of a key event; none for other keys.
std::optional<MappedKey> mappedKey(const SDL_KeyboardEvent& e);

}  // namespace engine
