// Vecteur: the pair of doubles the ball's position, velocity, displacement
// and size are kept in (level pixels, pixels per frame). Arithmetic only:
// nothing here knows about the level or the engine.
#pragma once

struct Vecteur {
    double x;
    double y;

    constexpr Vecteur() : x(0.0), y(0.0) {}
    constexpr Vecteur(double ax, double ay) : x(ax), y(ay) {}

    constexpr Vecteur operator+(const Vecteur& b) const { return Vecteur(x + b.x, y + b.y); }
    constexpr Vecteur operator-() const { return Vecteur(-x, -y); }
    // a - b is a + (-b), as the game has always computed it.
    constexpr Vecteur operator-(const Vecteur& b) const { return *this + (-b); }
    constexpr Vecteur operator*(double k) const { return Vecteur(x * k, y * k); }
    Vecteur& operator+=(const Vecteur& b) { return *this = *this + b; }
    Vecteur& operator-=(const Vecteur& b) { return *this = *this - b; }
};
