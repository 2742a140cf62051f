// The main loop, one pass per frame until the window asks to quit, inside the
// one handler for the engine's failures; and the drawing of a frame of play,
// back to front.
#include <new>

#include "engine/errors.h"
#include "engine/exceptions.h"
#include "engine/frame_timer.h"
#include "engine/gl_context.h"
#include "engine/keyboard.h"
#include "engine/window.h"
#include "game/boule.h"
#include "game/carte.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "game/jeu.h"
#include "screens/reperes.h"

namespace {
constexpr int OPTIONS_LIMITEUR = 0;
constexpr const char* MANQUE_DE_MEMOIRE = "Not enough memory";
}  // namespace

int LanceJeu(void (*apresDemarrage)()) {
    try {
        InitialiseJeu();
        if (apresDemarrage != nullptr) apresDemarrage();
        BoucleJeu();
    } catch (const tessil::Exception& e) {
        // The French error box, then the game ends.
        tessil::showFatalError(e);
        return CODE_ERREUR_FATALE;
    } catch (const std::bad_alloc&) {
        // Memory the standard library could not get ends the game the same
        // way: the box needs no more than its fixed buffers.
        tessil::showFatalError(tessil::MemoryError(MANQUE_DE_MEMOIRE));
        return CODE_ERREUR_FATALE;
    }
    return 0;
}

void BoucleJeu() {
    while (!tessil::quitRequested) PasseJeu();
}

void PasseJeu() {
    GereEntrees();
    if (tessil::keyboard.isPressed(TOUCHE_ESPACE)) {
        jeu.boucle = Boucle::Credits;
        AfficheCredits();
        jeu.boucle = Boucle::Jeu;
    }
    AvanceHorloge();
    GereClefsPortes();
    GereEnnemis();
    GereFondu();
    if (!tessil::frameSkipped) {
        tessil::beginFrame();
        AfficheJeu();
        tessil::finishFrame();
    }
    tessil::endFrame(IMAGES_PAR_SECONDE, RETARD_MAXIMAL, OPTIONS_LIMITEUR);
}

void AfficheJeu() {
    AfficheFond();
    AfficheClefsPortes();
    AfficheCarte();
    AfficheEnnemis();
    AfficheInfos();
    AffichePanneau();
    AfficheReperes();
    AfficheFondu();
}
