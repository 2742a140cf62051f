/* Preloaded into the game by the play benchmark (LD_PRELOAD): counts every
 * heap allocation of the whole process (the game, SDL, Mesa and its
 * rasteriser threads) and, at each frame shown (SDL_GL_SwapWindow, or
 * XShmPutImage where the platform puts the picture itself, in bands), notes the count
 * and the time, so the benchmark can tell allocations per drawn frame once play
 * has settled. It also counts the wake-ups (pthread_cond_broadcast) made by
 * Mesa's rasteriser threads ("llvmpipe-N"): each of them makes one as it
 * signals the fence of a batch it has drawn, so with T threads the count over
 * T is the batches drawn. At exit it writes, to the file ALLOC_COUNT_FILE names:
 *   swaps=N allocations=N from_swap=K steady_swaps=S steady_allocations=A
 *   from_ns=T last_ns=T rasteriser_wakes=W steady_rasteriser_wakes=V
 * where the steady figures run from swap K (ALLOC_FROM_SWAP) to the last.
 * The allocator itself is glibc's, reached through its __libc_ names, so
 * nothing here allocates or recurses. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_memalign(size_t, size_t);

static atomic_ullong allocations, wakes;
static unsigned long long swaps, fromSwap = 300, fromCount, fromNs, lastNs, lastCountAtSwap, fromWakes, lastWakesAtSwap;

static unsigned long long nowNs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (unsigned long long)t.tv_sec * 1000000000ull + (unsigned long long)t.tv_nsec;
}

void* malloc(size_t n) {
    atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
    atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
    atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
    return __libc_realloc(p, n);
}
void* memalign(size_t alignment, size_t n) {
    atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
    return __libc_memalign(alignment, n);
}
void* aligned_alloc(size_t alignment, size_t n) { return memalign(alignment, n); }
int posix_memalign(void** out, size_t alignment, size_t n) {
    void* p = memalign(alignment, n);
    if (!p) return 12; /* ENOMEM */
    *out = p;
    return 0;
}

typedef int (*BroadcastFn)(pthread_cond_t*);

int pthread_cond_broadcast(pthread_cond_t* cond) {
    static BroadcastFn real;
    if (!real) real = (BroadcastFn)dlvsym(RTLD_NEXT, "pthread_cond_broadcast", "GLIBC_2.3.2");
    if (!real) real = (BroadcastFn)dlsym(RTLD_NEXT, "pthread_cond_broadcast");
    char name[16] = "";
    if (pthread_getname_np(pthread_self(), name, sizeof name) == 0 && strncmp(name, "llvmpipe-", 9) == 0)
        atomic_fetch_add_explicit(&wakes, 1, memory_order_relaxed);
    return real(cond);
}

/* A frame shown: a buffer swap, or on X11 the shared-memory image put in the
 * window (the platform's way there). The main thread's only, so no lock. */
static void shown(void) {
    ++swaps;
    lastNs = nowNs();
    if (swaps == fromSwap) {
        fromCount = atomic_load(&allocations);
        fromWakes = atomic_load(&wakes);
        fromNs = lastNs;
    }
    lastCountAtSwap = atomic_load(&allocations);
    lastWakesAtSwap = atomic_load(&wakes);
}

typedef void (*SwapFn)(void*);

/* Mesa's own swap may put the picture as a shared-memory image: one frame. */
static int swapping;

void SDL_GL_SwapWindow(void* window) {
    static SwapFn real;
    if (!real) real = (SwapFn)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    swapping = 1;
    real(window);
    swapping = 0;
    shown();
}

typedef int (*PutFn)(void*, unsigned long, void*, void*, int, int, int, int, unsigned, unsigned, int);

int XShmPutImage(void* display, unsigned long drawable, void* gc, void* image, int srcX, int srcY, int dstX, int dstY,
                 unsigned width, unsigned height, int sendEvent) {
    static PutFn real;
    if (!real) real = (PutFn)dlsym(RTLD_NEXT, "XShmPutImage");
    const int done = real(display, drawable, gc, image, srcX, srcY, dstX, dstY, width, height, sendEvent);
    /* The platform puts a frame in bands of rows going down: a band that
     * starts no lower than the last one begins the next frame. */
    static int lastTop = -1;
    if (!swapping) {
        if (lastTop < 0 || srcY <= lastTop) shown();
        lastTop = srcY;
    }
    return done;
}

__attribute__((constructor)) static void start(void) {
    const char* from = getenv("ALLOC_FROM_SWAP");
    if (from) fromSwap = strtoull(from, NULL, 10);
}

__attribute__((destructor)) static void report(void) {
    const char* path = getenv("ALLOC_COUNT_FILE");
    if (!path) return;
    FILE* out = fopen(path, "w");
    if (!out) return;
    const unsigned long long total = atomic_load(&allocations);
    const unsigned long long steadySwaps = swaps > fromSwap ? swaps - fromSwap : 0;
    fprintf(out,
            "swaps=%llu allocations=%llu from_swap=%llu steady_swaps=%llu steady_allocations=%llu "
            "from_ns=%llu last_ns=%llu rasteriser_wakes=%llu steady_rasteriser_wakes=%llu\n",
            swaps, total, fromSwap, steadySwaps, steadySwaps ? lastCountAtSwap - fromCount : 0, fromNs, lastNs,
            (unsigned long long)atomic_load(&wakes), steadySwaps ? lastWakesAtSwap - fromWakes : 0);
    fclose(out);
}
