#pragma once

// The battle units' seams as the programs fill them: the rounds reach the units' real moves, actions, calls
// and losses, and the units reach the campaign's combat statistics, prisoners and armies.
void installBattleUnits();
void removeBattleUnits();
