// Files the program writes are replaced in one step: written whole to a
// scratch file beside their name, then renamed over it, so that a reader
// never sees half of one and a failure leaves the old file as it was.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace tessil {

// Ends a scratch file from os::createScratchFile (engine/system.h), `written`
// saying whether every write to it succeeded: flushes it to the disk, closes
// it and puts it in place of `path`. When anything failed the scratch file is
// removed, `path` keeps its old file and `reason` gets the system's words.
bool commitScratch(std::FILE* file, const std::string& scratch, const std::string& path, bool written,
                   std::string& reason);

// Writes `text` to `path` through a scratch file. False with a message.
bool replaceFile(const std::string& path, const std::string& text, std::string& error);

// Removes the scratch files os::createScratchFile made for `path` that no
// replacement took away (a write killed half way), but only those last
// written more than `age` ago, so that another process's write in progress
// is left alone. Returns how many were removed.
int removeStaleScratches(const std::string& path, std::chrono::seconds age);

}  // namespace tessil
