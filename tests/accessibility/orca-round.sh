#!/usr/bin/env bash
# The worked example done by keys with the real Orca listening: what Orca spoke
# (from its debug log) must hold what a student needs to hear at each step.
# Skipped, with the reason, where Orca or the display cannot run.
# Usage: orca-round.sh PROGRAM WORK_DIR
set -u
program=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in orca xvfb-run dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIPPED: Orca cannot run here: python3-pyatspi is missing"
  exit 77
fi
# The phrases below are in the form Orca 43 (Debian 12) speaks them; later
# versions word and split their utterances otherwise ("notification" on a line
# of its own, no closing stops), so they are not held to these.
orca_major=$(orca --version 2>/dev/null | grep -oE '[0-9]+' | head -n 1)
if [ "${orca_major:-}" != 43 ]; then
  echo "SKIPPED: the round's phrases are those of Orca 43; this is Orca ${orca_major:-of an unknown version}"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
log=$work/orca-debug.log
timeout 300 xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- \
  "$here/orca-session.sh" "$program" "$log" >"$work/session.out" 2>&1
if [ ! -s "$log" ] || ! grep -q "SPEECH OUTPUT" "$log"; then
  echo "SKIPPED: Orca did not start under Xvfb here (see $work/session.out)"
  exit 77
fi
/usr/bin/python3 "$here/orca-speech.py" "$log" >"$work/spoken.txt"
echo "What Orca spoke: $work/spoken.txt"

failures=0
heard() {
  if grep -qF -- "$2" "$work/spoken.txt"; then
    echo "ok: $1"
  else
    echo "NOT HEARD: $1: «$2»"
    failures=$((failures + 1))
  fi
}
heard "a page turned under « Далее >»" "notification Чертеж компоновок. Возможные варианты компоновки блоков."
heard "the first data page's group" "Данные блоков 1 panel."
heard "a field with its label" "Количество ИС в блоке text."
heard "a field's whole value" "100 selected."
heard "a list's new choice" "notification 2102; Число задейств. выводов: 8."
heard "the pins' list reached with its choice" "8."
heard "the weights' group" "Весовые коэффициенты panel."
heard "the sketch on arrival" "Вариант: 1,  Плата:"
heard "the sketch of the next variant" "notification Вариант: 2,  Плата:"
heard "the closing page's text" "notification Конечная информация. Заключительная информация. Все необходимые расчеты произведены."
heard "the best variant in words" "notification Наилучший вариант — № 10: плата 130x170, корпус 3М, K = 1.8824."
heard "the best row marked" "наилучший вариант."
heard "the current cell when the table gets the focus back" "notification Пок. кач.: 1.8824; № вар. 10."
heard "the current cell after «Готово!»" "notification Комп: "
heard "a count with its label once" "Число ИС: по оси Y 0 spin button."
heard "the chart's pair" "notification 2102 и 4105 (14 выводов)"
heard "the chart's summary" "Типы корпусов: 2102 и 4105 (14 выводов); число ИС: 0 Х 0"
heard "an empty field reached for the first time" "Группа: text."
heard "the help's find field reached for the first time" "На странице: text."
heard "the help's page as a text with a caret" "Страница справки read only text."
[ "$failures" -eq 0 ] || { echo "$failures of the steps were not heard"; exit 1; }
echo "Every step was heard"
