// The city actions that work on the city itself: the five developments, training and conscription.

#include "ai/AiActionSupport.h"
#include "ai/AiCityActions.h"

#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "game/CityFormulas.h"
#include "game/ConscriptionRules.h"
#include "world/SettingFactor.h"
#include "game/WorkAwards.h"
#include "game/works/DevelopmentCost.h"
#include "general/works/WorkTypeData.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>

using namespace aiaction;

namespace {

constexpr int kDevelopmentKinds = 5;
// Conscription money is booked under this kind too; only its food has a kind of its own.
constexpr int kDevelopmentExpenseKind = 7;
constexpr int kConscriptionFoodExpenseKind = 9;
constexpr int kDevelopmentSetting = 19;
constexpr float kComputerExpBonus = 1.2f;
constexpr float kSatrapShare = 0.02f;
constexpr int kTrainingWork = 16;
constexpr int kMaxTrainers = 2;
constexpr int kFullyTrained = 100;
constexpr int kTrainingRewardBase = 6;
constexpr float kTrainingSatrapShare = 0.05f;
constexpr int kFirstTrainingWorkType = 11; // 11, 12, 13 for army classes 1, 2, 3
constexpr int kConscriptExp = 30;
constexpr int kConscriptMorale = 30;

using Gain = int (*)(const CGeneral*, int, const CCity*);
using Apply = void (CCity::*)(int);

struct DevelopmentKind {
    Gain gain;
    Apply apply;
};

// The row number is the development kind: 0 agriculture, 1 business, 2 irrigation, 3 safety, 4
// defence. The wrappers below pass these numbers, and the same number goes to developmentCost and
// awardAffairExp, so rows can't be reordered on their own.
const DevelopmentKind kKinds[kDevelopmentKinds] = {
    {agricultureGain, &CCity::addAgriculture}, {businessGain, &CCity::addBusiness},
    {irrigationGain, &CCity::addIrrigation},   {safetyGain, &CCity::addSafety},
    {defenceGain, &CCity::addDefence},
};

// The city, its owner and a general who belongs to it, else null.
CCity* checkedCity(int cityId, int generalId, CGeneral*& general)
{
    // The general is written before the test, so the caller may use him only when the answer is a
    // city.
    CCity* city = ownedCityById(cityId);
    general = generalById(generalId);
    return city && belongsTo(general, city) ? city : nullptr;
}

int trainersOf(CCity* city, const CArmyUnit* unit)
{
    int count = 0;
    for (CGeneral* officer : city->getOfficerList()) {
        const CWork* work = officer ? officer->getWork() : nullptr;
        if (!work || work->getType() != kTrainingWork)
            continue;
        // The work's data is read as TTrainingData only after the type test above has matched.
        // Units are compared by address, so the pointer must be one of the city's own slots.
        const TTrainingData* d = work->data<TTrainingData>();
        if (d && d->unit == unit)
            ++count;
    }
    return count;
}

// Picks the unit with the lowest morale; its experience plays no part. Null means that no slot
// qualifies.
CArmyUnit* unitToTrain(CCity* city)
{
    CArmyUnit* best = nullptr;
    // Slot 0 is left out, as army types start at 1 here.
    for (int slot = 1; slot < CCity::kSlotCount; ++slot) {
        CArmyUnit* unit = &city->getArmySlot(slot);
        if (unit->soldiers <= 0 || trainersOf(city, unit) > kMaxTrainers)
            continue;
        // The strict comparison keeps the lower slot on ties: morale 60, 40, 40 in slots 1, 2, 3
        // picks slot 2.
        if (!best || unit->morale < best->morale)
            best = unit;
    }
    return best;
}

} // namespace

// Every refusal comes before the first change, so a refused development costs nothing. Money equal
// to the cost is enough.
int aiDevelop(int kind, int cityId, int generalId, int intensity)
{
    CGeneral* general = nullptr;
    CCity* city = checkedCity(cityId, generalId, general);
    if (!city || kind < 0 || kind >= kDevelopmentKinds)
        return kRefused;
    const int cost = developmentCost(city, intensity, kind);
    if (city->getEffectiveMoney() < cost)
        return kRefused;
    city->addCityMoney(-cost, 0);
    city->addMoneyExpenseStat(kDevelopmentExpenseKind, cost);
    // The gain is worked out after the payment but before the city's value is raised in the last
    // step, and the experience below is derived from this same figure.
    const int gain = kKinds[kind].gain(general, intensity, city);
    // A general without a camp counts as not the player's.
    const bool forPlayer = general->getCamp() && general->getCamp() == playerCamp();
    float setting = getSettingFactor(kDevelopmentSetting, forPlayer ? 1 : 0);
    if (!forPlayer)
        setting *= kComputerExpBonus;
    // The setting is a divisor, so the factor 1.2 lowers the experience. With gain 60, intensity
    // factor 1.5 and setting 2, the player's general earns 60 / 1.5 / 2 = 20; another general at
    // the same setting earns 60 / 1.5 / 2.4, about 16.7.
    const float experience = static_cast<float>(gain) / developmentIntensityFactor(intensity) / setting;
    awardAffairExp(static_cast<unsigned>(kind), general, experience);
    // The satrap's 2 percent comes on top and is not taken from the general: 0.4 beside an award
    // of 20. A satrap who does the work himself gets both.
    if (CGeneral* satrap = city->getSatrap())
        awardAffairExp(static_cast<unsigned>(kind), satrap, experience * kSatrapShare);
    (city->*kKinds[kind].apply)(gain);
    return kDone;
}

int aiDevelopAgriculture(int cityId, int generalId, int intensity)
{
    return aiDevelop(0, cityId, generalId, intensity);
}
int aiDevelopBusiness(int cityId, int generalId, int intensity)
{
    return aiDevelop(1, cityId, generalId, intensity);
}
int aiDevelopIrrigation(int cityId, int generalId, int intensity)
{
    return aiDevelop(2, cityId, generalId, intensity);
}
int aiDevelopSafety(int cityId, int generalId, int intensity)
{
    return aiDevelop(3, cityId, generalId, intensity);
}
int aiDevelopDefence(int cityId, int generalId, int intensity)
{
    return aiDevelop(4, cityId, generalId, intensity);
}

// The caller names only the city and the general; the unit is chosen here. Without a unit to train
// the call is refused.
int aiTrainArmy(int cityId, int generalId)
{
    CGeneral* general = nullptr;
    CCity* city = checkedCity(cityId, generalId, general);
    CArmyUnit* unit = city ? unitToTrain(city) : nullptr;
    if (!unit)
        return kRefused;
    // Both gains are taken before either is applied, so the new experience can't influence the
    // morale gain.
    const int exp = getTrainingExpGain(general, unit);
    const int morale = getTrainingMoraleGain(general, unit);
    // The test protects experience already above 100, which the cap would otherwise pull down: 130
    // stays 130, while 95 plus 10 becomes 100.
    if (unit->exp <= kFullyTrained)
        unit->exp = std::min(unit->exp + exp, kFullyTrained);
    unit->morale = std::min(unit->morale + morale, kFullyTrained);
    const CArmyType* type = unit->getArmyType();
    // A unit without a known type gets class 0: it is still trained, but nobody earns merit for
    // it.
    const int armyClass = type ? type->Class : 0;
    if (armyClass >= 1 && armyClass <= 3) {
        const unsigned workType = static_cast<unsigned>(kFirstTrainingWorkType + armyClass - 1);
        // The merit is the training award factor of the training work.
        const float reward = getTrainingAwardFactor(general, unit) + kTrainingRewardBase;
        awardAffairExp(workType, general, reward);
        if (CGeneral* satrap = city->getSatrap())
            awardAffairExp(workType, satrap, reward * kTrainingSatrapShare);
    }
    return kDone;
}

int aiConscript(int cityId, int generalId, int armyType, int soldiers, int money, int food)
{
    CGeneral* general = nullptr;
    CCity* city = checkedCity(cityId, generalId, general);
    // The range test stands before canRecruitArmyType and the slot access, both of which take the
    // type as given.
    if (!city || armyType < 1 || armyType >= CCity::kSlotCount || !city->canRecruitArmyType(armyType))
        return kRefused;
    // A negative amount would pay the city instead of charging it.
    if (soldiers < 0 || money < 0 || food < 0)
        return kRefused;
    // Both stocks are checked before either is charged, so a shortage of food can't leave the
    // money already spent.
    if (city->getEffectiveMoney() < money || city->getEffectiveFood() < food)
        return kRefused;
    // Only the head count is cut to what the city has. With 500 asked and 300 there, 300 are
    // raised, while money and food are charged as the caller passed them.
    const int raised = std::min(soldiers, city->getSoldiers());
    city->addCityMoney(-money, 0);
    city->addCityFood(-food, 0);
    city->addSoldiers(-raised);
    city->addMoneyExpenseStat(kDevelopmentExpenseKind, money);
    city->addFoodExpenseStat(kConscriptionFoodExpenseKind, food);
    // Unrest follows the men really raised, not the number asked for.
    applyConscriptionUnrest(city, raised, 0);
    // The recruits are built as a unit of their own, with experience and morale 30, so that
    // joining them to the garrison is left to merge.
    CArmyUnit recruits;
    recruits.armyType = armyType;
    recruits.soldiers = raised;
    recruits.exp = kConscriptExp;
    recruits.morale = kConscriptMorale;
    CArmyUnit& slot = city->getArmySlot(armyType);
    // Slot n holds army type n; an empty slot may not have been stamped with its type yet.
    if (slot.armyType != armyType && slot.getTotalSoldiers() == 0)
        slot.armyType = armyType;
    slot.merge(recruits);
    return kDone;
}
