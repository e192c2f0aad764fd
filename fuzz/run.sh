#!/usr/bin/env bash
# Builds the libFuzzer harnesses (they are part of the sanitizer build, preset asan) and runs
# them; one line per target.
#
#   fuzz/run.sh fuzz SECONDS [TARGET...]   fuzz each target SECONDS; any finding fails
#   fuzz/run.sh smoke SECONDS              the same, briefly: only seeds and regressions fail,
#                                          a fresh finding is printed but does not fail
#
# Per target: the seeds in fuzz/corpus/TARGET must pass; each input in fuzz/regressions/TARGET
# must pass unless fuzz/regressions/pending.txt names it (a known fault whose fix is not merged
# yet: it is replayed and reported, and reported again once it passes so it can leave the
# list); then libFuzzer runs for SECONDS from the seeds and what earlier runs kept in
# build-fuzz/corpus/TARGET, with the protocol's tokens from fuzz/TARGET.dict where there is one
# and the libFuzzer flags of fuzz/TARGET.options (one line) where a target needs its own.
# Findings go to build-fuzz/findings/TARGET/, logs to build-fuzz/logs/; the harnesses are
# build-asan/bin/fuzz_TARGET.
set -uo pipefail
cd "$(dirname "$0")/.."

MODE=${1:-}
SECONDS_EACH=${2:-60}
shift 2 2>/dev/null || shift $#
case "$MODE" in fuzz | smoke) ;; *) echo "usage: fuzz/run.sh fuzz|smoke SECONDS [TARGET...]" >&2; exit 2 ;; esac
[[ "$SECONDS_EACH" =~ ^[1-9][0-9]*$ ]] || { echo "fuzz: SECONDS must be a whole number above 0, not \"$SECONDS_EACH\"" >&2; exit 2; }

BUILD=build-asan  # the harnesses
WORK=build-fuzz   # what the runs keep: corpus, findings, logs
# A single input running longer than this is a finding (a hang or a quadratic parser).
INPUT_TIMEOUT=10
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

mapfile -t ALL < <(cd fuzz && ls *.cpp | sed 's/\.cpp$//')
TARGETS=("$@")
[ ${#TARGETS[@]} -eq 0 ] && TARGETS=("${ALL[@]}")
for t in "${TARGETS[@]}"; do
  [ -f "fuzz/$t.cpp" ] || { echo "fuzz: no target \"$t\" (targets: ${ALL[*]})" >&2; exit 2; }
done

command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed (./dev installs clang)" >&2; exit 1; }
mkdir -p "$WORK/logs"
if ! cmake --preset asan >"$WORK/logs/configure.log" 2>&1; then
  echo "fuzz: configure failed, see $WORK/logs/configure.log" >&2
  tail -n 20 "$WORK/logs/configure.log" >&2
  exit 1
fi
if ! cmake --build --preset asan -j "$(nproc 2>/dev/null || echo 2)" --target "${TARGETS[@]/#/fuzz_}" \
  >"$WORK/logs/build.log" 2>&1; then
  echo "fuzz: the harnesses do not build, see $WORK/logs/build.log" >&2
  grep -E 'error|Error' "$WORK/logs/build.log" | head -n 20 >&2
  exit 1
fi

# "TARGET/FILE" -> the reason it is still pending.
declare -A PENDING=()
if [ -f fuzz/regressions/pending.txt ]; then
  while read -r name reason; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    PENDING[$name]=$reason
  done <fuzz/regressions/pending.txt
fi

# What went wrong, in a few words, from a libFuzzer log.
finding_kind() {
  grep -a -m1 -oE 'broken promise: .*|ERROR: libFuzzer: [a-z-]+|ERROR: AddressSanitizer: [a-z-]+|runtime error: .*|SUMMARY: UndefinedBehaviorSanitizer: [a-z-]+|ERROR: LeakSanitizer: [a-z ]+' "$1" |
    sed -E 's/^ERROR: //; s/^SUMMARY: //' | cut -c1-90
}

# One target: its lines on stdout, its exit status 1 when it failed.
run_target() {
  local t=$1
  bin=$BUILD/bin/fuzz_$t
  log=$WORK/logs/$t.log
  bad=0
  notes=()

  if ! compgen -G "fuzz/corpus/$t/*" >/dev/null; then
    echo "fuzz $t: FAIL: no seeds in fuzz/corpus/$t"
    return 1
  fi
  # The seeds are inputs a parser already handles: they must pass.
  # Inputs replayed here that fail are known already: their copies go to the build folder.
  replays=$WORK/replays/$t
  mkdir -p "$replays"
  if ! "$bin" -runs=0 -timeout=$INPUT_TIMEOUT -artifact_prefix="$replays/" "fuzz/corpus/$t" \
    >"$log.seeds" 2>&1; then
    echo "fuzz $t: FAIL on a seed: $(finding_kind "$log.seeds") (see $log.seeds)"
    return 1
  fi

  ok=0 pending=0
  for input in fuzz/regressions/"$t"/*; do
    [ -f "$input" ] || continue
    name=$t/$(basename "$input")
    if "$bin" -timeout=$INPUT_TIMEOUT -artifact_prefix="$replays/" "$input" >"$log.replay" 2>&1; then
      if [ -n "${PENDING[$name]+x}" ]; then
        notes+=("$name passes now: take it off fuzz/regressions/pending.txt")
      fi
      ok=$((ok + 1))
    elif [ -n "${PENDING[$name]+x}" ]; then
      pending=$((pending + 1))
    else
      echo "fuzz $t: FAIL on regression $name: $(finding_kind "$log.replay")"
      bad=1
    fi
  done

  work=$WORK/corpus/$t
  findings=$WORK/findings/$t
  mkdir -p "$work" "$findings"
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  flags=()
  [ -f "fuzz/$t.options" ] && read -r -a flags <"fuzz/$t.options"
  timeout $((SECONDS_EACH + 120)) "$bin" -max_total_time="$SECONDS_EACH" -timeout=$INPUT_TIMEOUT \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" "${flags[@]}" \
    "$work" "fuzz/corpus/$t" >"$log" 2>&1
  status=$?
  runs=$(grep -a -m1 -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$')
  cov=$(grep -a -oE 'cov: [0-9]+' "$log" | tail -n 1 | grep -oE '[0-9]+')
  summary="${runs:-?} runs, coverage ${cov:-?}, regressions $ok ok, $pending pending"
  if [ $status -eq 0 ]; then
    echo "fuzz $t: ok, ${SECONDS_EACH}s, $summary"
  else
    artifact=$(grep -a -m1 -oE "Test unit written to [^ ]+" "$log" | sed 's/Test unit written to //')
    echo "fuzz $t: FINDING $(finding_kind "$log") -> ${artifact:-$log}; $summary"
    [ "$MODE" = fuzz ] && bad=1
  fi
  for note in "${notes[@]}"; do echo "  $note"; done
  return $bad
}

# The targets run side by side, one per core; their lines come out in the order of the list.
RESULTS=$WORK/results
rm -rf "$RESULTS"
mkdir -p "$RESULTS"
slots=$(nproc 2>/dev/null || echo 2)
for t in "${TARGETS[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do wait -n; done
  (run_target "$t" >"$RESULTS/$t.out" 2>&1; echo $? >"$RESULTS/$t.status") &
done
wait
failed=0
for t in "${TARGETS[@]}"; do
  cat "$RESULTS/$t.out"
  [ "$(cat "$RESULTS/$t.status" 2>/dev/null)" = 0 ] || failed=$((failed + 1))
done
echo "fuzz: $((${#TARGETS[@]} - failed)) passed, $failed failed"
[ $failed -eq 0 ]
