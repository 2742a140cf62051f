// The system's stop requests (close_signals.h). A handler does nothing but
// the close request's atomic exchange and store, which are safe in a signal
// handler.
#include "engine/close_signals.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#endif

#include "engine/window.h"

namespace tessil {

#ifdef _WIN32

namespace {

BOOL WINAPI onConsoleRequest(DWORD kind) {
    if (kind != CTRL_C_EVENT && kind != CTRL_BREAK_EVENT && kind != CTRL_CLOSE_EVENT) return FALSE;
    // A repeated request goes on to the system's own handler, which ends the process.
    return requestClose() == CloseRequest::First ? TRUE : FALSE;
}

}  // namespace

void closeOnSystemRequests() { SetConsoleCtrlHandler(onConsoleRequest, TRUE); }

#else

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void onStopSignal(int number) {
    if (requestClose() == CloseRequest::First) return;
    // Asked again: the system's own end, by the same signal.
    signal(number, SIG_DFL);
    raise(number);
}

}  // namespace

void closeOnSystemRequests() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kStopSignals) {
        // A signal ignored from the start (a game started with nohup) stays ignored.
        struct sigaction before {};
        if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(number, &action, nullptr);
    }
}

#endif

}  // namespace tessil
