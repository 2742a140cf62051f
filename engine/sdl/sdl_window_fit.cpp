// The window's name, icon and size on the desktop (sdl_window_fit.h).
#include "engine/sdl/sdl_window_fit.h"

#include <algorithm>

#include "engine/system.h"
#include "engine/texture_decode.h"
#include "engine/window.h"

namespace tessil::sdl {

namespace {

struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// A null window or a failed query gives all zeros, never a partly filled set, so callers can
// subtract the sides without a check of their own.
Borders bordersOf(SDL_Window* window) {
    Borders b;
    if (window == nullptr || SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return {};
    return b;
}

SDL_Rect usableArea(SDL_Window* window) {
    // Before the window exists, or when SDL cannot tell its display (a negative index), display 0
    // stands in.
    const int display = window != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
    SDL_Rect usable{0, 0, 0, 0};
    // The display's full bounds serve when the usable ones cannot be had.
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) SDL_GetDisplayBounds(display, &usable);
    return usable;
}

}  // namespace

void nameTheApplication() {
    const std::string& id = windowAppId();
    if (id.empty()) return;
    // SDL reads these when its video starts; a player's own choice stays.
    os::setEnvironmentValue("SDL_VIDEO_X11_WMCLASS", id, false);
    os::setEnvironmentValue("SDL_VIDEO_WAYLAND_WMCLASS", id, false);
}

void setIcon(SDL_Window* window) {
    if (windowIconPath().empty()) return;
    DecodedPicture picture;
    if (!decodePng(windowIconPath().c_str(), picture)) return;
    // Colors hold red in the low byte: bytes R, G, B, A in memory.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), static_cast<int>(picture.width),
                                           static_cast<int>(picture.height), 32, static_cast<int>(picture.width * 4),
                                           SDL_PIXELFORMAT_ABGR8888);
    // The surface borrows picture's pixels rather than copying them, so picture must outlive it;
    // freeing the surface leaves them alone.
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

WindowSize fittedSize(SDL_Window* window, int frameWidth, int frameHeight, const PlayerSettings& settings,
                      int& areaWidth, int& areaHeight) {
    const SDL_Rect usable = usableArea(window);
    const Borders b = bordersOf(window);
    // The area left for the client: 1920 x 1040 usable, with sides of 8, a top of 31 and a bottom
    // of 8, gives 1904 x 1001. It is at least 1 x 1, even when the bounds are empty.
    areaWidth = std::max(1, usable.w - b.left - b.right);
    areaHeight = std::max(1, usable.h - b.top - b.bottom);
    return windowSize(frameWidth, frameHeight, settings.windowScale, settings.windowWidth, settings.windowHeight,
                      areaWidth, areaHeight);
}

// A window without decorations looks the same as one not framed yet: both give false, so a caller
// that waits for true needs a limit.
bool decorationsKnown(SDL_Window* window) {
    const Borders b = bordersOf(window);
    return b.top != 0 || b.left != 0 || b.bottom != 0 || b.right != 0;
}

void resizeWithin(SDL_Window* window, const WindowSize& size) {
    SDL_SetWindowSize(window, size.width, size.height);
    const SDL_Rect usable = usableArea(window);
    const Borders b = bordersOf(window);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    // Moved only when some of it would be outside: centred in the area then.
    const bool outside = x - b.left < usable.x || y - b.top < usable.y ||
                         x + size.width + b.right > usable.x + usable.w ||
                         y + size.height + b.bottom > usable.y + usable.h;
    if (!outside) return;
    const int outerWidth = size.width + b.left + b.right, outerHeight = size.height + b.top + b.bottom;
    // SDL places the client area, hence the border added back: 1280 wide with sides of 8 in 1920
    // leaves 624, so x is 312 + 8 = 320. A window too large starts at the area's top left and
    // overflows right and down, its title bar still in reach.
    SDL_SetWindowPosition(window, usable.x + std::max(0, (usable.w - outerWidth) / 2) + b.left,
                          usable.y + std::max(0, (usable.h - outerHeight) / 2) + b.top);
}

}  // namespace tessil::sdl
