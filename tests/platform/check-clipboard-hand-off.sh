#!/usr/bin/env bash
# A hand-off far longer than the system allows for one command-line argument
# (128 KiB) stays on a real X11 clipboard after the program that put it there
# has ended: taken over by the keeper beside the program, or, with no keeper to
# be found, held by the program itself until something else takes the clipboard.
# A next program that reads the clipboard at its first moment, while the
# program is ending, finds the hand-off every time.
# Usage: check-clipboard-hand-off.sh PROBE
set -euo pipefail
probe=$(realpath "$1")
for tool in xvfb-run xclip; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Long but valid number texts in the weights, as a student could type them.
{ printf '100_1.'; head -c 204800 /dev/zero | tr '\0' '0'; printf '1_0,5_1_1_'; } > "$scratch/hand-off"
# Alone in its folder, the probe finds no keeper.
cp "$probe" "$scratch/alone"

xvfb-run -a -s "-screen 0 640x480x24" bash -s "$probe" "$scratch" <<'SESSION'
set -u
probe=$1 scratch=$2
export QT_QPA_PLATFORM=xcb

# Reads the clipboard until it holds the hand-off, for at most ten seconds.
read_back() {
  for _ in $(seq 50); do
    if xclip -o -selection clipboard > "$scratch/read-back" 2>/dev/null \
       && cmp -s "$scratch/hand-off" "$scratch/read-back"; then
      return 0
    fi
    sleep 0.2
  done
  echo "$1: the clipboard holds $(wc -c < "$scratch/read-back") bytes, not the $(wc -c < "$scratch/hand-off") of the hand-off"
  return 1
}

# The next program reads the clipboard at once, twenty times in a row.
cat > "$scratch/next-program" <<'NEXT'
#!/bin/sh
timeout 3 xclip -o -selection clipboard > "$1" 2>/dev/null
NEXT
chmod +x "$scratch/next-program"
for run in $(seq 20); do
  "$probe" "$scratch/next-program" "$scratch/first-moment.$run" < "$scratch/hand-off" \
    || { echo "run $run: the probe failed"; exit 1; }
done
for run in $(seq 20); do
  for _ in $(seq 100); do [ -s "$scratch/first-moment.$run" ] && break; sleep 0.1; done
  cmp -s "$scratch/hand-off" "$scratch/first-moment.$run" || {
    echo "run $run: the next program found $(wc -c < "$scratch/first-moment.$run") bytes at its start, not the hand-off"
    exit 1
  }
done
read_back "with the keeper, the program ended" || exit 1
# Something else takes the clipboard: the keeper gives way.
printf 'другой текст' | xclip -selection clipboard
"$scratch/alone" < "$scratch/hand-off" &
alone=$!
read_back "without a keeper" || { kill "$alone"; exit 1; }
kill -0 "$alone" || { echo "without a keeper the program did not stay"; exit 1; }
printf 'другой текст' | xclip -selection clipboard
for _ in $(seq 50); do
  kill -0 "$alone" 2>/dev/null || exit 0
  sleep 0.2
done
echo "the program without a keeper did not end when the clipboard was taken"
kill "$alone"
exit 1
SESSION
