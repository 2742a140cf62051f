// The two easing curves of the title screen: a straight ramp and a ramp raised
// to a power, both counted in passes of the title loop.
#pragma once

// 0 before debut, (t - debut) / (fin - debut) until fin, then 1.
double Rampe(int t, int debut, int fin);

// Like Rampe, but the ratio is rounded to single precision and raised to
// `exposant` in single precision: the credits picture pops out fast and settles.
float RampePuissance(int t, int debut, int fin, float exposant);
