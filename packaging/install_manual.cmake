# Run at install time (install(CODE) in install.cmake): each manual page is
# installed from its template, then filled in where it lies with the data
# folder of the prefix it is installed under (cmake --install --prefix, or
# /usr in the package). Nothing but the installed page is written: the build
# folder may belong to another user than the install (sudo), and cpack must
# still be able to write there afterwards.
cmake_policy(VERSION 3.18)
function(install_manual template folder)
  if(IS_ABSOLUTE "${folder}")
    set(destination "${folder}")
  else()
    set(destination "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  file(INSTALL DESTINATION "${destination}" TYPE FILE RENAME fenvoral.6
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ FILES "${template}")
  set(page "$ENV{DESTDIR}${destination}/fenvoral.6")
  file(READ "${page}" text)
  string(CONFIGURE "${text}" text @ONLY)
  file(WRITE "${page}" "${text}")
  # file(INSTALL) noted the page in this function's copy of the manifest
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
