// Wayland shared-memory buffers for the window (sdl_wayland_output.h). The
// surface is SDL's; the buffers and their events are on a queue of their
// own, read on the thread that shows frames, so that SDL's message thread
// never sees them.
#include "engine/sdl/sdl_wayland_output.h"

#include <cstring>

#include <SDL2/SDL_syswm.h>
#include <wayland-client.h>

#include "engine/system.h"

namespace tessil::sdl {

namespace {

constexpr int kBuffers = 2;

struct Buffer {
    os::SharedMemory memory;
    wl_buffer* buffer = nullptr;
    bool busy = false;   // the compositor holds it
    bool shown = false;  // handed over at least once
};

void released(void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }
const wl_buffer_listener kBufferListener = {released};

void announced(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, wl_shm_interface.name) == 0)
        *static_cast<wl_shm**>(data) = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
}
void withdrawn(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistryListener = {announced, withdrawn};

}  // namespace

struct WaylandOutput::State {
    wl_display* display = nullptr;
    wl_surface* surface = nullptr;
    wl_event_queue* queue = nullptr;
    wl_shm* shm = nullptr;
    Buffer buffers[kBuffers];
    int current = -1;
    int width = 0;
    int height = 0;

    void dropBuffers() {
        for (Buffer& b : buffers) {
            if (b.buffer != nullptr) wl_buffer_destroy(b.buffer);
            os::dropSharedMemory(b.memory);
            b = Buffer{};
        }
        current = -1;
    }

    bool makeBuffers(int w, int h) {
        dropBuffers();
        const int stride = w * 4;
        const std::size_t size = static_cast<std::size_t>(stride) * h;
        for (Buffer& b : buffers) {
            if (!os::makeSharedMemory(size, b.memory)) return false;
            wl_shm_pool* pool = wl_shm_create_pool(shm, b.memory.handle, static_cast<std::int32_t>(size));
            b.buffer = wl_shm_pool_create_buffer(pool, 0, w, h, stride, WL_SHM_FORMAT_XRGB8888);
            wl_shm_pool_destroy(pool);
            if (b.buffer == nullptr) return false;
            wl_buffer_add_listener(b.buffer, &kBufferListener, &b);
        }
        width = w;
        height = h;
        return true;
    }

    // A buffer the compositor does not hold, waiting for one if need be.
    int freeBuffer() {
        for (;;) {
            for (int i = 0; i < kBuffers; ++i)
                if (!buffers[i].busy) return i;
            if (wl_display_dispatch_queue(display, queue) < 0) return -1;
        }
    }
};

WaylandOutput::WaylandOutput() : state_(new State) {}

WaylandOutput::~WaylandOutput() {
    state_->dropBuffers();
    if (state_->shm != nullptr) wl_shm_destroy(state_->shm);
    if (state_->queue != nullptr) wl_event_queue_destroy(state_->queue);
}

bool WaylandOutput::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return false;
    State& s = *state_;
    s.display = info.info.wl.display;
    s.surface = info.info.wl.surface;
    s.queue = wl_display_create_queue(s.display);
    // The registry made on our queue, so that its events never reach SDL's.
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(s.display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), s.queue);
    wl_registry* registry = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    wl_registry_add_listener(registry, &kRegistryListener, &s.shm);
    wl_display_roundtrip_queue(s.display, s.queue);
    wl_registry_destroy(registry);
    return s.shm != nullptr;
}

std::uint32_t* WaylandOutput::pixels(int width, int height, int& stride, bool& fresh) {
    State& s = *state_;
    fresh = false;
    if (width <= 0 || height <= 0) return nullptr;
    if ((s.width != width || s.height != height || s.buffers[0].buffer == nullptr) && !s.makeBuffers(width, height)) {
        s.dropBuffers();
        s.width = s.height = 0;
        return nullptr;
    }
    s.current = s.freeBuffer();
    if (s.current < 0) return nullptr;
    Buffer& b = s.buffers[s.current];
    fresh = !b.shown;
    stride = width;
    return static_cast<std::uint32_t*>(b.memory.data);
}

void WaylandOutput::show(int x, int y, int width, int height) {
    State& s = *state_;
    if (s.current < 0) return;
    Buffer& b = s.buffers[s.current];
    wl_surface_attach(s.surface, b.buffer, 0, 0);
    // Buffer and surface pixels are the same at scale 1; damage in buffer
    // pixels needs a surface of version 4.
    auto damage = wl_proxy_get_version(reinterpret_cast<wl_proxy*>(s.surface)) >= 4 ? wl_surface_damage_buffer
                                                                                    : wl_surface_damage;
    if (b.shown)
        damage(s.surface, x, y, width, height);
    else
        damage(s.surface, 0, 0, s.width, s.height);
    wl_surface_commit(s.surface);
    b.busy = true;
    b.shown = true;
    s.current = -1;
    wl_display_flush(s.display);
}

}  // namespace tessil::sdl
