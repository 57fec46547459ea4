/*
 * Finds files and reads them under a size limit. A TFileSource keeps the native path, used for
 * opening and sorting, beside a printable text used for naming the file. FilesIn lists a folder
 * through Collect, whichever iterator walks it; ReadDataFileAt takes the bytes from ReadSmallFile
 * and hands them to ReadDataFile, or passes on the fault text when there are none.
 */
#include "FileSources.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "datafile/DataFileMessages.h"
#include "Printable.h"

namespace fs = std::filesystem;

namespace {

bool HasSuffix(const fs::path& path, const std::vector<std::string>& suffixes)
{
    // The extension is lowered before comparing, so "A.LR1" matches ".lr1"; the suffixes must
    // therefore come in lower case, with their point.
    std::string extension = path.extension().native();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(suffixes.begin(), suffixes.end(), extension) != suffixes.end();
}

template <typename Iterator>
std::vector<TFileSource> Collect(Iterator entries, const std::vector<std::string>& suffixes)
{
    std::vector<TFileSource> files;
    std::error_code error;
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_regular_file(error) && HasSuffix(entry.path(), suffixes))
            files.push_back(SourceOf(entry.path()));
    }
    // Directory iterators promise no order, so the list is sorted to come out the same on each
    // run.
    std::sort(files.begin(), files.end(),
              [](const TFileSource& a, const TFileSource& b) { return a.path.native() < b.path.native(); });
    return files;
}

QString Message(const char* text, const TFileSource& source)
{
    return QString::fromUtf8(text).arg(QString::fromStdString(source.shown));
}

} // namespace

TFileSource SourceOf(const fs::path& path)
{
    return {path, ShownBytes(path.native())};
}

std::vector<TFileSource> FilesIn(const fs::path& folder, const std::vector<std::string>& suffixes,
                                 bool withSubFolders)
{
    // An iterator that cannot open the folder equals the end iterator, so the list is then empty
    // with no fault told; a caller that must tell the cases apart asks IsFolder first.
    std::error_code error;
    if (withSubFolders)
        return Collect(fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error),
                       suffixes);
    return Collect(fs::directory_iterator(folder, error), suffixes);
}

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<QByteArray> ReadSmallFile(const TFileSource& source, qint64 limit, const char* tooLarge,
                                        QString& fault)
{
    std::error_code error;
    const fs::file_status status = fs::status(source.path, error);
    if (!fs::exists(status)) {
        fault = Message(DataFileMessages::kNotFound, source);
        return std::nullopt;
    }
    // A folder, a pipe or a device is no file to read; a pipe would also hold the reader.
    if (!fs::is_regular_file(status)) {
        fault = Message(DataFileMessages::kCannotRead, source);
        return std::nullopt;
    }
    std::ifstream file(source.path, std::ios::binary);
    // One byte more than the limit is asked for: with a limit of 100, a file of 100 bytes passes,
    // and one of 5000 yields 101 and is refused without reading the rest.
    QByteArray bytes(static_cast<qsizetype>(limit) + 1, Qt::Uninitialized);
    file.read(bytes.data(), bytes.size());
    // Reaching the end early sets the stream's fail bit for an ordinary short file, so bad() is
    // tested instead.
    if (file.bad() || !file.is_open()) {
        fault = Message(DataFileMessages::kCannotRead, source);
        return std::nullopt;
    }
    bytes.resize(static_cast<qsizetype>(file.gcount()));
    if (bytes.size() > limit) {
        fault = Message(tooLarge, source);
        return std::nullopt;
    }
    return bytes;
}

TDataFileReading ReadDataFileAt(const TFileSource& source)
{
    QString fault;
    const std::optional<QByteArray> bytes = ReadSmallFile(source, kDataFileSizeLimit, DataFileMessages::kTooLarge, fault);
    if (!bytes)
        return {std::nullopt, std::nullopt, fault, {}};
    return ReadDataFile(*bytes, QString::fromStdString(source.shown));
}
