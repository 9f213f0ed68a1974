# SPDX-License-Identifier: MIT
# Run by "cmake --install": writes the menu entry with the launcher's path
# under the prefix chosen at install time. Set by the caller: QZ_BINDIR,
# QZ_DATADIR, QZ_APP_ID, QZ_STAGING.
if(IS_ABSOLUTE "${QZ_BINDIR}")
  set(launcher "${QZ_BINDIR}/qz")
else()
  set(launcher "${CMAKE_INSTALL_PREFIX}/${QZ_BINDIR}/qz")
endif()
# The Exec key takes a quoted argument in which " ` $ \ are escaped with a
# backslash, % is doubled, and the whole value is a string in which every
# backslash is doubled again.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${launcher}")
string(REPLACE "%" "%%" quoted "${quoted}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
set(QZ_EXEC "\"${quoted}\"")
# Staged apart for each destination, as installs may run at once.
string(MD5 key "$ENV{DESTDIR}${launcher}")
set(entry "${QZ_STAGING}/${key}/${QZ_APP_ID}.desktop")
configure_file("${CMAKE_CURRENT_LIST_DIR}/${QZ_APP_ID}.desktop.in" "${entry}" @ONLY)
if(IS_ABSOLUTE "${QZ_DATADIR}")
  file(INSTALL "${entry}" DESTINATION "${QZ_DATADIR}/applications")
else()
  file(INSTALL "${entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${QZ_DATADIR}/applications")
endif()
