#pragma once

class CArmyType;
class CArmyUnit;
class CCamp;
class CCity;
class CGeneral;
class CTroops;
class CWork;

// The strength figures of army units, the food days of a force and the destroy-city
// chance. Rule functions: they keep no state and read the managers' singletons.

// 1.2 at exactly 1000; steps of 0.1 up to 100; then 1 + 0.02 per full hundred above the first.
float experienceFactor(int exp);
// Above 100: +0.005 a point; 1 for 60..100; below 60: morale x 0.01 + 0.4.
float moraleFactor(int morale);
// How well the general commands the unit's class (abilities 0/8, 1/10, 2/11 for classes 1, 2, 3).
float commandFactor(const CGeneral* general, const CArmyUnit* unit);
// Defence of a unit of the type with that experience and morale under the general, with the camp's technology.
float unitDefenceValue(int exp, int morale, const CArmyType* type, int campId, const CGeneral* general,
                       const CArmyUnit* unit);
// Picture kind of an army type on the army lists: 0, 1 or 2.
int armyTypeIconKind(int armyType);
// Releases the prisoners held by second when result is 3, else by first.
void releaseLoserPrisoners(CWork* first, CWork* second, int result);
// The food the force's units eat in a day at the game's difficulty, wounded included (each unit's share
// truncated on its own).
long long dailyFoodNeed(const CTroops& force);
// Days the food lasts the force: every screen that shows a force's days of food reads them here.
int foodDays(const CTroops& force, int food);
// Chance (0..1) that the general destroys the city.
float destroyCityRate(const CGeneral* general, const CCity* city);
