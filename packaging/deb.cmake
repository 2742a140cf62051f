# The Debian packages, made by `cpack -G DEB` in the build folder from the
# install rules of packaging/install.cmake: the files the tests install and
# check are the files the packages hold, and they need no second build.
# fenvoral holds the program and what the desktop shows of it; its pictures
# and sounds, the same on every architecture, are in fenvoral-data
# (Architecture: all), as Debian splits its games. dpkg-shlibdeps gives the
# shared libraries' packages; libGL, the fonts the game draws its text with
# and the X core fonts of its error box are named here.
# packaging/deb_finish.cmake then makes the trees what Debian expects of a
# game (the program in /usr/games, compressed manual page and changelog, the
# data package's own copyright and changelog), and packaging/deb_date.cmake
# dates every file of the packages from the last commit, so that two
# packagings of one tree are the same bytes.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fenvoral)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Fenvoral developers")
set(CPACK_PACKAGE_CONTACT ${FENVORAL_MAINTAINER})
# Each package's description is its summary line, then the rest (CPack would
# put one summary before every package's, so none is set for all).
set(CPACK_DEBIAN_JEU_DESCRIPTION
    "roll a ball through a fortress and crush its soldiers
Fenvoral is a single-player 2-D action game seen from above, with French
texts. The player steers a glossy ball with the arrow keys through one big
scrolling fortress, crushes the 63 helmeted soldiers who patrol it before
they shoot, grows on growth ground, and picks up keys of four colours to open
the doors of the same colours. The ending shows the time played.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(FENVORAL_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${FENVORAL_HOMEPAGE})
endif()
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL jeu donnees)
set(CPACK_DEBIAN_JEU_PACKAGE_NAME fenvoral)
set(CPACK_DEBIAN_JEU_PACKAGE_SHLIBDEPS ON)
# SDL opens libGL.so.1 itself when it makes the OpenGL window, so no link
# names it and dpkg-shlibdeps cannot see it: libgl1 is named here.
set(CPACK_DEBIAN_JEU_PACKAGE_DEPENDS
    "fenvoral-data (= ${PROJECT_VERSION}), libgl1, fonts-wine, fonts-dejavu-extra")
# Debian's policy forbids depending on X font packages; apt installs
# recommended packages by default.
set(CPACK_DEBIAN_JEU_PACKAGE_RECOMMENDS "xfonts-base")
set(CPACK_DEBIAN_DONNEES_PACKAGE_NAME fenvoral-data)
set(CPACK_DEBIAN_DONNEES_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DONNEES_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DONNEES_PACKAGE_DEPENDS "")
set(CPACK_DEBIAN_DONNEES_DESCRIPTION "pictures and sounds of the game fenvoral
Fenvoral is a single-player 2-D action game seen from above. This package
holds its pictures, its sound effects and its music, which are the same on
every architecture; the game itself is in the package fenvoral.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_finish.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/deb_date.cmake)
set(CPACK_FENVORAL_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_FENVORAL_RELEASE_DATE ${FENVORAL_RELEASE_DATE})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/paquet)
include(CPack)
