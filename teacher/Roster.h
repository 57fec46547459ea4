// A group's roster: a UTF-8 text, one student a line; blank lines and the
// blanks around a name do not count.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

// The names in their order; none, with the message, for a file that cannot
// be read, is no UTF-8, holds no name or more than the tool issues at once.
std::optional<QStringList> ReadRoster(const std::string& path, std::string& fault);
