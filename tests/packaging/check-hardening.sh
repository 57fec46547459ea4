#!/usr/bin/env bash
# Debian's hardening-check on every program of the unpacked package, against
# the hardening features that this release's build flags give (debian/rules
# asks for all of them: hardening=+all). Each feature given must be found in
# the programs: "yes" in at least one and "no" in none; "unknown" is what
# hardening-check says of a program in which there is nothing to find (no
# checked function called, no stack frame large enough to probe). Features
# this release's flags do not give (Debian 12 has no stack clash and no
# control-flow protection among them) are shown, not required.
# Two checks of hardening-check cannot pass on Debian 13 for any program, its
# own dpkg and apt included: control-flow protection, which it reads from the
# program's IBT/SHSTK property, which the linker drops as the C library's start
# files carry none; and stack clash protection, whose probes it does not
# recognise in GCC 14's code. For these the compiled code itself is looked
# at: each program's main begins with the endbr64 landing pad (its address
# from the debugging symbols; for the print system's module, its exported
# entry), and some program probes its stack (or $0x0 at the stack pointer)
# below a large frame. A feature that does not apply to a file (a position
# independent executable, for a library) is what hardening-check ignores.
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
  [branch]="Control flow integrity"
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

# What the compiled code shows of a feature when hardening-check cannot see it.
symbols=$1/symbols
rm -rf "$symbols"
dpkg -x "$(echo "$1"/out/konstr-lr1-dbgsym_*.deb)" "$symbols"
landing_pads() {
  local program id address entry
  for program in "${programs[@]}"; do
    if readelf -lW "$program" | grep -q 'INTERP'; then
      entry=main
      id=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
      address=$(readelf -sW "$symbols/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" 2>/dev/null |
        awk '$4 == "FUNC" && $8 == "main" { print $2 }')
    else
      entry=lr1_print_system_1
      address=$(readelf --dyn-syms -W "$program" | awk -v entry=$entry '$4 == "FUNC" && $8 == entry { print $2 }')
    fi
    [ -n "$address" ] || { echo "${program#"$root"}: no $entry among its symbols: no"; continue; }
    if objdump -d --start-address="0x$address" --stop-address="$((0x$address + 4))" "$program" | grep endbr64 >/dev/null; then
      echo "${program#"$root"}: $entry begins with endbr64: yes"
    else
      echo "${program#"$root"}: $entry begins without endbr64: no"
    fi
  done
}
stack_probes() {
  local program
  for program in "${programs[@]}"; do
    # grep reads the whole listing: quitting early would fail objdump's write.
    if objdump -d --no-show-raw-insn "$program" | grep -E 'or[q]? +\$0x0,(-?0x[0-9a-f]+)?\(%rsp\)' >/dev/null; then
      echo "${program#"$root"}: probes its stack: yes"
    fi
  done
}

for feature in "${!label[@]}"; do
  line=${label[$feature]}
  if ! grep -qx "$feature" <<<"$given"; then
    echo "not among this release's build flags: $feature ($line)"
    continue
  fi
  # Each program's answer for this feature, with the program's name before it.
  answers=$(awk -v line=" $line:" '/^[^ ]/ { program = $0 } index($0, line) == 1 { print program substr($0, length(line) + 1) }' \
    <<<"$reports")
  [ "$(wc -l <<<"$answers")" -eq ${#programs[@]} ] || fail "hardening-check does not report '$line' for every program"
  answers=$(grep -v '(ignored)$' <<<"$answers" || true)
  if ! grep -q ': *yes' <<<"$answers"; then
    case $feature in
      branch | cfprotection) answers=$(landing_pads) ;;
      stackclash) answers=$(stack_probes) ;;
    esac
    echo "$line, from the code: $(tr '\n' ';' <<<"$answers")"
  fi
  if grep -q ': *no' <<<"$answers"; then fail "$line: $(grep ': *no' <<<"$answers" | tr '\n' ' ')"; fi
  grep -q ': *yes' <<<"$answers" || fail "$line found in no program"
done

finish "hardening-check: every feature of this release's build flags in ${#programs[@]} program(s)"
