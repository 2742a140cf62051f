# The level's reading and the level compiler, fenvoral-niveau: built by the
# project (tools/CMakeLists.txt) and, for a cross build, alone for the build
# machine (tools/hote/). They need only the standard library and the
# engine's operating system calls (engine/system.cmake), for the atomic write.
get_filename_component(niveau_racine ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
if(NOT TARGET tessil_system)
  include(${niveau_racine}/engine/system.cmake)
endif()
add_library(niveau_outils STATIC
  ${CMAKE_CURRENT_LIST_DIR}/grille.cpp
  ${CMAKE_CURRENT_LIST_DIR}/source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tuiles.cpp)
target_include_directories(niveau_outils PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${niveau_racine})

add_executable(fenvoral-niveau ${CMAKE_CURRENT_LIST_DIR}/compile_niveau.cpp)
target_link_libraries(fenvoral-niveau PRIVATE niveau_outils tessil_system)
