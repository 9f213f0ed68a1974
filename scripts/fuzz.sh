#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs every libFuzzer harness of a -DQZ_FUZZ=ON build for FUZZ_TIME seconds
# with FUZZ_JOBS jobs at once, one harness after the other, and prints one
# table: harness | executions | exec/s | cov | ft | findings. The harnesses are
# the ones the build lists in fuzzers.txt. Each keeps its corpus in
# <build>/fuzz/<harness>/corpus, seeded from its committed seeds; a finding is
# written there as crash-..., leak-..., timeout-... or oom-....
#   fuzz.sh <build folder>           the runs and the table
#   fuzz.sh <build folder> --seeds   adds to the committed seeds the inputs of
#                                    the kept corpora that reach new coverage
# Exits non-zero when a run had a finding.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
mode=${2:-run}
time=${FUZZ_TIME:-60}
jobs=${FUZZ_JOBS:-1}
list=$build/fuzzers.txt
[ -f "$list" ] || { echo "no $list: configure with -DQZ_FUZZ=ON" >&2; exit 1; }

# As `make test` runs them (tests/CMakeLists.txt says why): leaks fail,
# allocation stacks are left out of reports (replay a finding alone to see them).
export ASAN_OPTIONS=$(cat "$build/fuzz-asan-options")
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen

# The sum over the jobs' logs of one final figure.
sum_stat() { grep -h "^stat::$1:" "$2"/fuzz-*.log | awk '{s += $2} END {print s + 0}'; }
# The highest of one coverage figure (cov or ft) any job reached.
max_cov() { grep -ho " $1: [0-9]*" "$2"/fuzz-*.log | awk '$2 > m {m = $2} END {print m + 0}'; }

fuzz_one() {
  local name=$1 program=$2 seeds=$3 flags=$4 dir=$build/fuzz/$1
  mkdir -p "$dir/corpus"
  rm -f "$dir"/fuzz-*.log
  touch "$dir/started"
  # Paths are absolute: the chapter files harness works in a folder of its own.
  (cd "$dir" && nice -n 19 "$program" -jobs="$jobs" -workers="$jobs" -max_total_time="$time" -timeout=10 \
     -print_final_stats=1 $flags -artifact_prefix="$dir/" "$dir/corpus" "$seeds" < /dev/null > "$dir/fuzz.out" 2>&1) || true
  local runs rate findings
  runs=$(sum_stat number_of_executed_units "$dir")
  rate=$(sum_stat average_exec_per_sec "$dir")
  findings=$(find "$dir" -maxdepth 1 -newer "$dir/started" \
               \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  printf '| %-16s | %12s | %8s | %6s | %7s | %8s |\n' "$name" "$runs" "$rate" \
    "$(max_cov cov "$dir")" "$(max_cov ft "$dir")" "$findings"
  [ "$findings" -eq 0 ]
}

# Only inputs that add coverage to the seeds join them: the seeds stay small.
add_seeds() {
  local name=$1 program=$2 seeds=$3 dir=$build/fuzz/$1
  [ -d "$dir/corpus" ] || return 0
  (cd "$dir" && nice -n 19 "$program" -merge=1 "$seeds" "$dir/corpus" < /dev/null > "$dir/merge.log" 2>&1)
  echo "$name: $(ls "$seeds" | wc -l) seeds, $(du -sk "$seeds" | cut -f1) KiB"
}

status=0
if [ "$mode" = --seeds ]; then
  while read -r name program seeds _; do add_seeds "$name" "$program" "$seeds"; done < "$list"
  exit 0
fi
echo "$(date -u '+%Y-%m-%d %H:%M UTC'): $time s per harness, $jobs job(s) at once"
echo '| harness          |   executions |   exec/s |    cov |      ft | findings |'
echo '|------------------|-------------:|---------:|-------:|--------:|---------:|'
while read -r name program seeds flags; do fuzz_one "$name" "$program" "$seeds" "$flags" || status=1; done < "$list"
exit $status
