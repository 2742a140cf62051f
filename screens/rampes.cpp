// Easing curves of the title screen (see rampes.h).
#include "screens/rampes.h"

#include <cmath>

// Rampe(50, 40, 80) is 10 / 40 = 0.25. With debut equal to fin the division is never reached.
double Rampe(int t, int debut, int fin) {
    if (t < debut) return 0.0;
    if (t < fin) return static_cast<double>(t - debut) / static_cast<double>(fin - debut);
    return 1.0;
}

// An exponent below 1 rises early: a ratio of 0.25 raised to 0.4 is already about 0.57.
float RampePuissance(int t, int debut, int fin, float exposant) {
    if (t < debut) return 0.0f;
    if (t < fin) {
        const float rapport = static_cast<float>(static_cast<double>(t - debut) / static_cast<double>(fin - debut));
        return std::pow(rapport, exposant);
    }
    return 1.0f;
}
