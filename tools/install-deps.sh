#!/usr/bin/env bash
# Installs the Debian packages Fenvoral needs to build, run and test.
# Usage: tools/install-deps.sh [play|test|tools|windows|windows-test]
#   play   what building and running the game needs
#   test   that, and what the test suite needs (the Windows stage's too)
#   tools  that, and what regenerating the pictures and sounds needs
#   windows       what tools/windows.sh needs to make the Windows packages
#   windows-test  that, and what their tests under Wine need
set -euo pipefail

what=${1:-test}
# To build and run the game: the compiler and CMake, SDL2, libGL and OSMesa,
# libpng, giflib, FreeType and fontconfig, libmpg123, Xlib and Xext and the
# Wayland client library (the window's pixels put without OpenGL); the faces
# the game draws its text with (the Tahoma clone of fonts-wine, DejaVu Sans Condensed Bold of
# fonts-dejavu-extra as the fallback); the X core fonts of xfonts-base, which
# SDL's error box needs to show at all; gettext, whose msgfmt checks and
# compiles the translations of po/ at build time.
play_pkgs=(g++ cmake make pkg-config gettext libsdl2-dev libgl-dev libosmesa6-dev libpng-dev libgif-dev
           libfreetype-dev libfontconfig-dev libmpg123-dev libx11-dev libxext-dev libwayland-dev fonts-wine
           fonts-dejavu-extra xfonts-base)
# The tests on top: GoogleTest, Xlib for the window probe, a private X server
# with a window manager (full screen is the window manager's to grant), a
# Wayland compositor with an X11 backend for the native Wayland window, and the
# tools that drive it and read it back, the picture and sound checkers; the
# Debian package's tools and the validators of the installed files; clang,
# its sanitizer and libFuzzer runtimes and llvm's symbolizer for the
# sanitizer and fuzzing builds; clang-format, which checks the code's layout
# (tools/verifie_format.sh); reuse, which checks that every file has its
# licence; sudo, with which the install is tried as an ordinary user.
test_pkgs=(libgtest-dev libgmock-dev libx11-dev xvfb openbox weston xdotool x11-utils xauth imagemagick
           python3 python3-pil python3-numpy lame sox
           dpkg-dev file lintian desktop-file-utils appstream man-db
           clang libclang-rt-14-dev llvm clang-format
           reuse sudo)
# Regenerating the pictures and sounds: the title's display face.
tools_pkgs=(fonts-comfortaa)
# The Windows packages (tools/windows.sh): mingw-w64 with its posix thread
# model (std::thread), its resource compiler and zlib; the source-package
# tools for the libraries built from Debian's sources; the build (with the
# machine's own compiler for the generators the build runs, and FreeType's
# build tool), the icon's packer, the installer and the zip; the face
# shipped with the game.
windows_pkgs=(mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
              libz-mingw-w64-dev dpkg-dev xz-utils bzip2 g++ cmake make pkg-config python3 nsis zip
              fonts-dejavu-extra)
# Their tests: Wine with its Tahoma, a private X server with its window
# manager and the tools that drive it and read it back.
windows_test_pkgs=(wine wine64 fonts-wine xvfb openbox xdotool x11-utils imagemagick python3-pil python3-numpy)

pkgs=("${play_pkgs[@]}")
case "$what" in
  play) ;;
  test) pkgs+=("${test_pkgs[@]}" "${windows_pkgs[@]}" "${windows_test_pkgs[@]}") ;;
  tools) pkgs+=("${test_pkgs[@]}" "${tools_pkgs[@]}") ;;
  windows) pkgs=("${windows_pkgs[@]}") ;;
  windows-test) pkgs=("${windows_pkgs[@]}" "${windows_test_pkgs[@]}") ;;
  *) echo "usage: $0 [play|test|tools|windows|windows-test]" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt_get=(sudo apt-get)
else
  echo "These Debian packages are missing and this user cannot install them:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -qq
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
