// Writes the worked example's data file to the path given, for rounds that
// drive the real program.
#include <cstdio>

#include "DataFileSamples.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr)
        return 1;
    const bool written = std::fputs(kWorkedExampleFile, file) >= 0;
    return std::fclose(file) == 0 && written ? 0 : 1;
}
