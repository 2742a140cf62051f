// Files the program writes are replaced in one step: written whole to a
// scratch file beside their name, then renamed over it, so that a reader
// never sees half of one and a failure leaves the old file as it was.
#pragma once

#include <string>

namespace tessil {

// Creates a new scratch file beside `path` (same folder, so the rename never
// crosses file systems), readable by all; returns its descriptor and name,
// or -1 with a message naming `path`.
int createScratchBeside(const std::string& path, std::string& scratch, std::string& error);

// Writes `text` to `path` through a scratch file. False with a message.
bool replaceFile(const std::string& path, const std::string& text, std::string& error);

}  // namespace tessil
