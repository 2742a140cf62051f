// Parsing of the simulator's command line and of its key scripts.
#include "sim/options.h"

#include "sim/fichier_entree.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace sim {

const char* const USAGE =
    "usage: fenvoral-sim [--frames N] [--title] [--keys FILE] [--set PATH=VALUE]...\n"
    "                    [--codes FILE] [--decor FILE] [--dump all|every:K|P,P,...]\n"
    "                    [--shot PASS:FILE.png]...\n";

namespace {

struct NomTouche {
    const char* nom;
    int code;
};
constexpr NomTouche NOMS_TOUCHES[] = {
    {"left", tessil::VK_LEFT},   {"up", tessil::VK_UP},         {"right", tessil::VK_RIGHT},
    {"down", tessil::VK_DOWN},   {"return", tessil::VK_RETURN}, {"space", tessil::VK_SPACE},
    {"escape", tessil::VK_ESCAPE}, {"c", tessil::VK_C},          {"d", tessil::VK_D},
    {"r", tessil::VK_R},         {"t", tessil::VK_T},
};

// A whole decimal number in 0..maximum.
bool LisNombre(const std::string& texte, unsigned long long maximum, unsigned long long& valeur)
{
    if (texte.empty() || texte.size() > 20 || texte.find_first_not_of("0123456789") != std::string::npos)
        return false;
    errno = 0;
    valeur = std::strtoull(texte.c_str(), nullptr, 10);
    return errno != ERANGE && valeur <= maximum;
}

bool LisPasse(const std::string& texte, std::uint32_t& passe)
{
    unsigned long long v = 0;
    if (!LisNombre(texte, UINT32_MAX, v))
        return false;
    passe = static_cast<std::uint32_t>(v);
    return true;
}

bool LisTouche(const std::string& texte, int& code)
{
    for (const NomTouche& t : NOMS_TOUCHES) {
        if (texte == t.nom) {
            code = t.code;
            return true;
        }
    }
    unsigned long long v = 0;
    if (!LisNombre(texte, tessil::kKeyCount - 1, v))
        return false;
    code = static_cast<int>(v);
    return true;
}

bool LisEvenement(const std::string& texte, tessil::KeyEvent& evenement)
{
    if (texte == "down")
        evenement = tessil::KeyEvent::Down;
    else if (texte == "up")
        evenement = tessil::KeyEvent::Up;
    else if (texte == "repeat")
        evenement = tessil::KeyEvent::Repeat;
    else
        return false;
    return true;
}

bool LisFichier(const std::string& nom, std::string& texte, std::string& erreur)
{
    std::ifstream f;
    if (!OuvreFichier(nom, f, erreur))
        return false;
    std::ostringstream contenu;
    contenu << f.rdbuf();
    if (f.bad()) {
        erreur = nom + ": cannot read";
        return false;
    }
    texte = contenu.str();
    return true;
}

bool LisDump(const std::string& texte, OptionsSim& options, std::string& erreur)
{
    if (texte == "all") {
        options.dump = ModeDump::Tous;
        return true;
    }
    if (texte.rfind("every:", 0) == 0) {
        unsigned long long k = 0;
        if (!LisNombre(texte.substr(6), UINT32_MAX, k) || k == 0) {
            erreur = "--dump every:K needs a whole number K of at least 1, not '" + texte.substr(6) + "'";
            return false;
        }
        options.dump = ModeDump::Chaque;
        options.chaque = static_cast<std::uint32_t>(k);
        return true;
    }
    std::vector<std::uint32_t> passes;
    std::size_t debut = 0;
    while (true) {
        const std::size_t virgule = texte.find(',', debut);
        const std::string morceau = texte.substr(debut, virgule == std::string::npos ? std::string::npos : virgule - debut);
        std::uint32_t p = 0;
        if (!LisPasse(morceau, p)) {
            erreur = "--dump takes all, every:K or pass numbers separated by commas; '" + morceau +
                     "' is not a pass number";
            return false;
        }
        passes.push_back(p);
        if (virgule == std::string::npos)
            break;
        debut = virgule + 1;
    }
    std::sort(passes.begin(), passes.end());
    passes.erase(std::unique(passes.begin(), passes.end()), passes.end());
    options.dump = ModeDump::Liste;
    options.passesDump = passes;
    return true;
}

}  // namespace

bool OptionsSim::dumpe(std::uint32_t passe) const
{
    switch (dump) {
    case ModeDump::Aucun:
        return false;
    case ModeDump::Tous:
        return true;
    case ModeDump::Chaque:
        return passe % chaque == 0;
    case ModeDump::Liste:
        return std::binary_search(passesDump.begin(), passesDump.end(), passe);
    }
    return false;
}

bool LisScript(const std::string& texte, const std::string& nomFichier, std::vector<EvenementTouche>& touches,
               std::string& erreur)
{
    std::istringstream lignes(texte);
    std::string ligne;
    int numero = 0;
    while (std::getline(lignes, ligne)) {
        ++numero;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        const std::size_t premier = ligne.find_first_not_of(" \t");
        if (premier == std::string::npos || ligne[premier] == '#')
            continue;
        std::istringstream mots(ligne);
        std::string passe, evenement, touche, reste;
        mots >> passe >> evenement >> touche;
        const std::string ici = nomFichier + ":" + std::to_string(numero) + ": ";
        if (touche.empty() || (mots >> reste)) {
            erreur = ici + "expected 'PASS EVENT KEY', got '" + ligne + "'";
            return false;
        }
        EvenementTouche e{};
        if (!LisPasse(passe, e.passe)) {
            erreur = ici + "'" + passe + "' is not a pass number";
            return false;
        }
        if (!LisEvenement(evenement, e.evenement)) {
            erreur = ici + "event '" + evenement + "' is not down, up or repeat";
            return false;
        }
        if (!LisTouche(touche, e.touche)) {
            erreur = ici + "key '" + touche +
                     "' is neither a code 0..255 nor one of left up right down return space escape c d r t";
            return false;
        }
        touches.push_back(e);
    }
    // Posting goes pass by pass; within a pass the file's order decides
    // (the last event of a key wins).
    std::stable_sort(touches.begin(), touches.end(),
                     [](const EvenementTouche& a, const EvenementTouche& b) { return a.passe < b.passe; });
    return true;
}

bool LisOptions(int argc, const char* const* argv, OptionsSim& options, std::string& erreur)
{
    for (int i = 0; i < argc; ++i) {
        std::string option = argv[i];
        std::string valeur;
        bool aValeur = false;
        // --option=value is taken as --option value (the first '=' splits).
        const std::size_t egal = option.find('=');
        if (option.rfind("--", 0) == 0 && egal != std::string::npos) {
            valeur = option.substr(egal + 1);
            option = option.substr(0, egal);
            aValeur = true;
        }
        const auto suivant = [&](std::string& v) {
            if (aValeur) {
                v = valeur;
                return true;
            }
            if (i + 1 >= argc) {
                erreur = option + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };

        if (option == "--frames") {
            std::string v;
            if (!suivant(v))
                return false;
            if (!LisPasse(v, options.passes)) {
                erreur = "--frames needs a whole number of passes, not '" + v + "'";
                return false;
            }
        } else if (option == "--title") {
            if (aValeur) {
                erreur = "--title takes no value";
                return false;
            }
            options.titre = true;
        } else if (option == "--keys") {
            std::string nom, texte;
            if (!suivant(nom))
                return false;
            if (!LisFichier(nom, texte, erreur)) {
                erreur = "--keys " + erreur;
                return false;
            }
            if (!LisScript(texte, nom, options.touches, erreur))
                return false;
        } else if (option == "--set") {
            std::string v;
            if (!suivant(v))
                return false;
            const std::size_t e = v.find('=');
            if (e == std::string::npos || e == 0) {
                erreur = "--set needs PATH=VALUE, not '" + v + "'";
                return false;
            }
            options.reglages.push_back({v.substr(0, e), v.substr(e + 1)});
        } else if (option == "--codes" || option == "--decor") {
            std::string nom;
            if (!suivant(nom))
                return false;
            (option == "--codes" ? options.fichierCodes : options.fichierDecor) = nom;
        } else if (option == "--dump") {
            std::string v;
            if (!suivant(v) || !LisDump(v, options, erreur))
                return false;
        } else if (option == "--shot") {
            std::string v;
            if (!suivant(v))
                return false;
            const std::size_t deuxPoints = v.find(':');
            Cliche c{};
            if (deuxPoints == std::string::npos || !LisPasse(v.substr(0, deuxPoints), c.passe) ||
                deuxPoints + 1 >= v.size()) {
                erreur = "--shot needs PASS:FILE.png, not '" + v + "'";
                return false;
            }
            c.fichier = v.substr(deuxPoints + 1);
            options.cliches.push_back(c);
        } else {
            erreur = "unknown argument '" + std::string(argv[i]) + "'";
            return false;
        }
    }
    // Only once every argument is known: --frames may come after --shot.
    for (const Cliche& c : options.cliches) {
        if (c.passe >= options.passes) {
            erreur = "--shot " + std::to_string(c.passe) + ":" + c.fichier + ": pass " + std::to_string(c.passe) +
                     " is not run, --frames " + std::to_string(options.passes) + " runs passes " +
                     (options.passes == 0 ? std::string("none") : "0.." + std::to_string(options.passes - 1));
            return false;
        }
    }
    return true;
}

}  // namespace sim
