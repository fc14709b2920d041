# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What keeps a clean build cheap, in one place; each helper can be called on
# any target, after add_library or add_executable. What the time went into,
# and what each step saved, is in docs/build_cost.md.
#
# Every target, in RelWithDebInfo: line tables only (-g1), which still name
# function, file and line in a backtrace, perf or a sanitizer's report;
# full debug info made the game's own libraries cost a quarter more. A
# Debug build (the sanitize preset) has it all, as has
# -DBINGO_FULL_DEBUG_INFO=ON. Programs built by GCC link with gold where it
# is there: GNU ld took 1.6 s for each Qt test program, gold 0.4 s.
#
# Batches (unity builds) for every library of more than one file
# (cmake/bingo_library.cmake), and precompiled headers only where one is
# shared: one per target cost more than it saved, as GCC 12 takes about
# four times a parse to write one (Qt Widgets' is 177 MB with -g).
#
# bingo_build_in_batches(TARGET)
#   Builds the target's files in batches of 16, so every header is parsed
#   once per batch. Two files of a batch that share a name in their
#   anonymous namespaces fail the build loudly; keep one out with the
#   source property SKIP_UNITY_BUILD_INCLUSION (or rename). -DCMAKE_UNITY_BUILD_BATCH_SIZE=1
#   builds file by file (e.g. to check that each file has its own includes).
#
# bingo_light_test_build(TARGET)
#   Test code is compiled for debugging, not for speed: in batches, at -Og
#   with line tables only (-g1), enough for a backtrace; -O2 -g took twice
#   as long on a test file. The game's libraries the tests link keep the
#   build type's -O2, so the tests run the code that ships.
#
# bingo_shared_test_headers(OWNER)
#   GoogleTest's header and the standard headers around it, precompiled
#   once by the object library OWNER and taken by every test program
#   (bingo_take_shared_test_headers). Made once, it pays for itself from the
#   fifth test program on; there are over a dozen. GCC takes a precompiled
#   header only when made with the same flags and macros (a mismatch of
#   -fPIC or a -D it stops at, loudly under -Werror; one of -O even crashes
#   it), so every test program builds with the one set of OWNER: the light
#   flags, and -fPIC, which Qt asks of its users anyway. A library that a
#   test program links keeps its packages' -D flags (libpulse's -D_REENTRANT,
#   say) private. -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without it.
#
# bingo_light_build_tree(DIR)
#   Nothing built under DIR ships: test programs, their support libraries,
#   the probes and tools the end-to-end tests drive, the build-time tools.
#   Gives the light build to every such target that lacks it, so a new one
#   needs no call of its own. Libraries get it in RelWithDebInfo only: the
#   bench (Release) times game code through some of them. Left out of the
#   fuzz build, whose speed is its coverage.

option(BINGO_FULL_DEBUG_INFO "RelWithDebInfo with full debug info (-g), not line tables only" OFF)
if(NOT BINGO_FULL_DEBUG_INFO)
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()

# With GCC only: gold warns at each of clang's AddressSanitizer symbols.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=gold BINGO_LINKER_GOLD)
  if(BINGO_LINKER_GOLD)
    add_link_options(-fuse-ld=gold)
  endif()
endif()

function(bingo_build_in_batches target)
  if(DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
    set(batch ${CMAKE_UNITY_BUILD_BATCH_SIZE})
  else()
    set(batch 16)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
endfunction()

function(bingo_light_test_build target)
  bingo_build_in_batches(${target})
  target_compile_options(${target} PRIVATE
    $<$<CONFIG:RelWithDebInfo,Release>:-Og> $<$<CONFIG:RelWithDebInfo>:-g1>)
  set_target_properties(${target} PROPERTIES BINGO_LIGHT_BUILD ON)
endfunction()

set(BINGO_SHARED_TEST_HEADERS
  <gtest/gtest.h> <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <set>
  <string> <tuple> <vector>)

function(bingo_shared_test_headers owner)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${owner}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "// The shared test headers' own file: empty.\n")
  add_library(${owner} OBJECT "${source}")
  target_link_libraries(${owner} PRIVATE GTest::gtest)
  bingo_light_test_build(${owner})
  target_compile_options(${owner} PRIVATE -fPIC)
  target_precompile_headers(${owner} PRIVATE ${BINGO_SHARED_TEST_HEADERS})
  set_property(GLOBAL PROPERTY BINGO_SHARED_TEST_HEADERS_OWNER ${owner})
endfunction()

function(bingo_take_shared_test_headers target)
  get_property(owner GLOBAL PROPERTY BINGO_SHARED_TEST_HEADERS_OWNER)
  target_compile_options(${target} PRIVATE -fPIC)
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

function(bingo_light_build_tree dir)
  if(BINGO_FUZZ)
    return()
  endif()
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(light ${target} BINGO_LIGHT_BUILD)
    if(light)
      continue()
    elseif(type STREQUAL "EXECUTABLE")
      bingo_light_test_build(${target})
    elseif(type STREQUAL "STATIC_LIBRARY")
      target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og -g1>)
      set_target_properties(${target} PROPERTIES BINGO_LIGHT_BUILD ON)
    endif()
  endforeach()
  get_property(folders DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    bingo_light_build_tree("${folder}")
  endforeach()
endfunction()
