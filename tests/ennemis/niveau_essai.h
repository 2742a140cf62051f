// The fixture of the enemy, key and door tests: a fresh game state over a
// small level written in memory. Every cell is floor until a test places
// codes; the game's layers point at it for the test's lifetime.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/etat_jeu.h"
#include "game/niveau.h"
#include "game/noms.h"

class NiveauEssai : public ::testing::Test {
protected:
    NiveauEssai() : codes_(NB_CASES_NIVEAU, CODE_SOL) {
        jeu = EtatJeu{};
        couches.codes = codes_.data();
    }
    ~NiveauEssai() override { couches.codes = CoucheCodes; }

    // Back to a level of plain floor.
    void Efface() { codes_.assign(NB_CASES_NIVEAU, CODE_SOL); }

    // Codes in a row from (colonne, rangee) to the right, wrapping to the next
    // row as the row-major layer does.
    void Pose(int colonne, int rangee, std::initializer_list<std::int32_t> suite) {
        int n = rangee * LARGEUR_NIVEAU + colonne;
        for (std::int32_t code : suite) codes_.at(n++) = code;
    }
    // Codes downwards from (colonne, rangee).
    void PoseColonne(int colonne, int rangee, std::initializer_list<std::int32_t> suite) {
        for (std::int32_t code : suite) codes_.at(rangee++ * LARGEUR_NIVEAU + colonne) = code;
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
    std::vector<std::int32_t> codes_;
};
