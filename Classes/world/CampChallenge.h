#pragma once

class CCamp;

// The general the NPC challenger calls out of the camp: one of its ten most experienced serving generals at
// home, drawn by the game generator, or instead the officer of his city on a safety work; 0 when there is no
// candidate or the camp is not valid.
int pickChallengeTarget(const CCamp* camp);
