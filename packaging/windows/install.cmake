# What `cmake --install` puts in place on Windows, one folder holding it all
# (the zip's and the installer's contents, tools/windows.sh):
#   fenvoral.exe, fenvoral-sim.exe     the game and its simulator
#   data/gfx/..., data/sfx/...         the paths the game names
#   fonts/                             the face used where Tahoma is not installed
#   licences/                          the game's and every library's licence
#   README.txt                         what the folder holds, how to play
include(${PROJECT_SOURCE_DIR}/packaging/names.cmake)

fenvoral_windows_resources(fenvoral "Fenvoral")
fenvoral_windows_resources(fenvoral-sim "Fenvoral, the simulator")
# The game is a windowed program; the simulator stays a console one.
set_target_properties(fenvoral PROPERTIES WIN32_EXECUTABLE ON)

install(TARGETS fenvoral fenvoral-sim RUNTIME DESTINATION .)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/gfx ${PROJECT_SOURCE_DIR}/data/sfx DESTINATION data)

# The fallback face and its licence, as Debian ships them (fonts-dejavu-extra).
set(FENVORAL_WINDOWS_FONT /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf CACHE FILEPATH
    "The face shipped for machines without Tahoma Bold")
install(FILES ${FENVORAL_WINDOWS_FONT} DESTINATION fonts)
install(FILES /usr/share/doc/fonts-dejavu-extra/copyright DESTINATION licences RENAME dejavu.txt)

# The licences: the game's, then each library linked into the executables
# (their Debian copyright files, kept with the cached builds), zlib and the
# compiler's runtime.
# The game's: which file is under which licence (as the Debian package's
# copyright file says it), and the licences' texts.
set(fenvoral_configured ${PROJECT_BINARY_DIR}/packaging)
include(${PROJECT_SOURCE_DIR}/packaging/copyright.cmake)
install(FILES ${fenvoral_configured}/copyright DESTINATION licences RENAME fenvoral.txt)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/LICENSES/ DESTINATION licences)
foreach(prefix ${FENVORAL_WINDOWS_LIBS})
  get_filename_component(nom ${prefix} NAME)
  string(REGEX REPLACE "-[0-9.]+$" "" nom ${nom})
  if(nom STREQUAL "googletest")
    continue()  # the tests', not the game's
  endif()
  install(FILES ${prefix}/copyright DESTINATION licences RENAME ${nom}.txt)
endforeach()
install(FILES /usr/share/doc/libz-mingw-w64-dev/copyright DESTINATION licences RENAME zlib.txt)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright DESTINATION licences RENAME mingw-w64.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright DESTINATION licences
        RENAME gcc-runtime.txt)

configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${PROJECT_BINARY_DIR}/packaging/README.txt @ONLY
               NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/packaging/README.txt DESTINATION .)
