// What a scenario of the player program asks of it, so that the play reads
// a trait instead of the scenario's name.
#pragma once

#include <string>

namespace joueur {

struct Scenario {
    const char* nom;
    // Goes for the nearest pit or soldier, heedless of shots, and never
    // steers away from a death (the deaths are what it is for).
    bool temeraire;
    int mortsPourFinir;    // deaths after which the run ends, 0 for none
    bool finitApresPorte;  // ends a while after the first door starts to open
};

// partie plays to the ending; porte stops after the first door; morts dies twice.
constexpr Scenario SCENARIOS[] = {
    {"partie", false, 0, false},
    {"porte", false, 0, true},
    {"morts", true, 2, false},
};

// The scenario of that name, or null.
inline const Scenario* TrouveScenario(const std::string& nom) {
    for (const Scenario& s : SCENARIOS)
        if (nom == s.nom) return &s;
    return nullptr;
}

}  // namespace joueur
