#!/usr/bin/env bash
# The benchmark table: each measure of Lunavex beside its reference in the same run, under a
# private Xvfb (no sound device: both sides use a silent sound sink on the clock, but for the rows
# that listen, which start a PulseAudio server of their own), in interleaved pairs (ours,
# reference, ours, reference, ...), the median of each side, their ratio and the goal.
#
#   bench/compare.sh [BUILD_DIR] [PAIRS] [ROW...]      (defaults: build, 5, every row)
#   e.g. bench/compare.sh build 3 startup subtitles    a quick run of two rows
#
# Rows: play-640 play-720 play-mjpeg (CPU and peak memory of a whole 20 s playback beside
# gst-launch-1.0 playbin), first-frame, startup, subtitles, playlist-100 playlist-1000
# playlist-10000 (an lvx playlist loaded and shown beside gst-discoverer-1.0 over the same files,
# one after another; the 10000 row takes some 15 minutes), heard (the sound heard at a private
# PulseAudio null sink, and the silence between entries, beside gst-play-1.0; about 25 s a pair),
# av-sync (picture to sound beside playbin; about 20 s a pair). The build directory must be built
# whole (the program's files and the bench_* programs beside lunavex). The 20 s media are made
# once into BUILD_DIR/media/bench, beside the test media of tools/make-media.
#
# Adding a row: write a function row_NAME that measures in pairs and prints its line(s) with
# `line MEASURE OURS REFERENCE UNIT GOAL`, then add NAME to `all_rows` below. `pairs`, `build`,
# `media` (the folder of the media) and `tmp` (a scratch folder) are at hand, and `median` takes
# numbers on standard input.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-build}")
pairs=${2:-5}
shift $(($# < 2 ? $# : 2))
all_rows=(play-640 play-720 play-mjpeg first-frame startup subtitles playlist-100 playlist-1000 playlist-10000 heard
  av-sync)
rows=("${all_rows[@]}")
[ $# -gt 0 ] && rows=("$@")
seconds=20
media=$build/media/bench

for tool in Xvfb gst-launch-1.0 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

# shellcheck source=bench/xvfb.sh
source "$root/bench/xvfb.sh"
tmp=$(mktemp -d)
cleanup() {
  xvfb_stop
  rm -rf "$tmp"
}
trap cleanup EXIT

# ---- media ---------------------------------------------------------------------------------

make_media() {
  "$root/tools/make-media" "$build/media"
  mkdir -p "$media"
  local frames=$((seconds * 25)) buffers=$((seconds * 10))
  local sound="audiotestsrc num-buffers=$buffers samplesperbuffer=4410 freq=440 ! audio/x-raw,format=S16LE,rate=44100,channels=2"
  local pattern="videotestsrc num-buffers=$frames horizontal-speed=4 ! video/x-raw,format=I420,framerate=25/1"
  make_one() { # file, gst-launch description
    [ -s "$media/$1" ] && return 0
    # shellcheck disable=SC2086
    gst-launch-1.0 -q -e $2 >/dev/null
    mv "$media/$1.part" "$media/$1"
  }
  make_one mpeg1_640x480.mpg "$pattern,width=640,height=480 ! mpeg2enc format=0 bitrate=1500 ! mpegvideoparse
    ! avmux_mpeg name=m ! filesink location=$media/mpeg1_640x480.mpg.part
    $sound ! twolamemp2enc bitrate=192 ! mpegaudioparse ! m."
  make_one mpeg1_1280x720.mpg "$pattern,width=1280,height=720 ! mpeg2enc format=0 bitrate=5000 bufsize=500
    constraints=false disable-encode-retries=true ! mpegvideoparse
    ! avmux_mpeg name=m ! filesink location=$media/mpeg1_1280x720.mpg.part
    $sound ! twolamemp2enc bitrate=192 ! mpegaudioparse ! m."
  make_one mjpeg_640x480.avi "$pattern,width=640,height=480 ! jpegenc quality=85
    ! avimux name=m ! filesink location=$media/mjpeg_640x480.avi.part
    $sound ! m."
}

# ---- helpers -------------------------------------------------------------------------------

median() { sort -n | awk '{a[NR]=$1} END {if (NR) print a[int((NR+1)/2)]; else print "nan"}'; }

printf_row='| %-52s | %12s | %12s | %7s | %-44s |\n'
header() {
  # shellcheck disable=SC2059
  printf "$printf_row" measure Lunavex reference ratio goal
  # shellcheck disable=SC2059
  printf "$printf_row" "$(printf -- '-%.0s' {1..52})" "------------" "------------" "-------" \
    "$(printf -- '-%.0s' {1..44})"
}
line() { # measure, ours, reference, unit, goal
  local ratio
  ratio=$(awk -v a="$2" -v b="$3" 'BEGIN {if (b > 0) printf "%.2f x", a / b; else print "-"}')
  # shellcheck disable=SC2059
  printf "$printf_row" "$1" "$2 $4" "$3 $4" "$ratio" "$5"
}

difference_line() { # measure, ours, reference, unit, goal: the difference in the ratio's column
  local difference
  difference=$(awk -v a="$2" -v b="$3" -v u="$4" 'BEGIN {printf "%+.1f %s", a - b, u}')
  # shellcheck disable=SC2059
  printf "$printf_row" "$1" "$2 $4" "$3 $4" "$difference" "$5"
}

# User + system seconds and peak resident megabytes of a command, as "SECONDS MEGABYTES".
cpu_and_memory() {
  /usr/bin/time -f '%U %S %M' -o "$tmp/time" "$@" >"$tmp/out" 2>&1 || {
    echo "failed: $*" >&2; cat "$tmp/out" >&2; return 1; }
  awk '{printf "%.2f %.1f\n", $1 + $2, $3 / 1024}' "$tmp/time"
}

# The bare Qt Widgets program's peak memory, measured once a run (for the memory goal).
bare_memory=
bare_window_memory() {
  [ -n "$bare_memory" ] || bare_memory=$(cpu_and_memory "$build/bench_bare_window" --quit-when-shown | cut -d' ' -f2)
  echo "$bare_memory"
}

# ---- rows ----------------------------------------------------------------------------------

playback_row() { # label, medium
  local file=$media/$2 i ours ref
  : >"$tmp/ours" && : >"$tmp/ref"
  for ((i = 0; i < pairs; i++)); do
    cpu_and_memory "$build/bench_playback" "$file" "$seconds" >>"$tmp/ours"
    cpu_and_memory gst-launch-1.0 -q playbin uri="file://$file" video-sink=ximagesink \
      audio-sink="fakesink sync=true" >>"$tmp/ref"
  done
  ours=$(cut -d' ' -f1 "$tmp/ours" | median) ref=$(cut -d' ' -f1 "$tmp/ref" | median)
  line "CPU, $seconds s $1, whole playback" "$ours" "$ref" s "<= 1.1 x playbin"
  ours=$(cut -d' ' -f2 "$tmp/ours" | median) ref=$(cut -d' ' -f2 "$tmp/ref" | median)
  local bare limit
  bare=$(bare_window_memory)
  limit=$(awk -v r="$ref" -v b="$bare" 'BEGIN {printf "%.1f", r + b + 15}')
  line "peak memory, $1" "$ours" "$ref" MB "<= playbin + bare Qt $bare + 15 = $limit MB"
}
row_play-640() { playback_row "640x480 MPEG-1 + MP2" mpeg1_640x480.mpg; }
row_play-720() { playback_row "1280x720 MPEG-1 + MP2" mpeg1_1280x720.mpg; }
row_play-mjpeg() { playback_row "640x480 MJPEG AVI + PCM" mjpeg_640x480.avi; }

row_first-frame() {
  local file=$media/mpeg1_640x480.mpg i ours ref
  : >"$tmp/ours" && : >"$tmp/ref"
  for ((i = 0; i < pairs; i++)); do
    "$build/bench_playback" --first-frame "$file" 2>/dev/null | sed -n 's/.*first frame on screen \([0-9.]*\) ms/\1/p' >>"$tmp/ours"
    "$build/bench_playback" --first-frame-playbin "$file" 2>/dev/null | sed -n 's/.*first frame on screen \([0-9.]*\) ms/\1/p' >>"$tmp/ref"
  done
  ours=$(median <"$tmp/ours") ref=$(median <"$tmp/ref")
  line "playlist handled -> first frame on screen (640x480)" "$ours" "$ref" ms "<= 1.0 x playbin"
}

# Milliseconds from starting a program until the X server maps its 600 x 133 window.
until_mapped() { # command...
  "$build/bench_until_mapped" 600x133 "$@"
}

# A program folder of the run's own: the program, its language file and its skin (the rows put
# the shipped settings in before each start).
program_folder() {
  local folder=$tmp/program
  if [ ! -x "$folder/lunavex" ]; then
    mkdir -p "$folder"
    cp "$build/lunavex" "$build/Lang.ini" "$folder/"
    [ -d "$build/skin" ] && cp -rp "$build/skin" "$folder/"
  fi
  echo "$folder"
}

row_startup() {
  local folder i ours ref
  folder=$(program_folder)
  : >"$tmp/ours" && : >"$tmp/ref"
  for ((i = 0; i < pairs; i++)); do
    cp "$root/data/lunav.ini" "$folder/lunav.ini"
    until_mapped "$folder/lunavex" >>"$tmp/ours"
    until_mapped "$build/bench_bare_window" >>"$tmp/ref"
  done
  ours=$(median <"$tmp/ours") ref=$(median <"$tmp/ref")
  line "start-up to the control window mapped" "$ours" "$ref" ms "<= 1.5 x a bare Qt 600x133 window"
}

row_subtitles() {
  local out ours ref
  out=$("$build/bench_subtitles" "$pairs")
  ours=$(sed -n 's/^read and lay out 5000 subtitles.*median *\([0-9.]*\) ms/\1/p' <<<"$out")
  ref=$(sed -n 's/^each line measured once.*median *\([0-9.]*\) ms/\1/p' <<<"$out")
  line "reading and laying out 5000 subtitles" "$ours" "$ref" ms "<= 2 x each line measured once"
}

# An lvx playlist of ENTRIES entries loaded and shown (every entry analysed and added, entry 1
# open), beside one gst-discoverer-1.0 over the same files; bench_playlist_load runs the pairs.
playlist_row() { # entries
  local out ours ref
  out=$("$build/bench_playlist_load" "$build/media" "$1" "$pairs" 2>/dev/null | tail -n 1)
  read -r ours ref < <(sed -n 's|.*serial: \([0-9]*\) ms / \([0-9]*\) ms.*|\1 \2|p' <<<"$out")
  line "$1-entry playlist loaded and shown" "$ours" "$ref" ms "<= 0.25 x gst-discoverer-1.0 serial"
}
row_playlist-100() { playlist_row 100; }
row_playlist-1000() { playlist_row 1000; }
row_playlist-10000() { playlist_row 10000; }

# What is heard at a private sound server's null sink of an M3U of three copies of steps.wav
# played with --play, beside gst-play-1.0 over the same files through the same server;
# bench_heard runs the pairs.
row_heard() {
  local out ours ref
  out=$("$build/bench_heard" "$(program_folder)" "$build/media" "$pairs")
  read -r ours ref < <(sed -n 's|^heard / in the files: median \([0-9.]*\) / \([0-9.]*\)|\1 \2|p' <<<"$out")
  line "sound heard / sound in the files (3 x steps.wav)" "$ours" "$ref" "" \
    ">= 0.97 and within 0.03 of gst-play-1.0"
  read -r ours ref < <(sed -n 's|^longer silence between entries: median \([0-9.]*\) ms / \([0-9.]*\) ms|\1 \2|p' <<<"$out")
  line "silence between two entries (the longer of two)" "$ours" "$ref" ms \
    "beside gst-play-1.0's, the files in a row"
  # Each pair's silences, below the table: the median can hide a long one in some playings.
  { grep '^pair' <<<"$out" || true; } | sed 's/^/  heard, /' >&2
}

# The beep's time less the flash's, on screen and at the null sink, of flash_beep.avi played with
# --play, beside playbin (ximagesink, pulsesink); bench_av_sync runs the pairs. The figures hold
# the recording's latency, the same on both sides: the difference is the program's own.
row_av-sync() {
  local out ours ref
  out=$("$build/bench_av_sync" "$(program_folder)" "$build/media" "$pairs")
  read -r ours ref < <(sed -n 's|^picture to sound: median \([-0-9.]*\) ms / \([-0-9.]*\) ms|\1 \2|p' <<<"$out")
  difference_line "picture to sound (flash_beep.avi; + sound late)" "$ours" "$ref" ms \
    "within 45 ms of playbin's (ximagesink)"
  { grep '^pair' <<<"$out" || true; } | sed 's/^/  picture to sound, /' >&2
}

# ---- the table -----------------------------------------------------------------------------

for row in "${rows[@]}"; do
  declare -F "row_$row" >/dev/null || { echo "no row named $row (rows: ${all_rows[*]})" >&2; exit 2; }
done
make_media
xvfb_start "$tmp"
# A private runtime folder, as Qt asks for one.
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime
echo "Lunavex beside its references: median of $pairs interleaved pairs, $(date '+%Y-%m-%d %H:%M'), $(nproc) processors, load $(cut -d' ' -f1 /proc/loadavg)"
header
for row in "${rows[@]}"; do
  "row_$row"
done
