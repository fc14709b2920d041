# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One library per folder, and the layers kept by the compiler: a library's
# headers are reached only through an include root of its own, which holds a
# link to its folder and nothing else. A file sees the folders of the
# libraries it links and no others, so an include against the direction of
# the layers fails to compile ("No such file or directory").
#
#   bingo_library(<name> <folder> SOURCES <files...> USES <libraries...>)
#
# <folder> is relative to the source root ("window/toolkit"), and includes
# name headers from there: #include "window/toolkit/label.h".
function(bingo_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 lib "" "" "SOURCES;USES")
  set(root "${CMAKE_BINARY_DIR}/include/${name}")
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  if(lib_SOURCES)
    add_library(${name} STATIC ${lib_SOURCES})
    list(LENGTH lib_SOURCES count)
    if(count GREATER 1)
      bingo_build_in_batches(${name})
    endif()
    target_include_directories(${name} PUBLIC "${root}")
    target_link_libraries(${name} PUBLIC ${lib_USES})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${root}")
    target_link_libraries(${name} INTERFACE ${lib_USES})
  endif()
endfunction()
