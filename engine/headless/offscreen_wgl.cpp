// The offscreen context on Windows (offscreen.h): the system's OpenGL drawing
// into the back buffer of a window that is never shown. Windows has no
// memory context of its own, and pbuffers are not everywhere (under Wine on
// a virtual X server they fail), while a hidden window's back buffer is: it
// is drawn but never swapped, and read back with glReadPixels.
#include <cstring>

#include <GL/gl.h>
#include <windows.h>

#include "engine/gl_api.h"
#include "engine/headless/offscreen.h"

namespace tessil::headless::offscreen {

namespace {

constexpr int kBytesPerPixel = 4;
const wchar_t* const kWindowClass = L"TessilOffscreen";

HWND window = nullptr;
HDC device = nullptr;
HGLRC context = nullptr;
HMODULE openglLibrary = nullptr;
int pictureWidth = 0;
int pictureHeight = 0;

// OpenGL 1.1 is exported by opengl32.dll; wglGetProcAddress knows only what
// the driver adds, and may answer 1, 2, 3 or -1 for "no".
void* resolve(const char* name) {
    PROC proc = wglGetProcAddress(name);
    const auto value = reinterpret_cast<INT_PTR>(proc);
    if (proc == nullptr || value == 1 || value == 2 || value == 3 || value == -1)
        proc = GetProcAddress(openglLibrary, name);
    return reinterpret_cast<void*>(proc);
}

bool registerClass() {
    WNDCLASSW wc{};
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kWindowClass;
    return RegisterClassW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

bool open(int width, int height, std::string& failure) {
    close();
    if (width <= 0 || height <= 0) {
        failure = "The picture has no pixels";
        return false;
    }
    openglLibrary = GetModuleHandleW(L"opengl32.dll");
    if (openglLibrary == nullptr) openglLibrary = LoadLibraryW(L"opengl32.dll");
    if (openglLibrary == nullptr || !registerClass()) {
        failure = "OpenGL is not available";
        return false;
    }
    // The window's client area is the picture's size.
    RECT rect{0, 0, width, height};
    const DWORD style = WS_POPUP;
    AdjustWindowRect(&rect, style, FALSE);
    window = CreateWindowExW(0, kWindowClass, L"", style, 0, 0, rect.right - rect.left, rect.bottom - rect.top, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) {
        failure = "CreateWindowExW failed for the offscreen picture";
        return false;
    }
    device = GetDC(window);
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof(format);
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 32;
    format.cAlphaBits = 8;
    format.iLayerType = PFD_MAIN_PLANE;
    const int chosen = ChoosePixelFormat(device, &format);
    if (chosen == 0 || !SetPixelFormat(device, chosen, &format)) {
        failure = "No RGBA pixel format for the offscreen picture";
        close();
        return false;
    }
    context = wglCreateContext(device);
    if (context == nullptr || !wglMakeCurrent(device, context)) {
        failure = "wglCreateContext failed";
        close();
        return false;
    }
    pictureWidth = width;
    pictureHeight = height;

    std::vector<std::string> missing = loadGl(resolve);
    if (!missing.empty()) {
        failure = "OpenGL function missing: " + missing.front();
        close();
        return false;
    }
    gl.DrawBuffer(GL_BACK);
    gl.ReadBuffer(GL_BACK);
    return true;
}

void close() {
    if (context != nullptr) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context);
        context = nullptr;
    }
    if (device != nullptr) {
        ReleaseDC(window, device);
        device = nullptr;
    }
    if (window != nullptr) {
        DestroyWindow(window);
        window = nullptr;
    }
    loadNoOpGl();
    pictureWidth = pictureHeight = 0;
}

void finish() {
    if (context != nullptr) gl.Finish();
}

// OpenGL gives the rows bottom first: they are turned over.
std::vector<std::uint8_t> pixels() {
    if (context == nullptr) return {};
    gl.Finish();
    const std::size_t row = static_cast<std::size_t>(pictureWidth) * kBytesPerPixel;
    std::vector<std::uint8_t> upward(row * pictureHeight);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, pictureWidth, pictureHeight, GL_RGBA, GL_UNSIGNED_BYTE, upward.data());
    std::vector<std::uint8_t> picture(upward.size());
    for (int y = 0; y < pictureHeight; ++y) std::memcpy(&picture[row * y], &upward[row * (pictureHeight - 1 - y)], row);
    return picture;
}

}  // namespace tessil::headless::offscreen
