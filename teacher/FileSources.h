// The files a teacher names, and the files of the folders named, by the bytes
// of their names: an unpacked Windows archive leaves names that are no UTF-8,
// and every file must still be read or reported.
#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "datafile/DataFile.h"

struct TFileSource {
    std::filesystem::path path;
    std::string shown; // as the teacher named it, or the folder and the name; printable
};

TFileSource SourceOf(const std::filesystem::path& path);

// The files directly in a folder (or in it and all its sub-folders) whose
// names end in one of the suffixes (".lr1"), in the order of their names.
std::vector<TFileSource> FilesIn(const std::filesystem::path& folder, const std::vector<std::string>& suffixes,
                                 bool withSubFolders);

// The bytes of a plain file of at most limit bytes; otherwise none, with the
// data files' message naming the file (tooLarge for a larger one).
std::optional<QByteArray> ReadSmallFile(const TFileSource& source, qint64 limit, const char* tooLarge,
                                        QString& fault);

// As the program reads a data file, by the bytes of its name.
TDataFileReading ReadDataFileAt(const TFileSource& source);

// Is a folder (following links); false for anything that cannot be looked at.
bool IsFolder(const std::filesystem::path& path);
