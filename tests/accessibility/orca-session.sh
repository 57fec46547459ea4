#!/usr/bin/env bash
# Inside a private X display and session bus: the accessibility bus, Orca with
# its debug log, and the program driven by keys, one key at a time with a
# pause for Orca to speak. Usage: orca-session.sh PROGRAM ORCA_LOG
set -u
program=$1 log=$2
export XDG_RUNTIME_DIR=$(mktemp -d) HOME=$(mktemp -d) LANG=C.UTF-8
# A bare X session of its own, whatever session the round was started from: a
# desktop's variables (Wayland's, or GNOME's theme of dialogs) would tell Orca
# and the program otherwise.
unset WAYLAND_DISPLAY WAYLAND_SOCKET XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION
export XDG_SESSION_TYPE=x11
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR" "$HOME"' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &
sleep 1
orca --replace --debug-file="$log" >/dev/null 2>&1 &
sleep 4
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" &
# Without a window manager a new window gets the keyboard only when given it.
focus() { xdotool search --sync --name "$1" windowfocus; sleep 1.5; }
key() { xdotool key "$@"; sleep 1.2; }
mark() { echo "$1" >>"$log.steps"; }
: >"$log.steps"
sleep 3
focus "Лабораторная работа"
key Return                       # «Начать...»
focus "Выполнение работы"
# Each field is reached with its text selected: typing replaces it; a list
# without a choice takes its first entry with Down; Enter is « Далее >».
type() { mark "type $1"; xdotool type --delay 120 "$1"; sleep 0.8; }
key Return; key Return           # to «Данные блоков 1»
type 100; key Tab; key Down; key Tab; type 1.1; key Tab
mark "pins"; key Tab             # the pins follow the package
type 19.5; key Tab; type 6.8; key Tab; type 22.5; key Tab; type 12.5
mark "next"; key Return          # «Данные блоков 2»
key Down; key Tab; type 1; key Tab; type 7; key Tab
key Down; key Tab; type 41; key Tab; type 102; key Tab; type 9; key Tab; type 22.5; key Tab
key Down; key Tab; type 10; key Tab; type 13; key Tab; type 12.5; key Tab
type 5
mark "next"; key Return          # the weights
mark "next"; key Return          # the variants: the variant field
mark "variant 2"; key Up
mark "next"; key Return          # the closing page
mark "finish"; key Return        # «Готово!»
focus "Лабораторная работа"
mark "best"; key shift+Tab       # «Выделить наилучший вариант»
key space
mark "table"; key Tab            # back to the table
mark "report"; key ctrl+p        # «Отчёт...»: the dialog of name and group
focus "Отчёт"
type "Иванов"; key Tab           # «Группа:», empty, reached for the first time
key Escape
focus "Лабораторная работа"
mark "chart"; key ctrl+Tab; key ctrl+Tab   # «График»
key Tab; key Tab; key Tab        # the counts and the pair of package types
key Down                         # the first pair: the chart is drawn
key Tab                          # the chart
sleep 4                          # Orca reads the long summary
mark "help"; key F1              # the help at «График»
focus "Справка"
key ctrl+f; key Escape           # from the find field to the page
key Down
sleep 1
