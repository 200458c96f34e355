#include "game/CAffairs.h"
#include "game/CCampTurnController.h"
#include "game/CFightWork.h"
#include "game/CFightWorkData.h"
#include "game/CFightWorkPending.h"
#include "game/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

constexpr int kNoOpinion = 1000;

// The defending side: the force the march met, else the city it met or marches on.
void defender(const CWork& work, const TFightData& d, CCamp*& camp, CCity*& city)
{
    if (CWork* other = fightwork::metWork(d)) {
        camp = other->getCamp();
        city = other->getCity();
        return;
    }
    city = fightwork::metCity(d);
    if (city == nullptr)
        city = work.getTargetCity();
    camp = city ? city->getCityOwner() : nullptr;
}

// The answer goes to the fight work by its general's id: a player answers on a later frame, when the work
// may have ended or changed type.
void store(int generalId, int side, unsigned code)
{
    CGeneral* general = CGeneralManager::getInstance()->getGeneral(generalId);
    TFightData* d = general ? general->getWork()->data<TFightData>() : nullptr;
    if (d == nullptr)
        return;
    (side == 0 ? d->notifyresult0 : d->notifyresult1) = static_cast<int>(code);
}

CAffairs* affairsFor(CCamp* camp, const CCity* city)
{
    if (!CCamp::isValid(camp))
        return nullptr;
    CAffairs* affairs = camp->turnController.getAffairsForCity(city);
    return affairs ? affairs : camp->turnController.getAffairs();
}

void ask(int generalId, int side, CCamp* camp, const CCity* city)
{
    // A city with no deputy of its own is answered by the camp's own affairs.
    CAffairs* affairs = affairsFor(camp, city);
    if (affairs == nullptr) {
        store(generalId, side, kNoOpinion);
        return;
    }
    delete affairs->confirmReply;
    affairs->confirmReply = new galehold::CFunctionDelegate<unsigned>(
        [generalId, side](unsigned code) { store(generalId, side, code); });
    affairs->askConfirm();
}

} // namespace

void CFightWork::setBattleMapPause(CWork& work, int value)
{
    auto* d = work.data<TFightData>();
    if (d == nullptr)
        return;
    CCamp* defendingCamp = nullptr;
    CCity* defendingCity = nullptr;
    defender(work, *d, defendingCamp, defendingCity);
    if (CAffairs* affairs = affairsFor(work.getCamp(), work.getCity()))
        affairs->onBattleScreen(value);
    if (CAffairs* affairs = affairsFor(defendingCamp, defendingCity))
        affairs->onBattleScreen(value);
}

void CFightWork::askSidesForFight(CWork& work)
{
    auto* d = work.data<TFightData>();
    if (d == nullptr)
        return;
    CCamp* defendingCamp = nullptr;
    CCity* defendingCity = nullptr;
    defender(work, *d, defendingCamp, defendingCity);
    d->notifyresult0 = 0;
    d->notifyresult1 = 0;
    ask(work.getGeneralId(), 0, work.getCamp(), work.getCity());
    ask(work.getGeneralId(), 1, defendingCamp, defendingCity);
}

int CFightWork::getFightQueryResult(const CWork& work)
{
    const auto* d = work.data<TFightData>();
    if (d == nullptr)
        return kNoOpinion;
    if (d->notifyresult0 == 0 || d->notifyresult1 == 0)
        return 0;
    if (d->notifyresult0 != kNoOpinion)
        return d->notifyresult0;
    return d->notifyresult1;
}
