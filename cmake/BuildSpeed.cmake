# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What keeps a clean build cheap, in one place; each helper can be called on
# any target, after add_library or add_executable.
#
# Batches (unity builds) rather than precompiled headers: measured on the
# whole tree, a precompiled header per target cost more than it saved. With
# GCC 12 and -g one holding Qt Widgets is 177 MB and takes 14 s to make,
# GoogleTest's 90 MB; a target built in batches parses those headers once
# per batch anyway, at no extra step. The rules library, for one, builds in
# 8 s of CPU in batches, 19 s with a precompiled header, 31 s file by file.
#
# bingo_build_in_batches(TARGET)
#   Builds the target's files in batches of 8, so every header is parsed
#   once per batch. Two files of a batch that share a name in their
#   anonymous namespaces fail the build loudly; keep one out with the
#   source property SKIP_UNITY_BUILD_INCLUSION (or rename). -DCMAKE_UNITY_BUILD_BATCH_SIZE=1
#   builds file by file (e.g. to check that each file has its own includes).
#
# bingo_light_test_build(TARGET)
#   Test code is compiled for debugging, not for speed: in batches, at -Og
#   with line tables only (-g1), enough for a backtrace; -O2 -g took twice
#   as long on a test file. The game's libraries the tests link keep the
#   build type's flags, so the tests run the code that ships.

function(bingo_build_in_batches target)
  if(DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
    set(batch ${CMAKE_UNITY_BUILD_BATCH_SIZE})
  else()
    set(batch 8)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
endfunction()

function(bingo_light_test_build target)
  bingo_build_in_batches(${target})
  target_compile_options(${target} PRIVATE
    $<$<CONFIG:RelWithDebInfo,Release>:-Og> $<$<CONFIG:RelWithDebInfo>:-g1>)
endfunction()
