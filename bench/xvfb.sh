# Sourced by the benchmark scripts: a private desktop of their own, an Xvfb at 1024 x 768 on a
# display it picks itself and, where dbus-daemon is installed, a session bus as a desktop has
# (without one, Qt's accessibility bridge tries to launch a bus at the first window shown).
#   xvfb_start SCRATCH_DIR   starts them, exports DISPLAY, QT_QPA_PLATFORM=xcb and the bus
#   xvfb_stop                ends them (call it from the script's exit trap)
xvfb_pid=
bus_pid=
xvfb_start() {
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; return 1; }
  local number address
  # Each writes what it took (display number, bus address) to descriptor 3.
  mkfifo "$1/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -br -noreset -nolisten tcp 3>"$1/display" 2>/dev/null &
  xvfb_pid=$!
  read -r number <"$1/display"
  export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
  if command -v dbus-daemon >/dev/null; then
    mkfifo "$1/bus"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$1/bus" 2>/dev/null &
    bus_pid=$!
    read -r address <"$1/bus"
    export DBUS_SESSION_BUS_ADDRESS=$address
  fi
}
xvfb_stop() {
  local pid
  for pid in $bus_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  xvfb_pid= bus_pid=
}
