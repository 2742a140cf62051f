# The Debian package, made by `cpack -G DEB` in the build folder from the
# install rules of packaging/install.cmake: the files the tests install and
# check are the files the package holds, and the package needs no second
# build. dpkg-shlibdeps gives the shared libraries' packages; libGL, the
# fonts the game draws its text with and the X core fonts of its error box
# are named here. packaging/deb_finish.cmake then makes the tree what Debian
# expects of a game (the program in /usr/games, compressed manual page and
# changelog).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fenvoral)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Fenvoral developers")
set(CPACK_PACKAGE_CONTACT ${FENVORAL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "roll a ball through a fortress and crush its soldiers")
set(CPACK_PACKAGE_DESCRIPTION
    "Fenvoral is a single-player 2-D action game seen from above, with French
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
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens libGL.so.1 itself when it makes the OpenGL window, so no link
# names it and dpkg-shlibdeps cannot see it: libgl1 is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-wine, fonts-dejavu-extra")
# Debian's policy forbids depending on X font packages; apt installs
# recommended packages by default.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-base")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_finish.cmake)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/paquet)
include(CPack)
