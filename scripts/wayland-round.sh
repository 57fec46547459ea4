#!/usr/bin/env bash
# The hand-off after "Далее" on Wayland, where the compositor keeps no copy of
# the clipboard (sway, headless): the program on native Wayland and on
# XWayland, the worked example's data file opened and the wizard finished
# with Enter, "Далее" with a stand-in next program that reads the clipboard
# at its first moment, and the clipboard read again, by a Wayland and an X
# reader, after the program has ended; then something else is copied and
# nothing of the program stays. On the way, F6 between the table and the
# calculation window, which sway's refusal of a program's own activation must
# not stop.
# Skipped, with a line saying why, where the tools cannot be had.
# Usage: scripts/wayland-round.sh [BUILD_DIR]
set -euo pipefail
build=$(realpath "${1:-build}")
skip() { echo "Wayland round skipped: $*"; exit 0; }
for tool in sway Xwayland swaymsg wl-paste wl-copy wtype xclip; do
  command -v "$tool" >/dev/null || skip "no $tool (scripts/install-deps.sh installs it)"
done
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null || skip "no qt6-wayland"
for program in konstr-lr1 konstr-lr1-clipboard clipboard_reader write_worked_example; do
  [ -x "$build/bin/$program" ] || skip "no $build/bin/$program (build first)"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/bin" "$scratch/out" "$scratch/run" "$scratch/cache"
cp "$build/bin/konstr-lr1" "$build/bin/konstr-lr1-clipboard" "$build/bin/clipboard_reader" "$scratch/bin/"
"$build/bin/write_worked_example" "$scratch/worked-example.lr1"
# The next program, found beside the program: reads the clipboard at once.
cat > "$scratch/bin/Orvelt.exe" <<'NEXT'
#!/bin/sh
here=$(dirname "$0")
timeout 5 wl-paste -n > "$here/../out/first.wayland" 2>/dev/null
QT_QPA_PLATFORM=xcb timeout 10 "$here/clipboard_reader" > "$here/../out/first.x11" 2>/dev/null
touch "$here/../out/done"
NEXT
chmod 755 "$scratch/bin/Orvelt.exe"
chmod -R a+rwX "$scratch"
chmod 700 "$scratch/run"

# sway refuses to run as root.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$scratch/run"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
echo "xwayland enable" > "$scratch/sway.conf"
chmod a+r "$scratch/sway.conf"

"${as_user[@]}" env -i PATH="$PATH" HOME="$scratch" XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/run" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman LANG=C.UTF-8 \
  bash -s "$scratch" <<'SESSION'
set -u
scratch=$1
# The worked example's five fields, each followed by "_".
handoff='^([^_]+_){5}$'
sway -c "$scratch/sway.conf" > "$scratch/sway.log" 2>&1 &
sway=$!
finish() { swaymsg exit >/dev/null 2>&1; wait "$sway" 2>/dev/null; exit "$1"; }
fail() { echo "Wayland round: $*"; finish 1; }
# Polls a condition ten times a second, for at most $1 seconds.
within() {
  local tenths=$(( $1 * 10 )); shift
  for _ in $(seq "$tenths"); do "$@" && return 0; sleep 0.1; done
  return 1
}
socket_up() { compgen -G "$XDG_RUNTIME_DIR/wayland-*" >/dev/null && compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*" >/dev/null; }
within 10 socket_up || fail "sway did not start: $(tail -n 3 "$scratch/sway.log")"
export WAYLAND_DISPLAY=$(basename "$(compgen -G "$XDG_RUNTIME_DIR/wayland-?" | head -n 1)")
export SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*" | head -n 1)
swaymsg exec 'echo $DISPLAY > $XDG_RUNTIME_DIR/display' >/dev/null
within 10 test -s "$XDG_RUNTIME_DIR/display" || fail "sway gave no X display"
export DISPLAY=$(cat "$XDG_RUNTIME_DIR/display")

titles() { swaymsg -t get_tree | grep -o '"name": "[^"]*"'; }
shown() { titles | grep -qF "\"$1\""; }
gone() { ! shown "$1"; }
# A key as a student presses it; the virtual keyboard stays long enough for the
# window to take it.
press() { wtype -s 300 "$@" -s 200; }
none_of_ours() { ! pgrep -f "$scratch/bin/konstr-lr1" >/dev/null; }

for platform in wayland xcb; do
  rm -f "$scratch"/out/*
  # On XWayland as the manual page offers it: "-platform xcb" reaches no child
  # by itself, and the keeper must still run on X.
  "$scratch/bin/konstr-lr1" -platform "$platform" "$scratch/worked-example.lr1" > "$scratch/program.log" 2>&1 &
  within 30 shown "Выполнение работы" || fail "$platform: the data file opened no wizard"
  # The file opens the wizard on its first data page: five pages to «Готово!».
  for _ in $(seq 5); do
    shown "Ошибка" && fail "$platform: the wizard refused the worked example"
    press -k Return
  done
  within 10 gone "Выполнение работы" || fail "$platform: Enter on every page did not finish the wizard"
  if [ "$platform" = wayland ]; then
    # sway refuses a program's own activation: the keys must still reach
    # their window. Enter on Nx of the first variant explains it; F6 there puts
    # the calculation window away and the table has the keys again (Enter
    # explains anew); F6 in the main window brings the calculation window
    # back, where Esc closes it.
    press -k Right -s 50 -k Right -s 50 -k Right -s 50 -k Return
    within 10 shown "Окно вычислений" || fail "$platform: Enter on a cell showed no calculation window"
    press -k F6
    within 5 gone "Окно вычислений" || fail "$platform: F6 in the calculation window left the keyboard there"
    press -k Return
    within 10 shown "Окно вычислений" || fail "$platform: after F6 the table did not take Enter"
    swaymsg '[title="Лабораторная работа №1"] focus' >/dev/null
    press -k F6
    press -k Escape
    within 5 gone "Окно вычислений" || fail "$platform: F6 in the main window did not give the calculation window the keyboard"
    press -M alt д -m alt
  else
    # wtype's Cyrillic letters reach no X client; from the table, Tab goes
    # round to «Начать...», then to «Далее».
    press -k Tab -s 100 -k Tab -s 100 -k space
  fi
  # Results kept nowhere are offered a report first: «Перейти без сохранения»
  # stands before the default «Остаться».
  ended_or_asked() { gone "Лабораторная работа №1" || shown "Подтверждение"; }
  within 10 ended_or_asked || fail "$platform: «Далее» did not end the program"
  if shown "Подтверждение"; then
    press -M shift -k Tab -m shift -s 100 -k space
  fi
  within 10 gone "Лабораторная работа №1" \
    || fail "$platform: «Далее» did not end the program, $(shown "Подтверждение" && echo "its question unanswered")"
  within 15 test -e "$scratch/out/done" || fail "$platform: the next program did not run"
  expected=$(cat "$scratch/out/first.wayland")
  [[ $expected =~ $handoff ]] || fail "$platform: at its start the next program's Wayland reader found «$expected»"
  [ "$(cat "$scratch/out/first.x11")" = "$expected" ] \
    || fail "$platform: at its start the next program's X reader found «$(cat "$scratch/out/first.x11")», not «$expected»"
  after=$(timeout 5 wl-paste -n 2>/dev/null)
  [ "$after" = "$expected" ] || fail "$platform: after the end wl-paste found «$after»"
  after=$(QT_QPA_PLATFORM=xcb timeout 10 "$scratch/bin/clipboard_reader" 2>/dev/null)
  [ "$after" = "$expected" ] || fail "$platform: after the end a focused X reader found «$after»"
  if [ "$platform" = xcb ]; then
    after=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
    [ "$after" = "$expected" ] || fail "$platform: after the end xclip found «$after»"
  fi
  echo "Wayland round, $platform: «$expected» read at the next program's start and after the end"
  printf 'другой текст' | wl-copy 2>/dev/null
  [ "$platform" = xcb ] && printf 'другой текст' | xclip -selection clipboard 2>/dev/null
  within 10 none_of_ours \
    || fail "$platform: the program or its keeper stayed after something else was copied"
done
finish 0
SESSION
