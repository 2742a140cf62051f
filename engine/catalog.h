// A message catalogue: the translations of a program's texts, read from the
// bytes of a compiled catalogue file (the .mo format msgfmt writes: a header,
// then two tables of lengths and offsets, one for the original texts and one
// for their translations, both sorted in the same order).
//
// The reader is the engine's own, plain C++ over bytes, so that translating
// needs neither the C library's gettext (which translates only when the
// player's locale is installed) nor any library on Windows.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tessil {

class Catalog {
public:
    // Reads a compiled catalogue (either byte order); false with `error`
    // saying why when the bytes are not one. The catalogue is left empty then.
    bool read(const std::string& bytes, std::string& error);

    // The translation of `original`, or nullptr when it has none (an empty
    // translation counts as none, as msgfmt leaves untranslated entries).
    // Allocates nothing, so that an error box after a failure of memory can
    // still be translated.
    const char* find(const char* original) const;

    std::size_t size() const { return translations_.size(); }

private:
    std::vector<std::pair<std::string, std::string>> translations_;  // sorted by original
};

}  // namespace tessil
