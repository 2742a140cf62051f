// Plain stdio: the files are small and read once, at load time.
#include "sound/file_bytes.h"

#include <cstdio>
#include <memory>

#include "engine/system.h"

namespace fsound {

// Measures the file by seeking to its end, checks the range against that size, then seeks back and
// reads it in a single call.
bool readFileBytes(const char* path, int offset, int length, std::vector<unsigned char>& bytes) {
    bytes.clear();
    if (!path || offset < 0 || length < 0) return false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(tessil::os::openFile(path, "rb"), std::fclose);
    if (!file) return false;
    if (!tessil::os::isOrdinaryFile(file.get())) return false;
    if (std::fseek(file.get(), 0, SEEK_END) != 0) return false;
    const long size = std::ftell(file.get());
    if (size < 0 || offset > size) return false;
    long count = size - offset;
    // Compared with what is left after `offset`, because `offset + length` could overflow an int:
    // of 1000 bytes, offset 900 leaves 100, so length 101 is refused.
    if (length > 0) {
        if (length > count) return false;
        count = length;
    }
    if (std::fseek(file.get(), offset, SEEK_SET) != 0) return false;
    bytes.resize(std::size_t(count));
    return count == 0 || std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

}  // namespace fsound
