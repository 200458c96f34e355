// The missions that belong to a city: the fourteen template copies of every enabled city, the disaster, food and
// upgrade offers, the capital's seasonal and plague missions, and their month end.
#include "story/CMissionManager.h"

#include "story/MissionRewards.h"
#include "common/GameRandom.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneralManager.h"
#include "common/ReportLog.h"
#include "world/CityUpgradeRules.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/PlayerCapital.h"

#include "base/CCConsole.h"

#include <set>

namespace {

// offerCapitalEvent looks these generals up and offers nothing when the general is not found.
constexpr int kMonth1Host = 9591;
constexpr int kMonth6Host = 9597;
constexpr int kFoodSlot = 6;
constexpr int kDisaster7Slot = 9;
constexpr int kCityExpiryText = 1814;

CCamp* playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

} // namespace

int CMissionManager::slotTemplateType(int slot)
{
    // The slot is the index: slot 0 copies type 10 and slot 6 type 16. Reordering the list would
    // change what the mission ids in existing saves mean.
    static constexpr int kTypes[kSlotCount] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 99, 98, 101};
    return slot >= 0 && slot < kSlotCount ? kTypes[slot] : -1;
}

const TMissionInfo* CMissionManager::getTemplate(int type) const
{
    const auto it = m_templates.find(type);
    return it == m_templates.end() ? nullptr : it->second.get();
}

TMissionInfo* CMissionManager::getCitySlot(int cityId, int slot)
{
    // Borrows the checks of the const overload; the cast only takes off the const which that call
    // added.
    return const_cast<TMissionInfo*>(std::as_const(*this).getCitySlot(cityId, slot));
}

const TMissionInfo* CMissionManager::getCitySlot(int cityId, int slot) const
{
    // City ids start at 1, so row 0 stays unused.
    if (cityId < 1 || cityId >= kCityRows || slot < 0 || slot >= kSlotCount)
        return nullptr;
    // Every city has its row; a stage or a save decides which are enabled, and only those offer missions.
    const CCity* city = CCityManager::getInstance()->findCity(cityId);
    if (!city || !city->isEnabled())
        return nullptr;
    // One row of slots per city: with fourteen slots, city 3 and slot 6 give index 48.
    return m_slots[static_cast<std::size_t>(cityId * kSlotCount + slot)].get();
}

void CMissionManager::buildCitySlots()
{
    for (auto& m : m_slots)
        m.reset();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TMissionInfo* model = getTemplate(slotTemplateType(slot));
        if (!model) {
            // Silent while nothing at all has been loaded, since every template would then be
            // absent.
            if (!m_templates.empty() || !m_definitions.empty())
                cocos2d::log("missions: no template of type %d; its city missions are not offered",
                             slotTemplateType(slot));
            continue;
        }
        for (int c = 1; c < kCityRows; ++c) {
            // Disabled cities get copies too; getCitySlot hides them until the city is enabled, so
            // no rebuild is needed then.
            CCity* city = CCityManager::getInstance()->findCity(c);
            if (!city)
                continue;
            auto copy = std::make_unique<TMissionInfo>(*model);
            // findMissionById splits the id again by 65536: city 3, slot 6 is 196614, which
            // divides back into 3 and 6.
            copy->id = c * 65536 + slot;
            copy->city = city;
            copy->cityMission = true;
            copy->live = 0;
            copy->complate = 1;
            copy->publish = 0;
            m_slots[static_cast<std::size_t>(c * kSlotCount + slot)] = std::move(copy);
        }
    }
    m_publicationStarted = 0;
    m_month1Started = 0;
    m_month6Started = 0;
}

void CMissionManager::publish(TMissionInfo& m)
{
    m.publish = 1;
    m.complate = 0;
    // Month end takes off 30 before it tests, so the extra 30 pays for the first one: liveDays 60
    // starts at 90 and closes at the third month end.
    m.live = m.liveDays + 30;
}

void CMissionManager::close(TMissionInfo& m)
{
    // live keeps its value; only the two flags are changed.
    m.complate = 1;
    m.publish = 0;
}

void CMissionManager::closeSlotOfEveryCity(int slot)
{
    for (int c = 1; c < kCityRows; ++c)
        if (TMissionInfo* m = getCitySlot(c, slot))
            close(*m);
}

bool CMissionManager::capitalSlotOffered(int slot) const
{
    const CCity* capital = playerCapital();
    const TMissionInfo* m = capital ? getCitySlot(capital->getId(), slot) : nullptr;
    return m && isOffered(*m);
}

float CMissionManager::missionDifficultyFactor(int difficulty)
{
    // Negative values, 200 to 299 and 400 upwards all come out at 1.0; only the bands below 200
    // and from 300 to 399 differ.
    if (difficulty < 0)
        return 1.0f;
    if (difficulty < 100)
        return 0.5f;
    if (difficulty < 200)
        return 0.7f;
    if (difficulty >= 300 && difficulty < 400)
        return 1.2f;
    return 1.0f;
}

void CMissionManager::offerFoodMission(CCity* city)
{
    TMissionInfo* m = city ? getCitySlot(city->getId(), kFoodSlot) : nullptr;
    // An open offer keeps its counter and amount. offerDisasterMissions relies on this, as it
    // calls here once per slot for the same city.
    if (!m || isOffered(*m))
        return;
    publish(*m);
    const double factor = missionDifficultyFactor(CCampManager::getInstance()->getAllDifficulty());
    // The 0.1 keeps the whole product in floating point until the final cut: 10000 people at
    // factor 0.5 give 250.
    m->food = static_cast<int>(city->getPeople() * 0.1 / 200 * 100 * factor);
    addCityMission(m->id);
}

void CMissionManager::offerDisasterMissions(int kind, const std::vector<CCity*>& cities)
{
    // kind indexes the trigger's disaster table, so it must be within range before the loop.
    if (kind < 0 || kind > 10)
        return;
    CCamp* camp = playerCamp();
    for (int slot = 0; slot < 9; ++slot) {
        // The food mission is offered through offerFoodMission below, which also sets its amount;
        // slot 4 takes no part here.
        if (slot == 4 || slot == kFoodSlot)
            continue;
        for (CCity* city : cities) {
            if (!camp || !city || city->getCityOwner() != camp || city->subcampid != 1)
                continue;
            TMissionInfo* m = getCitySlot(city->getId(), slot);
            // The dice roll only for a mission that answers to this kind. One already on offer is
            // published again, which restarts its counter, while addCityMission keeps a single
            // entry.
            if (m && m->trigger.disasters[static_cast<std::size_t>(kind)] == 1 && randomPercent(m->trigger.rate)) {
                publish(*m);
                addCityMission(m->id);
            }
            // Does not depend on the roll above: kinds 0 to 6 bring a food mission to each of the
            // listed cities that passed the ownership check.
            if (kind <= 6)
                offerFoodMission(city);
            // Kind 7 brings this mission without a roll; its slot 9 lies beyond the loop's last
            // slot, 8.
            TMissionInfo* seventh = kind == 7 ? getCitySlot(city->getId(), kDisaster7Slot) : nullptr;
            if (seventh && !isOffered(*seventh)) {
                publish(*seventh);
                addCityMission(seventh->id);
            }
        }
    }
}

void CMissionManager::offerUpgradeMissions()
{
    // Starts from a clean slate, so a city the player has lost since the last call does not keep
    // its offer.
    closeSlotOfEveryCity(kUpgradeSlot);
    m_upgradeMissions.clear();
    CCamp* camp = playerCamp();
    if (!camp)
        return;
    for (CCity* city : camp->getCities()) {
        TMissionInfo* m = getCitySlot(city->getId(), kUpgradeSlot);
        if (!m)
            continue;
        if (!city->canUpgrade()) {
            m->publish = 0;
            m->complate = 0;
            continue;
        }
        m->publish = 1;
        m->live = 30;
        m->complate = 0;
        // The offer carries the cost and the duration in days as they are now: an upgrade of two
        // months gives 60.
        m->money = CityUpgradeRules::getUpgradeCost(city);
        m->day = CityUpgradeRules::getUpgradeMonths(city) * 30;
        m_upgradeMissions.push_back(m->id);
    }
}

void CMissionManager::offerCapitalEvent(int slot, int host, int month, int rate)
{
    const TCampaignInPlay& campaign = campaignInPlay();
    CCity* capital = playerCapital();
    // The order matters for the random sequence: a number is drawn only when the general exists,
    // the month fits and no battle is under way.
    if (!CGeneralManager::getInstance()->getGeneral(host) || campaign.month != month || campaign.battleWork ||
        !randomPercent(rate) || !capital)
        return;
    // Clearing the slot everywhere first keeps an offer from staying behind at a former capital.
    closeSlotOfEveryCity(slot);
    // The mission is not put into m_cityMissions, so expireCityMissions does not count it down
    // through this offer; save finds it by its slot.
    if (TMissionInfo* m = getCitySlot(capital->getId(), slot)) {
        m->money = 0;
        m->day = 0;
        m->publish = 1;
        m->live = 30;
        m->complate = 0;
    }
}

void CMissionManager::openType99Mission()
{
    // The first call after a build or reset only raises the flag. load sets the flag itself, so a
    // restored game can offer at its first call.
    if (m_month1Started == 0) {
        m_month1Started = 1;
        return;
    }
    offerCapitalEvent(kMonth1Slot, kMonth1Host, 1, 30);
}

void CMissionManager::openType101Mission()
{
    if (m_month6Started == 0) {
        m_month6Started = 1;
        return;
    }
    // At rate 100, against 30 for the month 1 mission, while the other conditions still apply.
    offerCapitalEvent(kMonth6Slot, kMonth6Host, 6, 100);
}

void CMissionManager::openPestilenceMission()
{
    CCamp* camp = playerCamp();
    CCity* capital = playerCapital();
    CCity* plagueCity =
        CCityManager::getInstance()->findCity(CCampManager::getInstance()->counters.pestilencetimecityid);
    // Leaves before anything is closed, so without a plague city the earlier plague missions stay
    // as they are.
    if (!camp || !capital || !plagueCity)
        return;
    closePestilenceMissions();
    if (TMissionInfo* m = getCitySlot(capital->getId(), kPlagueSlot)) {
        m->publish = 1;
        m->live = 30;
        m->complate = 0;
        // The mission sits in the capital's slot but points at the stricken city. Its id no longer
        // tells that city, so save writes cityid and resetStates sets the pointer back from the
        // id.
        m->city = plagueCity;
        m->money = camp->getPlaguePeopleDiv80();
        m->food = camp->getPlaguePeopleEighth();
        m->day = 0;
    }
}

void CMissionManager::expireCityMissions()
{
    std::vector<int> kept;
    for (int id : m_cityMissions) {
        TMissionInfo* m = findMissionById(id);
        // The id of a city that has since been disabled finds nothing and drops off the list.
        if (!m)
            continue;
        if (isOffered(*m)) {
            m->live -= 30;
            const bool playerCity = m->city && m->city->isPlayerCity();
            // With live at 60 the first month end leaves 30 and keeps it, the second reaches 0 and
            // closes it. A city that is no longer the player's closes it at once.
            if (m->live > 0 && playerCity) {
                kept.push_back(id);
                continue;
            }
            close(*m);
            m->general = nullptr;
            // The penalty needs an important mission, a punish list and a city still held, so
            // losing the city ends the mission without one.
            if (m->important == 1 && !m->punish.empty() && playerCity) {
                char text[kRewardTextSize];
                applyMissionRewardList(m->city, nullptr, m->name.c_str(), m->punish, text, sizeof text, kCityExpiryText);
                CReportLog::getInstance()->addReport(m->city, kExpiryReportKind, text, false);
            }
        } else if (m->publish == 1 || m->complate == 0) {
            // Not on offer, yet one flag still marks it as open, so it stays listed without being
            // counted down; with publish 0 and complate 1 it drops out.
            kept.push_back(id);
        }
    }
    m_cityMissions = std::move(kept);
}
