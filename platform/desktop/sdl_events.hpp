#pragma once
// SDL events to engine input: the mouse and the first finger as the single pointer (in
// drawable pixels, origin bottom left), and keys to the keyboard mapper's keys.

#include <SDL_events.h>

#include <functional>
#include <optional>

namespace engine {

class Input;
class Window;
struct PointerEvent;
enum class MappedKey;

class PointerTranslator {
 public:
  using PointerSink = std::function<void(const PointerEvent&)>;
  // Queues the pointer events that e stands for, if any, on input; true when it was one.
  bool translate(const SDL_Event& e, const Window& window, Input& input);
  // The same, handing the events to sink (which may record them before queueing).
  bool translate(const SDL_Event& e, const Window& window, const PointerSink& sink);

 private:
  std::optional<SDL_FingerID> finger_;  // the finger that is the pointer, while down
};

// The mapped key of a key event; none for other keys.
std::optional<MappedKey> mappedKey(const SDL_KeyboardEvent& e);

}  // namespace engine
