// The worked example at the end of the formulas page: one variant of a block
// computed by the design core, each step of it written out with the numbers
// that go into it. Plain C++, so that it runs at build time.
#pragma once

#include <string>

// The example's section as HTML (UTF-8). Every equation stands in a
// <span class="eq">: "=" between values that are equal as printed, "≈" before a
// value rounded to the digits shown. It sets the design store to the example.
std::string WorkedExampleSection();

// The page `page` with the example's section put in before its </body>.
std::string WithWorkedExample(const std::string& page);
