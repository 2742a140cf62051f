// Opening and reading files named by the user (see file_read.h), through the
// standard library only, so that every platform refuses the same files.
#include "engine/file_read.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/system.h"

namespace tessil {

namespace {

namespace fs = std::filesystem;

// Turns a path from the user into an open stream or a whole text, and puts that path at the head
// of each error message. Both readers look at the file's type before opening it: openForReading
// turns away folders, while readWholeFile takes regular files alone and caps their size. Neither
// strips a byte order mark, so a caller that wants it gone passes the text through
// withoutByteOrderMark.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr std::size_t kPieceBytes = 1 << 16;

}  // namespace

bool openForReading(const std::string& path, std::ifstream& f, std::string& error) {
    std::error_code ignored;
    if (fs::is_directory(os::nativePath(path), ignored)) {
        error = path + ": is a folder, not a file";
        return false;
    }
    f.open(os::nativePath(path), std::ios::binary);
    if (!f) {
        error = path + ": cannot open: " + std::strerror(errno);
        return false;
    }
    return true;
}

WholeRead readWholeFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error) {
    std::error_code failure;
    const fs::path native = os::nativePath(path);
    const fs::file_status status = fs::status(native, failure);
    // Tested before `failure`, since status() may set the error code for a missing file too, which
    // would then count as Refused.
    if (status.type() == fs::file_type::not_found) {
        error = path + ": cannot open: " + std::strerror(ENOENT);
        return WholeRead::Missing;
    }
    if (failure) {
        error = path + ": cannot open: " + failure.message();
        return WholeRead::Refused;
    }
    if (status.type() == fs::file_type::directory) {
        error = path + ": is a folder, not a file";
        return WholeRead::Refused;
    }
    if (status.type() != fs::file_type::regular) {
        error = path + ": is not a plain file (a pipe or a device?); not read";
        return WholeRead::Refused;
    }
    std::ifstream f(native, std::ios::binary);
    if (!f) {
        error = path + ": cannot open: " + std::strerror(errno);
        return WholeRead::Refused;
    }
    // Read in pieces, never more than one piece past the limit, whatever the
    // file's size said a moment ago.
    text.clear();
    char piece[kPieceBytes];
    // With maxBytes 100000, two full pieces give 131072 bytes and end the loop, enough to prove
    // the file too large.
    while (f && text.size() <= maxBytes) {
        f.read(piece, sizeof piece);
        text.append(piece, static_cast<std::size_t>(f.gcount()));
    }
    // Only bad() means a failed read: the short last piece sets the eof and fail bits on every
    // good file.
    if (f.bad()) {
        error = path + ": cannot read: " + std::strerror(errno);
        text.clear();
        return WholeRead::Refused;
    }
    if (text.size() > maxBytes) {
        error = path + ": larger than " + std::to_string(maxBytes) + " bytes; not read";
        text.clear();
        return WholeRead::Refused;
    }
    return WholeRead::Read;
}

std::string withoutByteOrderMark(const std::string& text) {
    // Less the terminating zero, so 3; a shorter text compares unequal and comes back whole.
    const std::size_t n = sizeof kByteOrderMark - 1;
    return text.compare(0, n, kByteOrderMark) == 0 ? text.substr(n) : text;
}

}  // namespace tessil
