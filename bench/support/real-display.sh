# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the GUI benchmark scripts. Offscreen, painting costs next to nothing; on a desktop every
# paint goes to an X server and a window manager frames, stacks and focuses the windows. This gives
# the benchmarks such a desktop: Xvfb with the openbox window manager.
#
#   start_real_display   starts both, exports DISPLAY and QT_QPA_PLATFORM=xcb
#   stop_real_display    ends both (safe to call twice; call it from the script's EXIT trap)

real_display_pids=()
real_display_runtime_dir=""

start_real_display() {
  command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xprop >/dev/null || {
    echo "a real display needs Xvfb, openbox and xprop (scripts/install-deps.sh installs them)" >&2
    return 1
  }
  local number_file
  number_file=$(mktemp)
  # -displayfd: Xvfb picks a free display number and writes it once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
  real_display_pids+=($!)
  local tries=0
  until [ -s "$number_file" ]; do
    ((++tries < 100)) || { echo "Xvfb did not start" >&2; rm -f "$number_file"; return 1; }
    sleep 0.05
  done
  export DISPLAY=":$(tr -d '\n' <"$number_file")"
  rm -f "$number_file"

  openbox --sm-disable >/dev/null 2>&1 &
  real_display_pids+=($!)
  # The window manager announces itself on the root window once it manages windows.
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    ((++tries < 100)) || { echo "openbox did not start" >&2; return 1; }
    sleep 0.05
  done
  export QT_QPA_PLATFORM=xcb
  # Qt wants a private runtime folder on a desktop; a bare benchmark machine may have none.
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    real_display_runtime_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR=$real_display_runtime_dir
  fi
}

stop_real_display() {
  local pid
  for pid in "${real_display_pids[@]}"; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  real_display_pids=()
  [ -z "$real_display_runtime_dir" ] || rm -rf "$real_display_runtime_dir"
  real_display_runtime_dir=""
  return 0
}
