// What the teacher asked for on the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

inline constexpr int32_t kMostAssignments = 10000;

struct THelpRequest {};

// How a table is written: aligned for the terminal, or CSV as RFC 4180 has it
// or as a spreadsheet in Russian reads it whole (a byte order mark, ";"
// between fields, decimal commas).
enum class TTableForm { Aligned, Csv, CsvRussian };

struct TAssignRequest {
    int32_t count = 0; // the roster's length when there is a roster
    std::optional<uint64_t> seed; // drawn when not given
    std::string folder;
    std::string group;
    std::string roster; // a file of names, one a line; empty for none
    bool taskOnly = false;
    bool russianCsv = false;
};

struct TAnswersRequest {
    TTableForm form = TTableForm::Aligned;
    bool details = false;
    std::vector<std::string> paths; // data files and folders of them, in the given order
};

struct TCheckRequest {
    TTableForm form = TTableForm::Aligned;
    std::string issued; // the folder assign wrote
    std::vector<std::string> paths; // submissions: files, and folders searched with their sub-folders
};

// The complaint about a command line that asks for nothing this tool does.
struct TCommandLineFault {
    std::string message;
};

using TRequest = std::variant<THelpRequest, TAssignRequest, TAnswersRequest, TCheckRequest, TCommandLineFault>;

// arguments: the command line without the program's own name. Options take
// their value as the next argument or after "=" (--count=30); "--" ends the
// options of answers and check, so that a file may be called "--csv".
TRequest ParseCommandLine(const std::vector<std::string>& arguments);

// The Russian help that --help prints.
extern const char kUsageText[];
