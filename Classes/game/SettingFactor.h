#pragma once

class CGeneral;

// The multiplier (or number of months) a stored game setting stands for. kind 0..32; forPlayer picks the
// player's value of the settings kept in pairs. Out-of-range levels give 0.
float getSettingFactor(int kind, bool forPlayer);

// Distance 0..75 of two generals' compatibility values on a circle of 150; 0 when either is missing.
int compatibilityDistance(const CGeneral* a, const CGeneral* b);
