// konstr-lr1-teacher: a group's individual assignments and their answer key.
#include <iostream>

#include "Commands.h"

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return RunTeacher(arguments, std::cout, std::cerr);
}
