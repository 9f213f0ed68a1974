# Run by "cmake --install": writes the menu entry with the launcher's path
# under the prefix chosen at install time.
set(launcher "${CMAKE_INSTALL_PREFIX}/bin/qz")
# The Exec key takes a quoted argument in which " ` $ \ are escaped with a
# backslash, % is doubled, and the whole value is a string in which every
# backslash is doubled again.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${launcher}")
string(REPLACE "%" "%%" quoted "${quoted}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
set(QZ_EXEC "\"${quoted}\"")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/qz.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/qz.desktop.in" "${entry}" @ONLY)
