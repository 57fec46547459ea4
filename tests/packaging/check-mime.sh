#!/usr/bin/env bash
# Checks the type of the data files as the desktop would take it in: the XML is
# read by update-mime-database into a database of its own, which must then name
# *.lr1 files application/x-konstr-lr1, and the desktop entry must offer to open
# them with the program.
# Usage: check-mime.sh MIME_XML DESKTOP_ENTRY SCRATCH_DIR
set -euo pipefail
mime_xml=$1 desktop=$2 scratch=$3
type=application/x-konstr-lr1

. "$(dirname "$0")/failures.sh"

rm -rf "$scratch"
mkdir -p "$scratch/mime/packages"
xmllint --noout "$mime_xml" || fail "the MIME XML is not well-formed"
cp "$mime_xml" "$scratch/mime/packages/"
# update-mime-database reports faults of the XML on its output but exits with 0.
update-mime-database -V "$scratch/mime" >"$scratch/update.log" 2>&1 || fail "update-mime-database failed"
if grep -i 'error\|warning\|unknown' "$scratch/update.log" >&2; then fail "update-mime-database found faults"; fi
grep -qxF "50:$type:*.lr1" "$scratch/mime/globs2" || fail "the database has no glob *.lr1 for $type"
grep -qx "$type application/json" "$scratch/mime/subclasses" || fail "$type is not a kind of JSON"
grep -q 'xml:lang="ru"' "$scratch/mime/application/x-konstr-lr1.xml" || fail "no Russian comment for $type"

# A desktop library asked about a file, with only this database and the system's.
if command -v gio >/dev/null 2>&1; then
  printf '{}\n' >"$scratch/задание.lr1"
  found=$(XDG_DATA_HOME="$scratch" XDG_DATA_DIRS="$scratch:/usr/share" \
    gio info -a standard::content-type "$scratch/задание.lr1" | sed -n 's/^ *standard::content-type: //p')
  [ "$found" = "$type" ] || fail "gio takes a .lr1 file for '$found'"
fi

grep -qx "MimeType=$type;" "$desktop" || fail "the desktop entry does not open $type"
grep -qx 'Exec=konstr-lr1 %f' "$desktop" || fail "the desktop entry does not hand the program the file"

finish "MIME type checks passed"
