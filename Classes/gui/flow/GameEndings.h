#pragma once

class CCamp;

// The ending of a campaign for the result kind the turn loop reports: 9 for a defeat (1), 8 for kind 2, one of
// the seven unification endings 1..7 for kind 3 (by the state of the realm under the player's camp), else 6.
int gameFinalType(int resultKind, const CCamp* camp);

// The unification ending alone: the number of the first of the seven ending tests the camp passes.
int unificationEnding(const CCamp& camp);
