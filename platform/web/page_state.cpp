#include "platform/web/page_state.hpp"

#include <emscripten.h>

#include <utility>

namespace engine::web {
namespace {

std::function<std::string()>& source() {
  static std::function<std::string()> state;
  return state;
}

}  // namespace

void exposeState(std::function<std::string()> state) {
  source() = std::move(state);
  EM_ASM({ Module.state = () => JSON.parse(UTF8ToString(Module._railrun_state())); });
}

}  // namespace engine::web

// The text lives until the next call, long enough for the page to read it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* railrun_state() {
  static std::string text;
  text = engine::web::source() ? engine::web::source()() : "null";
  return text.c_str();
}
