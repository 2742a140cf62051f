/* Preloaded into the game to stretch, as a loaded machine's preemption does,
 * the moment between Mesa's software rasteriser counting a batch done and
 * waking whoever waits for it: every pthread_cond_broadcast made by one of
 * llvmpipe's rasteriser threads (named "llvmpipe-N") waits first. A game
 * that frees a batch's fence on seeing the count, without waiting for that
 * wake-up, then has the rasteriser write into freed memory.
 *   LD_PRELOAD=libreveil_retarde.so REVEIL_RETARDE_MS=10 fenvoral ...     */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static const char PREFIXE[] = "llvmpipe-";

static int (*vrai)(pthread_cond_t*);

int pthread_cond_broadcast(pthread_cond_t* cond) {
    if (vrai == NULL) vrai = (int (*)(pthread_cond_t*))dlvsym(RTLD_NEXT, "pthread_cond_broadcast", "GLIBC_2.3.2");
    if (vrai == NULL) vrai = (int (*)(pthread_cond_t*))dlsym(RTLD_NEXT, "pthread_cond_broadcast");
    char nom[16] = "";
    if (pthread_getname_np(pthread_self(), nom, sizeof nom) == 0 && strncmp(nom, PREFIXE, sizeof PREFIXE - 1) == 0) {
        const char* ms = getenv("REVEIL_RETARDE_MS");
        long attente = ms != NULL ? strtol(ms, NULL, 10) : 10;
        struct timespec pause = {attente / 1000, (attente % 1000) * 1000000L};
        nanosleep(&pause, NULL);
    }
    return vrai(cond);
}
