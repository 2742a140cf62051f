// The options screen's model (options_menu.h).
#include "engine/options_menu.h"

#include <algorithm>

#include "engine/keyboard.h"
#include "engine/language.h"

namespace tessil {

namespace {

// In the order of Item, which indexes this table in lines(). trLater() leaves the French text in
// place, as the table is built before a catalogue is set; lines() translates it at each call.
constexpr const char* kItemNames[OptionsMenu::kItems] =
    {trLater("Reprendre"),     trLater("Plein écran"), trLater("Taille de la fenêtre"),
     trLater("Musique"),       trLater("Effets"),      trLater("Son coupé"),
     trLater("Touches"),       trLater("Langue"),      trLater("Pause quand la fenêtre perd la main"),
     trLater("Quitter le jeu")};

std::string yesNo(bool b) { return b ? tr("oui") : tr("non"); }
std::string outOf(int v) { return std::to_string(v) + "/" + std::to_string(kVolumeSteps); }

LanguageChoice nextLanguage(LanguageChoice l, int direction) {
    // Adding 3 keeps the remainder from going negative: from 0, a step of -1 gives 2, and from 2,
    // a step of +1 gives 0.
    const int n = (static_cast<int>(l) + direction + 3) % 3;
    return static_cast<LanguageChoice>(n);
}

}  // namespace

void OptionsMenu::open(const PlayerSettings& settings, int largestScale) {
    settings_ = settings;
    // Also keeps the divisor in step() at 2 or more.
    largestScale_ = std::max(1, largestScale);
    open_ = true;
    keysPage_ = false;
    waiting_ = false;
    row_ = 0;
    column_ = 0;
    note_.clear();
}

OptionsMenu::Action OptionsMenu::move(Move m) {
    if (!open_) return Nothing;
    // The arrows and Enter are swallowed during a wait, so row_ and column_ still name the cell
    // being bound when the key or button arrives.
    if (waiting_) {
        if (m == Back) waiting_ = false;
        return Nothing;
    }
    return keysPage_ ? keysMove(m) : mainMove(m);
}

// Changes the selected item's value by one step. Switches ignore the direction, and a volume stops
// at its ends but still reports Changed.
OptionsMenu::Action OptionsMenu::step(int direction) {
    PlayerSettings& s = settings_;
    switch (row_) {
    case FullScreen: s.fullScreen = !s.fullScreen; break;
    // Goes round 0 (automatic) to largestScale_. With a largest scale of 3, going right from 3
    // gives 8 % 4 = 0, and left from 0 gives 3 % 4 = 3.
    case WindowSize: s.windowScale = (s.windowScale + direction + largestScale_ + 1) % (largestScale_ + 1); break;
    case Music: s.musicVolume = std::clamp(s.musicVolume + direction, 0, kVolumeSteps); break;
    case Effects: s.effectsVolume = std::clamp(s.effectsVolume + direction, 0, kVolumeSteps); break;
    case Mute: s.muted = !s.muted; break;
    case Language:
        s.language = nextLanguage(s.language, direction);
        note_ = tr("La langue change au prochain lancement.");
        break;
    case FocusPause: s.pauseOnFocusLoss = !s.pauseOnFocusLoss; break;
    default: return Nothing;
    }
    return Changed;
}

OptionsMenu::Action OptionsMenu::mainMove(Move m) {
    switch (m) {
    // Adding kItems - 1 goes back one row without a negative remainder, so the first row leads to
    // the last.
    case Up: row_ = (row_ + kItems - 1) % kItems; return Nothing;
    case Down: row_ = (row_ + 1) % kItems; return Nothing;
    case Left: return step(-1);
    case Right: return step(+1);
    case Back: close(); return Close;
    case Enter:
        if (row_ == Resume) {
            close();
            return Close;
        }
        if (row_ == Quit) {
            close();
            return QuitGame;
        }
        if (row_ == Keys) {
            keysPage_ = true;
            // Both pages share row_ and column_, so they must be reset on entering this one; Back
            // sets row_ to the Keys item again.
            row_ = 0;
            column_ = 0;
            note_.clear();
            return Nothing;
        }
        // Enter leaves the volumes alone, and on the remaining items acts like Right.
        if (row_ == Music || row_ == Effects) return Nothing;
        return step(+1);
    }
    return Nothing;
}

OptionsMenu::Action OptionsMenu::keysMove(Move m) {
    switch (m) {
    case Up: row_ = (row_ + kKeysRows - 1) % kKeysRows; return Nothing;
    case Down: row_ = (row_ + 1) % kKeysRows; return Nothing;
    case Left:
    case Right: column_ = 1 - column_; return Nothing;
    case Back:
        keysPage_ = false;
        row_ = Keys;
        note_.clear();
        return Nothing;
    case Enter:
        if (row_ == BackToMain) return keysMove(Back);
        if (row_ == DefaultKeys) {
            // The note is shown even when the keys were already the defaults, but Changed is
            // returned only if they differed.
            note_ = tr("Touches par défaut rétablies.");
            if (settings_.keys == KeyBindings()) return Nothing;
            settings_.keys = KeyBindings();
            return Changed;
        }
        // The two rows after the game keys have returned above, so row_ is a valid GameKey for
        // pressKey() and pressButton().
        waiting_ = true;
        note_ = column_ == 0 ? tr("Appuyez sur une touche (Échap : annuler).")
                             : tr("Appuyez sur un bouton (Échap ou Start : annuler, Suppr : aucun).");
        return Nothing;
    }
    return Nothing;
}

void OptionsMenu::sayRebinding(const Rebinding& r, bool button) {
    if (r.outcome == Rebinding::Refused) {
        note_ = button ? tr("Ce bouton est réservé.") : tr("Cette touche est réservée au jeu.");
    } else if (r.outcome == Rebinding::Swapped) {
        // Each translation must keep the single %s, which receives the name of the other game key
        // in the swap.
        note_ = formatText(button ? tr("Pris à « %s », qui reçoit l'ancien.")
                                  : tr("Prise à « %s », qui reçoit l'ancienne."),
                           gameKeyShownName(r.other));
    } else {
        note_.clear();
    }
}

OptionsMenu::Action OptionsMenu::pressKey(int vk) {
    if (!open_ || !waiting_) return Nothing;
    // Tested before any binding, so Escape gives up in both columns and can never be bound here.
    if (vk == VK_ESCAPE) {
        waiting_ = false;
        note_.clear();
        return Nothing;
    }
    const GameKey key = static_cast<GameKey>(row_);
    // Binding edits settings_.keys in place; this copy tells a real change from choosing the key
    // already bound, which ends the wait but returns Nothing.
    const KeyBindings before = settings_.keys;
    Rebinding r;
    if (column_ == 1) {
        // In the button column the keyboard can only remove the button; other keys are ignored and
        // the wait goes on.
        if (vk != VK_DELETE && vk != VK_BACK) return Nothing;
        r = bindButton(settings_.keys, key, kNoButton);
    } else {
        r = bindKey(settings_.keys, key, vk);
    }
    sayRebinding(r, false);
    if (r.outcome == Rebinding::Refused) return Nothing;  // still waiting for a key it can take
    waiting_ = false;
    return settings_.keys == before ? Nothing : Changed;
}

OptionsMenu::Action OptionsMenu::pressButton(int button) {
    // A button pressed while the key column waits is ignored, and that wait continues.
    if (!open_ || !waitingForButton()) return Nothing;
    const GameKey key = static_cast<GameKey>(row_);
    const KeyBindings before = settings_.keys;
    const Rebinding r = bindButton(settings_.keys, key, button);
    sayRebinding(r, true);
    // The note gives the refusal and the wait stays open for another button.
    if (r.outcome == Rebinding::Refused) return Nothing;
    waiting_ = false;
    return settings_.keys == before ? Nothing : Changed;
}

// Works on its own copy of the current settings and replaces just the fields this screen edits. A
// setting added to the screen must be added here too, or the player's change to it is lost from
// the result.
PlayerSettings OptionsMenu::appliedTo(PlayerSettings current) const {
    current.fullScreen = settings_.fullScreen;
    current.windowScale = settings_.windowScale;
    current.musicVolume = settings_.musicVolume;
    current.effectsVolume = settings_.effectsVolume;
    current.muted = settings_.muted;
    current.language = settings_.language;
    current.pauseOnFocusLoss = settings_.pauseOnFocusLoss;
    current.keys = settings_.keys;
    return current;
}

std::string OptionsMenu::title() const { return keysPage_ ? tr("Touches") : tr("Options"); }

// An empty string marks an item without a value, such as Resume or Quit; the picture then draws no
// hollow for it.
std::string OptionsMenu::mainValue(Item item) const {
    const PlayerSettings& s = settings_;
    switch (item) {
    case FullScreen: return yesNo(s.fullScreen);
    case WindowSize: return s.windowScale == 0 ? std::string(tr("auto")) : "x" + std::to_string(s.windowScale);
    case Music: return outOf(s.musicVolume);
    case Effects: return outOf(s.effectsVolume);
    case Mute: return yesNo(s.muted);
    case Language:
        if (s.language == LanguageChoice::Auto) return tr("auto");
        // The two language names are not translated: each is written in its own language whatever
        // is spoken.
        return s.language == LanguageChoice::French ? "Français" : "English";
    case FocusPause: return yesNo(s.pauseOnFocusLoss);
    default: return "";
    }
}

std::vector<OptionsMenu::Line> OptionsMenu::lines() const {
    std::vector<Line> lines;
    if (!keysPage_) {
        for (int i = 0; i < kItems; ++i) {
            Line line;
            line.label = tr(kItemNames[i]);
            line.value = mainValue(static_cast<Item>(i));
            line.selected = i == row_;
            lines.push_back(line);
        }
        return lines;
    }
    for (int k = 0; k < kKeysRows; ++k) {
        Line line;
        // DefaultKeys starts at kGameKeys, so rows below it index the bindings directly and the
        // rest are the two commands.
        if (k < kGameKeys) {
            const GameKey key = static_cast<GameKey>(k);
            line.label = gameKeyShownName(key);
            const bool waitingHere = waiting_ && k == row_;
            // The dots replace only the cell being waited for; the other column keeps its current
            // binding.
            line.value = waitingHere && column_ == 0 ? "..." : keyShownName(settings_.keys.keys[k]);
            line.pad = waitingHere && column_ == 1 ? "..." : buttonShownName(settings_.keys.padButtons[k]);
        } else {
            line.label = k == DefaultKeys ? tr("Touches par défaut") : tr("Retour");
        }
        line.selected = k == row_;
        line.selectedColumn = column_;
        lines.push_back(line);
    }
    return lines;
}

}  // namespace tessil
