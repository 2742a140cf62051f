// Measures the level checker on the door-state search's worst input: a room
// of n doors of one colour and n keys (tests/niveau/salle_portes.h), where
// every order of opening is possible. Prints, per room, the states the
// search tried, whether it gave up ("too many orders"), and the checker's
// whole time in milliseconds; the last line is `pire_ms=<slowest room>`.
#include <chrono>
#include <cstdio>

#include "salle_portes.h"
#include "verification.h"

int main() {
    double pire = 0;
    for (const int n : {8, 12, 16, 20, 24, 32}) {
        const niveau_test::SallePortes s = niveau_test::sallePortes(n, n);
        const auto debut = std::chrono::steady_clock::now();
        const niveau::Verification v = niveau::verifie(s.grille, s.attendus, nullptr);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
        std::printf("doors=%d states=%ld gave_up=%d ms=%.1f\n", n, v.parcours.etats, v.parcours.tropDEtats ? 1 : 0, ms);
        if (ms > pire) pire = ms;
    }
    std::printf("pire_ms=%.1f\n", pire);
    return 0;
}
