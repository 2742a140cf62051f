// Start-up, in its fixed order: engine colour and clock, Escape switched off,
// sound, the window, the fourteen pictures with their frames, the seven
// samples and three streams, the name lists, the title screen, the level's
// tables and the first restart. Every picture and sound made here lives to
// the end of the run.
#include "engine/frame_timer.h"
#include "engine/image.h"
#include "engine/render_state.h"
#include "engine/window.h"
#include "game/donnees.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "game/jeu.h"
#include "game/noms.h"
#include "game/ressources.h"
#include "screens/hud.h"
#include "sound/fsound.h"

namespace {

constexpr int FREQUENCE_MIXAGE = 44100;
constexpr int CANAUX_LOGICIELS = 32;
constexpr int LARGEUR_FENETRE = 960;
constexpr int HAUTEUR_FENETRE = 544;
constexpr const char* TITRE_FENETRE = "Fenvoral";

constexpr unsigned MODE_ECHANTILLON = 0;
constexpr unsigned MODE_FLUX = FSOUND_LOOP_NORMAL;

constexpr int CADRE_TUILE = 32;
constexpr int CADRE_CLEF = 30;
constexpr int CADRE_ENNEMI = 60;
constexpr int CADRE_PORTE_LARGEUR = 30;
constexpr int CADRE_PORTE_HAUTEUR = 96;
constexpr int CADRE_VIE_LARGEUR = 64;
constexpr int CADRE_VIE_HAUTEUR = 544;

tessil::Image* Charge(const char* chemin) {
    return new tessil::Image(CheminDonnee(chemin).c_str(), tessil::Color(0u), 0, 0);
}

void ChargeImages() {
    ressources.imgTileset = Charge("data/gfx/tileset.png");
    ressources.imgFond = Charge("data/gfx/fond.png");
    ressources.imgClefHud = Charge("data/gfx/clef_hud.png");
    ressources.imgHud = Charge("data/gfx/hud.png");
    ressources.imgEnnemi[0] = Charge("data/gfx/ennemi1.png");
    ressources.imgEnnemi[1] = Charge("data/gfx/ennemi2.png");
    ressources.imgEnnemi[2] = Charge("data/gfx/ennemi3.png");
    ressources.imgSang = Charge("data/gfx/sang.png");
    ressources.imgClef = Charge("data/gfx/clef.png");
    ressources.imgPorte = Charge("data/gfx/porte.png");
    ressources.imgFin = Charge("data/gfx/fin.png");
    ressources.imgVie = Charge("data/gfx/vie.png");
    ressources.imgChiffres = Charge("data/gfx/chiffres.png");
    ressources.imgDeuxPoints = Charge("data/gfx/2points.png");
    ressources.imgRepere = Charge("data/gfx/repere.png");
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
    cadre(ressources.imgPorte, CADRE_PORTE_LARGEUR, CADRE_PORTE_HAUTEUR);
    cadre(ressources.imgVie, CADRE_VIE_LARGEUR, CADRE_VIE_HAUTEUR);
    ressources.imgVie->setFrame(0);
    ressources.imgVie->x = HUD_X;
    ressources.imgVie->y = HUD_VIE_Y;
    cadre(ressources.imgChiffres, LARGEUR_CHIFFRE, LARGEUR_CHIFFRE);
    ressources.imgChiffres->setFrame(0);
}

FSOUND_SAMPLE* ChargeSon(const char* chemin) {
    return FSOUND_Sample_Load(FSOUND_FREE, CheminDonnee(chemin).c_str(), MODE_ECHANTILLON, 0, 0);
}

FSOUND_STREAM* OuvreFlux(const char* chemin) {
    return FSOUND_Stream_Open(CheminDonnee(chemin).c_str(), MODE_FLUX, 0, 0);
}

void ChargeSons() {
    ressources.sonPan = ChargeSon("data/sfx/pan.mp3");
    ressources.sonClic = ChargeSon("data/sfx/clic.mp3");
    ressources.sonFrot = ChargeSon("data/sfx/frot.mp3");
    ressources.sonMort = ChargeSon("data/sfx/mort.mp3");
    ressources.sonPlop = ChargeSon("data/sfx/plop.mp3");
    ressources.sonRessort = ChargeSon("data/sfx/ressort.mp3");
    ressources.sonPorte = ChargeSon("data/sfx/porte.mp3");
    ressources.fluxMusique = OuvreFlux("data/sfx/musique.mp3");
    ressources.fluxIntro = OuvreFlux("data/sfx/intro.mp3");
    ressources.fluxFin = OuvreFlux("data/sfx/fin.mp3");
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
    FSOUND_Init(FREQUENCE_MIXAGE, CANAUX_LOGICIELS, 0);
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
