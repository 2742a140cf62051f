# The Debian copyright file, made from the licence notes of the tree
# (.reuse/dep5, which `reuse lint` checks) so that the two always agree: its
# Files paragraphs with Debian's short name for the GPL, the home page as
# Source when a release names one, then each licence, CC-BY-SA-4.0 in full
# since Debian's common-licenses lack it.
file(READ ${PROJECT_SOURCE_DIR}/.reuse/dep5 fenvoral_dep5)
string(REPLACE "License: GPL-3.0-or-later" "License: GPL-3+" fenvoral_dep5 "${fenvoral_dep5}")
if(FENVORAL_HOMEPAGE)
  string(REGEX REPLACE "(Upstream-Name: [^\n]*\n)" "\\1Source: ${FENVORAL_HOMEPAGE}\n" fenvoral_dep5 "${fenvoral_dep5}")
endif()
# A licence text as the body of a field: each line indented by one space, an
# empty line written " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt FENVORAL_CC_BY_SA_TEXT)
string(STRIP "${FENVORAL_CC_BY_SA_TEXT}" FENVORAL_CC_BY_SA_TEXT)
string(REGEX REPLACE "[ \t]*\n" "\n " FENVORAL_CC_BY_SA_TEXT " ${FENVORAL_CC_BY_SA_TEXT}")
string(REGEX REPLACE "\n \n" "\n .\n" FENVORAL_CC_BY_SA_TEXT "${FENVORAL_CC_BY_SA_TEXT}")
string(REGEX REPLACE "\n \n" "\n .\n" FENVORAL_CC_BY_SA_TEXT "${FENVORAL_CC_BY_SA_TEXT}")
file(READ ${CMAKE_CURRENT_LIST_DIR}/copyright.in fenvoral_licences)
string(CONFIGURE "${fenvoral_licences}" fenvoral_licences @ONLY)
file(CONFIGURE OUTPUT ${fenvoral_configured}/copyright CONTENT "${fenvoral_dep5}${fenvoral_licences}" @ONLY)
