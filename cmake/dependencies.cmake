# Every library comes from a Debian package installed by scripts/setup.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/web_dependencies.cmake)
  return()
endif()
find_package(SDL2 CONFIG REQUIRED)
find_package(Freetype REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(Bullet REQUIRED) # module mode: the package's CONFIG file is broken
find_package(PkgConfig REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui) # the one archive holds the SDL2 and OpenGL3 backends
find_package(Threads REQUIRED)
find_package(TinyGLTF CONFIG REQUIRED) # TinyGLTF::TinyGLTF, reads models; its JSON and images come from nlohmann and stb

# Recast/Detour ship neither pkg-config nor CMake files.
find_path(RECAST_INCLUDE_DIR DetourCrowd.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(DETOURCROWD_LIBRARY DetourCrowd REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
if(NOT TARGET zd_recast)
  add_library(zd_recast INTERFACE)
  target_include_directories(zd_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
  target_link_libraries(zd_recast INTERFACE ${DETOURCROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
endif()
if(NOT TARGET zd_bullet)
  add_library(zd_bullet INTERFACE)
  target_include_directories(zd_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
  target_link_libraries(zd_bullet INTERFACE ${BULLET_LIBRARIES})
endif()
