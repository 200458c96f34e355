// The general manager's monthly and scoring rules.
#include "general/CGeneralManager.h"

#include "general/CGeneral.h"
#include "general/GeneralLinks.h"

#include <cmath>

namespace {

// An ability sum of 1,019 is exactly score 1, and each further 145 points adds one.
constexpr float kScoreBase = 1019.0f;
constexpr float kScoreStep = 145.0f;
constexpr int kLastToddlerAge = 4;

} // namespace

void CGeneralManager::rateGeneral(CGeneral* general)
{
    if (!general)
        return;
    int sum = 0;
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        sum += general->getAbility(i);
    // A sum of 1,500 gives 481 / 145 + 1 = 4.32 and scores 4. Score 2 starts at a sum of 1,092 and
    // score 10 at 2,252.
    float x = (static_cast<float>(sum) - kScoreBase) / kScoreStep + 1.0f;
    float r = std::round(x); // halves away from zero
    general->score = r >= 10.0f ? 10 : r > 1.0f ? static_cast<int>(r) : 1;
}

void CGeneralManager::placeChildren()
{
    forEachInPlay(0, CGeneral::kFirstSystemId, [this](CGeneral* child) {
        if (child->getPersonalState() == CGeneral::kChild)
            placeChild(child);
    });
}

void CGeneralManager::placeChild(CGeneral* child)
{
    CGeneral* father = child->father;
    if (father && father->getPersonalState() == CGeneral::kSystem)
        return;
    // Toddlers of 0..4 follow a living father without belonging to a camp. From 5 to 15 the
    // father's camp decides.
    int age = child->getAge();
    if (age < 0 || age > kLastChildAge)
        return;
    bool fatherAlive = father && father->getPersonalState() != CGeneral::kDead;
    if (age <= kLastToddlerAge) {
        if (fatherAlive) {
            child->setCity(father->getCity());
            child->setCamp(nullptr);
        }
        return;
    }
    // With no living father a child moves to the capital of his own camp, or stays where he is
    // without one.
    if (!fatherAlive) {
        if (generalLinks().isValidCamp(child->getCamp()))
            child->setCity(generalLinks().capitalOf(child->getCamp()));
        return;
    }
    CCamp* own = child->getCamp();
    CCamp* fathers = father->getCamp();
    CCamp* player = generalLinks().playerCamp();
    if (generalLinks().isValidCamp(fathers) && fathers == player) {
        // The ability factor goes on only when he enters the player's camp, so the following
        // months don't apply it again.
        if (own != fathers) {
            child->applyChildAbilityFactor();
            child->setCity(generalLinks().capitalOf(fathers));
            child->setCamp(fathers);
        }
        return;
    }
    if (generalLinks().isValidCamp(fathers) || father->getPersonalState() == CGeneral::kFree) {
        // Taken off before setCamp drops the camp, which is the only sign here that the factor was
        // applied.
        if (generalLinks().isValidCamp(own) && own == player)
            child->removeChildAbilityFactor();
        child->setCity(father->getCity());
        child->setCamp(nullptr);
    }
}
