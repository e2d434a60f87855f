#pragma once
// The browser has no libepoxy: WebGL2 is OpenGL ES 3.0, whose functions emscripten
// links directly. The renderer keeps to the subset it shares with OpenGL 3.3 core.

#include <GLES3/gl3.h>
