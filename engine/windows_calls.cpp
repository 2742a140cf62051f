// Win32 calls (windows_calls.h).
#include "engine/windows_calls.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tessil::windows {

namespace {

// The face shipped for machines without Tahoma (packaging/windows/install.cmake).
const char* const kShippedFace = "fonts/DejaVuSansCondensed-Bold.ttf";

// Works on bytes. No byte of a multi-byte UTF-8 character equals a backslash, so accented names
// come through unchanged.
std::string forwardSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The failure value has every bit set, the directory bit included, so it is compared before the
// bit is tested. A missing path gives false.
bool isFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

// Two passes: the first call only counts the UTF-16 units, the second fills a string of that size.
// The length is passed explicitly, so the count includes no terminator. Empty input returns early
// because the call rejects a zero length.
std::wstring wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

// The mirror of wide(), in the same two passes; here n counts bytes, so "é" is one unit in and two
// bytes out.
std::string narrow(const std::wstring& utf16) {
    if (utf16.empty()) return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), out.data(), n, nullptr, nullptr);
    return out;
}

bool replaceByMove(const std::string& from, const std::string& to) {
    // Without the copy flag a move to another volume fails and returns false.
    return MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::string appDataFolder() {
    const wchar_t* folder = _wgetenv(L"APPDATA");
    return folder != nullptr && folder[0] != L'\0' ? forwardSlashes(narrow(folder)) : std::string();
}

std::string executablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        // A buffer too small is filled and its full size returned, so only n below the size proves
        // a whole path. A longer path returns 260 at first, then the loop retries with 520. On
        // success n leaves out the terminator, so the resize drops the padding.
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    return forwardSlashes(narrow(path));
}

void binaryStandardOutput() { _setmode(_fileno(stdout), _O_BINARY); }

bool isFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool makeFolder(const std::string& path) {
    // Only the last component is created, so the parents must exist already. A name already there
    // counts as success.
    return CreateDirectoryW(wide(path).c_str(), nullptr) != 0 || GetLastError() == ERROR_ALREADY_EXISTS;
}

// Lets GDI choose the face on a memory device, checks the choice, then copies out the font's data.
// The height of 16 has no effect on the bytes returned.
std::vector<unsigned char> systemFaceBytes(const char* family, bool bold) {
    std::vector<unsigned char> bytes;
    HDC device = CreateCompatibleDC(nullptr);
    if (device == nullptr) return bytes;
    const std::wstring name = wide(family);
    HFONT font = CreateFontW(-16, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, name.c_str());
    if (font != nullptr) {
        HGDIOBJ before = SelectObject(device, font);
        wchar_t chosen[LF_FACESIZE] = {};
        TEXTMETRICW metrics{};
        // Only the family asked for, and a real bold face, never one the
        // system substitutes or emboldens.
        if (GetTextFaceW(device, LF_FACESIZE, chosen) > 0 && _wcsicmp(chosen, name.c_str()) == 0 &&
            GetTextMetricsW(device, &metrics) && (!bold || metrics.tmWeight >= FW_BOLD)) {
            // Table 0 at offset 0 means the whole font file; a null buffer asks for its size
            // alone. A face with no such data gives GDI_ERROR and the result stays empty.
            const DWORD size = GetFontData(device, 0, 0, nullptr, 0);
            if (size != GDI_ERROR && size > 0) {
                bytes.resize(size);
                // A short read leaves nothing rather than part of a font.
                if (GetFontData(device, 0, 0, bytes.data(), size) != size) bytes.clear();
            }
        }
        // The old font goes back first: a font still selected in a device must not be deleted.
        SelectObject(device, before);
        DeleteObject(font);
    }
    DeleteDC(device);
    return bytes;
}

std::string systemFaceFile(const char* family, bool bold) {
    const wchar_t* windir = _wgetenv(L"WINDIR");
    // Tahoma is the one family with known file names here, matched without regard to case.
    if (_stricmp(family, "Tahoma") != 0 || windir == nullptr) return "";
    const std::string file = forwardSlashes(narrow(windir)) + (bold ? "/Fonts/tahomabd.ttf" : "/Fonts/tahoma.ttf");
    return isFile(file) ? file : std::string();
}

std::string shippedFaceFile() {
    const std::string exe = executablePath();
    // The + 1 keeps the slash: "C:/jeu/jeu.exe" gives "C:/jeu/" before the face's relative path.
    const std::string shipped = exe.substr(0, exe.find_last_of('/') + 1) + kShippedFace;
    return isFile(shipped) ? shipped : std::string();
}

}  // namespace tessil::windows
