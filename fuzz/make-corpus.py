#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into corpus/<target>/.

The binary seeds follow the fuzz targets' decoding (FuzzInput.h): a typed real
is a selector byte 0 and a little-endian int16 of hundredths, a raw one a
selector byte 1 and the ten bytes of the 80-bit value.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def extended(x):
    """The 80-bit little-endian bytes of a float (exact for any normal double)."""
    if x == 0:
        return b'\0' * 10
    bits = struct.unpack('<Q', struct.pack('<d', x))[0]
    sign, exponent, fraction = bits >> 63, (bits >> 52) & 0x7FF, bits & ((1 << 52) - 1)
    assert exponent not in (0, 0x7FF)
    return struct.pack('<QH', (1 << 63) | (fraction << 11), (sign << 15) | (exponent - 1023 + 16383))


def pattern(mantissa, sign_and_exponent):
    return struct.pack('<QH', mantissa, sign_and_exponent)


def write(target, name, data):
    folder = os.path.join(HERE, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


PARSE_TEXTS = {
    'comma_decimal': '7,5', 'blanks_around': ' 12 ', 'comma_exponent': '1,5E2',
    'negative_comma': '-0,5', 'separator_alone': ',', 'two_separators': '7,5,3',
    'letters': 'abc', 'beyond_range': '1e5000', 'underflow': '1e-5000', 'hex_form': '0x1p3',
}


def format_case(value, fixed, p, d):
    return value + bytes([1 if fixed else 0, p - 1, d])


FORMAT_CASES = {
    'fixed_90': format_case(extended(90.0), True, 10, 1),
    'fixed_quarter': format_case(extended(0.25), True, 10, 1),
    'general_small': format_case(extended(0.05), False, 10, 2),
    'general_exponent': format_case(extended(1.5e20), False, 15, 0),
    'general_negative_exponent': format_case(extended(5e-5), False, 15, 0),
    'quiet_nan': format_case(pattern(0xC000000000000000, 0x7FFF), False, 15, 0),
    'unnormal': format_case(pattern(0x4000000000000000, 0x3FFF), True, 7, 5),
    'smallest_denormal': format_case(pattern(1, 0), False, 18, 18),
    'largest_finite': format_case(pattern(0xFFFFFFFFFFFFFFFF, 0x7FFE), True, 18, 18),
}


def typed(x):
    return b'\0' + struct.pack('<h', round(x * 100))


def raw(ten_bytes):
    return b'\1' + ten_bytes


def block(ic=100, package=0, ic_sizes=(19.5, 6.8, 22.5, 12.5, 1.1, 5), connector=(102, 22.5, 9, 41),
          control=(12.5, 13, 10), thickness=1, spacing=7, connector_type=1, control_type=1,
          construction=1, weights=(1, 1, 1, 1)):
    """The inputs of the worked example of a block, with any of them changed."""
    data = b'\0' + bytes([ic, package])
    for x in (*ic_sizes, *connector, *control, thickness):
        data += typed(x)
    data += spacing if isinstance(spacing, bytes) else typed(spacing)
    data += bytes([connector_type - 1, control_type - 1, construction - 1])
    for x in weights:
        data += typed(x)
    return data


ENUMERATION_CASES = {
    'worked_example': block(),
    'book_construction': block(construction=2),
    'long_connector': block(connector=(155, 15, 9.1, 63), connector_type=7),
    'zero_pitch': block(ic_sizes=(19.5, 6.8, 0, 12.5, 1.1, 5)),
    'no_ics': block(ic=0),
    'zero_weights': block(weights=(0, 0, 0, 0)),
    'spacing_too_large': block(spacing=raw(pattern(1 << 63, 16383 + 200))),
}

# What fields and the help's pages hold: numbers, blanks, sentences, lines,
# and a character outside the basic plane (two UTF-16 code units).
TEXT_QUERY_TEXTS = {
    'whole_number': '100',
    'decimal': '22.5',
    'one_character': '7',
    'blanks_around': ' 0.25 ',
    'sentences': 'Все расчеты произведены. Результаты в таблице! Дальше?',
    'lines': 'Справка\nПервый абзац.\n\nNx = [(Lx - 2*X1 - lx)/tx] + 1\n',
    'outside_basic_plane': '1\U0001F600 2',
}

if __name__ == '__main__':
    for name, text in PARSE_TEXTS.items():
        write('parse_decimal_fuzz', name, text.encode())
    for name, data in FORMAT_CASES.items():
        write('format_number_fuzz', name, data)
    for name, data in ENUMERATION_CASES.items():
        write('enumeration_fuzz', name, data)
    for name, text in TEXT_QUERY_TEXTS.items():
        write('text_queries_fuzz', name, text.encode())
