#!/usr/bin/env bash
# Builds the Windows game on Debian 12: cross-compiled with mingw-w64, linked
# statically, packed as a zip and as an installer.
#
# Usage: tools/windows.sh [deps|build|all|test]
#   deps   installs the tools and builds the libraries only
#   build  that, and fenvoral.exe and fenvoral-sim.exe in build-windows/
#   all    that, and the zip and the installer (the default)
#   test   that, and the Windows game's tests under Wine
#          (tests/windows/windows_sous_wine.py), against the Linux
#          simulator of build/ (built first, as tools/test.sh does)
#
# The libraries the game links (SDL2, libpng, giflib, FreeType, mpg123) are
# built from Debian's own source packages at pinned upstream versions, zlib
# comes from libz-mingw-w64-dev; nothing comes from anywhere but Debian's
# archive and this repository. The sources are fetched through a private
# deb-src list and a private lists folder, so the machine's own package lists
# are left as they are. Each library is built once per version into
#   ${FENVORAL_WINDOWS_CACHE:-${XDG_CACHE_HOME:-~/.cache}/fenvoral-windows}
# and the next run reuses it.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
what=${1:-all}
case "$what" in
  deps | build | all | test) ;;
  *) echo "usage: $0 [deps|build|all|test]" >&2; exit 2 ;;
esac

triple=x86_64-w64-mingw32
jobs=${JOBS:-$(nproc)}
cache=${FENVORAL_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fenvoral-windows}
out=$repo/build-windows

# Source package, upstream version, the folder name of its build. GoogleTest
# is for the tests only.
deps=(
  "libsdl2 2.26.5 sdl2"
  "libpng1.6 1.6.39 libpng"
  "giflib 5.2.1 giflib"
  "freetype 2.12.1 freetype"
  "mpg123 1.31.2 mpg123"
  "googletest 1.12.1 googletest"
)

# --- The tools ---------------------------------------------------------------
# tools/install-deps.sh lists them (windows, and windows-test for the tests).
bash tools/install-deps.sh "$([ "$what" = test ] && echo windows-test || echo windows)"

# --- The libraries ----------------------------------------------------------
# The mirror this machine uses for Debian (first deb.debian.org-like entry of
# its lists), else Debian's own; the security archive beside it.
debian_mirror() {
  local uri
  uri=$(grep -h -s -E '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}' | grep -E '/debian/?$' | head -n1 || true)
  if [ -z "$uri" ]; then
    uri=$(grep -h -s -E '^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?https?://[^[:space:]]+[[:space:]]+bookworm[[:space:]]' \
      /etc/apt/sources.list /etc/apt/sources.list.d/*.list | sed -E 's/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?//' |
      awk '{print $1}' | head -n1 || true)
  fi
  echo "${uri:-http://deb.debian.org/debian}"
}

apt_private=()
apt_ready=0
prepare_apt() {
  [ $apt_ready -eq 1 ] && return
  local dir=$cache/apt mirror
  mirror=$(debian_mirror)
  mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial"
  {
    echo "deb-src $mirror bookworm main"
    echo "deb-src $mirror bookworm-updates main"
    echo "deb-src ${mirror%/debian}/debian-security bookworm-security main"
  } >"$dir/sources.list"
  apt_private=(-o "Dir::Etc::SourceList=$dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
               -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir/cache")
  # Root downloads as itself into folders it owns, without apt's sandbox user.
  [ "$(id -u)" -eq 0 ] && apt_private+=(-o APT::Sandbox::User=root)
  echo "== Debian's source lists ($mirror)"
  apt-get -qq "${apt_private[@]}" update
  apt_ready=1
}

# Fetches and unpacks a source package into the working folder. apt checks
# every file it downloads against the archive's signed index. Some mirrors
# lack the upstream tarball's detached signature (.asc), which dpkg-source
# then refuses; with everything else fetched and checked, the package is
# unpacked as dpkg-source would: the upstream tarball, Debian's folder over
# it, Debian's patches in their order.
fetch_source() {
  local src=$1 debver=$2 log=source.log
  apt-get -qq "${apt_private[@]}" source "$src=$debver" >/dev/null 2>$log && return 0
  local dsc lacking
  dsc=$(ls ./*.dsc 2>/dev/null | head -n1)
  lacking=$(awk '/^Files:/ {f=1; next} /^[^ ]/ {f=0} f {print $3}' "$dsc" 2>/dev/null |
    while read -r file; do [ -f "$file" ] || echo "$file"; done)
  if [ -z "$dsc" ] || [ -z "$lacking" ] || printf '%s\n' "$lacking" | grep -qv '\.asc$'; then
    cat $log >&2
    return 1
  fi
  echo "   (the mirror lacks $lacking: unpacking without it)"
  local dir
  dir=$src-${debver%%-*}
  dir=${dir#*:}
  mkdir "$dir"
  tar -xf ./*.orig.tar.* -C "$dir" --strip-components=1
  tar -xf ./*.debian.tar.* -C "$dir"
  if [ -f "$dir/debian/patches/series" ]; then
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$dir/debian/patches/series" | while read -r patch opts; do
      (cd "$dir" && patch -s ${opts:--p1} <"debian/patches/$patch")
    done
  fi
}

# The cross-compiling environment the libraries' own build systems read.
cross_env() {
  export CC=$triple-gcc-posix CXX=$triple-g++-posix AR=$triple-ar RANLIB=$triple-ranlib
  export CPPFLAGS="-I/usr/$triple/include" LDFLAGS="-L/usr/$triple/lib" CFLAGS="-O2"
  export PKG_CONFIG_LIBDIR=/usr/$triple/lib/pkgconfig PKG_CONFIG_PATH=
}

build_sdl2() {
  ./configure -q --host=$triple --prefix="$1" --disable-shared --enable-static >/dev/null
  make -s -j"$jobs" >/dev/null
  make -s install >/dev/null
  # The game has its own main() and chooses its subsystem itself (CMake's
  # WIN32_EXECUTABLE): SDL_main's renaming and the windowed subsystem would
  # also reach the simulator, a console program.
  sed -i -e 's/ -Dmain=SDL_main//' -e 's/ -lSDL2main//' -e 's/ -mwindows//' "$1/lib/pkgconfig/sdl2.pc"
}
build_libpng() {
  ./configure -q --host=$triple --prefix="$1" --disable-shared --enable-static >/dev/null
  make -s -j"$jobs" >/dev/null
  make -s install >/dev/null
}
build_giflib() {
  # giflib has a plain Makefile; only its static library and header are used.
  make -s -j"$jobs" CC="$CC" AR="$AR" CFLAGS="-O2 -std=gnu99 -Wall" libgif.a >/dev/null
  mkdir -p "$1/lib" "$1/include"
  cp libgif.a "$1/lib/" && cp gif_lib.h "$1/include/"
}
build_freetype() {
  # Only outlines rendered in monochrome: no PNG glyphs, no shaping library.
  # Its gzip reader uses the zlib the game links anyway (FreeType's own copy
  # would define zlib's functions a second time in a static link).
  ./configure -q --host=$triple --prefix="$1" --disable-shared --enable-static --with-zlib=yes --without-bzip2 \
    --without-png --without-harfbuzz --without-brotli >/dev/null
  make -s -j"$jobs" >/dev/null
  make -s install >/dev/null
}
build_mpg123() {
  # The decoding library only; no player, no audio output modules.
  ./configure -q --host=$triple --prefix="$1" --disable-shared --enable-static --disable-components \
    --enable-libmpg123 --with-cpu=x86-64 >/dev/null
  make -s -j"$jobs" >/dev/null
  make -s install >/dev/null
}

build_googletest() {
  # GoogleTest and GoogleMock, for the Windows build's unit tests.
  cmake -S . -B _cross -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER="$CC" -DCMAKE_CXX_COMPILER="$CXX" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$1" -DBUILD_SHARED_LIBS=OFF >/dev/null
  cmake --build _cross -j"$jobs" >/dev/null
  cmake --install _cross >/dev/null
}

# Every built library's prefix, for pkg-config and CMake.
prefixes=()
for dep in "${deps[@]}"; do
  read -r src version name <<<"$dep"
  prefix=$cache/$triple/$name-$version
  prefixes+=("$prefix")
  if [ -f "$prefix/.built" ]; then
    echo "== $name $version: cached ($(cat "$prefix/.built"))"
    continue
  fi
  prepare_apt
  debver=$(apt-cache "${apt_private[@]}" showsrc "$src" | awk '/^Version:/ {print $2}' |
    grep -E "^([0-9]+:)?$(printf '%s' "$version" | sed 's/\./\\./g')([+~-]|$)" | sort -V | tail -n1 || true)
  if [ -z "$debver" ]; then
    echo "Debian's archive has no source of $src $version" >&2
    exit 1
  fi
  echo "== $name $version: building from Debian's $src $debver"
  work=$cache/src/$name
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  (cd "$work" && fetch_source "$src" "$debver") || exit 1
  dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n1)
  (cd "$dir" && cross_env && "build_${name}" "$prefix") >"$work/build.log" 2>&1 || {
    tail -n 40 "$work/build.log" >&2
    echo "Building $name failed (sources and build.log in $work)" >&2
    exit 1
  }
  # Its licence, shipped with the game that links it.
  cp "$dir/debian/copyright" "$prefix/copyright"
  echo "$src $debver" >"$prefix/.built"
  rm -rf "$work"
done
echo "== The libraries are in $cache/$triple"
[ "$what" = deps ] && exit 0

# --- The executables --------------------------------------------------------
# The generators for this machine first: the cross build runs them.
echo "== The level compiler and the names' generator for this machine"
mkdir -p "$out"
cmake -S tools/hote -B "$out/hote" -DCMAKE_BUILD_TYPE=Release >"$out/hote.log" 2>&1 || {
  cat "$out/hote.log" >&2
  exit 1
}
cmake --build "$out/hote" -j"$jobs" >/dev/null

echo "== fenvoral.exe and fenvoral-sim.exe"
libs=$(IFS=';'; echo "${prefixes[*]}")
cmake -S . -B "$out" -DCMAKE_TOOLCHAIN_FILE="$repo/packaging/windows/toolchain-mingw64.cmake" \
  -DFENVORAL_WINDOWS_LIBS="$libs" -DFENVORAL_HOST_TOOLS="$out/hote" \
  -DCMAKE_BUILD_TYPE=Release -DFENVORAL_TESTS="$([ "$what" = test ] && echo ON || echo OFF)" -DFENVORAL_WERROR=ON >/dev/null
cmake --build "$out" -j"$jobs"
[ "$what" = build ] && exit 0

# --- The packages -----------------------------------------------------------
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")
name=fenvoral-$version-windows-x64
staging=$out/paquet
rm -rf "$staging"
cmake --install "$out" --prefix "$staging/$name" >/dev/null
cp "$out/packaging/windows/fenvoral.ico" "$staging/"

echo "== $name.zip"
rm -f "$out/$name.zip"
(cd "$staging" && zip -q -X -r "$out/$name.zip" "$name")

echo "== $name-setup.exe"
makensis -V2 -DVERSION="$version" -DCONTENT="$staging/$name" -DOUTFILE="$out/$name-setup.exe" \
  packaging/windows/fenvoral.nsi
ls -l "$out/$name.zip" "$out/$name-setup.exe"
[ "$what" = test ] || exit 0

# --- The tests under Wine ---------------------------------------------------
echo "== The Windows game under Wine"
if [ ! -x build/sim/fenvoral-sim ]; then
  echo "The Linux simulator (build/sim/fenvoral-sim) is the reference: build it first" >&2
  exit 1
fi
/usr/bin/python3 tests/windows/windows_sous_wine.py "$out/$name-setup.exe" build/sim/fenvoral-sim . "$out/essais"
