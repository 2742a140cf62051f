#!/usr/bin/env bash
# Runs every fuzzing harness of tests/fuzz/ for SECONDS seconds, all at once,
# in the ASan build (built here if need be; the harnesses need clang).
#   tools/fuzz.sh SECONDS
# The corpus grows in build-asan/fuzz/corpus/NAME/ from one run to the next;
# an input that crashes a harness is written to build-asan/fuzz/crashes/ and
# should become a test.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS" >&2
  exit 2
fi
seconds=$1
source tools/sanitizers/builds.sh
command -v clang++ >/dev/null 2>&1 || { echo "fuzz.sh needs clang (tools/install-deps.sh test)" >&2; exit 1; }
configure_sanitized build-asan address
cmake --build build-asan -j"$(nproc)"
sanitizer_env
# libFuzzer prints its own reports; the log files are for the test suite.
export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Absolute: a harness may change its working folder (sim_options does).
out=$PWD/build-asan/fuzz
mkdir -p "$out/crashes" "$out/logs"
pids=() names=()
for harness in build-asan/tests/fuzz/fuzz_*; do
  [ -x "$harness" ] || continue
  name=${harness##*/fuzz_}
  mkdir -p "$out/corpus/$name"
  "$harness" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -max_len=65536 \
             -artifact_prefix="$out/crashes/${name}_" "$out/corpus/$name" "$PWD/build-asan/tests/fuzz/graines/$name" \
             >"$out/logs/$name.log" 2>&1 &
  pids+=($!) names+=("$name")
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${names[$i]}: $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$out/logs/${names[$i]}.log" | tail -1)"
  else
    echo "${names[$i]}: FAILED, see $out/logs/${names[$i]}.log and $out/crashes/" >&2
    status=1
  fi
done
exit $status
