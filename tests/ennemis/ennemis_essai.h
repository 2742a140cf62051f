// The fixture of the enemy, key and door tests: a fresh game state over the
// small level of tests/jeu/niveau_essai.h, with helpers that put enemies and
// the ball straight into the state.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/etat_jeu.h"
#include "game/niveau.h"
#include "game/noms.h"
#include "tests/jeu/niveau_essai.h"

class EnnemisEssai : public ::testing::Test {
protected:
    EnnemisEssai() { jeu = EtatJeu{}; }

    void Efface() { niveau_.Efface(); }
    void Pose(int colonne, int rangee, std::initializer_list<std::int32_t> suite) {
        niveau_.Pose(colonne, rangee, suite);
    }
    void PoseColonne(int colonne, int rangee, std::initializer_list<std::int32_t> suite) {
        niveau_.PoseColonne(colonne, rangee, suite);
    }

    // An enemy put straight into the table, patrolling, with its top-left
    // corner at (x, y); returns its index.
    static int AjouteEnnemi(int x, int y, int rangee, int dx = 0, int dy = 0, int type = 1) {
        const int i = jeu.nbEnnemis++;
        Ennemi& e = jeu.ennemis[i];
        e = Ennemi{};
        e.type = type;
        e.x = x;
        e.y = y;
        e.dx = dx;
        e.dy = dy;
        e.rangee = rangee;
        e.etat = 1;
        jeu.ennemisRestants[type - 1] += 1;
        return i;
    }

    // The ball alive and unprotected, at rest, with the box of its size level.
    static void PoseBoule(double x, double y, int niveau = NB_TAILLES_BOULE - 1) {
        Boule& b = jeu.boule;
        b.position = Vecteur(x, y);
        b.vitesse = Vecteur();
        b.deplacement = Vecteur();
        b.niveau = niveau;
        b.taille = Vecteur(TAILLES_BOULE[niveau], TAILLES_BOULE[niveau]);
        b.retrecissement = 0;
        b.protection = 0;
    }

    // What start-up does before the title screen.
    static void CopieListesNoms() {
        for (int t = 0; t < NB_TYPES_ENNEMIS; ++t) CopieBornee(jeu.listeNoms[t], LISTES_NOMS[t], TAILLE_LISTE_NOMS);
    }

private:
    NiveauEssai niveau_;
};
