#!/usr/bin/env bash
# The Russian CSV as LibreOffice Calc opens it with a Russian locale: every
# decimal is a number, the Cyrillic texts are whole. Skipped (status 77) where
# LibreOffice is not installed; it is too large to be a build dependency.
# Usage: russian-csv.sh PROGRAM SCRATCH_DIR
set -euo pipefail
program=$1 scratch=$2
if ! command -v soffice >/dev/null 2>&1; then
  echo "LibreOffice (soffice) is not installed: the Russian CSV is not opened in Calc"
  exit 77
fi
rm -rf "$scratch" && mkdir -p "$scratch/home"
"$program" assign --count 3 --seed 2026 --out "$scratch/group"
"$program" answers --csv-ru "$scratch/group" >"$scratch/key.csv"
# Semicolons, double quotes, UTF-8, from the first row, Russian (1049) for the numbers.
HOME="$scratch/home" timeout 300 soffice --headless --infilter="Text - txt - csv (StarCalc):59,34,76,1,,1049" \
  --convert-to fods --outdir "$scratch" "$scratch/key.csv" >/dev/null 2>&1
sheet="$scratch/key.fods"
failures=0
check() { grep -q -- "$1" "$sheet" || { echo "FAIL: $2" >&2; failures=$((failures + 1)); }; }
check 'office:value-type="float" office:value="0.8404"' "K of the first file is not the number 0.8404"
check 'office:value-type="float" office:value="2.34"' "the mass is not the number 2.34"
check 'Норм. инт. отк.' "the Cyrillic headings did not come through"
check '160x170' "a board size is no longer its text"
[ "$failures" -eq 0 ]
