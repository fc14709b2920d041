# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds each probe: all but the last must fail because their header cannot
# be found; the last, an allowed include, must build. Each header must be
# one of ours, or a file renamed since would be refused for want of itself.
list(LENGTH PROBES count)
math(EXPR last "${count} - 1")
set(failures "")
foreach(i RANGE ${last})
  list(GET PROBES ${i} entry)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 probe)
  list(GET fields 1 header)
  if(NOT EXISTS "${SOURCE_DIR}/${header}")
    string(APPEND failures "${probe}: ${header} is no file of the source tree\n")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target ${probe}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(i EQUAL last)
    if(NOT result EQUAL 0)
      string(APPEND failures "an allowed include of ${header} did not build:\n${output}\n")
    endif()
  elseif(result EQUAL 0)
    string(APPEND failures "${probe}: ${header} was reachable against the layers\n")
  elseif(NOT output MATCHES "${header}: No such file or directory")
    string(APPEND failures "${probe}: failed, but not for want of ${header}:\n${output}\n")
  else()
    message(STATUS "refused as it should be: ${probe} including ${header}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
