// Reading the legend and the logic layer's text; see source.h.
#include "source.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

namespace niveau {
namespace {

std::string position(const std::string& fichier, int ligne, int colonne) {
    std::ostringstream m;
    m << fichier << ":" << ligne;
    if (colonne > 0) m << ":" << colonne;
    m << ": ";
    return m.str();
}

std::string montre(unsigned char ch) {
    std::ostringstream m;
    if (std::isprint(ch))
        m << "'" << static_cast<char>(ch) << "'";
    else
        m << "byte " << static_cast<int>(ch);
    return m.str();
}

// Lines without their end of line; a Windows line end is accepted too.
std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> out;
    std::size_t debut = 0;
    // A final newline adds no empty line: "a\nb\n" and "a\nb" both give two lines, while "a\n\n"
    // gives "a" and an empty one. analyseLogique compares this count with the number of rows.
    while (debut < texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        std::string l = texte.substr(debut, fin - debut);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
        debut = fin + 1;
    }
    return out;
}

}  // namespace

std::string litFichier(const std::string& chemin) {
    // Binary mode hands over the bytes unchanged on every platform; lignes then strips a carriage
    // return itself.
    std::ifstream f(chemin, std::ios::binary);
    if (!f) throw ErreurNiveau(chemin + ": cannot be read");
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Each legend line is checked field by field and the first fault throws, so a returned legend has
// passed every test here. Empty lines and lines starting with '#' are skipped but still counted,
// which keeps the reported line numbers true to the file.
Legende analyseLegende(const std::string& texte, const std::string& fichier) {
    Legende leg;
    const auto ls = lignes(texte);
    bool vue = false;
    for (std::size_t i = 0; i < ls.size(); ++i) {
        const std::string& l = ls[i];
        const int n = static_cast<int>(i) + 1;
        if (l.empty() || l[0] == '#') continue;
        const std::size_t t1 = l.find('\t');
        // Without a first tab the second search is skipped, because npos + 1 would wrap to 0 and
        // search from the start of the line.
        const std::size_t t2 = t1 == std::string::npos ? t1 : l.find('\t', t1 + 1);
        if (t1 == std::string::npos)
            throw ErreurNiveau(position(fichier, n, 0) + "expected code<TAB>character<TAB>name");
        const std::string code = l.substr(0, t1);
        const std::string car = l.substr(t1 + 1, t2 == std::string::npos ? std::string::npos : t2 - t1 - 1);
        // Six digits at most, so std::stoi below can neither meet a stray character nor overflow
        // an int.
        if (code.empty() || code.size() > 6 || code.find_first_not_of("0123456789") != std::string::npos)
            throw ErreurNiveau(position(fichier, n, 1) + "code '" + code + "' is not a small non-negative integer");
        // t1 is the tab's index from 0. The character sits one further, and columns count from 1,
        // hence t1 + 2: in "12<TAB>x" the tab is at 2 and the character in column 4.
        if (car.size() != 1)
            throw ErreurNiveau(position(fichier, n, static_cast<int>(t1) + 2) +
                               "the character column must hold exactly one character, not '" + car + "'");
        const auto ch = static_cast<unsigned char>(car[0]);
        if (ch <= ' ' || ch >= 127)
            throw ErreurNiveau(position(fichier, n, static_cast<int>(t1) + 2) + montre(ch) +
                               " cannot stand for a cell: use a visible ASCII character");
        // A code of 0 or more doubles as the "already seen" mark, since unused characters hold -1
        // and parsed codes are never negative. Only the character must be unique: several may
        // share one code, as floor and its ornaments do.
        if (leg.codes[ch] >= 0)
            throw ErreurNiveau(position(fichier, n, static_cast<int>(t1) + 2) + "character " + montre(ch) +
                               " is given twice");
        leg.codes[ch] = std::stoi(code);
        // The name in the third column is not read. The ornament is looked for only behind a third
        // tab, so lines with two or three columns leave the character without one.
        if (t2 != std::string::npos) {
            const std::size_t t3 = l.find('\t', t2 + 1);
            if (t3 != std::string::npos) {
                const std::string orn = l.substr(t3 + 1);
                if (orn == "parterre")
                    leg.ornements[ch] = ORNEMENT_PARTERRE;
                else if (orn == "incrustation")
                    leg.ornements[ch] = ORNEMENT_INCRUSTATION;
                else if (orn == "grille")
                    leg.ornements[ch] = ORNEMENT_GRILLE;
                else if (!orn.empty())
                    throw ErreurNiveau(position(fichier, n, static_cast<int>(t3) + 2) + "unknown ornament '" + orn +
                                       "'");
                if (leg.codes[ch] != CODE_SOL)
                    throw ErreurNiveau(position(fichier, n, 1) + "an ornament lies on plain floor: its code must be 0");
            }
        }
        vue = true;
    }
    if (!vue) throw ErreurNiveau(fichier + ": the legend names no character");
    return leg;
}

Legende litLegende(const std::string& chemin) { return analyseLegende(litFichier(chemin), chemin); }

Grille analyseLogique(const std::string& texte, const std::string& fichier, const Legende& legende, int largeur,
                      int hauteur) {
    auto ls = lignes(texte);
    // The row count must match exactly, as must each row's length below; nothing is padded or cut.
    // There are no comment lines here: a '#' is looked up like any other character.
    if (static_cast<int>(ls.size()) != hauteur) {
        std::ostringstream m;
        m << fichier << ": " << ls.size() << " lines, the level has " << hauteur << " rows";
        throw ErreurNiveau(m.str());
    }
    Grille g(largeur, hauteur);
    for (int r = 0; r < hauteur; ++r) {
        const std::string& l = ls[r];
        if (static_cast<int>(l.size()) != largeur) {
            std::ostringstream m;
            m << position(fichier, r + 1, 0) << l.size() << " characters, a row has " << largeur;
            throw ErreurNiveau(m.str());
        }
        for (int c = 0; c < largeur; ++c) {
            const auto ch = static_cast<unsigned char>(l[c]);
            const std::int32_t code = legende.codes[ch];
            if (code < 0) throw ErreurNiveau(position(fichier, r + 1, c + 1) + montre(ch) + " is not in the legend");
            g.at(c, r) = code;
        }
    }
    return g;
}

// Throws nothing for a short or odd text: missing rows and cells, and characters the legend
// doesn't know, keep SANS_ORNEMENT. Refusing such a text is left to analyseLogique.
Grille analyseOrnements(const std::string& texte, const Legende& legende, int largeur, int hauteur) {
    const auto ls = lignes(texte);
    Grille g(largeur, hauteur, SANS_ORNEMENT);
    for (int r = 0; r < hauteur && r < static_cast<int>(ls.size()); ++r)
        for (int c = 0; c < largeur && c < static_cast<int>(ls[r].size()); ++c)
            g.at(c, r) = legende.ornements[static_cast<unsigned char>(ls[r][c])];
    return g;
}

Grille litLogique(const std::string& chemin, const Legende& legende, int largeur, int hauteur) {
    return analyseLogique(litFichier(chemin), chemin, legende, largeur, hauteur);
}

}  // namespace niveau
