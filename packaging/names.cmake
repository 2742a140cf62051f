# The game's names and dates, in one place for the files configured from them
# (packaging/install.cmake, packaging/windows/install.cmake).
set(FENVORAL_APP_ID org.fenvoral.Fenvoral)
set(FENVORAL_LICENCE GPL-3.0-or-later)
set(FENVORAL_RELEASE_DATE 2026-12-18)
set(FENVORAL_RELEASE_DATE_RFC2822 "Fri, 18 Dec 2026 00:00:00 +0000")
set(FENVORAL_MAINTAINER "Fenvoral developers <fenvoral@example.org>" CACHE STRING
    "Maintainer named by the Debian package and its changelog")
# The project has no public address yet: the metainfo needs web addresses for
# its screenshots, which are published from data/screenshots/.
set(FENVORAL_HOMEPAGE "https://fenvoral.example.org/" CACHE STRING "The game's home page")
set(FENVORAL_SCREENSHOTS_URL "https://fenvoral.example.org/screenshots" CACHE STRING
    "Where data/screenshots/ is published, for the AppStream metainfo")
