// Key scripts: a game's key events with the passes they come before, as text.
//
// One `PASS EVENT KEY` per line: the pass (counted from 0, the first pass of
// the title screen), the event (`down`, `up` or `repeat`) and the key, by
// name where it has one (`left up right down return space escape c d r t`),
// by its virtual-key code 0..255 otherwise. `#` starts a comment line. The
// simulator reads them (--keys), the game records them (--record) and plays
// them back (--play): one format, read and written here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/keyboard.h"

namespace tessil {

struct ScriptedKey {
    std::uint32_t pass;  // posted before this pass begins
    KeyEvent event;      // Down, Up or Repeat
    int code;            // virtual-key code 0..255
};

inline bool operator==(const ScriptedKey& a, const ScriptedKey& b) {
    return a.pass == b.pass && a.event == b.event && a.code == b.code;
}

// Parses a whole script; the events come out in pass order, the file's order
// kept within a pass (the last event of a key in a pass wins). False with a
// message naming the file and the line on the first bad line.
bool parseKeyScript(const std::string& text, const std::string& fileName, std::vector<ScriptedKey>& keys,
                    std::string& error);

// Reads and parses a script file (a plain file of at most 64 MB, a leading
// UTF-8 byte order mark skipped); false with a message naming the file.
bool readKeyScript(const std::string& path, std::vector<ScriptedKey>& keys, std::string& error);

// One line of a script, newline included, as parseKeyScript reads it back.
std::string keyScriptLine(const ScriptedKey& key);

}  // namespace tessil
