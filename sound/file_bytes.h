// Reads a sound file, or a byte range of it, into memory in one go, so that
// decoding never waits on the disk.
#pragma once

#include <vector>

namespace fsound {

// Bytes [offset, offset + length) of the file, or from `offset` to the end
// when `length` is 0. False when the file cannot be read, the range is
// negative or lies beyond the end.
bool readFileBytes(const char* path, int offset, int length, std::vector<unsigned char>& bytes);

}  // namespace fsound
