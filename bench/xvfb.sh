# Sourced by the benchmark scripts: a private Xvfb at 1024 x 768 on a display it picks itself.
#   xvfb_start SCRATCH_DIR   starts it, exports DISPLAY and QT_QPA_PLATFORM=xcb
#   xvfb_stop                ends it (call it from the script's exit trap)
xvfb_pid=
xvfb_start() {
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; return 1; }
  local number
  # Xvfb writes the number of the display it took to descriptor 3.
  mkfifo "$1/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp 3>"$1/display" 2>/dev/null &
  xvfb_pid=$!
  read -r number <"$1/display"
  export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
}
xvfb_stop() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
}
