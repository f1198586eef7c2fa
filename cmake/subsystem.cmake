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
  else()
    # A folder not written yet: nothing to build, but dependants still link.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  zd_include_root(${target} ${folder})
endfunction()

function(zd_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(ZD_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
