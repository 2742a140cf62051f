// X11 shared-memory images for the window (sdl_x11_output.h). Xlib is shared
// with SDL's message thread; SDL has made it thread-safe (XInitThreads). A
// display that refuses shared memory (a remote one) gets plain XPutImage.
#include "engine/sdl/sdl_x11_output.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace tessil::sdl {

namespace {

constexpr unsigned long kRed = 0xFF0000, kGreen = 0xFF00, kBlue = 0xFF;

// Xlib error handlers take no user pointer, so the result of the attach in sharedImage is passed
// through this flag.
bool refused = false;
// Replaces Xlib's default handler, which would end the process, so that a refused attach is only
// recorded. Xlib ignores the returned value.
int noteRefusal(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}

}  // namespace

struct X11Output::State {
    Display* display = nullptr;
    Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    // Tells how `image` was made, so dropImage and show depend on it. It may change only while
    // `image` is null.
    bool shm = false;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    int width = 0;
    int height = 0;

    // Leaves `image` null, so calling it again does nothing.
    void dropImage() {
        if (image == nullptr) return;
        if (shm) {
            XShmDetach(display, &segment);
            // The detach is only queued until this round trip; after it the server has let go of
            // the segment.
            XSync(display, False);
            shmdt(segment.shmaddr);
            // These bytes belonged to the segment, not the heap, so the image must not keep a
            // pointer to them.
            image->data = nullptr;
        }
        XDestroyImage(image);  // frees the data of a plain image
        image = nullptr;
    }

    // A shared image, or null when the server refuses it.
    XImage* sharedImage(int w, int h) {
        XImage* img = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &segment,
                                      static_cast<unsigned>(w), static_cast<unsigned>(h));
        if (img == nullptr) return nullptr;
        segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(img->bytes_per_line) * h, IPC_CREAT | 0600);
        if (segment.shmid < 0) {
            XDestroyImage(img);
            return nullptr;
        }
        void* mapped = shmat(segment.shmid, nullptr, 0);
        if (mapped == reinterpret_cast<void*>(-1)) {
            // No room left in the address space (or no right to map it):
            // the plain image's calloc says whether memory is short.
            shmctl(segment.shmid, IPC_RMID, nullptr);
            XDestroyImage(img);
            return nullptr;
        }
        segment.shmaddr = img->data = static_cast<char*>(mapped);
        segment.readOnly = False;
        refused = false;
        XSync(display, False);
        XErrorHandler previous = XSetErrorHandler(noteRefusal);
        const bool attached = XShmAttach(display, &segment) && (XSync(display, False), !refused);
        XSetErrorHandler(previous);
        // Marked for removal now: it goes once both sides have let it go.
        shmctl(segment.shmid, IPC_RMID, nullptr);
        if (!attached) {
            shmdt(segment.shmaddr);
            img->data = nullptr;
            XDestroyImage(img);
            return nullptr;
        }
        return img;
    }

    XImage* plainImage(int w, int h) {
        char* data = static_cast<char*>(std::calloc(static_cast<std::size_t>(w) * h, 4));
        if (data == nullptr) return nullptr;
        // The image takes over `data` on success. The 0 for bytes per line lets Xlib work it out
        // from the width and the 32-bit row padding.
        XImage* img = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, data,
                                   static_cast<unsigned>(w), static_cast<unsigned>(h), 32, 0);
        if (img == nullptr) std::free(data);
        return img;
    }
};

X11Output::X11Output() : state_(new State) {}

// The display belongs to SDL and is not closed here, but it must still be open for these calls.
X11Output::~X11Output() {
    state_->dropImage();
    if (state_->gc != nullptr) XFreeGC(state_->display, state_->gc);
}

bool X11Output::ready() const { return state_->gc != nullptr; }

bool X11Output::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct before filling it, so this has to come first.
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    State& s = *state_;
    s.display = info.info.x11.display;
    s.window = info.info.x11.window;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(s.display, s.window, &attributes)) return false;
    // Words of 0x00RRGGBB are what the images hold.
    const Visual* v = attributes.visual;
    if ((attributes.depth != 24 && attributes.depth != 32) || v->red_mask != kRed || v->green_mask != kGreen ||
        v->blue_mask != kBlue)
        return false;
    // Written as host words, read by the server in its own byte order.
    const int hostOrder = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
    if (ImageByteOrder(s.display) != hostOrder) return false;
    s.visual = attributes.visual;
    s.depth = attributes.depth;
    s.shm = XShmQueryExtension(s.display) != False;
    // Made last, after every check has passed, because ready() takes a non-null gc as success.
    s.gc = XCreateGC(s.display, s.window, 0, nullptr);
    return s.gc != nullptr;
}

// With an unchanged size the same buffer comes back, still holding the last frame, and `fresh` is
// false. The pointer holds until a call with another size.
std::uint32_t* X11Output::pixels(int width, int height, int& stride, bool& fresh) {
    State& s = *state_;
    fresh = false;
    if (s.image == nullptr || s.width != width || s.height != height) {
        // Comes before the new image is made, since sharedImage reuses the one `segment`.
        s.dropImage();
        if (width <= 0 || height <= 0) return nullptr;
        s.image = s.shm ? s.sharedImage(width, height) : nullptr;
        if (s.image == nullptr) {
            // Later sizes go straight to plain images too, as only open sets this again.
            s.shm = false;
            s.image = s.plainImage(width, height);
        }
        if (s.image == nullptr) return nullptr;
        // A depth of 24 may be packed in 3 bytes per pixel, which callers writing 32-bit words
        // could not fill.
        if (s.image->bits_per_pixel != 32) {
            s.dropImage();
            return nullptr;
        }
        s.width = width;
        s.height = height;
        std::memset(s.image->data, 0, static_cast<std::size_t>(s.image->bytes_per_line) * height);
        fresh = true;
    }
    // Bytes to words: 2560 bytes per line is a stride of 640.
    stride = s.image->bytes_per_line / 4;
    return reinterpret_cast<std::uint32_t*>(s.image->data);
}

void X11Output::show() { show(0, 0, state_->width, state_->height); }

namespace {

constexpr int kBands = 8;

}  // namespace

void X11Output::show(int x, int y, int width, int height) {
    show(x, y, width, height, [](int, int) {});
}

void X11Output::show(int x, int y, int width, int height, const std::function<void(int, int)>& fill) {
    State& s = *state_;
    if (s.image == nullptr) return;
    // Within the image: a rectangle outside it is not put at all.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, s.width), y1 = std::min(y + height, s.height);
    if (x0 >= x1 || y0 >= y1) return;
    const auto w = static_cast<unsigned>(x1 - x0);
    const int band = (y1 - y0 + kBands - 1) / kBands;
    for (int top = y0; top < y1; top += band) {
        const int bottom = std::min(top + band, y1);
        fill(top, bottom);
        const auto h = static_cast<unsigned>(bottom - top);
        if (s.shm)
            XShmPutImage(s.display, s.window, s.gc, s.image, x0, top, x0, top, w, h, False);
        else
            XPutImage(s.display, s.window, s.gc, s.image, x0, top, x0, top, w, h);
        XFlush(s.display);
    }
    // The image is written again for the next frame: the server must be done with it.
    XSync(s.display, False);
}

}  // namespace tessil::sdl
