#pragma once

#include <string>

class CGeneral;
struct CampItemEntry;

// The treasure screen's one-click rewards for the player's camp. Disloyal officers (loyalty below 100), the
// least loyal first, each take stored treasures that appeal to one of their interests; out receives the report
// when anyone was rewarded and stays untouched otherwise. Returns the number rewarded.
int rewardDisloyalOfficers(std::string& out);
// Officers with an exclusive equipment set take every stored piece of it; returns the number equipped.
int equipSuitItems(int unused);

// The general a summoning card's definition names (its first effect value holds his id), or null.
CGeneral* getSummonCardGeneral(int itemId);
// Brings the card's general into the player's capital as a young officer of this year; null when the card names
// no general, the general already serves in a city, or the player has no capital.
CGeneral* summonCardGeneral(const CampItemEntry* card);
