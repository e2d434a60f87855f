/*
 * Calls the page's storedFilesChanged hook if it has defined one.
 */
#include "platform/web/stored_files.hpp"

#include <emscripten.h>

namespace engine::web {

void storedFilesChanged() {
  EM_ASM({
    if (Module.storedFilesChanged) Module.storedFilesChanged();
  });
}

}  // namespace engine::web
