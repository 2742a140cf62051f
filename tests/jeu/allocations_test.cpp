// A frame of play allocates nothing: every operator new of this program is
// counted, and some hundreds of passes of play, with the ball steered in
// circles, rolling over growth ground, restarting and dying, must make none;
// nor must the screens that run their own loop inside a pass, the credits
// overlay once open and the ending.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>

#include "clavier_essai.h"
#include "engine/headless/headless.h"
#include "engine/render_state.h"
#include "engine/window.h"
#include "game/boule.h"
#include "game/ennemis.h"
#include "game/jeu.h"
#include "game/touches.h"
#include "partie_essai.h"

namespace {
std::atomic<bool> compte{false};
std::atomic<long> allocations{0};

void* Alloue(std::size_t taille) {
    if (compte.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        // To find the caller: run under a debugger with this set.
        if (std::getenv("FENVORAL_ALLOCATION_FATALE") != nullptr) std::abort();
    }
    if (void* p = std::malloc(taille == 0 ? 1 : taille)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t taille) { return Alloue(taille); }
void* operator new[](std::size_t taille) { return Alloue(taille); }
void* operator new(std::size_t taille, const std::nothrow_t&) noexcept {
    try {
        return Alloue(taille);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t taille, const std::nothrow_t&) noexcept {
    try {
        return Alloue(taille);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int TOUCHES_CERCLE[] = {TOUCHE_DROITE, TOUCHE_BAS, TOUCHE_GAUCHE, TOUCHE_HAUT};

TEST(Allocations, UneTrameDeJeuNAlloueRien) {
    DemarrePartieEssai();
    NiveauPartie().Remplit(52, 88, 56, 92, CODE_CROISSANCE);
    NiveauPartie().Case(44, 96, CODE_TROU);
    // With the engine's drawing shortcuts on, as the game runs: they answer
    // which frames are transparent and must not allocate either.
    tessil::setDrawingShortcuts(true);
    for (int i = 0; i < 5; ++i) PasseJeu();

    compte = true;
    for (int passe = 0; passe < 900; ++passe) {
        // A quarter turn every 40 passes; R once, T and C/D now and then.
        if (passe % 40 == 0) {
            Relache({TOUCHES_CERCLE[(passe / 40 + 3) % 4]});
            Enfonce({TOUCHES_CERCLE[(passe / 40) % 4]});
        }
        if (passe == 300) Enfonce({TOUCHE_R, TOUCHE_T, TOUCHE_C, TOUCHE_D});
        if (passe == 310) Relache({TOUCHE_R, TOUCHE_T, TOUCHE_C, TOUCHE_D});
        if (passe == 500) FrappeBoule(1, 0);
        PasseJeu();
    }
    compte = false;
    EXPECT_EQ(allocations.load(), 0);
    RelacheTouches();
}

// A screen with its own loop, entered from a pass of play: counted from the
// end of its pass `attente` (once what it loads by design is loaded) for 300
// passes, then left, the way out counted too.
struct EcranEnBoucle {
    const char* nom;
    std::function<void()> entre, sort;
    std::uint32_t attente;
    Boucle boucle;  // the loop running while counted
};

TEST(Allocations, LesEcransEnBoucleNAllouentRien) {
    constexpr std::uint32_t COMPTEES = 300;
    const EcranEnBoucle ecrans[] = {
        // The one portrait is loaded at the first drawn pass, the veil full after 64.
        {"le générique ouvert", [] { Enfonce({TOUCHE_ESPACE}); }, [] { Enfonce({TOUCHE_ESPACE}); }, 80,
         Boucle::Credits},
        {"la fin", [] { jeu.ennemis[0].etat = ENNEMI_MORT; }, [] { tessil::headless::requestQuit(); }, 30, Boucle::Fin},
    };
    for (const EcranEnBoucle& ecran : ecrans) {
        SCOPED_TRACE(ecran.nom);
        DemarrePartieEssai();
        tessil::setDrawingShortcuts(true);
        for (int i = 0; i < 5; ++i) PasseJeu();
        allocations = 0;
        std::uint32_t passes = 0;
        Boucle comptee = Boucle::Jeu;
        tessil::headless::setPassHook([&](std::uint32_t) {
            ++passes;
            Relache({TOUCHE_ESPACE});
            if (passes == ecran.attente) {
                compte = true;
                comptee = jeu.boucle;
            } else if (passes == ecran.attente + COMPTEES)
                ecran.sort();
            else if (passes > ecran.attente + 10 * COMPTEES)
                tessil::headless::requestQuit();  // the screen did not end: stop all the same
        });
        ecran.entre();
        PasseJeu();
        compte = false;
        tessil::headless::setPassHook(nullptr);
        EXPECT_EQ(comptee, ecran.boucle) << "the screen's loop did not run";
        EXPECT_GT(passes, ecran.attente + COMPTEES);
        EXPECT_LT(passes, ecran.attente + 10 * COMPTEES) << "the screen did not end when asked";
        EXPECT_EQ(allocations.load(), 0);
        tessil::quitRequested = false;
        RelacheTouches();
    }
}

}  // namespace
