#!/usr/bin/env bash
# Runs the fuzz harnesses of build-fuzz/ (or $ZARNA_FUZZ_BUILD), at most four at once.
# Usage: fuzz/run_fuzzers.sh [seconds per harness, default 180] [harness ...]  (default: all of them)
# New inputs go into each harness's corpus folder; crashes into artifacts/, logs into logs/.
set -euo pipefail
build=${ZARNA_FUZZ_BUILD:-$(cd "$(dirname "$0")/.." && pwd)/build-fuzz}
dir=$build/fuzz
seconds=${1:-180}
shift || true
if [ $# -eq 0 ]; then
  set -- $(cd "$dir" && ls fuzz_* | sed 's/^fuzz_//')
fi
mkdir -p "$dir/artifacts" "$dir/logs"

run_one() {
  local name=$1 seconds=$2 dir=$3 limits=()
  case $name in
    game_file) limits=(-max_len=100000) ;;  # a saved game with one finished deal
    records) limits=(-max_len=32000) ;;     # the largest record
    bid_rules) limits=(-max_len=20000) ;;
    lead_table) limits=(-max_len=4000) ;;
    server) limits=(-max_len=4096 -timeout=30) ;;
  esac
  cd "$dir"
  if "./fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      "${limits[@]}" -artifact_prefix="artifacts/$name-" "corpus/$name" >"logs/$name.log" 2>&1; then
    echo "$name: no fault in ${seconds}s ($(grep -m1 -o 'average_exec_per_sec: *[0-9]*' "logs/$name.log"))"
  else
    echo "$name: FAULT, see $dir/logs/$name.log and $dir/artifacts/"
  fi
}
export -f run_one
printf '%s\n' "$@" | xargs -P4 -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$dir"
