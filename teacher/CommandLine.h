// What the teacher asked for on the command line.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

inline constexpr int32_t kMostAssignments = 10000;

struct THelpRequest {};

struct TAssignRequest {
    int32_t count = 0;
    uint64_t seed = 0;
    std::string folder;
};

struct TAnswersRequest {
    bool csv = false;
    std::vector<std::string> paths; // data files and folders of them, in the given order
};

// The complaint about a command line that asks for nothing this tool does.
struct TCommandLineFault {
    std::string message;
};

using TRequest = std::variant<THelpRequest, TAssignRequest, TAnswersRequest, TCommandLineFault>;

// arguments: the command line without the program's own name. Options take
// their value as the next argument or after "=" (--count=30); "--" ends the
// options of answers, so that a file may be called "--csv".
TRequest ParseCommandLine(const std::vector<std::string>& arguments);

// The Russian help that --help prints.
extern const char kUsageText[];
