#pragma once

#include "duel/DuelDraws.h"

class CGeneral;

// The heavy-injury flag of the last duel: written when a duel screen starts a duel and by the injury rolls,
// which read it.
extern int soloHeavyInjury;

// The chance that a duel leaves a general hurt: factor x loss^2 x 0.3 x weight, loss being the share of duel
// health he lost (a health below 0 reads as 0).
float duelInjuryChance(int duelHealth, float weight, float factor);

// After a duel, each general may be hurt by how much duel health he lost and by who lost the duel (the first
// for results 1 and 4, the second for 3 and 5, both at half weight for 2). A hurt general's health worsens by
// one step, or by four when the flag is set and a second draw falls under 0.24 less 0.02 per level of his
// armour (slot 3). Draws in a fixed order: the first's roll, his severity when hurt, the second's roll, his.
void applyDuelInjuries(CGeneral* first, CGeneral* second, int result, int heavyInjury,
                       DuelDraws& draws = gameDuelDraws());
