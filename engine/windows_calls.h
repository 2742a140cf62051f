// The Win32 calls the engine makes on Windows, in one place until the
// engine's operating-system layer takes them over. Paths are UTF-8 with '/'
// inside the game and UTF-16 at the Windows calls.
#pragma once

#include <string>
#include <vector>

namespace tessil::windows {

std::wstring wide(const std::string& utf8);
std::string narrow(const std::wstring& utf16);

// Replaces `to` by `from` (both on one volume) and returns once the move is
// on disk; std::rename refuses to replace an existing file on Windows.
bool replaceByMove(const std::string& from, const std::string& to);

// The player's roaming application data folder (%APPDATA%), '/' separated;
// "" when Windows does not name one.
std::string appDataFolder();

// The running executable's file, '/' separated.
std::string executablePath();

// Standard output written byte for byte: the C runtime's text mode would
// turn every "\n" of the simulator's dumps into "\r\n".
void binaryStandardOutput();

bool isFolder(const std::string& path);
bool makeFolder(const std::string& path);

// The file of the system's face `family` (Tahoma) at the asked weight under
// %WINDIR%\Fonts, else "".
std::string systemFaceFile(const char* family, bool bold);

// The face shipped beside the executable (fonts/), else "".
std::string shippedFaceFile();

// The TrueType file of the face the system itself draws `family` with, when
// it has that family at the asked weight (under Wine, Wine's own Tahoma,
// which is in no folder of Windows'); empty otherwise.
std::vector<unsigned char> systemFaceBytes(const char* family, bool bold);

}  // namespace tessil::windows
