#pragma once

class CGeneral;

// The fill of an ability's experience bar in the ability list: the experience gathered toward the next point over
// the experience one point costs at the general's base value, in percent. A base value whose step is 0 cannot
// be trained: its bar stays empty.
float abilityExpPercent(int experience, int needed);
float abilityExpPercent(const CGeneral& general, int index);
