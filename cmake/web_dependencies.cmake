# The WebAssembly build's libraries: built from Debian's sources by scripts/web-deps into the
# prefix ZD_WEB_PREFIX, linked statically, under the targets the desktop build finds.
set(ZD_WEB_PREFIX "" CACHE PATH "Prefix holding the libraries built for WebAssembly")
if(NOT EXISTS "${ZD_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "ZD_WEB_PREFIX does not hold the WebAssembly libraries: run scripts/build-web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${ZD_WEB_PREFIX})  # GoogleTest's CMake files

# zd_web_library(<target> INCLUDE <folders below include/> LIBS <archive names> [OPTIONS <link options>])
function(zd_web_library target)
  cmake_parse_arguments(arg "" "" "INCLUDE;LIBS;OPTIONS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM arg_INCLUDE PREPEND ${ZD_WEB_PREFIX}/include/)
  list(TRANSFORM arg_LIBS REPLACE "(.+)" "${ZD_WEB_PREFIX}/lib/lib\\1.a")
  target_include_directories(${target} SYSTEM INTERFACE ${arg_INCLUDE})
  target_link_libraries(${target} INTERFACE ${arg_LIBS} ${arg_OPTIONS})
endfunction()

# SDL2 built outside emscripten's ports needs these two JavaScript helpers linked in.
zd_web_library(SDL2::SDL2 INCLUDE SDL2 LIBS SDL2
  OPTIONS "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]")
zd_web_library(Freetype::Freetype INCLUDE freetype2 LIBS freetype)
zd_web_library(nlohmann_json::nlohmann_json INCLUDE .)
zd_web_library(glm::glm INCLUDE .)
zd_web_library(PkgConfig::STB INCLUDE stb LIBS stb)
zd_web_library(PkgConfig::IMGUI INCLUDE imgui LIBS imgui)
zd_web_library(PkgConfig::EPOXY)  # WebGL 2 comes with the browser
zd_web_library(TinyGLTF::TinyGLTF INCLUDE . LIBS tinygltf)
zd_web_library(zd_recast INCLUDE recastnavigation LIBS DetourCrowd Detour Recast)
zd_web_library(zd_bullet INCLUDE bullet LIBS BulletSoftBody BulletDynamics BulletCollision LinearMath)
find_package(Threads REQUIRED)

# C++ exceptions work as on the desktop; WebGL 2 is the OpenGL ES 3.0 the renderer asks for.
add_compile_options(-fexceptions)
# This clang's coroutines stand on std::experimental (engine/platform/coroutine.h), which it
# warns of at every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
