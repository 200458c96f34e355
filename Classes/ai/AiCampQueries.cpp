/*
 * Answers an AI program's questions about a camp, such as its record, cities, allies, border and
 * peace with others, and writes its policy areas and policy cities back. The list functions empty
 * the caller's vector before anything else, so a null camp leaves an empty list and answers 0.
 * Both the ally list and the war test read alliance state 0 as allied. Cities and camps are handed
 * out as pointers to the game's own objects, and the policy setters change the camp directly.
 */
#include "ai/AiCampQueries.h"

#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>

CampInfo* aiGetCampInfo(CCamp* camp, CampInfo* out)
{
    if (!camp || !out)
        return nullptr;
    *out = CampInfo{};
    out->camp = camp;
    out->id = camp->id;
    for (int k = 0; k < CampInfo::kTechnologies; ++k)
        out->technologies[k] = camp->hasTech(k);
    out->leader = camp->getLeader();
    out->capital = camp->getCapital();
    out->cityCount = camp->getCityCount();
    // Minor sites and null entries are left out, so this figure can be lower than cityCount.
    out->townCount = static_cast<int>(std::count_if(camp->getCities().begin(), camp->getCities().end(),
                                                    [](const CCity* c) { return c && !c->isMinorSite(); }));
    out->hasPolicyInfo = camp->hasPolicyInfo() ? 1 : 0;
    // The camp fills the full square, of which the first kPolicyRows rows and columns are kept;
    // that number must not exceed the grid's size. The record is flat, so row 1, column 0 lands at
    // cell kPolicyRows.
    CCity* grid[CCamp::kPolicyGridSize][CCamp::kPolicyGridSize];
    camp->collectPolicyTargetGrid(grid);
    for (int row = 0; row < CampInfo::kPolicyRows; ++row)
        for (int col = 0; col < CampInfo::kPolicyRows; ++col)
            out->policyTargets[row * CampInfo::kPolicyRows + col] = grid[row][col];
    std::copy(std::begin(camp->campbuff), std::end(camp->campbuff), out->campBuff);
    return out;
}

CampInfo* aiGetCampInfoById(int id, CampInfo* out)
{
    return aiGetCampInfo(CCampManager::getInstance()->findCampById(id), out);
}

int aiIsCampValid(const CCamp* camp)
{
    return CCamp::isValid(camp) ? 1 : 0;
}

float aiCampTechPlus(const CampInfo* info, int bonusType)
{
    // The record only leads to the camp: the bonus is the one the camp gives now, not one stored
    // when the record was filled.
    return info && info->camp ? info->camp->getTechPlus(bonusType) : 0.0f;
}

int aiListCampCities(CCamp* camp, int capacity, std::vector<CCity*>& out)
{
    out.clear();
    if (!camp)
        return 0;
    for (CCity* city : camp->getCities()) {
        // Tested before the push, so a capacity of 0 or less yields an empty list.
        if (static_cast<int>(out.size()) >= capacity)
            break;
        out.push_back(city);
    }
    return static_cast<int>(out.size());
}

int aiListAlliedCamps(CCamp* camp, int capacity, std::vector<CCamp*>& out)
{
    out.clear();
    if (!camp)
        return 0;
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    for (CCamp* other : CCampManager::getInstance()->getCampsInPlay()) {
        if (static_cast<int>(out.size()) >= capacity)
            break;
        if (other && other != camp && relations->getAllianceState(camp, other) == 0)
            out.push_back(other);
    }
    return static_cast<int>(out.size());
}

int aiListSubcampCities(CCamp* camp, int subcampId, std::vector<CCity*>& out)
{
    out.clear();
    return camp ? camp->collectSubcampCities(subcampId, out) : 0;
}

void aiGetCampPolicyAreas(const CCamp* camp, int cells[7])
{
    // A null camp gives seven zeros, so the caller's cells are set in every case.
    for (int area = 0; area < 7; ++area)
        cells[area] = camp && camp->hasPolicyArea(area) ? 1 : 0;
}

void aiSetCampPolicyAreas(CCamp* camp, const int cells[7])
{
    if (!camp)
        return;
    // The loop only adds areas, so without this reset an area whose cell is now 0 would stay in
    // the policy.
    camp->resetPolicyAreas();
    for (int area = 0; area < 7; ++area)
        if (cells[area] != 0)
            camp->addPolicyArea(area);
}

bool aiIsOpenWarTarget(const CCamp* camp, const CCamp* other)
{
    if (!camp || !other || camp == other)
        return true;
    const CCampRelationManager* relations = CCampRelationManager::getInstance();
    // One kind of peace is enough. With none of the others in force, relation level 2 leaves the
    // camp open to war and level 1 does not.
    const bool peace = relations->getAllianceState(camp, other) == 0 ||
                       CCampManager::getInstance()->inSameCoalition(camp, other) ||
                       relations->hasArmistice(camp, other) || relations->getTempValue(camp, other) > 0 ||
                       relations->getRelationLevel(camp, other) <= 1;
    return !peace;
}

int aiListBorderCities(const CCamp* camp, int capacity, std::vector<CCity*>& out)
{
    out.clear();
    if (!camp)
        return 0;
    // The count is taken before the cut: 12 border cities with a capacity of 5 leave 5 in the list
    // and answer 12. A negative capacity means no cut here, while in the city and ally lists above
    // it yields nothing.
    const int count = camp->collectBorderCities(out);
    if (capacity >= 0 && static_cast<int>(out.size()) > capacity)
        out.resize(static_cast<std::size_t>(capacity));
    return count;
}

bool aiCampHasPolicyCity(const CCamp* camp, const CCity* city)
{
    return camp && city &&
           std::find(camp->policyTargetCities.begin(), camp->policyTargetCities.end(), city) !=
               camp->policyTargetCities.end();
}

void aiSetPolicyCities(CCamp* camp, const std::vector<CCity*>& cities)
{
    if (!camp)
        return;
    // The cities passed in must not be the camp's own policy list, which this would empty before
    // the loop reads it.
    camp->policyTargetCities.clear();
    for (CCity* city : cities)
        if (city)
            camp->policyTargetCities.push_back(city);
}

void aiGetCampTeachers(const CCamp* camp, GeneralInfo records[7])
{
    if (!camp || !records)
        return;
    // Each slot is written, also where getTeacher gives null, so a teacher from an earlier read
    // does not stay behind.
    for (int slot = 0; slot < CCamp::kTeacherSlots; ++slot)
        records[slot].general = camp->getTeacher(slot);
}

CCamp* aiGetPlayerCamp(CCamp** out)
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    if (out)
        *out = camp;
    return camp;
}

CCamp* aiGetUnionTarget(CCamp** out)
{
    CCamp* camp = CCampManager::getInstance()->getUnionTarget();
    if (out)
        *out = camp;
    return camp;
}
