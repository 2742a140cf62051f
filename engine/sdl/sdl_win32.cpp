// The File menu and the message box on Windows (see sdl_win32.h), through
// the window handle SDL gives. The menu belongs to the window's thread, the
// message thread, which makes every call here.
#include "engine/sdl/sdl_win32.h"

#include <string>

#include <SDL2/SDL_syswm.h>
#include <windows.h>

namespace tessil::sdl {

namespace {

// The File menu's commands, by position and identifier.
constexpr UINT kPauseCommand = 0;
constexpr UINT kQuitCommand = 1;

HMENU menuBar = nullptr;
HMENU fileMenu = nullptr;

HWND handleOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return nullptr;
    return info.info.win.window;
}

std::wstring wide(const char* utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (n <= 0) return std::wstring();
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), n);
    out.pop_back();  // the terminator counted by n
    return out;
}

// Sizes the window so that its client area is `width` x `height` with the
// bar it has now. SDL first: a window that cannot be resized is held by SDL
// to the size it last knew (the smaller client area the bar left), so SDL
// must know the size it is to have; then the system's own rule for the
// frame, the title bar and the menu bar around a client rectangle, in case
// SDL's count of them differs.
void keepClientSize(SDL_Window* sdlWindow, HWND window, int width, int height) {
    SDL_SetWindowSize(sdlWindow, width, height);
    RECT client{};
    if (GetClientRect(window, &client) && client.right == width && client.bottom == height) return;
    RECT outer{0, 0, width, height};
    const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    const DWORD extended = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
    if (!AdjustWindowRectEx(&outer, style, GetMenu(window) != nullptr, extended)) return;
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A narrow window wraps its bar on two lines: one more try with the real height.
    if (GetClientRect(window, &client) && client.bottom != height)
        SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + height - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void attachMenu(SDL_Window* window, int width, int height) {
    HWND handle = handleOf(window);
    if (handle == nullptr) return;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    fileMenu = CreateMenu();
    AppendMenuW(fileMenu, MF_STRING, kPauseCommand, L"Pause");
    AppendMenuW(fileMenu, MF_STRING, kQuitCommand, L"Quit");
    menuBar = CreateMenu();
    AppendMenuW(menuBar, MF_POPUP, reinterpret_cast<UINT_PTR>(fileMenu), L"File");
    SetMenu(handle, menuBar);
    keepClientSize(window, handle, width, height);
}

void showMenu(SDL_Window* window, bool shown, int width, int height) {
    HWND handle = handleOf(window);
    if (handle == nullptr || menuBar == nullptr) return;
    SetMenu(handle, shown ? menuBar : nullptr);
    if (shown) keepClientSize(window, handle, width, height);
}

MenuCommand menuCommand(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr || event.syswm.msg->subsystem != SDL_SYSWM_WINDOWS)
        return MenuCommand::None;
    const auto& message = event.syswm.msg->msg.win;
    // A menu's command: no control behind it, and not an accelerator's.
    if (message.msg != WM_COMMAND || message.lParam != 0 || HIWORD(message.wParam) != 0) return MenuCommand::None;
    switch (LOWORD(message.wParam)) {
    case kPauseCommand: return MenuCommand::Pause;
    case kQuitCommand: return MenuCommand::Quit;
    default: return MenuCommand::None;
    }
}

void checkPause(bool on) {
    if (fileMenu != nullptr) CheckMenuItem(fileMenu, kPauseCommand, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

void checkQuit() {
    if (fileMenu != nullptr) CheckMenuItem(fileMenu, kQuitCommand, MF_BYCOMMAND | MF_CHECKED);
}

bool showSystemMessageBox(const char* caption, const char* text) {
    return MessageBoxW(nullptr, wide(text).c_str(), wide(caption).c_str(), MB_OK | MB_ICONERROR) != 0;
}

}  // namespace tessil::sdl
