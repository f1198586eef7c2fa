#pragma once
// The OpenGL ES 3.0 functions the renderer calls: through libepoxy on desktops, and from
// emscripten's own headers in a browser, where they are WebGL 2.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
