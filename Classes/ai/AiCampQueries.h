#pragma once

#include "ai/AiRecords.h"

#include <vector>

// The AI interface's camp operations.

CampInfo* aiGetCampInfo(CCamp* camp, CampInfo* out);
CampInfo* aiGetCampInfoById(int id, CampInfo* out);
int aiIsCampValid(const CCamp* camp);
float aiCampTechPlus(const CampInfo* info, int bonusType);
// The camp's cities in list order, at most capacity.
int aiListCampCities(CCamp* camp, int capacity, std::vector<CCity*>& out);
// The other camps of the manager's list allied with the camp, at most capacity; never the camp itself.
int aiListAlliedCamps(CCamp* camp, int capacity, std::vector<CCamp*>& out);
int aiListSubcampCities(CCamp* camp, int subcampId, std::vector<CCity*>& out);
void aiGetCampPolicyAreas(const CCamp* camp, int cells[7]);
void aiSetCampPolicyAreas(CCamp* camp, const int cells[7]);
// False only when both are given, differ, and keep some peace (alliance, coalition, armistice, a temp value
// above 0 or a relation level of 1 or less): a camp is its own open-war target.
bool aiIsOpenWarTarget(const CCamp* camp, const CCamp* other);
CCamp* aiGetPlayerCamp(CCamp** out);
CCamp* aiGetUnionTarget(CCamp** out);
