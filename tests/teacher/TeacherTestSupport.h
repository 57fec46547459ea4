// Running the teacher's tool in the test's process, and reading its CSV back.
#pragma once

#include <QTemporaryDir>

#include <sstream>
#include <string>
#include <vector>

#include "teacher/Commands.h"
#include "teacher/Csv.h"

struct TTeacherRun {
    TExitStatus status = kAllWell;
    std::string out;
    std::string err;
};

inline TTeacherRun RunTool(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const TExitStatus status = RunTeacher(arguments, out, err);
    return {status, out.str(), err.str()};
}

// Rows of an RFC 4180 text, as a spreadsheet reads them: a quoted field may hold
// commas, doubled quotes and line breaks; every row ends with CR LF.
inline std::vector<TTextRow> ReadCsv(const std::string& text)
{
    std::vector<TTextRow> rows;
    TTextRow row;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::exchange(field, {}));
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(std::exchange(field, {}));
            rows.push_back(std::exchange(row, {}));
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

// A fresh folder for the files of one test, removed with it.
class TScratchFolder {
public:
    std::string Path(const std::string& name = {}) const
    {
        return name.empty() ? dir_.path().toStdString() : dir_.filePath(QString::fromStdString(name)).toStdString();
    }

private:
    QTemporaryDir dir_;
};
