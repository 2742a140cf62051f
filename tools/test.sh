#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite
# headless; the tests that need a display start their own Xvfb. First the
# code's layout is checked (tools/verifie_format.sh) and every file's licence
# (reuse lint, over .reuse/dep5 and LICENSES/). Then:
#   build-asan  the whole suite again under ASan and UBSan (clang when it is
#               there, with a short run of every fuzzing harness)
#   build-tsan  the tests of the threaded parts under TSan
# Any sanitizer report fails the command (tools/sanitizers/ holds the
# suppressions of other libraries' reports). Every build is warning-free.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh test
jobs=$(nproc)
source tools/sanitizers/builds.sh

echo "== The code's layout"
bash tools/verifie_format.sh

echo "== The licence of every file"
reuse lint --quiet || { reuse lint | tail -n 20; exit 1; }

echo "== The build and the whole suite"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENVORAL_TESTS=ON -DFENVORAL_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 600)

echo "== ASan and UBSan: the whole suite and the fuzzing harnesses"
rm -rf "$reports"
sanitizer_env
status=0
configure_sanitized build-asan address
cmake --build build-asan -j"$jobs"
# Not the demos in the window: they compare the game's state with the
# simulator's, and a game slowed down this much skips drawn frames, which
# the credits count (one portrait loaded per drawn frame).
(cd build-asan && ctest --output-on-failure -j"$jobs" --timeout 900 -E '^demos_sous_xvfb$') || status=1

echo "== TSan: the threaded parts"
configure_sanitized build-tsan thread
cmake --build build-tsan -j"$jobs" --target tests_threads
(cd build-tsan && ctest --output-on-failure -j"$jobs" --timeout 900 -L threads) || status=1

check_reports || status=1
exit $status
