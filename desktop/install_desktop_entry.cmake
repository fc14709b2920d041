# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by the install (desktop/CMakeLists.txt): writes the desktop entry
# $entry_name from $template, with Exec naming the program's full installed
# path, into a folder under $staging, and installs it into $entry_dir.
# CMAKE_INSTALL_PREFIX is the final prefix here, also when a package or
# DESTDIR stages the files elsewhere.
function(under_prefix folder out)
  if(IS_ABSOLUTE "${folder}")
    set(${out} "${folder}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${folder}" PARENT_SCOPE)
  endif()
endfunction()

under_prefix("${program_dir}" program_dir)
set(BINGO_EXEC "${program_dir}/${program_name}")
# A percent sign would start a field code. A path with a space or another
# reserved character is quoted; inside the quotes \ " ` $ are escaped, and
# the value's own escaping then doubles every backslash, as freedesktop.org's
# desktop entries have it for Exec.
string(REPLACE "%" "%%" BINGO_EXEC "${BINGO_EXEC}")
if(BINGO_EXEC MATCHES "[ \t\n\"'\\\\<>~|&;$*?#`()]")
  string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" BINGO_EXEC "${BINGO_EXEC}")
  string(REPLACE "\\" "\\\\" BINGO_EXEC "${BINGO_EXEC}")
  set(BINGO_EXEC "\"${BINGO_EXEC}\"")
endif()

# Staged under a name of its own: installs to two prefixes may run at once.
string(MD5 staged "${BINGO_EXEC}")
configure_file("${template}" "${staging}/${staged}/${entry_name}" @ONLY)
under_prefix("${entry_dir}" entry_dir)
file(INSTALL DESTINATION "${entry_dir}" TYPE FILE FILES "${staging}/${staged}/${entry_name}")
