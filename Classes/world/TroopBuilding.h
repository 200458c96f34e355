#pragma once

class CGeneral;

// The camp AI's weight of an army type for an attack (mode 0) or a defence (mode 1); 1 for unlisted types.
float getArmyTypeWeight(int armyType, int mode);
// Soldiers per unit that a special city (id 108 and above) fields.
int getSpecialCitySoldierCap(int cityId);
// How well the general leads an army class 1..3: (0.0179 x^2 + 0.4375 x + 431.33) / 1000 over the sum x of
// the class's two abilities; 0 for other classes.
float armyClassFitness(const CGeneral* general, int armyClass);
