#pragma once

#include "launch/CampaignServices.h"

// The battle rounds' seams as the programs fill them: the layer's round machine, and the campaign and the
// battlefield program it asks (the calendar, the difficulty factors, siege damage, a work's food, the music
// of the enemy's phase in the window). The player's phase and the battle AI (the computer side's turn and
// the appointed units) are the real ones, and so are the units' moves, action entry points, machine calls and
// losses (launch/BattleUnitServices); the other long steps stay on their scripted stand-ins until they are
// built.
void installBattleRounds(CampaignFront front);
void removeBattleRounds();
