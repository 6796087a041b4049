# The Debian package: `cpack -G DEB` in the build directory (or the `package` target).
set(TESSIVO_MAINTAINER "The Tessivo developers <developers@tessivo.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessivo)
set(CPACK_PACKAGE_VENDOR "The Tessivo developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: wear down a board of lettered stones")
# Lines of at most 80 characters with the space the control file puts before each.
set(CPACK_PACKAGE_DESCRIPTION
    "Tessivo is a single-player puzzle game on an eight by eight board of
lettered stones. Steer a two by two cursor and stamp L-shaped pieces onto
the board: every stone under a piece wears down by one letter until it
vanishes. Twenty built-in levels, a timer and a limited stock of pieces,
two stone sets, sound cues and a full-screen mode.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # tessivo_1.1_amd64.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TESSIVO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the program links (SDL2, SDL2_ttf, fontconfig, the C++
# runtime); the fonts are found at run time through fontconfig, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debian keeps games in /usr/games; the install rules keep GNUInstallDirs' bin, so the
# package's tree is moved there before it is packed.
set(CPACK_TESSIVO_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_games.cmake)

# A source package is not made here; keep `package_source` from sweeping up build trees.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/\\\\.git/")

include(CPack)
