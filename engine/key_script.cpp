// The key-script format, both ways.
#include "engine/key_script.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/file_read.h"

namespace tessil {

namespace {

// A script of an hour's play with an event every pass is some 4 MB.
constexpr std::size_t kMaxKeyScriptBytes = std::size_t(64) << 20;

struct KeyName {
    const char* name;
    int code;
};
// Read in both directions, by parseKey and keyScriptLine. Matching is exact, so "Left" is not a
// name.
constexpr KeyName kKeyNames[] = {
    {"left", VK_LEFT},     {"up", VK_UP},       {"right", VK_RIGHT},   {"down", VK_DOWN},
    {"return", VK_RETURN}, {"space", VK_SPACE}, {"escape", VK_ESCAPE}, {"c", VK_C},
    {"d", VK_D},           {"r", VK_R},         {"t", VK_T},
};

struct EventName {
    const char* name;
    KeyEvent event;
};
constexpr EventName kEventNames[] = {{"down", KeyEvent::Down}, {"up", KeyEvent::Up}, {"repeat", KeyEvent::Repeat}};

// A whole decimal number in 0..maximum.
bool parseNumber(const std::string& text, unsigned long long maximum, unsigned long long& value) {
    // The digits-only test matters because strtoull would accept leading spaces and signs, and
    // would wrap "-1" to a huge value. Twenty digits are enough for the largest 64-bit number.
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but does not clear it, so an older ERANGE would reject a
    // good number. Twenty nines pass the length test and are caught this way.
    errno = 0;
    value = std::strtoull(text.c_str(), nullptr, 10);
    return errno != ERANGE && value <= maximum;
}

bool parseKey(const std::string& text, int& code) {
    for (const KeyName& k : kKeyNames) {
        if (text == k.name) {
            code = k.code;
            return true;
        }
    }
    unsigned long long v = 0;
    // Codes stop at 255, so "65" is accepted while "256" is refused, as is a letter without a
    // name, such as "a".
    if (!parseNumber(text, kKeyCount - 1, v)) return false;
    code = static_cast<int>(v);
    return true;
}

bool parseEvent(const std::string& text, KeyEvent& event) {
    for (const EventName& e : kEventNames) {
        if (text == e.name) {
            event = e.event;
            return true;
        }
    }
    return false;
}

}  // namespace

bool parseKeyScript(const std::string& text, const std::string& fileName, std::vector<ScriptedKey>& keys,
                    std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline leaves the carriage return of a CRLF line ending; blank lines would otherwise
        // not look blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        std::string pass, event, key, rest;
        words >> pass >> event >> key;
        const std::string here = fileName + ":" + std::to_string(number) + ": ";
        // An empty key means fewer than three words, and a fourth word is refused too, so a
        // comment cannot follow an event on its line.
        if (key.empty() || (words >> rest)) {
            error = here + "expected 'PASS EVENT KEY', got '" + line + "'";
            return false;
        }
        ScriptedKey k{};
        unsigned long long p = 0;
        if (!parseNumber(pass, UINT32_MAX, p)) {
            error = here + "'" + pass + "' is not a pass number";
            return false;
        }
        k.pass = static_cast<std::uint32_t>(p);
        if (!parseEvent(event, k.event)) {
            error = here + "event '" + event + "' is not down, up or repeat";
            return false;
        }
        if (!parseKey(key, k.code)) {
            error = here + "key '" + key +
                    "' is neither a code 0..255 nor one of left up right down return space escape c d r t";
            return false;
        }
        // Events are appended: `keys` is not cleared first, and on a bad line it keeps those
        // already read.
        keys.push_back(k);
    }
    // Playback walks the list forward once, so passes must ascend. Stability keeps "5 down left"
    // before "5 up left" even when a line for pass 3 follows them.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const ScriptedKey& a, const ScriptedKey& b) { return a.pass < b.pass; });
    return true;
}

bool readKeyScript(const std::string& path, std::vector<ScriptedKey>& keys, std::string& error) {
    std::string text;
    if (readWholeFile(path, kMaxKeyScriptBytes, text, error) != WholeRead::Read) return false;
    // A byte order mark left in place would stick to the first word and hide a leading '#'.
    return parseKeyScript(withoutByteOrderMark(text), path, keys, error);
}

// Pass 12, Down and VK_LEFT give "12 down left"; code 65 has no name and is written as "65". The
// event must not be None, which has no word.
std::string keyScriptLine(const ScriptedKey& key) {
    std::string line = std::to_string(key.pass) + ' ';
    for (const EventName& e : kEventNames)
        if (e.event == key.event) line += e.name;
    line += ' ';
    const char* name = nullptr;
    for (const KeyName& k : kKeyNames)
        if (k.code == key.code) name = k.name;
    line += name != nullptr ? std::string(name) : std::to_string(key.code);
    line += '\n';
    return line;
}

}  // namespace tessil
