// Files the program writes are replaced in one step: written whole to a
// scratch file beside their name, then renamed over it, so that a reader
// never sees half of one and a failure leaves the old file as it was.
#pragma once

#include <chrono>
#include <string>

namespace tessil {

// Creates a new scratch file beside `path` (same folder, so the rename never
// crosses file systems), readable by all; returns its descriptor and name,
// or -1 with a message naming `path`.
int createScratchBeside(const std::string& path, std::string& scratch, std::string& error);

// Writes `text` to `path` through a scratch file. False with a message.
bool replaceFile(const std::string& path, const std::string& text, std::string& error);

// Removes the scratch files createScratchBeside made for `path` that no
// rename took away (a write killed half way), but only those last written
// more than `age` ago, so that another process's write in progress is left
// alone. Returns how many were removed.
int removeStaleScratches(const std::string& path, std::chrono::seconds age);

}  // namespace tessil
