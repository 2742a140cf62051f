/* Preloaded into window_probe to stretch the end of the process the way a
 * loaded machine does: Xlib's own exit handler frees its locks in
 * XFreeThreads, and this wrapper then waits before the process goes on
 * ending. Whatever the window's message thread still does with X in that
 * time (the close hint in the title, a Pause key) uses freed locks.
 *   LD_PRELOAD=libslow_exit.so SLOW_EXIT_MS=1000 window_probe ...        */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>

int XFreeThreads(void) {
    int (*real)(void) = (int (*)(void))dlsym(RTLD_NEXT, "XFreeThreads");
    int status = real != NULL ? real() : 1;
    const char* ms = getenv("SLOW_EXIT_MS");
    long wait = ms != NULL ? strtol(ms, NULL, 10) : 1000;
    struct timespec pause = {wait / 1000, (wait % 1000) * 1000000L};
    nanosleep(&pause, NULL);
    return status;
}
