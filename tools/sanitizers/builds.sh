# Sourced by tools/test.sh and tools/fuzz.sh: the sanitizer build folders and
# the settings their programs run under. Each build gets -O1: the sanitizers
# cost enough without the optimiser's time on top. Warnings are errors, as in
# the test command's main build.
#   configure_sanitized FOLDER address|thread [more cmake options]
# With clang, the address build also builds the fuzzing harnesses.

reports=$PWD/build-reports
supp=$PWD/tools/sanitizers

configure_sanitized() {
  local folder=$1 kind=$2
  shift 2
  local compilers=() fuzz=OFF
  if command -v clang++ >/dev/null 2>&1; then
    compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
    [ "$kind" = address ] && fuzz=ON
  fi
  cmake -S . -B "$folder" "${compilers[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
        -DFENVORAL_TESTS=ON -DFENVORAL_SANITIZE="$kind" -DFENVORAL_FUZZ=$fuzz -DFENVORAL_WERROR=ON \
        "$@" >/dev/null
}

# Reports go to files under build-reports/ as well as failing the program:
# a report in a child process whose exit code nobody checks is still seen.
sanitizer_env() {
  mkdir -p "$reports"
  local symbolizer
  symbolizer=$(command -v llvm-symbolizer || true)
  [ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=$symbolizer
  export ASAN_OPTIONS="detect_leaks=1:log_path=$reports/asan"
  export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
  export TSAN_OPTIONS="suppressions=$supp/tsan.supp:log_path=$reports/tsan"
}

# Prints every report written since sanitizer_env and fails if there is one.
check_reports() {
  local found
  found=$(find "$reports" -type f 2>/dev/null | sort)
  [ -z "$found" ] && return 0
  for f in $found; do
    echo "=== $f"
    cat "$f"
  done
  echo "Sanitizer reports: $(echo "$found" | wc -l) (above)" >&2
  return 1
}
