#pragma once

class CCity;
class CGeneral;
class CTroops;
class CWork;

// A city as the source of marching forces, and the strength estimates the camp AI compares before a march.
int autoCreateTroops(CCity& city, CTroops& troops, CCity* target, CWork* work, int mode, int maxUnits, int flag1,
                     int flag2);
int sendReinforcements(CCity& city, CWork* work);
int sendAttackTroops(CCity& city, CWork* work);
// Soldiers the city can field for an attack (mode 0) or a defence (mode 1); at least 1.
int estimateArmyStrength(const CCity& city, int mode);
float getGarrisonValue(const CCity& city);
// The garrison slot to train next, or -1.
int findTrainingSlot(const CCity& city);

// The camp AI's weight of an army type for an attack (mode 0) or a defence (mode 1); 1 for unlisted types.
float getArmyTypeWeight(int armyType, int mode);
// Soldiers per unit that a special city (id 108 and above) fields, and the strength of an intruder camp's seat:
// fixed for 127..130, else growing with the years since the campaign's start (at most 10,000 for 115..126 and
// 40,000 for the others).
int getSpecialCitySoldierCap(int cityId);
// How well the general leads an army class 1..3: (0.0179 x^2 + 0.4375 x + 431.33) / 1000 over the sum x of
// the class's two abilities; 0 for other classes.
float armyClassFitness(const CGeneral* general, int armyClass);
