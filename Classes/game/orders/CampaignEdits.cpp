#include "game/orders/CampaignEdits.h"

#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CampaignInPlay.h"
#include "world/RecordsChanged.h"

#include <algorithm>

namespace orders {

namespace {

bool validPair(const CCamp* camp, const CCamp* other)
{
    return camp != nullptr && other != nullptr && camp != other;
}

} // namespace

void editCampRelation(const TRelationEditOrder& order)
{
    if (!validPair(order.camp, order.other))
        return;
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setRelationValue(order.camp, order.other, order.value);
    switch (order.alliance) {
    case AllianceChoice::kNeutral:
        relations->setAllianceMonths(order.camp, order.other, 0);
        break;
    case AllianceChoice::kHostile:
        relations->setAllianceMonths(order.camp, order.other, kEditedHostileMonths);
        break;
    case AllianceChoice::kAllied:
        relations->setAllianceMonths(order.camp, order.other, std::clamp(order.months, 1, kEditedAllianceMonthsMax));
        break;
    case AllianceChoice::kKeep:
        break;
    }
    records::noteChanged();
}

void setEditedRelationValue(CCamp* camp, CCamp* other, int value)
{
    editCampRelation(TRelationEditOrder{camp, other, value, AllianceChoice::kKeep, 0});
}

void setEditedAllianceMonths(CCamp* camp, CCamp* other, int months)
{
    if (!validPair(camp, other))
        return;
    CCampRelationManager::getInstance()->setAllianceMonths(camp, other,
                                                           std::clamp(months, 1, kEditedAllianceMonthsMax));
    records::noteChanged();
}

std::vector<TCampRelationRecord> currentCampRelations(const CCamp* camp)
{
    std::vector<TCampRelationRecord> records;
    if (camp == nullptr)
        return records;
    const CCampRelationManager* relations = CCampRelationManager::getInstance();
    for (const CCamp* other : CCampManager::getInstance()->getCampsInPlay())
        if (other != nullptr && other != camp)
            records.push_back(TCampRelationRecord{camp->id, other->id, relations->getRelationValue(camp, other),
                                                  relations->getAllianceMonths(camp, other)});
    return records;
}

void restoreCampRelations(const std::vector<TCampRelationRecord>& records)
{
    CCampManager* camps = CCampManager::getInstance();
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    for (const TCampRelationRecord& entry : records) {
        const CCamp* a = camps->findCampById(entry.campA);
        const CCamp* b = camps->findCampById(entry.campB);
        if (!validPair(a, b))
            continue;
        relations->setRelationValue(a, b, entry.value);
        relations->setAllianceMonths(a, b, entry.months);
    }
    records::noteChanged();
}

void saveCampEdits(const TTechnologyEditOrder& order)
{
    if (order.camp == nullptr)
        return;
    for (const auto& [index, owned] : order.technologies)
        if (index >= 1 && index < CCamp::kTechCount)
            order.camp->setTech(index, owned ? 1 : 0);
    markCampaignEdited();
    records::noteChanged();
}

void markCampaignEdited()
{
    setAchievementsOff(1);
}

} // namespace orders
