/*
 * Turns the ids an action is given into cities and generals through the manager singletons,
 * screens out ownerless cities and dead generals, and makes the random pick among candidates.
 */
#include "ai/AiActionSupport.h"

#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

namespace aiaction {

CCity* cityById(int id)
{
    return CCityManager::getInstance()->findCity(id);
}

CCity* ownedCityById(int id)
{
    CCity* city = cityById(id);
    return city && city->getCityOwner() ? city : nullptr;
}

CGeneral* generalById(int id)
{
    CGeneral* general = CGeneralManager::getInstance()->getGeneral(id);
    return general && general->getPersonalState() != kDeadState ? general : nullptr;
}

bool belongsTo(const CGeneral* general, const CCity* city)
{
    return general && city && (general->getCity() == city || general->getCamp() == city->getCityOwner());
}

CCamp* playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

CGeneral* pickUniform(const std::vector<CGeneral*>& candidates)
{
    const int count = static_cast<int>(candidates.size());
    // With three candidates the chances are 1/3, then 1/2 of the remaining 2/3, then certainty, so
    // each comes out at 1/3. The last index passes without a draw, so a non-empty list cannot
    // reach the null below.
    for (int k = 0; k < count; ++k) {
        if (k == count - 1 || randomChance(1.0f / static_cast<float>(count - k)))
            return candidates[k];
    }
    return nullptr;
}

} // namespace aiaction
