#pragma once

#include "game/CAffairs.h"

// The answers the player's side gives: from a screen when the city concerned is ruled directly from the
// capital, at once (as the computer would) while a battle is open or for the other cities. The player's
// affairs and his deputy share them.
namespace playeranswers {

// True when the question about the city is decided without a screen.
bool decidesWithoutPlayer(const CCity* city);

// The march notice in the talk box (the camp's office-1 holder speaks); closing it answers 15. With
// skipIndirect, a player city outside sub-camp 1 answers 15 at once.
void marchNotice(CAffairs& affairs, CWork* work, CCity* city, bool skipIndirect);
void sortie(CAffairs& affairs, CWork* work, CCity* city, int value);
void afterBattle(CAffairs& affairs, CWork* work, CWork* other, int side, int atCity, int outcome, int flag);
void formation(CAffairs& affairs, CWork* work, CWork* other, int value);
void intercept(CAffairs& affairs, CCity* city, CWork* work);
void confirm(CAffairs& affairs);
// The battle map opened on the battle screen for the fight; its results come back through the affairs' two
// battle answers (the day is over, then the battle's result). Without a battle screen the fight goes on
// automatically (5).
void battleMode(CAffairs& affairs, CWork* work, CWork* other, CCity* city, CCombatStatistics* stats);
// The answer code of the battle screen's result 0..3 (1, 3, 2, 5; anything else 1).
int battleModeCode(int mode);

// The number of the next attack alert.
int nextAlertNumber();

} // namespace playeranswers
