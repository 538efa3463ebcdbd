#!/usr/bin/env bash
# Playing a 640 x 480 MPEG-1 program stream (MP2 sound) for 20 s under Xvfb at 1024 x 768: CPU
# and peak memory of the program's playback (bench_playback: start-up, the entry opened and
# played into the video window, real video surface and sound output) beside gst-launch-1.0
# playbin on the same file in the same run (/usr/bin/time -v), then the time from RenderFile
# to the first frame painted in the video window.
#   bench/playback.sh [BUILD_DIR] [SECONDS] [RUNS]     (defaults: build, 20, 10)
# The build directory must be built whole (the program's files beside bench_playback).
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
runs=${3:-10}
bench=$(realpath "$build/bench_playback")
for tool in Xvfb gst-launch-1.0 gst-inspect-1.0 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

gst-inspect-1.0 ximagesink >/dev/null 2>&1 || { echo "ximagesink is missing (gstreamer1.0-x)" >&2; exit 1; }

# The medium: a moving test pattern, 25 frames a second, made once.
medium=/tmp/lunavex_bench_640x480_${seconds}s.mpg
if [ ! -s "$medium" ]; then
  frames=$((seconds * 25 + 25))
  buffers=$((seconds * 10 + 10))
  gst-launch-1.0 -q -e \
    videotestsrc num-buffers=$frames horizontal-speed=4 \
      ! video/x-raw,format=I420,width=640,height=480,framerate=25/1 \
      ! mpeg2enc format=0 bitrate=1500 ! mpegvideoparse ! avmux_mpeg name=m ! filesink location="$medium.part" \
    audiotestsrc num-buffers=$buffers samplesperbuffer=4410 freq=440 \
      ! audio/x-raw,format=S16LE,rate=44100,channels=2 ! twolamemp2enc bitrate=192 ! mpegaudioparse ! m. \
    >/dev/null
  mv "$medium.part" "$medium"
fi

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
mkfifo "$tmp/display"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -br -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb_pid=$!
read -r number <"$tmp/display"
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb

# What /usr/bin/time -v says: CPU share, user + system seconds, peak resident memory.
report() { # name, time output
  awk -v name="$1" -F': ' '
    /User time/ {u=$2} /System time/ {s=$2} /Percent of CPU/ {c=$2} /Maximum resident/ {m=$2} /Elapsed/ {e=$2}
    END {printf "%-26s CPU %5s (user %.2f s + system %.2f s, wall %s)  peak memory %6.1f MB\n", name, c, u, s, e, m/1024}' "$2"
}

echo "medium: $medium ($(du -h "$medium" | cut -f1)), $seconds s"
/usr/bin/time -v -o "$tmp/lunavex.time" "$bench" "$medium" "$seconds" | tee "$tmp/lunavex.out"
# playbin with its automatic sinks, steered to the X image sink (gstreamer1.0-x; Xvfb has no
# Xv, no DRM, no GL worth the name) and, when the program found no sound device, to the fake sound
# sink that its automatic sink falls back to, synchronised to the clock as the program's is.
ranks=kmssink:NONE,dfbvideosink:NONE,xvimagesink:NONE,glimagesink:NONE,waylandsink:NONE
if grep -q 'sound output: fakesink' "$tmp/lunavex.out"; then
  ranks=$ranks,pulsesink:NONE,alsasink:NONE,openalsink:NONE,osssink:NONE,oss4sink:NONE,jackaudiosink:NONE
fi
GST_PLUGIN_FEATURE_RANK=$ranks /usr/bin/time -v -o "$tmp/playbin.time" \
  gst-launch-1.0 -q playbin uri="file://$medium" >/dev/null
report "lunavex (bench_playback)" "$tmp/lunavex.time"
report "gst-launch-1.0 playbin" "$tmp/playbin.time"

"$bench" --first-frame "$medium" "$runs"
