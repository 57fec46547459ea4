// Writes the formulas page with its worked example: make_formulas_page <page> <output>.
#include <fstream>
#include <iostream>
#include <sstream>

#include "WorkedExample.h"

// Returns 2 for a wrong argument count and 1 for a file that cannot be opened.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_formulas_page <page> <output>\n";
        return 2;
    }
    // Binary at both ends, so the page's bytes and line ends pass through unchanged.
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream page;
    page << in.rdbuf();
    if (!in) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << WithWorkedExample(page.str());
    return out ? 0 : 1;
}
