#!/usr/bin/env python3
# Writes the reference-table initialisers of DesignTables.cpp from Part 1.1 of the spec.
# Usage: generate_tables.py [spec.md] > tables.inc
import sys
import re
spec = open(sys.argv[1] if len(sys.argv) > 1 else '/work/shared/spec.md', encoding='utf-8').read().split('\n')
start = spec.index('# Part 1.1: Design data model and reference tables')
end = spec.index('# Part 1.2: Layout variant computation')
part = spec[start:end]
def table_after(header_prefix):
    for i, l in enumerate(part):
        if l.startswith(header_prefix):
            rows = []
            j = i + 2
            while j < len(part) and part[j].startswith('|'):
                cells = [c.strip() for c in part[j].strip().strip('|').split('|')]
                rows.append(cells); j += 1
            return rows
    raise KeyError(header_prefix)
def q(s):
    assert s.startswith('"') and s.endswith('"'), s
    return s[1:-1]
def num(s):
    float(s); return s + 'L' if ('.' in s or 'e' in s) else s + '.0L'
out = []
pk = table_after('| Row | `Name` | `Pins`')
assert len(pk) == 29
out.append('const std::array<TIcPackage, PackageRowCount> PackageTable{{')
for idx, r in enumerate(pk):
    assert int(r[0]) == idx
    out.append('    {"%s", %s, %s},' % (q(r[1]), r[2], ', '.join(num(x) for x in r[3:10])))
out.append('}};')
bs = table_after('| Row | `BoardSizeX` | `BoardSizeY` |')
assert len(bs) == 13
out.append('const std::array<Extended, BoardSizeCount + 1> BoardSizeX{0.0L, %s};' % ', '.join(num(r[1]) for r in bs))
out.append('const std::array<Extended, BoardSizeCount + 1> BoardSizeY{0.0L, %s};' % ', '.join(num(r[2]) for r in bs))
hs = table_after('| Index | `HousingNames`')
assert len(hs) == 24
for i, r in enumerate(hs):
    assert int(r[0]) == i + 1 and len(q(r[1])) == int(r[2]), r
out.append('const std::array<std::string, HousingCount + 1> HousingNames{"", %s};' % ', '.join('"%s"' % q(r[1]) for r in hs))
for col, name in ((3, 'HousingL'), (4, 'HousingH'), (5, 'HousingB')):
    out.append('const std::array<Extended, HousingCount + 1> %s{0.0L, %s};' % (name, ', '.join(num(r[col]) for r in hs)))
ct = table_after('| Row | `Name` | `Length`')
assert len(ct) == 9
out.append('const std::array<TConnector, ConnectorCount + 1> ConnectorTable{{')
out.append('    {},')
for r in ct:
    out.append('    {"%s", %s},' % (q(r[1]), ', '.join(num(x) for x in r[2:6])))
out.append('}};')
ce = table_after('| Row | `Name` | `Width` | `Height` | `Mass` |')
assert len(ce) == 2
out.append('const std::array<TControlElement, ControlElementCount + 1> ControlElementTable{{')
out.append('    {},')
for r in ce:
    out.append('    {"%s", %s},' % (q(r[1]), ', '.join(num(x) for x in r[2:5])))
out.append('}};')
sys.stdout.write('\n'.join(out) + '\n')
