# The enemies' name lists: data/noms.txt is turned at build time into the
# header noms_ennemis.h (three constant strings, every name followed by '!'),
# so the names are written in one place only. Included by game/CMakeLists.txt
# once fenvoral_jeu exists; only game/noms.cpp includes the header.
add_executable(genere_noms ${CMAKE_CURRENT_LIST_DIR}/noms/genere_noms.cpp)
target_link_libraries(genere_noms PRIVATE tessil_system)
# A cross build runs the one built for the build machine (tools/hote/).
if(CMAKE_CROSSCOMPILING)
  set(noms_generateur ${FENVORAL_HOST_TOOLS}/genere_noms)
else()
  set(noms_generateur genere_noms)
endif()

set(noms_dossier ${CMAKE_CURRENT_BINARY_DIR}/genere)
set(noms_entete ${noms_dossier}/noms_ennemis.h)
add_custom_command(
  OUTPUT ${noms_entete}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${noms_dossier}
  COMMAND ${noms_generateur} ${PROJECT_SOURCE_DIR}/data/noms.txt ${noms_entete}
  DEPENDS ${noms_generateur} ${PROJECT_SOURCE_DIR}/data/noms.txt
  COMMENT "Enemy names from data/noms.txt")
target_sources(fenvoral_jeu PRIVATE ${noms_entete})
target_include_directories(fenvoral_jeu PRIVATE ${noms_dossier})
