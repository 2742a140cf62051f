// Parsing of the simulator's command line and of its key scripts.
#include "sim/options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/key_script.h"

namespace sim {

// Turns the argument list into an OptionsSim in one left-to-right walk that stops at the first
// fault and leaves its reason in `erreur`. LisOptions picks the branch by option name and hands
// the value to small parsers, which write their result only once the text has proved good. Key
// events end up in one list ordered by pass, because the run consumes them with an index that only
// moves forward. A check that relates two options waits until the walk is over. During the run,
// dumpe relies on the non-zero step and the sorted list that LisDump leaves behind.
const char* const USAGE =
    "usage: fenvoral-sim [--frames N] [--title] [--keys FILE] [--set PATH=VALUE]...\n"
    "                    [--codes FILE] [--decor FILE] [--dump all|every:K|P,P,...]\n"
    "                    [--shot PASS:FILE.png]... [--lang fr|en]\n";

namespace {

// A whole decimal number in 0..maximum.
bool LisNombre(const std::string& texte, unsigned long long maximum, unsigned long long& valeur) {
    // Digits are checked first because strtoull would take leading blanks and a sign, and would
    // stop quietly at the first bad character. Twenty characters is the length of the largest
    // 64-bit value, so longer text is refused even when it is only leading zeros.
    if (texte.empty() || texte.size() > 20 || texte.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    valeur = std::strtoull(texte.c_str(), nullptr, 10);
    return errno != ERANGE && valeur <= maximum;
}

bool LisPasse(const std::string& texte, std::uint32_t& passe) {
    unsigned long long v = 0;
    // The bound keeps the cast below lossless: 4294967296 is refused instead of becoming pass 0.
    if (!LisNombre(texte, UINT32_MAX, v)) return false;
    passe = static_cast<std::uint32_t>(v);
    return true;
}

bool LisDump(const std::string& texte, OptionsSim& options, std::string& erreur) {
    if (texte == "all") {
        options.dump = ModeDump::Tous;
        return true;
    }
    if (texte.rfind("every:", 0) == 0) {
        unsigned long long k = 0;
        // Zero is refused because dumpe takes the pass modulo K.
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
    // Cuts at each comma, the last piece running to the end of the text. An empty piece, as in
    // "3,,5" or after a trailing comma, reaches LisPasse as "" and is refused.
    while (true) {
        const std::size_t virgule = texte.find(',', debut);
        const std::string morceau =
            texte.substr(debut, virgule == std::string::npos ? std::string::npos : virgule - debut);
        std::uint32_t p = 0;
        if (!LisPasse(morceau, p)) {
            erreur =
                "--dump takes all, every:K or pass numbers separated by commas; '" + morceau + "' is not a pass number";
            return false;
        }
        passes.push_back(p);
        if (virgule == std::string::npos) break;
        debut = virgule + 1;
    }
    // dumpe searches this list by bisection, which needs it sorted; "7,3,7" becomes 3, 7.
    std::sort(passes.begin(), passes.end());
    passes.erase(std::unique(passes.begin(), passes.end()), passes.end());
    options.dump = ModeDump::Liste;
    options.passesDump = passes;
    return true;
}

}  // namespace

bool OptionsSim::dumpe(std::uint32_t passe) const {
    switch (dump) {
    case ModeDump::Aucun: return false;
    case ModeDump::Tous: return true;
    // Pass 0 always matches: every:3 dumps passes 0, 3, 6 and so on.
    case ModeDump::Chaque: return passe % chaque == 0;
    case ModeDump::Liste: return std::binary_search(passesDump.begin(), passesDump.end(), passe);
    }
    return false;
}

namespace {

// The script's events added to those already read, the whole kept in pass
// order (the file's order within a pass).
void AjouteTouches(const std::vector<tessil::ScriptedKey>& lues, std::vector<EvenementTouche>& touches) {
    // New events go in behind those already held, and the stable sort keeps that order within a
    // pass: with two --keys files both naming pass 5, the first file's events are posted first.
    for (const tessil::ScriptedKey& k : lues) touches.push_back({k.pass, k.event, k.code});
    std::stable_sort(touches.begin(), touches.end(),
                     [](const EvenementTouche& a, const EvenementTouche& b) { return a.passe < b.passe; });
}

}  // namespace

// The format is the engine's, shared with the game's --record and --play.
bool LisScript(const std::string& texte, const std::string& nomFichier, std::vector<EvenementTouche>& touches,
               std::string& erreur) {
    // Parsed into a local list, so a faulty script adds nothing to `touches`.
    std::vector<tessil::ScriptedKey> lues;
    if (!tessil::parseKeyScript(texte, nomFichier, lues, erreur)) return false;
    AjouteTouches(lues, touches);
    return true;
}

namespace {

bool LisFichierScript(const std::string& nom, std::vector<EvenementTouche>& touches, std::string& erreur) {
    std::vector<tessil::ScriptedKey> lues;
    if (!tessil::readKeyScript(nom, lues, erreur)) return false;
    AjouteTouches(lues, touches);
    return true;
}

}  // namespace

// On failure `options` keeps whatever was read before the fault, so the caller must not run with
// it. Repeated --keys, --set and --shot add up; for the other options that take a value, the last
// one wins.
bool LisOptions(int argc, const char* const* argv, OptionsSim& options, std::string& erreur) {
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
        // Yields the value attached with '=', even an empty one, or else consumes the next
        // argument. It captures `i` by reference, so the loop then skips that argument; the
        // argument is taken as it stands, even if it begins with "--".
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
            if (!suivant(v)) return false;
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
            std::string nom;
            if (!suivant(nom)) return false;
            if (!LisFichierScript(nom, options.touches, erreur)) {
                erreur = "--keys " + erreur;
                return false;
            }
        } else if (option == "--set") {
            std::string v;
            if (!suivant(v)) return false;
            // Only an empty path is refused here; an empty value passes, and both are tried
            // against the fields later, by VerifieReglages.
            const std::size_t e = v.find('=');
            if (e == std::string::npos || e == 0) {
                erreur = "--set needs PATH=VALUE, not '" + v + "'";
                return false;
            }
            options.reglages.push_back({v.substr(0, e), v.substr(e + 1)});
        } else if (option == "--codes" || option == "--decor") {
            std::string nom;
            if (!suivant(nom)) return false;
            (option == "--codes" ? options.fichierCodes : options.fichierDecor) = nom;
        } else if (option == "--dump") {
            std::string v;
            if (!suivant(v) || !LisDump(v, options, erreur)) return false;
        } else if (option == "--lang") {
            std::string v;
            if (!suivant(v)) return false;
            if (!tessil::parseLanguage(v, options.langue)) {
                erreur = "--lang takes fr or en, not '" + v + "'";
                return false;
            }
        } else if (option == "--shot") {
            std::string v;
            if (!suivant(v)) return false;
            // The first colon splits, so the file name may itself contain colons.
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
            // Quotes the argument as typed, since `option` has lost any "=value" part.
            erreur = "unknown argument '" + std::string(argv[i]) + "'";
            return false;
        }
    }
    // Only once every argument is known: --frames may come after --shot.
    for (const Cliche& c : options.cliches) {
        // Passes count from 0, so --frames 10 accepts a picture of pass 9 and refuses pass 10.
        // With --frames 0 the message says "none", as passes - 1 would wrap round to 4294967295.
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
