# zd_include_root(<target> <path>...)
# Gives <target> an include root of its own that holds only <path>s (folders or files of the
# checkout, by path from its top). Every include is written from the top ("engine/core/scene.h"),
# so a library sees the headers of itself and of what it links, and an include of anything else
# fails to build.
function(zd_include_root target)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  foreach(path ${ARGN})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    get_filename_component(parent ${root}/${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${path} ${root}/${relative} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  endif()
endfunction()

# zd_subsystem(<target> <folder> [DEPS libs...])
# One static library per subsystem folder, from every .cpp below it, so a subsystem builds
# and tests on its own. It sees only its own folder and those of the libraries it links.
function(zd_subsystem target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    zd_warnings(${target})
    zd_shared_headers(${target})
  else()
    # A folder not written yet: nothing to build, but dependants still link.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  zd_include_root(${target} ${folder})
endfunction()

# zd_shared_headers(<target> [TESTS])
# The standard library, JSON and GLM headers nearly every file includes are parsed once for the
# whole build, into the precompiled header zd_engine_core makes, instead of in every file; with
# TESTS GoogleTest's too, in the one zd_test_support makes. Every target is built with the same
# options, so one header serves them all. Only with ZD_PRECOMPILED_HEADERS (the scripts'
# builds): through a precompiled header GCC 12 loses the system-header mark of std::string's
# inlined code and reports its false -Warray-bounds there, so those stay warnings in these
# builds; a build without (as configured by hand) checks them as errors.
set(zd_shared_headers <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <set>
  <string> <string_view> <unordered_map> <utility> <vector> <nlohmann/json.hpp> <glm/glm.hpp>)
function(zd_shared_headers target)
  if(NOT ZD_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  set(host zd_engine_core)
  set(headers ${zd_shared_headers})
  if(ARG_TESTS)
    set(host zd_test_support)
    list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  if(target STREQUAL host)
    target_precompile_headers(${target} PRIVATE ${headers})
  else()
    target_precompile_headers(${target} REUSE_FROM ${host})
  endif()
  # A header left unused (options that differ) only costs time: say so, but build on.
  target_compile_options(${target} PRIVATE -Winvalid-pch -Wno-error=invalid-pch -Wno-error=array-bounds)
endfunction()

function(zd_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(ZD_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
