#pragma once

class CCamp;

// The camp's periodic events; when they run is the turn loop's and the camp AI's business.
// At most one brotherhood of three per sex among the officers without sworn brothers.
void formSwornBrothers(CCamp* camp);
// At most one marriage, after a chance with the marriage setting.
void arrangeMarriage(CCamp* camp);
// A computer camp's capital may choose a foreign neighbour to march on.
void pickExpeditionTarget(CCamp* camp);
// December: 3..6 strengthening points by the capital's level 0..3.
void growStrength(CCamp* camp);
// The player's plague mission is due; notes the first plague city.
bool checkPlague(const CCamp* camp);
bool canFoundCountry(const CCamp* camp);
bool canTakeSupremeOffice(const CCamp* camp);
bool canProclaimSupremeOffice(const CCamp* camp);
// Every officer but those on works 6 and 7 hands his extra items back to the camp's store.
void returnExtraItems(const CCamp* camp);
