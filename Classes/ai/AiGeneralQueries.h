#pragma once

#include "ai/AiRecords.h"

#include <vector>

// The AI interface's general operations. Record-filling operations answer the filled record, or null when
// there is no general (and then write nothing).

GeneralInfo* aiGetGeneralInfo(CGeneral* general, GeneralInfo* out);
// The men a general can raise in his city this month (the record's conscriptCapacity), without the record.
int aiConscriptCapacity(const CGeneral* general);
GeneralInfo* aiGetGeneralInfoById(int id, GeneralInfo* out);
// Only what a fight exchange reads of a general: the general, his id, his class abilities (0, 1, 2, 8, 10, 11)
// and skills; the rest of the record stays cleared. Far cheaper than the whole record, whose AI ratings are
// weighed anew on every read.
GeneralInfo* aiGetGeneralFightInfo(CGeneral* general, GeneralInfo* out);

// The aptitudes of a record's general; 0 without one.
int aiMilitaryAptitude(const GeneralInfo* info);
int aiMartialAptitude(const GeneralInfo* info);
int aiStrategyAptitude(const GeneralInfo* info);
int aiAdministrationAptitude(const GeneralInfo* info);
int aiDiplomacyAptitude(const GeneralInfo* info);
int aiRecruitAptitude(const GeneralInfo* info);

void aiAddRelation(const GeneralInfo* from, const GeneralInfo* toward, int delta);
int aiRelationLevel(const CGeneral* general, const CGeneral* other);
int aiCanLeadArmyType(CGeneral* general, int armyType, int flag);
CWork* aiGetGeneralWork(CGeneral* general);
void aiAddSkillExp(CGeneral* general, int skill, int amount);

inline constexpr int kRankCodeCount = 57;
// The value a ranking code orders by (codes 0..56 except 55, whose order is its own).
int aiRankValue(const CGeneral* general, int code);
// Orders the generals by code, highest first, equal values in input order, into output (resized to fit).
// An unknown code writes a debug line and leaves output alone: false.
bool aiRankGenerals(const std::vector<CGeneral*>& input, int code, std::vector<CGeneral*>& output);
