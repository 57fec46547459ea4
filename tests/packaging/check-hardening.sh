#!/usr/bin/env bash
# Debian's hardening-check on every program of the unpacked package, against
# the hardening features that this release's build flags give (debian/rules
# asks for all of them: hardening=+all). Each feature given must be found in
# the programs: "yes" in at least one and "no" in none; "unknown" is what
# hardening-check says of a program in which there is nothing to find (no
# checked function called, no stack frame large enough to probe). Features
# this release's flags do not give (Debian 12 has no stack clash and no
# control-flow protection among them) are shown, not required.
# Usage: check-hardening.sh SCRATCH_DIR
set -euo pipefail
root=$1/root

. "$(dirname "$0")/failures.sh"

# Each feature of dpkg-buildflags beside the line hardening-check writes for it.
declare -A label=(
  [pie]="Position Independent Executable"
  [stackprotector]="Stack protected"
  [fortify]="Fortify Source functions"
  [relro]="Read-only relocations"
  [bindnow]="Immediate binding"
  [stackclash]="Stack clash protection"
  [cfprotection]="Control flow integrity"
)
given=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --query-features hardening |
  awk '/^Feature:/ { feature = $2 } /^Enabled: yes/ { print feature }')
dpkg-query -W -f='hardening-check of devscripts ${Version}; ' devscripts
echo "build flags give: $(tr '\n' ' ' <<<"$given")"

programs=()
while IFS= read -r -d '' file; do
  if [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' ')" = 7f454c46 ]; then programs+=("$file"); fi
done < <(find "$root" -type f -print0 | sort -z)
[ ${#programs[@]} -ge 1 ] || fail "the package holds no program"
reports=$(hardening-check "${programs[@]}" 2>&1 || true)
echo "$reports"

for feature in "${!label[@]}"; do
  line=${label[$feature]}
  if ! grep -qx "$feature" <<<"$given"; then
    echo "not among this release's build flags: $line"
    continue
  fi
  # Each program's answer for this feature, with the program's name before it.
  answers=$(awk -v line=" $line:" '/^[^ ]/ { program = $0 } index($0, line) == 1 { print program substr($0, length(line) + 1) }' \
    <<<"$reports")
  [ "$(wc -l <<<"$answers")" -eq ${#programs[@]} ] || fail "hardening-check does not report '$line' for every program"
  if grep -q ': *no' <<<"$answers"; then fail "$line: $(grep ': *no' <<<"$answers" | tr '\n' ' ')"; fi
  grep -q ': *yes' <<<"$answers" || fail "$line found in no program"
done

finish "hardening-check: every feature of this release's build flags in ${#programs[@]} program(s)"
