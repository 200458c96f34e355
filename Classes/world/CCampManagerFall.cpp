// A camp leaves play: by conquest, surrender, a leader's death without heir, or the editor. The camp object
// stays in the camp list, inactive, so lookups by id and the save still find it.
#include "world/CCampManager.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/ReportLog.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CityCapture.h"
#include "world/StoreItemLinks.h"

#include <algorithm>

namespace {

constexpr int kSealItemId = 426;
constexpr int kFollowerWork = 21;
constexpr int kLastTownId = 107;
constexpr int kFirstMadeItemId = 100000;
constexpr int kDeletedAboveLevel = 7;
constexpr int kSealHandedText = 9973;

bool isSeal(const CGameItem* item)
{
    return item && storeItemLinks().itemId(item) == kSealItemId;
}

// Item 426 leaves the storehouse for the heir's; true when it was there.
bool handSealFromStore(CCamp* camp, CCamp* heir)
{
    std::vector<CampItemEntry>& items = camp->getItemList();
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (isSeal(it->item) && it->count > 0) {
            CGameItem* seal = it->item;
            items.erase(it);
            heir->addItem(seal, 1);
            return true;
        }
    }
    return false;
}

void emptyStorehouse(CCamp* camp, bool deleteHighLevel)
{
    IStoreItemLinks& links = storeItemLinks();
    for (const CampItemEntry& line : camp->getItemList()) {
        if (!line.item)
            continue;
        if (links.isUnique(line.item)) {
            links.setOwnerCamp(line.item, nullptr);
            links.setOwner(line.item, nullptr);
        }
        if (deleteHighLevel && links.level(line.item) > kDeletedAboveLevel &&
            links.itemId(line.item) >= kFirstMadeItemId)
            CGameItemManager::getInstance()->deleteItem(line.item);
    }
    camp->getItemList().clear();
}

void clearCityOf(CCity* city)
{
    city->setSatrap(nullptr);
    const std::vector<CGeneral*> captives = city->getCaptiveList();
    for (CGeneral* g : captives)
        CCampManager::getInstance()->releaseGeneral(g);
    city->getCaptiveList().clear();
    for (int slot = 1; slot < CCity::kSlotCount; ++slot) {
        city->getArmySlot(slot).general = nullptr;
        city->getArmySlot(slot).viceGeneral = nullptr;
        city->getArmySlot(slot).clear();
    }
    city->setMoney(0);
    city->setFood(0);
    std::erase_if(city->getOfficerList(), [](const CGeneral* g) { return !isPlaceBoundGeneral(g); });
    city->setCamp(CCampManager::getInstance()->getNeutralCamp());
}

// What becomes of one general of a camp leaving play.
void dismissGeneral(CGeneral* g)
{
    CCamp* neutral = CCampManager::getInstance()->getNeutralCamp();
    if (isPlaceBoundGeneral(g)) {
        // His work (a refugee trip, say) and his place stay; he is kept by whoever holds his city now.
        CCamp* holder = g->getCity() ? g->getCity()->getCityOwner() : nullptr;
        g->setCamp(CCamp::isValid(holder) && holder->active ? holder : neutral);
        return;
    }
    CWork* w = g->getWork();
    const int type = w->getType();
    if (type == kFollowerWork) {
        const CWork* master = w->getMasterWork();
        freeGeneralNear(g, master ? master->posx : w->posx, master ? master->posy : w->posy);
        // Free of the camp, he follows its march no more: the march ends with its troops emptied, so nothing
        // else would release him and he would stay a follower for good.
        w->reset();
        return;
    }
    if (isFightWorkType(type)) {
        freeGeneralNear(g, w->posx, w->posy);
        w->troops.reset();
        w->state = 3;
        return;
    }
    g->getWork()->cancel();
    if (g->getPersonalState() == CGeneral::kServing) {
        freeGeneralNear(g, w->posx, w->posy);
        return;
    }
    // The rest (the camp's captives held by others) belong to no camp at all, not to the neutral camp the
    // cities fall to: a save writes both as no camp and reads no camp back, and the rules tell the two apart
    // (only a captive of no camp is one to win over), so the neutral camp made a restored game play otherwise.
    g->setCamp(nullptr);
}

// The first two removal steps: out of the relation tables, and a coalition aimed at the camp ends. The month
// step must see the camp out of play to clear the members' state; the camp is active again afterwards for
// the steps that still need it.
bool leaveRelations(CCampManager& manager, CCamp* camp)
{
    if (!camp || camp == manager.getNeutralCamp())
        return false;
    const bool wasTarget = manager.getUnionTarget() == camp;
    CCampRelationManager::getInstance()->removeCamp(camp);
    if (wasTarget) {
        manager.unionmonth = 0;
        const int active = camp->active;
        camp->active = 0;
        manager.stepCoalitionMonth();
        camp->active = active;
    }
    return true;
}

void reportSealHanded(CCamp* player)
{
    CReportLog::getInstance()->addReport(player->getCapital(), 3,
                                              CLanguageManager::getInstance()->getText(kSealHandedText), false);
}

} // namespace

void CCampManager::releaseGeneralAt(CGeneral* general, int x, int y)
{
    if (!general)
        return;
    CCamp* camp = general->getCamp();
    CCity* city = general->getCity();
    if (city)
        city->removeGeneral(general, true);
    if (CCamp::isValid(camp) && camp->getCapital()) {
        camp->getCapital()->addOfficer(general);
        general->startWalkBackWork(x, y);
        general->setPersonalState(CGeneral::kServing);
    } else if (city) {
        city->addFreeGeneral(general, true);
        general->setPersonalState(CGeneral::kFree);
    }
}

void CCampManager::removeFromInheritOrder(const CGeneral* general)
{
    if (!general || !m_playerCamp || general->getCamp() != m_playerCamp)
        return;
    for (int& id : inheritorder)
        if (id == general->getId())
            id = 0;
}

void CCampManager::removeFromPlay(CCamp* camp, CCamp* heir, bool quiet)
{
    const bool heirValid = !quiet && CCamp::isValid(heir);
    bool sealHanded = false;
    camp->citys.clear();
    camp->leader = nullptr;
    camp->setDs(nullptr);
    camp->setIm(nullptr);
    camp->setGov(nullptr);
    camp->capital = nullptr;
    camp->active = 0;
    camp->clearTeachers();
    if (heirValid)
        sealHanded = handSealFromStore(camp, heir);
    emptyStorehouse(camp, !quiet);
    std::erase(m_campsInPlay, camp);
    releaseCampCities(camp);
    // Every record, system units included: a general left pointing at a camp out of play would serve nobody.
    for (auto& record : CGeneralManager::getInstance()->getMadeRecords()) {
        CGeneral* g = record.get();
        if (!g || g->getCamp() != camp)
            continue;
        if (heirValid && !sealHanded) {
            CGameItem* held = g->getEquippedItem(5);
            if (isSeal(held)) {
                g->removeItem(held);
                heir->addItem(held, 1);
                sealHanded = true;
            }
        }
        if (!quiet && heir && heir == m_playerCamp)
            g->setConnectionWithPlayer(1);
        dismissGeneral(g);
    }
    camp->active = 0;
    if (sealHanded && heir == m_playerCamp)
        reportSealHanded(heir);
    for (CCamp* other : m_campsInPlay)
        other->hideInnerBorders();
}

void CCampManager::releaseCampCities(CCamp* camp)
{
    CCityManager* cities = CCityManager::getInstance();
    for (int n = 1; n <= kLastTownId; ++n) {
        CCity* city = cities->findCity(n);
        if (city && city->getCityOwner() == camp)
            clearCityOf(city);
    }
}

void CCampManager::retireCamp(CCamp* camp, CCamp* heir)
{
    if (leaveRelations(*this, camp))
        removeFromPlay(camp, heir, false);
}

void CCampManager::removeCampQuietly(CCamp* camp)
{
    if (leaveRelations(*this, camp))
        removeFromPlay(camp, nullptr, true);
}

void CCampManager::destroyCamp(CCamp* camp, CCamp* conqueror)
{
    if (!leaveRelations(*this, camp))
        return;
    CityCaptureRules rules;
    rules.captureWithoutFallback = false;
    rules.truncateChance = false;
    const std::vector<CCity*> cities = camp->getCities();
    for (CCity* site : cities) {
        if (!site->isMinorSite())
            continue;
        captureCityPeople(site, rules);
        site->setCamp(nullptr);
    }
    removeFromPlay(camp, conqueror, false);
}

void CCampManager::annexCamp(CCamp* camp, CCamp* receiver)
{
    if (!CCamp::isValid(camp) || !CCamp::isValid(receiver) || camp == receiver)
        return;
    CCity* oldCapital = camp->getCapital();
    CGeneral* oldLeader = camp->getLeader();
    CGeneral* figurehead = CGeneralManager::getInstance()->getFigureheadGeneral();
    if (figurehead && oldCapital && figurehead->getCity() == oldCapital && receiver->getCapital()) {
        std::erase(oldCapital->getOfficerList(), figurehead);
        figurehead->setCity(receiver->getCapital());
        CCity::insertInIdOrder(receiver->getCapital()->getOfficerList(), figurehead);
        figurehead->setCamp(receiver);
    }
    IStoreItemLinks& links = storeItemLinks();
    std::vector<CampItemEntry>& items = camp->getItemList();
    for (auto it = items.begin(); it != items.end();) {
        if (it->item && links.itemClass(it->item) != 11 && !isSeal(it->item)) {
            receiver->addItem(it->item, it->count);
            it = items.erase(it);
        } else {
            ++it;
        }
    }
    for (CCity* city : receiver->getCities())
        for (CGeneral* g : city->getCaptiveList())
            if (g->getCamp() == camp)
                g->setCamp(nullptr);
    std::vector<CGeneral*> freed;
    CCityManager* cities = CCityManager::getInstance();
    for (int n = 1; n <= kLastTownId; ++n) {
        CCity* city = cities->findCity(n);
        if (!city || city->getCityOwner() != camp)
            continue;
        for (CGeneral* g : city->getCaptiveList())
            if (g->getCamp() == receiver)
                freed.push_back(g);
        receiver->getCities().push_back(city);
        city->setCamp(receiver);
    }
    for (CGeneral* g : freed)
        releaseGeneral(g);
    COfficial* none = COfficialManager::getInstance()->getOfficial(0);
    for (auto& record : CGeneralManager::getInstance()->getMadeRecords()) {
        CGeneral* g = record.get();
        if (!g || g->getCamp() != camp)
            continue;
        if (!isPlaceBoundGeneral(g)) {
            g->getWork()->cancel();
            g->official = none;
        }
        g->setCamp(receiver);
        g->addLoyalty(0);
    }
    if (!oldCapital)
        return;
    oldCapital->setSatrap(oldLeader);
    auto cut = [](int value, float share) { return value - static_cast<int>(value * share); };
    oldCapital->setAgriculture(cut(oldCapital->getAgriculture(), 0.3f));
    oldCapital->setBusiness(cut(oldCapital->getBusiness(), 0.3f));
    oldCapital->setIrrigation(cut(oldCapital->getIrrigation(), 0.3f));
    oldCapital->setDefence(cut(oldCapital->getDefence(), 0.3f));
    oldCapital->setSafety(cut(oldCapital->getSafety(), 0.3f));
    oldCapital->setSupport(cut(oldCapital->getSupport(), 0.5f));
    oldCapital->addCityMoney(-static_cast<int>(oldCapital->getMoney() * 0.3f), 0);
    oldCapital->addCityFood(-static_cast<int>(oldCapital->getFood() * 0.3f), 0);
    oldCapital->clearMonthExpenses();
}
