#!/usr/bin/env python3
"""Prints, one a line, what Orca spoke, from its debug log (--debug-file).

Orca writes each utterance as SPEECH OUTPUT: '...' before it goes to the speech
server, so the log holds it whether or not a voice is installed. Line breaks
within an utterance become " / "; runs of blanks one blank.
"""
import re
import sys

text = open(sys.argv[1], encoding='utf-8', errors='replace').read()
for match in re.finditer(r"SPEECH OUTPUT: '(.*?)' ?\{", text, re.S):
    print(re.sub(r'\s*\n\s*', ' / ', match.group(1)).strip())
