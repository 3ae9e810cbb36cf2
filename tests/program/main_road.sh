#!/usr/bin/env bash
# Starts the real program under a window manager and takes the main road from the keyboard.
#
#   main_road.sh PROGRAM EXAMPLES    on an X display of its own
set -euo pipefail
program=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
cp "$2/wdbc.trn" "$folder"
cd "$folder"
export HOME=$folder XDG_CONFIG_HOME=$folder XDG_RUNTIME_DIR=$folder QT_QPA_PLATFORM=xcb
export LC_ALL=C.UTF-8 QT_QPA_PLATFORMTHEME=none ASAN_OPTIONS=detect_leaks=0

wait_for() {
  local deadline=$((SECONDS + 60))
  until "$@" 2>/dev/null; do
    if ((SECONDS > deadline)); then
      echo "gave up waiting for: $* (active: $(xdotool getactivewindow getwindowname))" >&2
      exit 1
    fi
    sleep 0.05
  done
}

is_active() { [ "$(xdotool getwindowfocus getwindowname)" = "$1" ]; }

is_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null; }

show_console() {
  is_shown Console && return
  press Kelvarin ctrl+c
  sleep 1
  is_shown Console
}

activate() {
  xdotool search --onlyvisible --name "^$1\$" windowactivate && sleep 0.3 &&
    is_active "$1" && ! is_shown Processing
}

# press TITLE KEY...: the keys go to the window of that title, once it has the focus.
press() {
  wait_for is_active "$1"
  xdotool key --delay 80 "${@:2}"
}

# Tries once to open a dialog of the main window. Keys that arrive in the moment when that window
# gets the focus back are lost, so this is repeated until it works.
try_command() {
  if is_active Kelvarin; then
    xdotool key --delay 80 Escape Escape "${@:2}"
    for _ in {1..60}; do is_active "$1" && break || sleep 0.05; done
  fi
  is_active "$1"
}

choose_file() {
  wait_for is_active "$1"
  xdotool type "$2"
  xdotool key Return
}

openbox --startup "touch managed" 2>/dev/null &
wait_for test -e managed
"$program" &
kelvarin=$!

wait_for try_command Open ctrl+o
choose_file Open wdbc.trn
wait_for try_command "DST Estimation" alt+f e
press "DST Estimation" Return

# A floating search with its defaults, whose log is saved from the console.
wait_for show_console
wait_for try_command "Floating search" alt+m f
press "Floating search" Return
wait_for activate Console  # a modal dialog keeps the focus until the run has ended
press Console Tab Tab Tab Tab space
choose_file "Save As" log
wait_for test -e log.txt
grep -q 'Enumerations: 1753' log.txt

# Ctrl+C in the console copies; it must not hide the window as it does elsewhere.
press Console shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a ctrl+c
press Console ctrl+r

# Leaving asks about the model; Enter is Yes.
wait_for try_command Exit alt+f x
press Exit Return
choose_file "Save As" model

status=0
wait "$kelvarin" || status=$?
[ "$status" -eq 1 ] || { echo "exit code $status" >&2; exit 1; }
grep -qx $'#features\t30' model.dst
