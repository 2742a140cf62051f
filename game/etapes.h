// The steps of start-up, of a frame of play and of its drawing that the
// frame sequence calls in other parts of the game: the enemies, keys and
// doors, and the screens (title, credits overlay, ending, head-up display,
// enemy drawing). Each is defined once, in the file of the part that owns it;
// this header only names them so that the frame sequence can call them.
#pragma once

// Enemies, keys and doors.
void PrepareNiveau();       // start-up: enemy, key and door tables from the level
void GereClefsPortes();     // per frame: key pick-up, then door animations
void GereEnnemis();         // per frame: every enemy acts; the ending when all are dead
void HeurtePortes();        // per ball sub-step: doors push the ball back
void AfficheClefsPortes();  // drawing: keys, then doors

// Screens. Each nested loop tests quitRequested, updates, draws unless the
// frame is skipped and calls endFrame, as the main loop does.
void MenuTitre();       // start-up: returns when play is chosen
void AfficheCredits();  // Space during play: returns to the same frame
void SequenceFin();     // the ending; sets jeu.boucle = Boucle::Fin; never returns to play
void AfficheEnnemis();  // drawing: ball shadow, enemies with labels, ball
void AfficheInfos();    // drawing: play clock and coordinates on demand
void AffichePanneau();  // drawing: the head-up panel
