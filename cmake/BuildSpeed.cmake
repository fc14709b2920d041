# What keeps a clean build cheap, in one place; each helper can be called on
# any target, after add_library or add_executable.
#
# bingo_precompile_headers(TARGET [QT] [GTEST])
#   Parses the heavy headers once per target instead of once per file: the
#   standard library's most used; with QT the Qt Widgets headers the binding
#   uses; with GTEST GoogleTest's. Worth it for a target of many files that
#   is not built in batches.
#
# bingo_build_in_batches(TARGET)
#   Builds the target's files in batches of 8 (a unity build), so each
#   header is parsed once per batch. Only for targets whose files share no
#   names in their anonymous namespaces (a clash fails the build, loudly).
#
# bingo_light_test_build(TARGET)
#   Test code is compiled for debugging, not for speed: in batches, at -Og
#   with line tables only (-g1), enough for a backtrace. The game's own
#   libraries the tests link keep the build type's flags, so the tests run
#   the code that ships.

set(BINGO_PCH_STANDARD <algorithm> <functional> <map> <memory> <optional> <string> <vector>)
set(BINGO_PCH_GTEST <gtest/gtest.h>)
set(BINGO_PCH_QT
  <QApplication> <QAction> <QGroupBox> <QLabel> <QMainWindow> <QMenu> <QMenuBar>
  <QPainter> <QPushButton> <QTimer>)

function(bingo_precompile_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 pch "QT;GTEST" "" "")
  set(headers ${BINGO_PCH_STANDARD})
  if(pch_QT)
    list(APPEND headers ${BINGO_PCH_QT})
  endif()
  if(pch_GTEST)
    list(APPEND headers ${BINGO_PCH_GTEST})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

function(bingo_build_in_batches target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

function(bingo_light_test_build target)
  bingo_build_in_batches(${target})
  target_compile_options(${target} PRIVATE
    $<$<CONFIG:RelWithDebInfo,Release>:-Og> $<$<CONFIG:RelWithDebInfo>:-g1>)
endfunction()
