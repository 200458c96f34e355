// The special attributes' side of the city month: produce found and attributes switched on.
#include "world/CCity.h"

#include "world/CitySpecialAttribute.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"
#include "world/ProduceAttributes.h"
#include "world/StoreItemLinks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kProduceFoundText = 8792;
constexpr int kAttributeUnlockedText = 6675;
constexpr int kUnlockPrestige = 100;

// Levels above 3 have no factor of their own: they keep the best one.
float levelFactor(int dim)
{
    // The index is held to 0..3 before the lookup, so a negative dim reads the first factor, 0.8,
    // instead of running off the table.
    static constexpr float kFactors[] = {0.8f, 1.0f, 1.2f, 1.5f};
    return kFactors[std::clamp(dim, 0, 3)];
}

bool isPlayer(const CCamp* camp)
{
    return camp && camp == CCampManager::getInstance()->getPlayerCamp();
}

// One produce item into the owner's storehouse; the player hears of it. Ids that name no item are skipped.
void storeProduce(const CCity& city, int itemId)
{
    CGameItem* item = storeItemLinks().findItem(itemId);
    if (!item)
        return;
    // The owner is used unchecked here: both callers return early for a city without one.
    city.camp->addItem(item, 1);
    if (!isPlayer(city.camp))
        return;
    char cityName[256], itemName[256], text[1024];
    city.formatName(cityName, sizeof cityName);
    storeItemLinks().itemName(item, itemName, sizeof itemName);
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kProduceFoundText), cityName, itemName);
    CReportLog::getInstance()->addReport(nullptr, 6, text, false);
    CCampManager::getInstance()->itemsFoundThisMonth.push_back(item);
}

// Tech 0 stands for no condition. Any other number must lie inside the tech range before the owner
// is asked, so a negative or too large number fails the condition.
bool techConditionHolds(const CCamp* owner, int tech)
{
    if (tech == 0)
        return true;
    return tech > 0 && tech < CCamp::kTechCount && owner->hasTech(tech) != 0;
}

// Kind -1 stands for no condition. Another kind that getStatByKind does not know reads as -1
// there, so it fails against any minimum of 0 or more.
bool figureConditionHolds(const CCity& city, int kind, int minimum)
{
    return kind == -1 || city.getStatByKind(kind) >= minimum;
}

// Being on the books is not enough: the general must be in the serving state, under this city's
// owner and placed in this very city.
bool servesHere(const CCity& city, int generalId)
{
    const CGeneral* g = generalId > 0 ? CGeneralManager::getInstance()->getGeneral(generalId) : nullptr;
    return g && g->getPersonalState() == CGeneral::kServing && g->getCamp() == city.camp && g->getCity() == &city;
}

bool namesGeneral(int generalId)
{
    return generalId > 0 && CGeneralManager::getInstance()->getGeneral(generalId) != nullptr;
}

bool conditionsHold(const CCity& city, const TCitySpecialAttribute& record)
{
    for (int tech : record.techCondition)
        if (!techConditionHolds(city.camp, tech))
            return false;
    for (int n = 0; n < 2; ++n)
        if (!figureConditionHolds(city, record.cityAttributeKind[n], record.cityAttributeValue[n]))
            return false;
    // This pair counts only when both ids name a general, and then one of the two serving here is
    // enough. With an id of 0 or an unknown one in the pair, the condition is passed over.
    const int first = record.generalCondition[0];
    const int second = record.generalCondition[1];
    if (namesGeneral(first) && namesGeneral(second) && !servesHere(city, first) && !servesHere(city, second))
        return false;
    CCityManager* cities = CCityManager::getInstance();
    // Each listed city that exists must have the same owner as this one; ids that find no city do
    // not stand in the way.
    for (int brother : record.brotherCity) {
        const CCity* other = cities->findCity(brother);
        if (other && other->camp != city.camp)
            return false;
    }
    return true;
}

} // namespace

void CCity::findProduce()
{
    if (!camp)
        return;
    const float support = static_cast<float>(getEffectiveSupport()) / 900.0f;
    // Support is held at 0 or above before the power, since a negative base with a fractional
    // exponent gives no number. Support 225 gives 0.25, then 0.125; at dim 3 the whole factor is
    // 0.125 * 1.5 = 0.1875. From 900 up the support part stays at 1.
    const float supportFactor = std::min(1.0f, std::pow(std::max(0.0f, support), 1.5f));
    const float factor = supportFactor * levelFactor(dim);
    for (int slot = 0; slot < kSpecialAttributeSlots; ++slot) {
        if (staticSpecialAttributes[slot] == 0)
            continue;
        // Drawn for every slot holding an id, so the draws do not depend on which attributes are on.
        const float u = randomUnit();
        const TCitySpecialAttribute* record = getStaticSpecialAttributeRecord(slot);
        if (specialattributes[slot] != 1 || !record || record->localProductIds.empty())
            continue;
        // A second draw, for which product, is made only on a hit. The list is known to hold
        // something by now, so the draw has at least one choice.
        if (u < static_cast<float>(record->rate) * factor)
            storeProduce(*this,
                         record->localProductIds[randomBelow(static_cast<int>(record->localProductIds.size()))]);
    }
}

void CCity::checkSpecialAttributeUnlocks()
{
    if (!camp)
        return;
    for (int slot = 0; slot < kSpecialAttributeSlots; ++slot) {
        // Only a slot still at 0 can be switched on, so the first produce, the prestige and the
        // report below come once per switch and not every month.
        if (staticSpecialAttributes[slot] == 0 || specialattributes[slot] != 0)
            continue;
        const TCitySpecialAttribute* record = getStaticSpecialAttributeRecord(slot);
        if (!record || !conditionsHold(*this, *record))
            continue;
        specialattributes[slot] = 1;
        if (!record->localProductIds.empty())
            storeProduce(*this,
                         record->localProductIds[randomBelow(static_cast<int>(record->localProductIds.size()))]);
        const int attributeId = staticSpecialAttributes[slot];
        // Prestige goes to the owner's leader for attributes inside the produce range alone; while
        // the leader post is empty nobody receives it.
        if (attributeId >= kFirstProduceAttribute && attributeId <= kLastProduceAttribute && camp->getLeader())
            camp->getLeader()->addPrestige(kUnlockPrestige);
        if (isPlayer(camp)) {
            char name[256], text[1024];
            formatName(name, sizeof name);
            CLanguageManager* texts = CLanguageManager::getInstance();
            formatText(text, sizeof text, texts->getText(kAttributeUnlockedText), name,
                       texts->getText(record->nameText));
            CReportLog::getInstance()->addReport(nullptr, 1, text, false);
        }
    }
}
