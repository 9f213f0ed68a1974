# SPDX-License-Identifier: MIT
# The Debian package: "cpack -G DEB" in a build configured with
# -DCMAKE_INSTALL_PREFIX=/usr (scripts/package does both). It holds what
# "cmake --install --strip" puts under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qz)
set(CPACK_PACKAGE_VENDOR "The Qz developers")
set(CPACK_PACKAGE_CONTACT "The Qz developers <qz@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile puzzle game of crystals, gates and spells")
# Lines of the extended description as dpkg shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "On a board of 13 by 12 tiles the hero walks, pushes crystals of three"
       "colour families, works switches and gates, casts spells and avoids the"
       "enemies. A crystal pushed against a raised gate of its own family clears"
       "the stage and picks the route of the next one. Each chapter has its own"
       "stages and a story told in pictures; qzstage compiles and checks"
       "chapters written as text.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The install rules write the final paths into the menu entry, so the package
# is laid out under DESTDIR with the real prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows' typefaces.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
include(CPack)
