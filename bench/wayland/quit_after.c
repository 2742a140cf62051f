/* Preloaded into the game by the Wayland benchmark: after QUIT_AFTER seconds
 * it prints the monotonic clock and ends the process the ordinary way, so
 * that the game's frame statistics (written at exit) are kept. A Wayland
 * window cannot be closed from outside the way an X11 one can. */
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static void* later(void* unused) {
    (void)unused;
    const char* seconds = getenv("QUIT_AFTER");
    sleep(seconds != NULL ? (unsigned)atoi(seconds) : 20u);
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    fprintf(stderr, "quit_ns=%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    exit(0);
    return NULL;
}

__attribute__((constructor)) static void start(void) {
    pthread_t thread;
    if (pthread_create(&thread, NULL, later, NULL) == 0) pthread_detach(thread);
}
