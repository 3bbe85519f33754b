# A Debian package of the installed program: `cpack -G DEB` in the build folder.
# The libraries the binaries link against become dependencies on their own
# (dpkg-shlibdeps); what is loaded only at run time is listed by hand: the
# SQLite driver of Qt SQL and the fonts the windows were designed with.
set(CPACK_PACKAGE_NAME sorteira)
set(CPACK_PACKAGE_VENDOR "Sorteira")
# The maintainer is a placeholder until the packager sets
# SORTEIRA_PACKAGE_MAINTAINER (README, Installing).
set(CPACK_PACKAGE_CONTACT "${SORTEIRA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SORTEIRA_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Register lottery draws and bet slips, and see what they won")
set(CPACK_PACKAGE_DESCRIPTION
  "Sorteira keeps the official EuroMillions draws and the player's bet
slips in two local databases, encrypted at rest, works out what every
bet won and keeps weekly ledgers of prizes and of money spent.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SORTEIRA_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The component libraries are plain libraries of this program, not shared
# with others: they need no shlibs entry of their own.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6sql6-sqlite, fonts-liberation2, fonts-wine, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
