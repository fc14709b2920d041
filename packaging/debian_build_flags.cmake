# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's build flags, as a Debian package is built with: stack protector,
# fortified functions, format checks, read-only relocations bound at start
# (hardening=+all, so bindnow too), and source paths made relative. They come
# from dpkg-buildflags, so a packager's DEB_BUILD_MAINT_OPTIONS and
# DEB_*FLAGS_APPEND are honoured. The optimisation and debug levels stay the
# build type's (line tables in RelWithDebInfo: docs/build_cost.md).
#
# Off in a sanitizer build (the sanitizers bring their own checks of the
# same calls) and in Debug, where fortified functions need an optimiser.
find_program(BINGO_DPKG_BUILDFLAGS dpkg-buildflags)
set(debian_flags_default OFF)
if(BINGO_DPKG_BUILDFLAGS AND NOT BINGO_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(debian_flags_default ON)
endif()
option(BINGO_DEBIAN_FLAGS "Build with Debian's flags, hardening included (dpkg-buildflags)"
       ${debian_flags_default})

function(bingo_debian_flags kind out)
  # The file prefix map names the folder dpkg-buildflags runs in as the root.
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env
            "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
            "${BINGO_DPKG_BUILDFLAGS}" --get ${kind}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

if(BINGO_DEBIAN_FLAGS)
  if(NOT BINGO_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "BINGO_DEBIAN_FLAGS needs dpkg-buildflags (package dpkg-dev)")
  endif()
  bingo_debian_flags(CPPFLAGS preprocessor_flags)
  bingo_debian_flags(CXXFLAGS compiler_flags)
  bingo_debian_flags(LDFLAGS linker_flags)
  add_compile_options(${preprocessor_flags} ${compiler_flags})
  add_link_options(${linker_flags})
  string(REPLACE ";" " " shown "${preprocessor_flags};${compiler_flags};${linker_flags}")
  message(STATUS "Debian's build flags: ${shown}")
endif()
