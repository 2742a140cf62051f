# Run by `cmake --install` before its first rule (FENVORAL_RECORD_STEP
# before) and after its last (after), in component desinstallation, which
# the packages leave out: notes which folders the install made, for the
# uninstall target (packaging/uninstall.cmake). A folder that held anything
# before, or that was there empty, is not the game's to remove. The record,
# install_folders.txt beside CMake's install_manifest.txt, lists them without
# DESTDIR as the manifest lists the files; a second install adds to it.
cmake_policy(VERSION 3.18)
set(fenvoral_record ${FENVORAL_BUILD_DIR}/install_folders.txt)
get_filename_component(fenvoral_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)

if(FENVORAL_RECORD_STEP STREQUAL "before")
  # Every folder under the prefix as it is now, and those of the prefix and
  # above it that are missing.
  set(fenvoral_folders_before "")
  if(IS_DIRECTORY ${fenvoral_root})
    execute_process(COMMAND find ${fenvoral_root} -type d OUTPUT_VARIABLE fenvoral_folders_before
                    RESULT_VARIABLE code ERROR_QUIET)
    string(REGEX REPLACE "\n$" "" fenvoral_folders_before "${fenvoral_folders_before}")
    string(REPLACE ";" "\\;" fenvoral_folders_before "${fenvoral_folders_before}")
    string(REPLACE "\n" ";" fenvoral_folders_before "${fenvoral_folders_before}")
  endif()
  set(fenvoral_missing_before "")
  set(folder ${fenvoral_root})
  while(NOT IS_DIRECTORY ${folder})
    list(APPEND fenvoral_missing_before ${folder})
    get_filename_component(folder ${folder} DIRECTORY)
  endwhile()
  return()
endif()

function(existed_before folder result)
  get_filename_component(full "$ENV{DESTDIR}${folder}" ABSOLUTE)
  string(FIND "${full}/" "${fenvoral_root}/" position)
  if(position EQUAL 0 AND NOT full STREQUAL fenvoral_root)
    set(inside_prefix TRUE)
  endif()
  if(full IN_LIST fenvoral_folders_before OR (NOT inside_prefix AND NOT full IN_LIST fenvoral_missing_before))
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(made "")
if(EXISTS ${fenvoral_record})
  file(STRINGS ${fenvoral_record} made)
endif()
# The folders of the files, each once (a big prefix has many folders to
# look through), then up from each to the first that was there.
set(holding "")
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  get_filename_component(folder "${file}" DIRECTORY)
  list(APPEND holding "${folder}")
endforeach()
list(REMOVE_DUPLICATES holding)
set(seen "")
foreach(folder IN LISTS holding)
  while(NOT folder STREQUAL "/" AND NOT folder STREQUAL "" AND NOT folder IN_LIST seen)
    list(APPEND seen "${folder}")
    existed_before("${folder}" before)
    if(before)
      break()
    endif()
    list(APPEND made "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES made)
list(SORT made)
string(REPLACE ";" "\n" made "${made}")
file(WRITE ${fenvoral_record} "${made}\n")
