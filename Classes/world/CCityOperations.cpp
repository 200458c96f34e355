// The write side of the city record: clamped changes, the month's bookkeeping and generals moving.
#include "world/CCity.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "general/CWork.h"
#include "world/CampaignInPlay.h"
#include "world/RecordsChanged.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

void addClamped(int& value, int delta, int limit)
{
    // In 64 bits so that a large delta cannot wrap around the clamp.
    value = static_cast<int>(std::clamp<long long>(static_cast<long long>(value) + delta, 0, std::max(0, limit)));
}

void addStore(int& store, int amount)
{
    store = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(store) + amount, CCity::kMinStore, CCity::kMaxStore));
}

// Adds to a month figure, held within an int so that long runs of large bookings cannot wrap it.
void addFigure(int& figure, long long amount)
{
    figure = static_cast<int>(std::clamp<long long>(figure + amount, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

void book(int& revenue, int& expense, int amount, int reversal)
{
    if (amount > 0)
        addFigure(reversal ? expense : revenue, amount);
    else if (reversal)
        addFigure(revenue, -static_cast<long long>(amount));
    else
        addFigure(expense, amount);
}

bool eraseFirst(std::vector<CGeneral*>& list, const CGeneral* general)
{
    auto it = std::find(list.begin(), list.end(), general);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

void reportPlayerPost(const CCity* city, int textId)
{
    CReportLog::getInstance()->addReport(city, 2, CLanguageManager::getInstance()->getText(textId), false);
}

// A sub-camp whose head leaves is dissolved; its officers only lose their posts. Sub-camp 1 is the camp itself:
// its posts are the camp's own, emptied above.
void endSubcampPostsOf(const CCity* city, CCamp* owner, CGeneral* general)
{
    const int number = city->subcampid;
    if (number == 1)
        return;
    if (general->holdsSubcampPost(0)) {
        char name[128], line[1024];
        general->getFullName(name, sizeof name);
        formatText(line, sizeof line, CLanguageManager::getInstance()->getText(25136), number, name);
        CReportLog::getInstance()->addReport(nullptr, 2, line, false);
        owner->removeSubcamp(number);
        return;
    }
    for (int post = 1; post <= 3; ++post)
        if (general->holdsSubcampPost(post))
            owner->clearSubcampPost(number, post);
}

// Teacher posts whose holder no longer lives in the owner's capital or left the owner are emptied.
void validateTeachers(CCamp* owner)
{
    for (int slot = 0; slot < CCamp::kTeacherSlots; ++slot) {
        CGeneral* teacher = owner->getTeacher(slot);
        if (teacher && (teacher->getCamp() != owner || teacher->getCity() != owner->getCapital()))
            owner->setTeacher(slot, nullptr);
    }
}

// The city leaves its sub-camp for the owner's own domain; a sub-camp seated here is dissolved.
void leaveSubcamp(CCity* city, CCamp* owner)
{
    const int number = city->subcampid;
    if (owner && number != 1) {
        auto& subcamps = owner->subcamps;
        subcamps.erase(std::remove_if(subcamps.begin(), subcamps.end(),
                                      [number, city](const std::unique_ptr<CSubcamp>& s) {
                                          return s->id == number && s->getSeat() == city;
                                      }),
                       subcamps.end());
    }
    city->joinMainDomain();
    city->clearSubcampValues();
}

} // namespace

void CCity::addAgriculture(int delta)
{
    addClamped(agri, delta, getMaxAgriculture());
}

void CCity::addBusiness(int delta)
{
    addClamped(busi, delta, getMaxBusiness());
}

void CCity::addIrrigation(int delta)
{
    addClamped(irrig, delta, getMaxIrrigation());
}

void CCity::addSafety(int delta)
{
    addClamped(safety, delta, getMaxSafety());
}

void CCity::addDefence(int delta)
{
    addClamped(defence, delta, getMaxDefence());
}

void CCity::addPeople(int delta)
{
    addClamped(people, delta, kMaxPeople);
}

void CCity::addSupport(int delta)
{
    addClamped(support, delta, kMaxSupport);
}

void CCity::addSoldiers(int delta)
{
    if (static_cast<long long>(soldiers) + delta < 0)
        delta = -soldiers;
    people += delta;
    soldiers += delta;
}

void CCity::addCityMoney(int amount, int reversal)
{
    book(mr, me, amount, reversal);
    addStore(money, amount);
    records::noteChanged();
}

void CCity::addCityFood(int amount, int reversal)
{
    book(fr, fe, amount, reversal);
    addStore(food, amount);
    records::noteChanged();
}

void CCity::addMoneyIncomeStat(int kind, int amount)
{
    addFigure(monthStats[kind], amount);
}

void CCity::addMoneyExpenseStat(int kind, int amount)
{
    addFigure(monthStats[13 + kind], amount);
}

void CCity::addFoodIncomeStat(int kind, int amount)
{
    addFigure(monthStats[26 + kind], amount);
}

void CCity::addFoodExpenseStat(int kind, int amount)
{
    addFigure(monthStats[39 + kind], amount);
}

// ---- generals

// A city's officers, free generals and captives are kept in id order, the order a restored save places them in:
// rules that walk a list (and draw as they go) then play a restored game exactly as the one that was saved.
void CCity::insertInIdOrder(std::vector<CGeneral*>& list, CGeneral* general)
{
    list.insert(std::upper_bound(list.begin(), list.end(), general,
                                 [](const CGeneral* a, const CGeneral* b) { return a->getId() < b->getId(); }),
                general);
}

void CCity::addOfficer(CGeneral* general)
{
    general->setCity(this);
    general->setCamp(camp);
    general->setPersonalState(CGeneral::kServing);
    general->setConnectionWithPlayer(1);
    if (officers.empty())
        satrap = general;
    insertInIdOrder(officers, general);
    if (camp && camp->getLeader() == general) {
        camp->setCapital(this);
        if (camp->isPlayerCamp())
            CCampManager::getInstance()->clearCallTokens();
        satrap = general;
    }
}

void CCity::addFreeGeneral(CGeneral* general, bool strip)
{
    if (strip) {
        general->returnEquipment();
        general->returnExtItems();
    }
    general->setCity(this);
    general->setCamp(nullptr);
    general->setPersonalState(CGeneral::kFree);
    general->official = COfficialManager::getInstance()->getOfficial(0);
    insertInIdOrder(freeGenerals, general);
    const TCampaignInPlay& calendar = campaignInPlay();
    general->setEntryYear(calendar.year * 100 + calendar.month);
}

bool CCity::keepCaptive(CGeneral* general)
{
    if (std::find(captives.begin(), captives.end(), general) != captives.end())
        return false;
    insertInIdOrder(captives, general);
    return true;
}

void CCity::placeCaptive(CGeneral* general)
{
    if (!keepCaptive(general))
        return;
    general->setCity(this);
    general->capturedate = 0;
    if (CCamp* owner = general->getCamp()) {
        if (owner->getLeader() == general)
            owner->setLeader(nullptr);
        if (owner->getDs() == general)
            owner->setDs(nullptr);
        if (owner->getIm() == general)
            owner->setIm(nullptr);
        if (owner->getGov() == general)
            owner->setGov(nullptr);
    }
}

void CCity::addCaptive(CGeneral* general)
{
    if (std::find(captives.begin(), captives.end(), general) != captives.end())
        return;
    general->setPersonalState(CGeneral::kCaptiveInCity);
    placeCaptive(general);
}

void CCity::removeCaptive(CGeneral* general)
{
    eraseFirst(captives, general);
}

void CCity::removeGeneral(CGeneral* general, bool endSubcampPosts)
{
    if (CCamp::isValid(camp)) {
        validateTeachers(camp);
        if (eraseFirst(officers, general)) {
            const bool player = camp->isPlayerCamp();
            if (satrap == general)
                satrap = nullptr;
            if (camp->getLeader() == general)
                camp->setLeader(nullptr);
            if (camp->getDs() == general) {
                camp->setDs(nullptr);
                if (player)
                    reportPlayerPost(this, 8720);
            }
            if (camp->getIm() == general) {
                camp->setIm(nullptr);
                if (player)
                    reportPlayerPost(this, 8721);
            }
            if (camp->getGov() == general) {
                camp->setGov(nullptr);
                if (player)
                    reportPlayerPost(this, 8722);
            }
            const CWork* intel = camp->getCapitalIntelWork();
            if (player && intel && intel->general == general)
                reportPlayerPost(nullptr, 8723);
            if (endSubcampPosts)
                endSubcampPostsOf(this, camp, general);
        }
    } else {
        officers.erase(std::remove(officers.begin(), officers.end(), general), officers.end());
    }
    eraseFirst(freeGenerals, general);
    eraseFirst(captives, general);
}

void CCity::chooseSatrap(bool force)
{
    if (satrap && !force)
        return;
    CGeneral* best = nullptr;
    int bestExp = -9999999;
    for (CGeneral* g : officers)
        if (g->getExp() > bestExp) {
            best = g;
            bestExp = g->getExp();
        }
    satrap = best;
}

void CCity::acceptGeneral(CGeneral* general)
{
    CCity* old = general->getCity();
    CCamp* owner = camp;
    // Leaving his old city empties the leader post; a leader who only moves keeps it.
    const bool leads = owner && owner->getLeader() == general;
    if (old) {
        old->removeGeneral(general, false);
        if (!old->getSatrap())
            old->chooseSatrap(false);
    }
    if (leads) {
        owner->setLeader(general);
        if (subcampid == 1 || !CCamp::isValid(owner) || !isSeatCity())
            leaveSubcamp(this, nullptr);
        else
            leaveSubcamp(this, owner);
        // The old city keeps the satrap chosen among its own officers: naming the leader who just left would
        // give it a satrap who no longer serves there.
        if (old)
            owner->setCapital(old);
        if (owner->isPlayerCamp())
            CCampManager::getInstance()->clearCallTokens();
    }
    addOfficer(general);
}

void CCity::returnTroops(CWork* work)
{
    if (!work)
        return;
    // Taken before anyone moves: the force's own city may have lost its satrap to the march.
    CCity* home = work->general ? work->general->getCity() : nullptr;
    CTroops& force = work->troops;
    for (int n = 0; n < force.count && n < CTroops::kMaxArmies; ++n) {
        CArmyUnit& unit = force.units[n];
        for (CGeneral* g : {unit.general, unit.viceGeneral})
            if (g && !g->isCampLeader())
                acceptGeneral(g);
        if (unit.armyType > 0 && unit.armyType < kSlotCount)
            CArmyUnit::mergeAtCity(armies[unit.armyType], unit, isPlayerCity());
        unit.clear();
    }
    const int m = force.money;
    const int f = force.food;
    addFigure(m >= 1 ? mr : me, m);
    addStore(money, m);
    addFigure(f >= 1 ? fr : fe, f);
    addStore(food, f);
    addFigure(monthStats[12], std::llabs(static_cast<long long>(m)));
    addFigure(monthStats[38], std::llabs(static_cast<long long>(f)));
    force.money = 0;
    force.food = 0;
    if (home && !home->getSatrap())
        home->chooseSatrap(false);
    if (!satrap)
        chooseSatrap(false);
}
