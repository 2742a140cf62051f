# Run by cpack on the staged tree before it is packed, to make it what Debian
# expects of a game package:
#   the program in /usr/games (Debian's policy for games); it still finds its
#   data as ../share/fenvoral, which is /usr/share/fenvoral from there too;
#   the manual pages and the changelog compressed with gzip -9n (no name, no
#   time stamp, so the package is the same from build to build);
#   the data package's own copyright file and changelog, copies of the game's
#   (Debian wants them in every package's folder of /usr/share/doc).
# The folders made here get the mode of the others, whatever the umask.
function(dossier_public dossier)
  file(MAKE_DIRECTORY ${dossier})
  if(NOT CMAKE_VERSION VERSION_LESS 3.19)
    file(CHMOD ${dossier} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                      WORLD_EXECUTE)
  endif()
endfunction()
file(GLOB racines LIST_DIRECTORIES true ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr
     ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
foreach(usr ${racines})
  if(EXISTS ${usr}/bin/fenvoral)
    dossier_public(${usr}/games)
    file(RENAME ${usr}/bin/fenvoral ${usr}/games/fenvoral)
    file(GLOB reste ${usr}/bin/*)
    if(NOT reste)
      file(REMOVE_RECURSE ${usr}/bin)
    endif()
  endif()
  foreach(fichier ${usr}/share/man/man6/fenvoral.6 ${usr}/share/man/fr/man6/fenvoral.6
                  ${usr}/share/doc/fenvoral/changelog)
    if(EXISTS ${fichier})
      execute_process(COMMAND gzip -9nf ${fichier} RESULT_VARIABLE code)
      if(NOT code EQUAL 0)
        message(FATAL_ERROR "gzip ${fichier} failed")
      endif()
    endif()
  endforeach()
endforeach()

set(doc_jeu ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/jeu/usr/share/doc/fenvoral)
set(donnees ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/donnees/usr)
if(EXISTS ${donnees} AND EXISTS ${doc_jeu})
  dossier_public(${donnees}/share/doc)
  dossier_public(${donnees}/share/doc/fenvoral-data)
  file(COPY ${doc_jeu}/copyright ${doc_jeu}/changelog.gz DESTINATION ${donnees}/share/doc/fenvoral-data)
endif()
