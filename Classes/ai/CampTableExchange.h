#pragma once

#include "ai/CampFightExchange.h"

// The camp module's second way of settling an exchange, by tables instead of slot-by-slot attacks. Nothing in
// the game calls it: the automatic fights use fightexchange::runExchange. It is kept with the module beside
// the copy routine below, which nothing calls either.
namespace tableexchange {

// A side's combat value: over its fighting slots, the skill multiplier x soldiers x (attack power^2 + defence
// power^2) / 10000, the sum grown by the battlefield's bonus percent for the side.
float sideValue(const fightexchange::TExchangeSide& side, float bonusPercent);
// The multiplier of a slot's main general's skills and its unit's weapon.
float skillMultiplier(const fightexchange::TExchangeSide& side, int slot);
// Band 1..9 of the ratio of side A's value to side B's (0.3, 0.5, 0.8, 1, 1.2, 1.5, 2, 3 and above).
int ratioBand(float ratio);
// The outcome grade 0..3 of a side in the band: one draw below 100 against the side's three stored
// percentages, in order.
int drawGrade(int band, bool sideB);
// The two loss percentages of a grade, each drawn from its range.
void drawLossPercents(int grade, float& first, float& second);
// Whether a special attack comes (51 %) and from which side: 0 for A, 1 for B, -1 for none. The player's
// side makes it with 70 % when his camp takes part, else either side with 50 %.
int drawSpecialAttacker(bool aIsPlayer, bool bIsPlayer);

// The share in percent of a side's losses that its k-th fighting slot takes, with n slots fighting (1..6).
int lossShare(int n, int k);
// The whole exchange by tables: each side's value (grown by its battlefield bonus percent), the band of their
// ratio, a grade and two loss percents per side, the losses of killed and wounded spread over the fighting
// slots (scaled by the fight setting, halved for a joined force), routs and bonds as the live exchange gives
// them, then a special attack with 51 %. Each record receives what its own side suffered.
void runTableExchange(const fightexchange::TExchangeSide& a, const fightexchange::TExchangeSide& b, float bonusA,
                      float bonusB, TFightDayRecord& ra, TFightDayRecord& rb);

// The records of a randomly drawn army slot of the side: its unit and both generals; -1 without a filled slot.
int copyRandomSlot(const fightexchange::TExchangeSide& side, ArmyUnitInfo& unit, GeneralInfo& main, GeneralInfo& vice);

} // namespace tableexchange
