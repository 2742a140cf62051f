#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite
# headless; the tests that need a display start their own Xvfb. The stages:
#   layout      the code's layout (tools/verifie_format.sh)
#   licences    every file's licence (reuse lint, over .reuse/dep5 and LICENSES/)
#   build       the build and the whole suite
#   build-asan  the whole suite again under ASan and UBSan (clang when it is
#               there, with a short run of every fuzzing harness)
#   build-tsan  the tests of the threaded parts under TSan
#   build-windows  the Windows game cross-built, packed and tested under
#               Wine (tools/windows.sh test)
#   reports     any sanitizer report (tools/sanitizers/ holds the
#               suppressions of other libraries' reports)
# Every stage runs even when an earlier one failed, so that one run tells
# everything; the command then fails, naming the stages that failed. Every
# build is warning-free. Runs as root or as any user who can read the clone
# and write into it (the packages must be there already for a user who
# cannot install them), and writes nothing outside the clone and the
# temporary folder.
set -uo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh test || exit 1
jobs=$(nproc)
source tools/sanitizers/builds.sh

# A home of the run's own: what the programs under test and the tools they
# start keep for a user (the window manager's log, Mesa's shader cache, the
# sound client's files, the game's settings and caches) lands in
# build-home/, never in the home of whoever runs the command. Mesa looks up
# the account's home by itself when XDG_CACHE_HOME is unset, so the XDG
# folders are named too.
rm -rf build-home
mkdir -p build-home
export HOME=$PWD/build-home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share

failed=()

# stage NAME COMMAND...: runs the command, noting NAME when it fails.
stage() {
  local name=$1
  shift
  echo "== $name"
  if ! "$@"; then
    echo "== $name: FAILED" >&2
    failed+=("$name")
  fi
}

licences() {
  reuse lint --quiet || { reuse lint | tail -n 20; return 1; }
}

build_and_suite() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENVORAL_TESTS=ON -DFENVORAL_WERROR=ON >/dev/null &&
    cmake --build build -j"$jobs" &&
    (cd build && ctest --output-on-failure -j"$jobs" --timeout 600)
}

# Not the demos in the window: they compare the game's state with the
# simulator's, and a game slowed down this much skips drawn frames, which
# the credits count (one portrait loaded per drawn frame).
asan_suite() {
  configure_sanitized build-asan address &&
    cmake --build build-asan -j"$jobs" &&
    (cd build-asan && ctest --output-on-failure -j"$jobs" --timeout 900 -E '^demos_sous_xvfb$')
}

tsan_suite() {
  configure_sanitized build-tsan thread &&
    cmake --build build-tsan -j"$jobs" --target tests_threads &&
    (cd build-tsan && ctest --output-on-failure -j"$jobs" --timeout 900 -L threads)
}

windows_stage() {
  bash tools/windows.sh test
}

rm -rf "$reports"
stage "layout: the code's layout" bash tools/verifie_format.sh
stage "licences: the licence of every file" licences
stage "build: the build and the whole suite" build_and_suite
sanitizer_env
stage "build-asan: ASan and UBSan, the whole suite and the fuzzing harnesses" asan_suite
stage "build-tsan: TSan, the threaded parts" tsan_suite
stage "build-windows: the Windows game cross-built, packed and tested under Wine" windows_stage
stage "reports: the sanitizers' reports" check_reports

if [ ${#failed[@]} -ne 0 ]; then
  echo "The test command failed in ${#failed[@]} stage(s):" >&2
  printf '  %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "Every stage passed."
