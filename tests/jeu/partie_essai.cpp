// Start-up of the test game (see partie_essai.h).
#include "partie_essai.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "clavier_essai.h"
#include "donnees_essai.h"
#include "engine/headless/headless.h"
#include "game/jeu.h"
#include "game/ressources.h"
#include "sound/fsound_offline.h"

namespace {

// Starts the real game once per process, then resets it for later tests by copying back a saved
// state. The data folder, the enemy, the sound observer and the Return key must all be in place
// before InitialiseJeu runs. Sounds are logged by name in a fixed array, which each reset empties.
constexpr int CAPACITE_SONS = 256;
const char* sons[CAPACITE_SONS];
int nbSons = 0;

// The table is rebuilt at each event, so it compares against the handles held at that moment; an
// unlisted handle is logged as "?".
void Ecoute(void*, FSOUND_Event, const void* handle) {
    const struct {
        const void* h;
        const char* nom;
    } connus[] = {{ressources.sonPan, "sonPan"},       {ressources.sonClic, "sonClic"},
                  {ressources.sonFrot, "sonFrot"},     {ressources.sonMort, "sonMort"},
                  {ressources.sonPlop, "sonPlop"},     {ressources.sonRessort, "sonRessort"},
                  {ressources.sonPorte, "sonPorte"},   {ressources.fluxMusique, "fluxMusique"},
                  {ressources.fluxIntro, "fluxIntro"}, {ressources.fluxFin, "fluxFin"}};
    const char* nom = "?";
    for (const auto& c : connus)
        if (c.h == handle) nom = c.nom;
    // Past 256 entries sounds are dropped, so the count stops there.
    if (nbSons < CAPACITE_SONS) sons[nbSons++] = nom;
}

}  // namespace

// Cells laid here stay for later tests, because the reset doesn't touch the level.
NiveauEssai& NiveauPartie() {
    static NiveauEssai niveau;
    return niveau;
}

void DemarrePartieEssai() {
    static bool demarre = false;
    static EtatJeu apresDemarrage;
    if (!demarre) {
        std::filesystem::current_path(PrepareDossierDonnees());
        // One idle enemy in the far corner: it never sees the ball, and a
        // living enemy keeps the ending away.
        NiveauPartie().Case(530, 150, CODE_ENNEMI_1);
        tessil::headless::setDrawing(tessil::headless::Drawing::None);
        FSOUND_InitOffline(44100, 32);
        FSOUND_SetObserver(Ecoute, nullptr);
        tessil::headless::postKey(tessil::VK_RETURN, tessil::KeyEvent::Down);
        InitialiseJeu();
        tessil::headless::postKey(tessil::VK_RETURN, tessil::KeyEvent::Up);
        // A failure returns with `demarre` still false, so the next call runs start-up again.
        ASSERT_EQ(jeu.nbEnnemis, 1);
        apresDemarrage = jeu;
        demarre = true;
    }
    jeu = apresDemarrage;
    RelacheTouches();
    OublieSonsEntendus();
}

const char* const* SonsEntendus(int& nombre) {
    nombre = nbSons;
    return sons;
}

void OublieSonsEntendus() { nbSons = 0; }
