# What `cmake --install` puts in place, under any prefix (DESTDIR honoured):
#   bin/fenvoral
#   share/fenvoral/data/gfx/..., data/sfx/..., data/icons/64x64.png   the paths the game names
#   share/applications/<id>.desktop, share/icons/hicolor/NxN/apps/<id>.png,
#   share/metainfo/<id>.metainfo.xml               the desktop's view of it
#   share/man/man6/fenvoral.6, share/man/fr/man6/fenvoral.6
#   share/doc/fenvoral/copyright, changelog
# The Debian packages are made from the same rules (packaging/deb.cmake): the
# pictures and sounds (component donnees) in fenvoral-data, the rest
# (component jeu, the default) in fenvoral. Only
# the game is installed: the simulator, tools, tests and benchmarks are the
# developers' and stay in the build folder.

include(${CMAKE_CURRENT_LIST_DIR}/names.cmake)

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

# The window's own icon, read by the game (the theme's copies below are the desktop's).
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/64x64.png DESTINATION ${FENVORAL_DATA_DIR}/data/icons
        PERMISSIONS ${lisible} COMPONENT donnees)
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
