# tessil_system: the operating system's calls, one side per system, with what
# builds on them alone (the atomic replacement of a file, the player's
# folders). Small enough for the build's own tools and the sound library;
# included by engine/CMakeLists.txt and by the level compiler's own build for
# the build machine (tools/niveau/outils.cmake).
get_filename_component(tessil_system_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
if(WIN32)
  set(tessil_system_side system_win32.cpp)
else()
  set(tessil_system_side system_posix.cpp)
endif()
list(TRANSFORM tessil_system_side PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(tessil_system STATIC ${CMAKE_CURRENT_LIST_DIR}/file_replace.cpp ${CMAKE_CURRENT_LIST_DIR}/user_files.cpp
                                 ${tessil_system_side})
target_include_directories(tessil_system PUBLIC ${tessil_system_root})
target_link_libraries(tessil_system PRIVATE ${CMAKE_DL_LIBS})
if(WIN32)
  target_link_libraries(tessil_system PRIVATE winmm)  # timeBeginPeriod
endif()
