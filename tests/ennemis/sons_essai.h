// Which of the game's samples a test made play. The sound library is left
// uninitialised, so it plays nothing and reads no handle, but it still tells
// its observer of every sample played with a non-null handle: the four
// samples of the enemies, keys and doors get distinct stand-in handles, and
// the observer notes them.
#pragma once

#include <algorithm>
#include <vector>

#include "game/etat_jeu.h"
#include "game/ressources.h"
#include "sound/fsound_offline.h"

class SonsEssai {
public:
    SonsEssai() {
        ressources.sonPan = Marque(0);
        ressources.sonClic = Marque(1);
        ressources.sonMort = Marque(2);
        ressources.sonPorte = Marque(3);
        FSOUND_SetObserver(Note, this);
    }
    ~SonsEssai() {
        FSOUND_SetObserver(nullptr, nullptr);
        ressources.sonPan = ressources.sonClic = ressources.sonMort = ressources.sonPorte = nullptr;
    }
    SonsEssai(const SonsEssai&) = delete;
    SonsEssai& operator=(const SonsEssai&) = delete;

    int Joues(const FSOUND_SAMPLE* son) const {
        return static_cast<int>(std::count(joues_.begin(), joues_.end(), son));
    }
    int Total() const { return static_cast<int>(joues_.size()); }
    void Oublie() { joues_.clear(); }

private:
    static FSOUND_SAMPLE* Marque(int k) {
        static char marques[4];
        return reinterpret_cast<FSOUND_SAMPLE*>(&marques[k]);
    }
    static void Note(void* moi, FSOUND_Event evenement, const void* son) {
        if (evenement == FSOUND_Event::PlaySound) static_cast<SonsEssai*>(moi)->joues_.push_back(son);
    }
    std::vector<const void*> joues_;
};
