/*
 * Computes a unit's attack power by turning the query into the inputs of the fight exchange's own
 * formula, and offers the same function behind the ICampAttackPower interface.
 */
#include "ai/CampAttackPower.h"

#include "ai/CampFightExchange.h"
#include "world/CCampManager.h"

namespace {

class ModuleAttackPower final : public ICampAttackPower {
public:
    int attackPower(const TAttackPowerQuery& query) override { return moduleAttackPower(query); }
};

} // namespace

int moduleAttackPower(const TAttackPowerQuery& q)
{
    using namespace fightexchange;
    const TSlotType type = slotTypeOf(q.armyType);
    const TCampFigures camp = campFiguresOf(CCampManager::getInstance()->findCampById(q.campId));
    // The abilities are filled by position, so their order must match the fields of
    // TPowerAbilities.
    const TPowerAbilities abilities{q.ability0, q.ability1, q.ability2, q.ability8, q.ability10, q.ability11};
    return static_cast<int>(attackPower(type, q.armyType, camp, q.exp, q.morale, abilities));
}

ICampAttackPower& moduleCampAttackPower()
{
    static ModuleAttackPower answer;
    return answer;
}
