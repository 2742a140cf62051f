// The in-process game: the headless engine's pass hook tells the kept passes
// from the tried ones, and a try that would enter the ending (whose loop
// returns only when the game is closed) is cut short by an exception.
#include "partie.h"

#include "engine/exceptions.h"
#include "engine/headless/headless.h"
#include "engine/keyboard.h"
#include "engine/render_state.h"
#include "engine/window.h"
#include "game/jeu.h"
#include "sound/fsound_offline.h"

namespace joueur {

namespace {

enum class Phase { Titre, Reelle, Essai };
Phase phase = Phase::Titre;
std::uint32_t passeReelle = 0;
std::uint32_t passeFin = 0;
std::uint32_t passesFinRestantes = 0;
bool finie = false;
unsigned tenues = 0;  // the keys held in the kept passes
std::vector<tessil::ScriptedKey> script;

struct FinAtteinte {};

constexpr struct {
    unsigned bit;
    int code;
} FLECHES[] = {{GAUCHE, tessil::VK_LEFT}, {DROITE, tessil::VK_RIGHT}, {HAUT, tessil::VK_UP}, {BAS, tessil::VK_DOWN}};

void Poste(int code, tessil::KeyEvent e, bool reelle) {
    tessil::headless::postKey(code, e);
    if (reelle) script.push_back({passeReelle, e, code});
}

void FinDePasse(std::uint32_t) {
    switch (phase) {
    case Phase::Titre:
        ++passeReelle;
        if (passeReelle == 1) Poste(tessil::VK_RETURN, tessil::KeyEvent::Up, true);
        break;
    case Phase::Reelle:
        ++passeReelle;
        if (passeReelle == 1)  // Return, held since the title, let go
            Poste(tessil::VK_RETURN, tessil::KeyEvent::Up, true);
        if (jeu.boucle == Boucle::Fin) {
            if (!finie) {
                finie = true;
                passeFin = passeReelle - 1;
            }
            if (passesFinRestantes-- == 0) tessil::headless::requestQuit();
        }
        break;
    case Phase::Essai:
        if (jeu.boucle == Boucle::Fin) throw FinAtteinte{};
        break;
    }
}

// Posts what makes the arrows held as asked; the kept passes' changes are
// the script's (a try may leave the keyboard otherwise: a kept pass then
// posts only what differs from the keyboard, and writes only what differs
// from the kept passes before).
void Tiens(unsigned touches, bool reelle) {
    for (const auto& f : FLECHES) {
        const bool voulue = (touches & f.bit) != 0;
        if (voulue != tessil::keyboard.isHeld(f.code))
            tessil::headless::postKey(f.code, voulue ? tessil::KeyEvent::Down : tessil::KeyEvent::Up);
        if (reelle && voulue != ((tenues & f.bit) != 0))
            script.push_back({passeReelle, voulue ? tessil::KeyEvent::Down : tessil::KeyEvent::Up, f.code});
    }
    if (reelle) tenues = touches;
}

EtatJeu sauvegarde;

}  // namespace

bool Demarre(std::string& erreur) {
    tessil::headless::setDrawing(tessil::headless::Drawing::None);
    tessil::setDrawingShortcuts(false);
    FSOUND_InitOffline(FREQUENCE_MIXAGE, CANAUX_LOGICIELS);
    tessil::headless::setPassHook(FinDePasse);
    script.push_back({0, tessil::KeyEvent::Down, tessil::VK_RETURN});
    tessil::headless::postKey(tessil::VK_RETURN, tessil::KeyEvent::Down);
    try {
        InitialiseJeu();
    } catch (const tessil::Exception& e) {
        erreur = std::string(e.name()) + ": " + e.description();
        return false;
    }
    phase = Phase::Reelle;
    return true;
}

std::uint32_t PasseReelle() { return passeReelle; }

void Joue(unsigned touches, std::uint32_t passesFin) {
    phase = Phase::Reelle;
    passesFinRestantes = passesFin;
    Tiens(touches, true);
    PasseJeu();
}

void Recommence() {
    phase = Phase::Reelle;
    Tiens(tenues, true);
    Poste(tessil::VK_R, tessil::KeyEvent::Down, true);
    PasseJeu();
    Poste(tessil::VK_R, tessil::KeyEvent::Up, true);
    PasseJeu();
}

bool Essaie(unsigned touches) {
    phase = Phase::Essai;
    Tiens(touches, false);
    try {
        PasseJeu();
    } catch (const FinAtteinte&) {
        return false;
    }
    return true;
}

void Garde() { sauvegarde = jeu; }
void Reprend() { jeu = sauvegarde; }

bool Finie() { return finie; }
std::uint32_t PasseDeFin() { return passeFin; }

const std::vector<tessil::ScriptedKey>& Script() { return script; }

}  // namespace joueur
