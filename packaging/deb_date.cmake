# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): the date every
# file and archive member of the packages carries, so that packing one tree
# twice gives the same bytes. SOURCE_DATE_EPOCH when it is set (as Debian's
# builders set it), else the time of the last commit of the sources, else
# (sources without git) the release date.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  execute_process(COMMAND git -C ${CPACK_FENVORAL_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE fenvoral_epoque OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE fenvoral_code ERROR_QUIET)
  if(NOT fenvoral_code EQUAL 0 OR NOT fenvoral_epoque MATCHES "^[0-9]+$")
    execute_process(COMMAND date -u -d ${CPACK_FENVORAL_RELEASE_DATE} +%s
                    OUTPUT_VARIABLE fenvoral_epoque OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${fenvoral_epoque})
endif()
