# The AppStream metainfo: the version and the release date, and the web
# addresses a release sets. What the project does not have is left out, not
# guessed: without FENVORAL_HOMEPAGE no <url>, without FENVORAL_SCREENSHOTS_URL
# no <screenshots> (a software centre then shows none).
file(READ ${fenvoral_packaging}/${FENVORAL_APP_ID}.metainfo.xml.in fenvoral_metainfo)
if(NOT FENVORAL_HOMEPAGE)
  string(REGEX REPLACE "\n *<url type=\"homepage\">[^\n]*" "" fenvoral_metainfo "${fenvoral_metainfo}")
endif()
if(NOT FENVORAL_SCREENSHOTS_URL)
  string(REGEX REPLACE "\n *<screenshots>.*</screenshots>" "" fenvoral_metainfo "${fenvoral_metainfo}")
endif()
string(REGEX REPLACE "/+$" "" FENVORAL_SCREENSHOTS_URL "${FENVORAL_SCREENSHOTS_URL}")
file(CONFIGURE OUTPUT ${fenvoral_configured}/${FENVORAL_APP_ID}.metainfo.xml CONTENT "${fenvoral_metainfo}" @ONLY)
