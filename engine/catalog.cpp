// Reading a compiled message catalogue (catalog.h). Every length and offset
// of the file is checked against its size before it is used: a truncated or
// foreign file is refused, never read past its end.
#include "engine/catalog.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace tessil {

namespace {

constexpr std::uint32_t kMagic = 0x950412DEu;
constexpr std::uint32_t kMagicSwapped = 0xDE120495u;
constexpr std::size_t kHeaderWords = 5;  // magic, revision, count, two table offsets
constexpr std::uint32_t kMajorRevisionMask = 0xFFFF0000u;

class Words {
public:
    Words(const std::string& bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

    // The 32-bit word at `offset`; false when it lies past the end.
    bool at(std::uint64_t offset, std::uint32_t& word) const {
        if (offset + 4 > bytes_.size()) return false;
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<std::uint8_t>(bytes_[offset + (swapped_ ? i : 3 - i)]);
            value = (value << 8) | byte;
        }
        word = value;
        return true;
    }

    // The text of entry `index` of the table at `table` (its length, then its
    // offset); false when it does not lie inside the file.
    bool text(std::uint32_t table, std::uint32_t index, std::string& out) const {
        std::uint32_t length = 0, offset = 0;
        const std::uint64_t entry = table + std::uint64_t(index) * 8;
        if (!at(entry, length) || !at(entry + 4, offset)) return false;
        // msgfmt ends each text with a NUL that its length leaves out.
        if (std::uint64_t(offset) + length + 1 > bytes_.size()) return false;
        out.assign(bytes_, offset, length);
        return true;
    }

private:
    const std::string& bytes_;
    bool swapped_;
};

}  // namespace

bool Catalog::read(const std::string& bytes, std::string& error) {
    translations_.clear();
    std::uint32_t magic = 0;
    if (!Words(bytes, false).at(0, magic) || (magic != kMagic && magic != kMagicSwapped)) {
        error = "not a compiled message catalogue";
        return false;
    }
    const Words words(bytes, magic == kMagicSwapped);
    std::uint32_t header[kHeaderWords] = {};
    for (std::size_t i = 0; i < kHeaderWords; ++i) {
        if (!words.at(i * 4, header[i])) {
            error = "the catalogue's header is cut short";
            return false;
        }
    }
    const std::uint32_t revision = header[1], count = header[2], originals = header[3], translated = header[4];
    if ((revision & kMajorRevisionMask) != 0) {
        error = "the catalogue's revision " + std::to_string(revision >> 16) + " is not known";
        return false;
    }
    std::vector<std::pair<std::string, std::string>> read;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string original, translation;
        if (!words.text(originals, i, original) || !words.text(translated, i, translation)) {
            error = "entry " + std::to_string(i) + " of the catalogue lies past its end";
            return false;
        }
        // The entry with an empty original is the catalogue's own header.
        if (original.empty() || translation.empty()) continue;
        read.emplace_back(std::move(original), std::move(translation));
    }
    std::sort(read.begin(), read.end());
    translations_.swap(read);
    return true;
}

const char* Catalog::find(const char* original) const {
    const std::string_view wanted(original);
    const auto found = std::lower_bound(translations_.begin(), translations_.end(), wanted,
                                        [](const auto& entry, std::string_view text) { return entry.first < text; });
    return found != translations_.end() && found->first == wanted ? found->second.c_str() : nullptr;
}

}  // namespace tessil
