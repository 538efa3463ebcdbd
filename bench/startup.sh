#!/usr/bin/env bash
# Start-up to the control window shown: the time from starting lunavex until its 600 x 133
# control window is mapped (found by xdotool), under Xvfb at 1024 x 768, in a temporary program
# folder. Prints each run and the median.
#   bench/startup.sh [BUILD_DIR] [RUNS]     (defaults: build, 7)
set -euo pipefail
build=${1:-build}
runs=${2:-7}
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$(realpath "$build/lunavex")
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

cp "$exe" "$tmp/lunavex"
cp "$root/data/Lang.ini" "$root/data/lunav.ini" "$tmp/"
mkdir "$tmp/skin" && cp "$root"/skin/*.svg "$tmp/skin/"

# Xvfb picks a free display and writes its number to descriptor 3. It must not reset when its last
# client leaves: a program started during the reset is turned away (Qt aborts it).
mkfifo "$tmp/display"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -br -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb_pid=$!
read -r number <"$tmp/display"
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb

shown() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Lunavex$' 2>/dev/null); do
    xdotool getwindowgeometry "$id" 2>/dev/null | grep -q 'Geometry: 600x133' && return 0
  done
  return 1
}

times=()
for ((i = 1; i <= runs; i++)); do
  cp "$root/data/lunav.ini" "$tmp/lunav.ini"
  start=$(date +%s%N)
  "$tmp/lunavex" >/dev/null 2>&1 &
  pid=$!
  until shown; do
    kill -0 "$pid" 2>/dev/null || { echo "lunavex ended before showing its window" >&2; exit 1; }
    sleep 0.005
  done
  end=$(date +%s%N)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  ms=$(( (end - start) / 1000000 ))
  times+=("$ms")
  echo "run $i: $ms ms"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "start-up to the control window shown: median $median ms over $runs runs"
