#!/usr/bin/env bash
# Playlist loading beside gst-discoverer-1.0: one row for each playlist size, "N-entry playlist
# loaded and shown, beside gst-discoverer-1.0 serial", each the medians of interleaved pairs
# (bench_playlist_load: one load, then one gst-discoverer-1.0 over the same files).
#   bench/playlist_load.sh [BUILD_DIR] [PAIRS] [ENTRIES...]   (defaults: build, 5, 100 1000 10000)
# Sourced, it defines playlist_load_rows with the same arguments.
playlist_load_rows() {
  local build=${1:-build} pairs=${2:-5}
  shift $(($# < 2 ? $# : 2))
  local sizes=("$@")
  [ ${#sizes[@]} -gt 0 ] || sizes=(100 1000 10000)
  local n
  for n in "${sizes[@]}"; do
    "$build/bench_playlist_load" "$build/media" "$n" "$pairs" 2>/dev/null | tail -n 1
  done
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  playlist_load_rows "$@"
fi
