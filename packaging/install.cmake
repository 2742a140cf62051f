# What `cmake --install` puts in place, under any prefix (DESTDIR honoured):
#   bin/fenvoral
#   share/fenvoral/data/gfx/..., data/sfx/...   the paths the game names
#   share/applications/, share/icons/hicolor/, share/metainfo/   the desktop's view of it
#   share/man/man6/fenvoral.6
#   share/doc/fenvoral/   the copyright and the changelog
# and the Debian package made from the same rules (packaging/deb.cmake).
# Only the game is installed: the simulator, tools, tests and benchmarks are
# the developers' and stay in the build folder.
if(NOT TARGET fenvoral)
  return()
endif()

install(TARGETS fenvoral RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The level and the names are compiled into the game: only the pictures and
# sounds are read at run time.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/gfx ${PROJECT_SOURCE_DIR}/data/sfx
        DESTINATION ${FENVORAL_DATA_DIR}/data
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
