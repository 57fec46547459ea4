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

WORKED_EXAMPLE_KEYS = [
    ('icCount', '100'), ('package', '2102'), ('pins', '8'), ('icMass', '1.1'), ('icSizeX', '19.5'),
    ('icSizeY', '6.8'), ('icPitchX', '22.5'), ('icPitchY', '12.5'), ('construction', 'Разъемная'),
    ('boardThickness', '1'), ('cellSpacing', '7'), ('connector', 'ГРПМШ1-45'), ('connectorMass', '41'),
    ('connectorLength', '102'), ('connectorHeight', '9'), ('connectorWidth', '22.5'), ('control', 'Колодка'),
    ('controlMass', '10'), ('controlHeight', '13'), ('controlWidth', '12.5'), ('marginX', '5'),
    ('marginY1', ''), ('marginY2', ''), ('weightMass', '1'), ('weightVolume', '1'),
    ('weightFailureRate', '1'), ('weightCost', '1'),
]
RECORD = ('    "assignmentGroup": "РТ-31",\n    "assignmentNumber": 7,\n'
          '    "assignmentStudent": "Иванов И. И.",\n    "assignmentSeed": "2026",\n'
          '    "assignmentTaskOnly": false,\n    "assignmentCode": "0123456789",\n')


def data_file(record='', extra=''):
    lines = ',\n'.join(f'    "{k}": "{v}"' for k, v in WORKED_EXAMPLE_KEYS) + '\n'
    return ('{\n    "format": "konstr-lr1",\n    "version": 1,\n' + record + extra + lines + '}\n').encode()


DATA_FILE_CASES = {
    'worked_example': data_file(),
    'with_record': data_file(RECORD),
    'byte_order_mark': b'\xef\xbb\xbf' + data_file(),
    'unknown_keys': data_file(extra='    "teacher": {"points": [1, 2]},\n'),
    'escapes': data_file(extra='    "note": "\\u001b[2J \\"%1\\"",\n'),
}


def minimal_pdf(xmp, text):
    """A one-page PDF with an XMP packet and a line of text, its offsets right."""
    content = b'BT /F1 12 Tf 72 720 Td (' + text + b') Tj ET'
    objects = [
        b'<< /Type /Catalog /Pages 2 0 R /Metadata 5 0 R >>',
        b'<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
        b'<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R '
        b'/Resources << /Font << /F1 6 0 R >> >> >>',
        b'<< /Length %d >>\nstream\n' % len(content) + content + b'\nendstream',
        b'<< /Type /Metadata /Subtype /XML /Length %d >>\nstream\n' % len(xmp) + xmp + b'\nendstream',
        b'<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>',
    ]
    pdf = b'%PDF-1.4\n'
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(pdf))
        pdf += b'%d 0 obj\n' % number + body + b'\nendobj\n'
    xref = len(pdf)
    pdf += b'xref\n0 %d\n0000000000 65535 f \n' % (len(objects) + 1)
    pdf += b''.join(b'%010d 00000 n \n' % offset for offset in offsets)
    pdf += b'trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n' % (len(objects) + 1, xref)
    return pdf


def report_xmp(data):
    escaped = data.decode().replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
    return ('<?xpacket begin="\ufeff" id="W5M0MpCehiHzreSzNTczkc9d"?>\n'
            '<x:xmpmeta xmlns:x="adobe:ns:meta/" xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#" '
            'xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:lr1="urn:konstr-lr1:report:1">'
            '<rdf:RDF><rdf:Description rdf:about="">'
            '<dc:creator><rdf:Seq><rdf:li>Иванов И. И.</rdf:li></rdf:Seq></dc:creator>'
            '<lr1:bestVariant>10</lr1:bestVariant><lr1:qualityIndex>1.8824</lr1:qualityIndex>'
            '<lr1:dataFile>' + escaped + '</lr1:dataFile>'
            '</rdf:Description></rdf:RDF></x:xmpmeta>\n<?xpacket end="r"?>').encode()


REPORT_CASES = {
    'report_with_record': minimal_pdf(report_xmp(data_file(RECORD)), b'K = 1.8824'),
    'report_without_record': minimal_pdf(report_xmp(data_file()), b'K = 1.8824'),
    'plain_pdf': minimal_pdf(b'<x:xmpmeta xmlns:x="adobe:ns:meta/"/>', b'hello'),
}

if __name__ == '__main__':
    for name, text in PARSE_TEXTS.items():
        write('parse_decimal_fuzz', name, text.encode())
    for name, data in FORMAT_CASES.items():
        write('format_number_fuzz', name, data)
    for name, data in ENUMERATION_CASES.items():
        write('enumeration_fuzz', name, data)
    for name, data in DATA_FILE_CASES.items():
        write('data_file_fuzz', name, data)
    for name, data in REPORT_CASES.items():
        write('report_reading_fuzz', name, data)
    for name, text in TEXT_QUERY_TEXTS.items():
        write('text_queries_fuzz', name, text.encode())
