# The game's names and dates, in one place for the files configured from them
# (packaging/install.cmake, packaging/windows/install.cmake).
set(FENVORAL_APP_ID org.fenvoral.Fenvoral)
# The code under the GPL, the data (pictures, sounds, level, names) under
# CC-BY-SA, as .reuse/dep5 says file by file.
set(FENVORAL_LICENCE "GPL-3.0-or-later AND CC-BY-SA-4.0")
set(FENVORAL_RELEASE_DATE 2026-12-18)
set(FENVORAL_RELEASE_DATE_RFC2822 "Fri, 18 Dec 2026 00:00:00 +0000")
set(FENVORAL_MAINTAINER "Fenvoral developers <fenvoral@example.org>" CACHE STRING
    "Maintainer named by the Debian package and its changelog")
# The project's web addresses, which a release sets; each file that would
# name one leaves it out while it is empty.
set(FENVORAL_HOMEPAGE "" CACHE STRING "The game's home page (none when empty)")
set(FENVORAL_SCREENSHOTS_URL "" CACHE STRING
    "Where data/screenshots/ is published, for the AppStream metainfo (no screenshots when empty)")
