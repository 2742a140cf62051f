// A scratch folder holding data/ with placeholder pictures at sizes that fit
// the game's frame layouts and a short sound under every sound's name, so
// that the game starts in tests whatever the shipped art looks like.
#pragma once

#include <string>

// Made once per process; returns its path.
std::string PrepareDossierDonnees();
