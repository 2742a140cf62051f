// Files named by the user for reading (key scripts, level layers, the
// player's settings): a folder opens as a file on Linux and reads as an empty
// one, so it is refused; a pipe would wait for a writer and a device such as
// /dev/zero never ends, so the files read whole take only regular files, and
// only up to a size.
#pragma once

#include <cstddef>
#include <fstream>
#include <string>

namespace tessil {

// Opens `path` for reading in binary; false with "PATH: reason" when it
// cannot be opened or is a folder.
bool openForReading(const std::string& path, std::ifstream& f, std::string& error);

enum class WholeRead {
    Read,     // `text` holds the file
    Missing,  // nothing by that name (or a folder on its way is missing)
    Refused,  // there, but not readable, not a regular file, or too large
};

// Reads the whole of the regular file `path`, of at most `maxBytes`, into
// `text`. Anything else is refused before it is opened, with "PATH: reason"
// in `error` (also set when the file is missing).
WholeRead readWholeFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error);

// `text` without the UTF-8 byte order mark some editors put first.
std::string withoutByteOrderMark(const std::string& text);

}  // namespace tessil
