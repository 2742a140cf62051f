// Start-up, in its fixed order: engine colour and clock, Escape switched off,
// sound, the window, the fourteen pictures with their frames, the seven
// samples and three streams, the name lists, the title screen, the level's
// tables and the first restart. Every picture and sound made here lives to
// the end of the run.
#include <cstdio>

#include "engine/frame_timer.h"
#include "engine/image.h"
#include "engine/language.h"
#include "engine/render_state.h"
#include "engine/window.h"
#include "game/boule.h"
#include "game/clefs_portes.h"
#include "game/donnees.h"
#include "game/ennemis.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "game/fichiers.h"
#include "game/jeu.h"
#include "game/noms.h"
#include "game/ressources.h"
#include "screens/hud.h"
#include "sound/fsound.h"

namespace {

constexpr const char* TITRE_FENETRE = "Fenvoral";
// The desktop entry's id (packaging/), which docks and shells match the window to.
constexpr const char* ID_APPLICATION = "org.fenvoral.Fenvoral";
// The icon the window shows, a size window managers draw without scaling much.
constexpr char ICONE_FENETRE[] = "data/icons/64x64.png";

constexpr unsigned MODE_ECHANTILLON = 0;
// Streams loop until they are stopped, while samples play with no mode flag set.
constexpr unsigned MODE_FLUX = FSOUND_LOOP_NORMAL;

constexpr int CADRE_TUILE = 32;
constexpr int CADRE_CLEF = 30;
constexpr int CADRE_VIE_LARGEUR = 64;
constexpr int CADRE_VIE_HAUTEUR = 544;

// The caller receives a new Image; here each one goes into ressources, which keeps it.
tessil::Image* Charge(const char* chemin) {
    return new tessil::Image(CheminDonnee(chemin).c_str(), tessil::Color(0u), 0, 0);
}

void ChargeImages() {
    ressources.imgTileset = Charge(fichiers::TILESET);
    ressources.imgFond = Charge(fichiers::FOND);
    ressources.imgClefHud = Charge(fichiers::CLEF_HUD);
    ressources.imgHud = Charge(fichiers::HUD);
    for (int t = 0; t < NB_TYPES_ENNEMIS; ++t) ressources.imgEnnemi[t] = Charge(fichiers::ENNEMIS[t]);
    ressources.imgSang = Charge(fichiers::SANG);
    ressources.imgClef = Charge(fichiers::CLEF);
    ressources.imgPorte = Charge(fichiers::PORTE);
    ressources.imgFin = Charge(fichiers::FIN);
    ressources.imgVie = Charge(fichiers::VIE);
    ressources.imgChiffres = Charge(fichiers::CHIFFRES);
    ressources.imgDeuxPoints = Charge(fichiers::DEUX_POINTS);
    ressources.imgRepere = Charge(fichiers::REPERE);
    ressources.imgRepere->centerHotspot();

    const auto cadre = [](tessil::Image* image, int largeur, int hauteur) {
        image->frameWidth = largeur;
        image->frameHeight = hauteur;
    };
    cadre(ressources.imgTileset, CADRE_TUILE, CADRE_TUILE);
    cadre(ressources.imgFond, CADRE_TUILE, CADRE_TUILE);  // the floors, one cell a frame
    cadre(ressources.imgClefHud, CADRE_CLEF, CADRE_CLEF);
    ressources.imgHud->x = HUD_X;
    for (tessil::Image* ennemi : ressources.imgEnnemi) cadre(ennemi, CADRE_ENNEMI, CADRE_ENNEMI);
    cadre(ressources.imgSang, CADRE_ENNEMI, CADRE_ENNEMI);
    cadre(ressources.imgClef, CADRE_CLEF, CADRE_CLEF);
    cadre(ressources.imgPorte, LARGEUR_PORTE, HAUTEUR_PORTE);
    cadre(ressources.imgVie, CADRE_VIE_LARGEUR, CADRE_VIE_HAUTEUR);
    ressources.imgVie->setFrame(0);
    ressources.imgVie->x = HUD_X;
    ressources.imgVie->y = HUD_VIE_Y;
    cadre(ressources.imgChiffres, LARGEUR_CHIFFRE, LARGEUR_CHIFFRE);
    ressources.imgChiffres->setFrame(0);
}

// FSOUND_FREE lets the library pick a free sample slot, so the returned pointer is the only handle
// to the sound.
FSOUND_SAMPLE* ChargeSon(const char* chemin) {
    return FSOUND_Sample_Load(FSOUND_FREE, CheminDonnee(chemin).c_str(), MODE_ECHANTILLON, 0, 0);
}

// A stream is decoded from its file while it plays, which suits long music; samples are loaded
// whole.
FSOUND_STREAM* OuvreFlux(const char* chemin) {
    return FSOUND_Stream_Open(CheminDonnee(chemin).c_str(), MODE_FLUX, 0, 0);
}

void ChargeSons() {
    for (const fichiers::Echantillon& s : fichiers::ECHANTILLONS) ressources.*s.champ = ChargeSon(s.chemin);
    for (const fichiers::Flux& f : fichiers::FLUX) ressources.*f.champ = OuvreFlux(f.chemin);
}

// Without a sound output (no device, no sound server) the game goes on mute
// and says so once, on standard error and on the screen.
void SignaleSansSon() {
    std::fprintf(stderr, tessil::tr("fenvoral : aucune sortie son (%s) ; le jeu continue sans son\n"),
                 FSOUND_OutputFailure());
    tessil::noteNoSound();
}

// Lists index type - 1; the order of the copies is the game's own.
void CopieNoms() {
    CopieBornee(jeu.listeNoms[1], LISTES_NOMS[1], TAILLE_LISTE_NOMS);
    CopieBornee(jeu.listeNoms[2], LISTES_NOMS[2], TAILLE_LISTE_NOMS);
    CopieBornee(jeu.listeNoms[0], LISTES_NOMS[0], TAILLE_LISTE_NOMS);
}

}  // namespace

void InitialiseJeu() {
    tessil::setColor(tessil::Color(0, 0, 0, 255));
    tessil::initEngine();
    tessil::escapeCloses = false;
    tessil::escapeOpensOptions = true;
    if (!FSOUND_Init(FREQUENCE_MIXAGE, CANAUX_LOGICIELS, 0)) SignaleSansSon();
    tessil::setWindowIdentity(ID_APPLICATION, CheminDonnee(ICONE_FENETRE));
    tessil::createWindow(TITRE_FENETRE, LARGEUR_FENETRE, HAUTEUR_FENETRE, true);
    ChargeImages();
    ChargeSons();
    CopieNoms();

    jeu.boucle = Boucle::Titre;
    MenuTitre();
    jeu.boucle = Boucle::Jeu;

    PrepareNiveau();
    Recommence();
}
