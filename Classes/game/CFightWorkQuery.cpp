#include "game/CAffairs.h"
#include "game/CCampTurnController.h"
#include "game/CFightWork.h"
#include "general/works/CFightWorkData.h"
#include "game/CFightWorkPending.h"
#include "general/CWork.h"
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

// The march's data with its defending side filled in; null for a work that is no march.
TFightData* withDefender(CWork& work, CCamp*& camp, CCity*& city)
{
    auto* d = work.data<TFightData>();
    if (d != nullptr)
        defender(work, *d, camp, city);
    return d;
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

void ask(int generalId, int side, CCamp* camp, const CCity* city)
{
    CAffairs* affairs = CCampTurnController::affairsAnswering(camp, city);
    if (affairs == nullptr) {
        store(generalId, side, kNoOpinion);
        return;
    }
    affairs->confirmReply.reset(new galehold::CFunctionDelegate<unsigned>(
        [generalId, side](unsigned code) { store(generalId, side, code); }));
    affairs->askConfirm();
}

} // namespace

void CFightWork::setBattleMapPause(CWork& work, int value)
{
    CCamp* defendingCamp = nullptr;
    CCity* defendingCity = nullptr;
    if (!withDefender(work, defendingCamp, defendingCity))
        return;
    for (CAffairs* affairs : {CCampTurnController::affairsAnswering(work.getCamp(), work.getCity()),
                              CCampTurnController::affairsAnswering(defendingCamp, defendingCity)})
        if (affairs)
            affairs->onBattleScreen(value);
}

void CFightWork::askSidesForFight(CWork& work)
{
    CCamp* defendingCamp = nullptr;
    CCity* defendingCity = nullptr;
    TFightData* d = withDefender(work, defendingCamp, defendingCity);
    if (d == nullptr)
        return;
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
