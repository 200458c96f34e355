#pragma once

class CCamp;
class CCampManager;

// Past the peace months and with no coalition running, one may be formed.
bool isCoalitionAllowed(const CCampManager& camps);
// The month's check: when the player's camp is among the three strongest and its valid neighbours (not
// allied, not friendly, not at war with each other, none stronger than it) number three, they join against it.
bool checkCoalition(CCampManager& camps);
// The members gathered (the camps' coalition list) take the target for 24 months: the world message, the
// report and illustration 69.
void announceCoalition(CCampManager& camps, CCamp* target);
