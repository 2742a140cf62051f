// The field registry: dumping every registered field as JSON in rank order,
// and setting one field from a path and a text value.
#include "sim/champs.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace sim {

const Type ENTIER{Genre::Entier};
const Type REEL{Genre::Reel};
const Type FLOTTANT{Genre::Flottant};
const Type BOOLEEN{Genre::Booleen};

namespace {

// The type and the offset must describe the same member, because the reader and the writer cast
// the computed address without a check.
const Membre MEMBRES_VECTEUR[] = {
    {"x", &REEL, offsetof(Vecteur, x)},
    {"y", &REEL, offsetof(Vecteur, y)},
};

// Registration runs during static initialisation, in no fixed order between
// files: the list is built on first use and sorted when read.
std::vector<Champ>& Registre() {
    static std::vector<Champ> champs;
    return champs;
}

const std::vector<Champ>& ChampsTries() {
    static std::vector<Champ> tries;
    // The sorted copy is rebuilt when the number of fields has changed, so a late registration
    // shows up at the next read; references into the old copy are then invalid. Fields of equal
    // rank keep their order of registration.
    if (tries.size() != Registre().size()) {
        tries = Registre();
        std::stable_sort(tries.begin(), tries.end(), [](const Champ& a, const Champ& b) { return a.rang < b.rang; });
    }
    return tries;
}

// Declared ahead because records and values call each other: a record writes its members through
// EcrisValeur, which comes back here for a nested record.
void EcrisValeur(std::string& json, const Type& type, const void* adresse);

void EcrisEnregistrement(std::string& json, const Type& type, const void* adresse) {
    json += '{';
    for (int i = 0; i < type.nbMembres; ++i) {
        const Membre& m = type.membres[i];
        if (i > 0) json += ',';
        EcrisChaine(json, m.nom);
        json += ':';
        EcrisValeur(json, *m.type, static_cast<const char*>(adresse) + m.decalage);
    }
    json += '}';
}

// `nombre` points to the live count of an array that is partly filled; without it the whole
// capacity is dumped. The clamp keeps a wrong count inside the array: with capacity 10, a count of
// 12 gives 10 and -1 gives 0.
int NombreDumpe(const Type& type) {
    if (type.nombre == nullptr) return type.capacite;
    return std::clamp(*type.nombre, 0, type.capacite);
}

// Walks the type description and the memory together; `adresse` must really hold a value of
// `type`. Records and arrays recurse, the other kinds end the descent.
void EcrisValeur(std::string& json, const Type& type, const void* adresse) {
    switch (type.genre) {
    case Genre::Entier: {
        // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion cannot run
        // out of room.
        char tampon[16];
        const auto fin = std::to_chars(tampon, tampon + sizeof tampon, *static_cast<const std::int32_t*>(adresse));
        json.append(tampon, fin.ptr);
        break;
    }
    case Genre::Reel: EcrisReel(json, *static_cast<const double*>(adresse)); break;
    case Genre::Flottant: {
        const float f = *static_cast<const float*>(adresse);
        // JSON has no notation for NaN or infinity.
        if (!std::isfinite(f)) {
            json += "null";
            break;
        }
        char tampon[32];
        // Converted as a float, not widened to double: 0.1f gives 0.1 rather than
        // 0.10000000149011612.
        const auto fin = std::to_chars(tampon, tampon + sizeof tampon, f);
        json.append(tampon, fin.ptr);
        break;
    }
    case Genre::Booleen: json += *static_cast<const bool*>(adresse) ? "true" : "false"; break;
    case Genre::Texte: {
        // A text buffer may lack its terminator after a bad write: never read past it.
        const char* texte = static_cast<const char*>(adresse);
        std::string borne(texte, strnlen(texte, type.taille));
        EcrisChaine(json, borne.c_str());
        break;
    }
    case Genre::Enregistrement: EcrisEnregistrement(json, type, adresse); break;
    case Genre::Tableau: {
        json += '[';
        const int n = NombreDumpe(type);
        for (int i = 0; i < n; ++i) {
            if (i > 0) json += ',';
            // `pas` is the distance in bytes between elements: with a step of 16, element 3 starts
            // at byte 48.
            EcrisValeur(json, *type.element, static_cast<const char*>(adresse) + i * type.pas);
        }
        json += ']';
        break;
    }
    }
}

bool EstFeuille(const Type& type) { return type.genre != Genre::Enregistrement && type.genre != Genre::Tableau; }

// Parses the whole text as one leaf and writes to `adresse` only once it is accepted; a refusal
// leaves the target as it was. Callers rule out records and arrays first with EstFeuille.
bool RegleFeuille(const Type& type, void* adresse, const std::string& texte, std::string& erreur) {
    const char* debut = texte.c_str();
    char* fin = nullptr;
    // strtol reports overflow through errno but does not clear it, so an old ERANGE would refuse a
    // good number.
    errno = 0;
    switch (type.genre) {
    case Genre::Entier: {
        const long v = std::strtol(debut, &fin, 10);
        // Empty text needs its own test, since strtol would read it as 0 with nothing left over;
        // "12x" is caught by the character left at `fin`. The explicit 32-bit limits matter where
        // long is wider.
        if (texte.empty() || *fin != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) {
            erreur = "'" + texte + "' is not a 32-bit integer";
            return false;
        }
        if (v < type.minimum || v > type.maximum) {
            erreur = "'" + texte + "' is out of " + std::to_string(type.minimum) + ".." + std::to_string(type.maximum);
            return false;
        }
        *static_cast<std::int32_t*>(adresse) = static_cast<std::int32_t>(v);
        return true;
    }
    case Genre::Reel:
    case Genre::Flottant: {
        const double v = std::strtod(debut, &fin);
        // strtod also accepts "nan" and "inf", which are refused here. For a float the narrowed
        // value is tested as well: 1e39 is a finite double but too large for a float.
        if (texte.empty() || *fin != '\0' || !std::isfinite(v) ||
            (type.genre == Genre::Flottant && !std::isfinite(static_cast<float>(v)))) {
            erreur = "'" + texte + "' is not a finite number";
            return false;
        }
        if (type.genre == Genre::Reel)
            *static_cast<double*>(adresse) = v;
        else
            *static_cast<float*>(adresse) = static_cast<float>(v);
        return true;
    }
    case Genre::Booleen:
        if (texte == "true" || texte == "1") {
            *static_cast<bool*>(adresse) = true;
        } else if (texte == "false" || texte == "0") {
            *static_cast<bool*>(adresse) = false;
        } else {
            erreur = "'" + texte + "' is not true, false, 1 or 0";
            return false;
        }
        return true;
    case Genre::Texte:
        // One byte is kept for the terminator, which the copy below includes: a buffer of 8 takes
        // at most 7 characters.
        if (texte.size() >= type.taille) {
            erreur = "text longer than " + std::to_string(type.taille - 1) + " characters";
            return false;
        }
        std::memcpy(adresse, texte.c_str(), texte.size() + 1);
        return true;
    default: return false;
    }
}

// Splits "a,b,c" at the commas.
std::vector<std::string> Morceaux(const char* valeur) {
    // Starting with one empty piece makes the count commas plus one: "1,,2" gives three pieces
    // with an empty middle one, and empty text gives one.
    std::vector<std::string> morceaux(1);
    for (const char* c = valeur; *c != '\0'; ++c) {
        if (*c == ',')
            morceaux.emplace_back();
        else
            morceaux.back() += *c;
    }
    return morceaux;
}

bool RegleValeur(const Type& type, void* adresse, const char* valeur, std::string& erreur) {
    // A leaf gets the text unsplit, so a text field may contain commas.
    if (EstFeuille(type)) return RegleFeuille(type, adresse, valeur, erreur);

    // A record or an array of leaves takes one value per member or element.
    const std::vector<std::string> morceaux = Morceaux(valeur);
    // An array wants a value for its full capacity, whatever its live count; a VECTEUR takes two,
    // as in "3,4".
    const int attendus = type.genre == Genre::Enregistrement ? type.nbMembres : type.capacite;
    if (static_cast<int>(morceaux.size()) != attendus) {
        erreur =
            "expected " + std::to_string(attendus) + " comma-separated values, got " + std::to_string(morceaux.size());
        return false;
    }
    // Check every value before writing any, so a refused value changes nothing.
    for (int i = 0; i < attendus; ++i) {
        const Type& t = type.genre == Genre::Enregistrement ? *type.membres[i].type : *type.element;
        if (!EstFeuille(t)) {
            erreur = "this path holds nested values: set its parts one by one";
            return false;
        }
        // The trial value goes into a scratch buffer with room for a number or for the whole text
        // buffer, so the real field is untouched while checking.
        std::vector<char> essai(std::max<std::size_t>(t.taille, sizeof(double)));
        if (!RegleFeuille(t, essai.data(), morceaux[i], erreur)) return false;
    }
    // The same pieces are parsed again, this time into the real members or elements.
    for (int i = 0; i < attendus; ++i) {
        const bool enregistrement = type.genre == Genre::Enregistrement;
        const Type& t = enregistrement ? *type.membres[i].type : *type.element;
        void* cible = static_cast<char*>(adresse) + (enregistrement ? type.membres[i].decalage : i * type.pas);
        if (!RegleFeuille(t, cible, morceaux[i], erreur)) return false;
    }
    return true;
}

}  // namespace

const Type VECTEUR = Enregistrement(MEMBRES_VECTEUR);

// The entry is copied, but the name, type and address it points to must stay valid as long as the
// registry is read.
void Enregistre(const Champ& champ) { Registre().push_back(champ); }

const std::vector<Champ>& Champs() { return ChampsTries(); }

// Gives the shortest text that reads back as the same double, at most 24 characters, so 32 are
// enough.
void EcrisReel(std::string& json, double v) {
    if (!std::isfinite(v)) {
        json += "null";
        return;
    }
    char tampon[32];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, v);
    json.append(tampon, fin.ptr);
}

void EcrisChaine(std::string& json, const char* texte) {
    json += '"';
    // Read as unsigned, so that bytes from 0x80 up, as in UTF-8 text, are not taken for control
    // characters and pass through unchanged.
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(texte); *c != '\0'; ++c) {
        if (*c == '"' || *c == '\\') {
            json += '\\';
            json += static_cast<char>(*c);
        } else if (*c < 0x20) {
            char echappe[8];
            std::snprintf(echappe, sizeof echappe, "\\u%04x", *c);
            json += echappe;
        } else {
            json += static_cast<char>(*c);
        }
    }
    json += '"';
}

// Replaces the contents of `ligne` with one JSON object and adds no line break after it.
void EcrisEtat(std::uint32_t passe, std::string& ligne) {
    ligne.clear();
    ligne += "{\"pass\":";
    ligne += std::to_string(passe);
    const unsigned boucle = Dans(jeu.boucle);
    for (const Champ& champ : ChampsTries()) {
        // `boucles` is a bit mask: a field is dumped only while one of its loops is the current
        // one.
        if ((champ.boucles & boucle) == 0) continue;
        ligne += ',';
        EcrisChaine(ligne, champ.nom);
        ligne += ':';
        // A field's own writer takes precedence over its type; a field without a type must have
        // one.
        if (champ.ecris != nullptr)
            champ.ecris(ligne);
        else
            EcrisValeur(ligne, *champ.type, champ.adresse);
    }
    ligne += '}';
}

// Finds the field by name, then follows the rest of the path to one value. On failure `erreur`
// says why.
bool RegleChamp(const char* chemin, const char* valeur, std::string& erreur) {
    // The field's name runs up to the first '.' or '['.
    const std::size_t longueurNom = std::strcspn(chemin, ".[");
    const Champ* champ = nullptr;
    // Both length and characters must match, so that a name which merely begins like another is
    // not taken for it. The search runs to the end, so the last of two equal names wins.
    for (const Champ& c : ChampsTries())
        if (std::strlen(c.nom) == longueurNom && std::strncmp(c.nom, chemin, longueurNom) == 0) champ = &c;
    if (champ == nullptr) {
        erreur = "no field named '" + std::string(chemin, longueurNom) + "'";
        return false;
    }
    const char* reste = chemin + longueurNom;
    // The field's own setter gets the rest of the path unparsed, with its leading '.' or '['.
    if (champ->regle != nullptr) return champ->regle(reste, valeur, erreur);
    if (champ->type == nullptr) {
        erreur = "field '" + std::string(champ->nom) + "' cannot be set";
        return false;
    }

    const Type* type = champ->type;
    char* adresse = static_cast<char*>(champ->adresse);
    // Address and type move together at each step: for "[2].x" with elements of 32 bytes and x at
    // offset 8, the address advances by 64, then by 8.
    while (*reste != '\0') {
        if (*reste == '.') {
            const char* nom = reste + 1;
            const std::size_t longueur = std::strcspn(nom, ".[");
            const Membre* trouve = nullptr;
            if (type->genre == Genre::Enregistrement)
                for (int i = 0; i < type->nbMembres; ++i)
                    if (std::strlen(type->membres[i].nom) == longueur &&
                        std::strncmp(type->membres[i].nom, nom, longueur) == 0)
                        trouve = &type->membres[i];
            // Also the answer when a '.' follows something that is not a record, since the search
            // is then skipped.
            if (trouve == nullptr) {
                erreur =
                    "no member '" + std::string(nom, longueur) + "' in '" + std::string(chemin, reste - chemin) + "'";
                return false;
            }
            adresse += trouve->decalage;
            type = trouve->type;
            reste = nom + longueur;
        } else if (*reste == '[') {
            char* fin = nullptr;
            errno = 0;
            const long index = std::strtol(reste + 1, &fin, 10);
            // "[]" leaves `fin` where the number should start, and "[2x]" stops before the
            // bracket; both are refused.
            if (type->genre != Genre::Tableau || fin == reste + 1 || *fin != ']' || errno == ERANGE) {
                erreur = "bad index in '" + std::string(chemin) + "'";
                return false;
            }
            // The limit is the capacity, not the live count, so an element beyond the count can be
            // set although the dump leaves it out.
            if (index < 0 || index >= type->capacite) {
                erreur = "index " + std::to_string(index) + " out of 0.." + std::to_string(type->capacite - 1) +
                         " in '" + std::string(chemin) + "'";
                return false;
            }
            adresse += index * type->pas;
            type = type->element;
            reste = fin + 1;
        } else {
            // Reached when something other than '.' or '[' follows a closing bracket, as in
            // "[2]x".
            erreur = "bad path '" + std::string(chemin) + "'";
            return false;
        }
    }
    // The path may stop at a record or an array; RegleValeur then expects the comma-separated
    // list.
    return RegleValeur(*type, adresse, valeur, erreur);
}

}  // namespace sim
