# What `cmake --install` puts in place, under any prefix (DESTDIR honoured):
#   bin/fenvoral
#   share/fenvoral/data/gfx/..., data/sfx/...     the paths the game names
#   share/applications/<id>.desktop, share/icons/hicolor/NxN/apps/<id>.png,
#   share/metainfo/<id>.metainfo.xml               the desktop's view of it
#   share/man/man6/fenvoral.6, share/man/fr/man6/fenvoral.6
#   share/doc/fenvoral/copyright, changelog
# The Debian packages are made from the same rules (packaging/deb.cmake): the
# pictures and sounds (component donnees) in fenvoral-data, the rest
# (component jeu, the default) in fenvoral. Only
# the game is installed: the simulator, tools, tests and benchmarks are the
# developers' and stay in the build folder.

# The game's names and dates, in one place for the files configured below.
set(FENVORAL_APP_ID org.fenvoral.Fenvoral)
# The code under the GPL, the data (pictures, sounds, level, names) under
# CC-BY-SA, as .reuse/dep5 says file by file.
set(FENVORAL_LICENCE "GPL-3.0-or-later AND CC-BY-SA-4.0")
set(FENVORAL_RELEASE_DATE 2026-12-18)
set(FENVORAL_RELEASE_DATE_RFC2822 "Fri, 18 Dec 2026 00:00:00 +0000")
set(FENVORAL_MAINTAINER "Fenvoral developers <fenvoral@example.org>" CACHE STRING
    "Maintainer named by the Debian package and its changelog")
# The project's web addresses, which a release sets; each file that would
# name one leaves it out while it is empty.
set(FENVORAL_HOMEPAGE "" CACHE STRING "The game's home page (none when empty)")
set(FENVORAL_SCREENSHOTS_URL "" CACHE STRING
    "Where data/screenshots/ is published, for the AppStream metainfo (no screenshots when empty)")

set(fenvoral_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(fenvoral_configured ${PROJECT_BINARY_DIR}/packaging)
set(lisible OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

install(TARGETS fenvoral RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Relocations read-only and bound at start, as Debian builds its programs.
target_link_options(fenvoral PRIVATE LINKER:-z,relro LINKER:-z,now)

# The level and the names are compiled into the game: only the pictures and
# sounds are read at run time.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/gfx ${PROJECT_SOURCE_DIR}/data/sfx
        DESTINATION ${FENVORAL_DATA_DIR}/data FILE_PERMISSIONS ${lisible} COMPONENT donnees)

install(FILES ${fenvoral_packaging}/${FENVORAL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications PERMISSIONS ${lisible})
foreach(taille 16 32 48 64 128 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${taille}x${taille}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps
          RENAME ${FENVORAL_APP_ID}.png PERMISSIONS ${lisible})
endforeach()

include(${fenvoral_packaging}/metainfo.cmake)
include(${fenvoral_packaging}/copyright.cmake)
configure_file(${fenvoral_packaging}/changelog.in ${fenvoral_configured}/changelog @ONLY)
install(FILES ${fenvoral_configured}/${FENVORAL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo PERMISSIONS ${lisible})
# The manual pages name the data folder of the prefix they are installed
# under, so they are filled in once installed (packaging/install_manual.cmake).
install(CODE "
  set(FENVORAL_FULL_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${FENVORAL_DATA_DIR}\")
  set(FENVORAL_RELEASE_DATE ${FENVORAL_RELEASE_DATE})
  set(PROJECT_VERSION ${PROJECT_VERSION})
  include(\"${fenvoral_packaging}/install_manual.cmake\")
  install_manual(\"${fenvoral_packaging}/fenvoral.6.in\" \"${CMAKE_INSTALL_MANDIR}/man6\")
  install_manual(\"${fenvoral_packaging}/fenvoral.fr.6.in\" \"${CMAKE_INSTALL_MANDIR}/fr/man6\")")
install(FILES ${fenvoral_configured}/copyright ${fenvoral_configured}/changelog
        DESTINATION ${CMAKE_INSTALL_DOCDIR} PERMISSIONS ${lisible})

# Keep this rule the last: it notes the folders the install made, for the
# uninstall target (packaging/uninstall.cmake), which removes them and every
# file of install_manifest.txt.
install(CODE "set(FENVORAL_BUILD_DIR \"${PROJECT_BINARY_DIR}\")
  set(FENVORAL_RECORD_STEP after)
  include(\"${fenvoral_packaging}/install_record.cmake\")" COMPONENT desinstallation)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -DFENVORAL_BUILD_DIR=${PROJECT_BINARY_DIR}
                                    -P ${fenvoral_packaging}/uninstall.cmake VERBATIM)

include(${fenvoral_packaging}/deb.cmake)
