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
// The camp's border cities, at most capacity written; answers the full count.
int aiListBorderCities(const CCamp* camp, int capacity, std::vector<CCity*>& out);
bool aiCampHasPolicyCity(const CCamp* camp, const CCity* city);
// Empties the camp's policy city list and appends the non-null entries in order.
void aiSetPolicyCities(CCamp* camp, const std::vector<CCity*>& cities);
// Teacher slot k into the general field of record k (0..6); the rest of each record is not written.
void aiGetCampTeachers(const CCamp* camp, GeneralInfo records[7]);
CCamp* aiGetPlayerCamp(CCamp** out);
CCamp* aiGetUnionTarget(CCamp** out);
