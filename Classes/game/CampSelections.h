#pragma once

#include <vector>

class CCamp;
class CCity;
class CGeneral;

// int(garrison soldiers / 5000) + 10 x cities + officers; 0 for a null camp.
float campPowerScore(const CCamp* camp);
// Whether the actor's camp-level work of that type may aim at the target camp.
bool canDoDiplomacy(const CCamp* actor, const CCamp* target, int workType, const CGeneral* general);
// Drops from the list every camp that marches on, or is marched on by, another camp of the list; the player's
// camp always stays.
void removeCampsAtWar(std::vector<CCamp*>& camps);
// An officer of the city holds a development work (types 0..4) that renews itself every month.
bool cityHasPersistentDevelopment(const CCity* city);
// Replaces out with the camp's cities that hold such a work, the capital first; returns their count (0 and an
// empty list for a null camp).
int collectRenewingCities(const CCamp* camp, std::vector<CCity*>& out);
// One of the NPCs of slots 16..22 is about and stays in the city.
bool cityHostsNpcVisitor(const CCity* city);
// The officer an NPC task goes to: one of the ten most experienced officers at home of the camp (drawn with the
// game generator), or whoever in his city works on its safety; 0 for none.
int pickTaskOfficer(const CCamp& camp);
