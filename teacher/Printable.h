// What the tool prints comes partly from files and their names, which may
// hold control characters (an escape sequence can retitle or clear the
// teacher's terminal) or bytes that are no UTF-8: these are shown as escapes.
#pragma once

#include <string>

// Control characters as \xHH, line breaks included.
std::string Printable(const std::string& utf8);

// The same, but the tool's own line breaks of a message kept.
std::string PrintableLines(const std::string& utf8);

// A file name's bytes as UTF-8 where they are, each other byte as \xHH.
std::string ShownBytes(const std::string& bytes);
