// A march ends with the attackers in a city: the city changes hands.
#include "game/CampConquest.h"

#include "world/CCamp.h"
#include "common/FormatText.h"
#include "common/TextById.h"
#include "common/GameRandom.h"
#include "game/CTurnBased.h"
#include "game/TurnServices.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CityCapture.h"
#include "world/WorldMapMarks.h"
#include "world/WorldNotices.h"

#include <algorithm>
#include <string>

namespace {

// conquerCity ignores cities with a higher id; razeCity has no such limit.
constexpr int kLastTownId = 107;
constexpr int kCityLostText = 2200;
constexpr int kCampFallenText = 2201;
constexpr int kCityTakenText = 2204;
constexpr int kOurCityTakenText = 2214;
constexpr int kCampFallenReportText = 72020;
constexpr int kSeizedText = 5166;
constexpr int kThinksLessText = 5132;
constexpr int kOurVictoryReportText = 8243;
constexpr int kOurLossReportText = 8244;
constexpr int kOurVictoryNoticeText = 8291;
constexpr int kOurLossNoticeText = 8292;
constexpr int kRaidedUsNoticeText = 72059;
constexpr int kRaidedUsReportText = 72074;
constexpr int kRaidWildsText = 72056;
constexpr int kRaidHillsText = 72057;
constexpr int kCampFallEventKind = 10;
constexpr int kWatchedIntelligence = 1000;
constexpr int kCapitalLossPrestige = -1000;

// The text is copied into the string before the local buffer goes away. A null camp gives an empty
// name, which reportOccupation takes as a sign that there was no loser.
std::string nameOf(const CCamp* camp)
{
    char name[256] = {};
    return camp ? camp->getName(name, sizeof name) : "";
}

std::string nameOf(const CGeneral* g)
{
    char name[128] = {};
    return g ? g->getFullName(name, sizeof name) : "";
}

void conquestReport(const CCity* city, int kind, const char* line)
{
    CReportLog::getInstance()->addReport(city, kind, line, false);
}

// Sum of ability 16 of the main and vice generals of the march's units.
int plunderSkill(const CWork* fight)
{
    if (!fight)
        return 0;
    int sum = 0;
    // Either general of a unit may be null and then adds nothing.
    for (int i = 0; i < fight->troops.getCount(); ++i) {
        const CArmyUnit& unit = fight->troops.units[i];
        for (const CGeneral* g : {unit.general, unit.viceGeneral})
            if (g)
                sum += g->getAbility(16);
    }
    return sum;
}

CGeneral* troopLeader(const CWork* fight)
{
    return fight ? fight->troops.getLeader() : nullptr;
}

// The start of every conquest or raid: fresh lists, a watched city, its policy reset.
CCamp* beginTakeover(CCity* city)
{
    // conquerCity takes its number of captives from the size of capturedGenerals, so generals left
    // over from an earlier takeover would be counted again.
    CWorldNotices* notices = CWorldNotices::getInstance();
    notices->escapedGenerals.clear();
    notices->capturedGenerals.clear();
    // The owner is read here and handed back because the callers need the loser after the city has
    // changed hands.
    CCamp* owner = city->getCityOwner();
    if (owner && owner->isPlayerCamp())
        city->intellige = kWatchedIntelligence;
    city->resetPolicy();
    return owner;
}

void refreshAfterTakeover()
{
    // Runs last in both takeovers, when the final owners are set: the release of captives looks
    // for cities without an owner, such as a razed city or the towns a fallen camp leaves behind.
    CCampManager::getInstance()->refreshWorld();
    CCityManager* cities = CCityManager::getInstance();
    worldMapMarks().setBorderSegmentsVisible(false);
    cities->releaseCaptivesOfUnownedCities();
    worldMapMarks().refreshOwnerMarkers();
    turnservices::bigMap()->refreshSideList();
}

// Announces the end of a camp but does not remove it; conquerCity does that later through
// destroyCamp. The owner must not be null here, while a null attacker is recorded as -1.
void fallOfOwner(CCamp* attacker, CCamp* owner, CCity* city, const std::string& loserName, const char* lossLine)
{
    char line[1024];
    formatText(line, sizeof line, textById(kCampFallenText), loserName);
    CWorldNotices* notices = CWorldNotices::getInstance();
    notices->addWorldMessage(kCampFallenText, line);
    formatText(line, sizeof line, textById(kCampFallenReportText), loserName);
    conquestReport(city, 6, line);
    // The fall is noted as a dated game event only when the player's own camp falls.
    if (owner->isPlayerCamp()) {
        notices->noteCampFallen();
        const TCampaignInPlay& calendar = campaignInPlay();
        CWorldNotices::GameEvent event;
        event.camp = owner->id;
        event.kind = kCampFallEventKind;
        event.year = calendar.year;
        event.month = calendar.month;
        event.value = owner->id;
        event.value2 = attacker ? attacker->id : -1;
        notices->addGameEvent(event);
    }
    notices->queueFallNotice(kCityLostText, lossLine);
}

// Returns whether the owner has fallen.
bool takeCityFromOwner(CCamp* attacker, CCity* city, const std::string& loserName)
{
    // Cleared before the first return, so a report cannot show items from an earlier conquest,
    // even when the city had no owner.
    attacker->conquestItems = 0;
    CCamp* owner = city->getCityOwner();
    if (!CCamp::isValid(owner))
        return false;
    // Must come before removeCity, while the city can still be recognised as the loser's capital.
    // The leader then loses 1000 prestige.
    if (owner->getCapital() == city && owner->getLeader())
        owner->getLeader()->addPrestige(kCapitalLossPrestige);
    // Item plunder would choose among the loser's stored items here; no candidates are gathered, so none
    // moves and conquestItems stays 0.
    owner->removeCity(city);
    char lossLine[1024];
    formatText(lossLine, sizeof lossLine, textById(kCityLostText), loserName, city->getName());
    // A loss by the player is left out of the world messages; his line is used only if the camp
    // falls and fallOfOwner queues it.
    if (!owner->isPlayerCamp())
        CWorldNotices::getInstance()->addWorldMessage(kCityLostText, lossLine);
    // The lost city is already off the list, so this counts what remains. A camp survives only
    // with at least one town and one officer: three towns and no officers still means its fall.
    if (owner->countTowns() > 0) {
        if (owner->countOfficers() > 0) {
            const CGeneral* leader = owner->getLeader();
            if (owner->isPlayerCamp() && (!leader || leader->getCity() != city))
                CCampManager::getInstance()->clearCallTokens();
            return false;
        }
        // Towns without officers to hold them become ownerless; they do not pass to the attacker.
        for (CCity* other : owner->getCities())
            other->setCamp(nullptr);
    }
    fallOfOwner(attacker, owner, city, loserName, lossLine);
    return true;
}

// The loss is a random share of the effective value, bonuses included, and is taken from the
// stored one. With an effective defence of 1000 the city loses about 30 to 60. Safety is hit
// hardest, by 40 to 60 percent.
void dropDevelopment(CCity* city)
{
    const int defence = city->getEffectiveDefence();
    city->addDefence(-static_cast<int>(randomFloatRange(0.03f, 0.06f) * defence));
    const int agriculture = city->getEffectiveAgriculture();
    city->addAgriculture(-static_cast<int>(randomFloatRange(0.035f, 0.06f) * agriculture));
    const int business = city->getEffectiveBusiness();
    city->addBusiness(-static_cast<int>(randomFloatRange(0.035f, 0.06f) * business));
    const int irrigation = city->getEffectiveIrrigation();
    city->addIrrigation(-static_cast<int>(randomFloatRange(0.07f, 0.1f) * irrigation));
    const int safety = city->getSafety() + city->getSafetyBonus();
    city->addSafety(-static_cast<int>(randomFloatRange(0.4f, 0.6f) * safety));
}

void plunderStores(CCamp* attacker, CCity* city, float share)
{
    CWorldNotices* notices = CWorldNotices::getInstance();
    const int chosenMoney = notices->chosenMoney, chosenFood = notices->chosenFood;
    // Rounded down to whole units. These totals stay on the attacker, where reportOccupation reads
    // them, so the plunder has to come before the report.
    attacker->conquestMoney = static_cast<int>(share * city->getEffectiveMoney());
    attacker->conquestFood = static_cast<int>(share * city->getEffectiveFood());
    const int moneyLeft = attacker->conquestMoney - chosenMoney;
    const int foodLeft = attacker->conquestFood - chosenFood;
    city->setMoney(std::max(moneyLeft, 0));
    city->setFood(std::max(foodLeft, 0));
    if (moneyLeft < 0 || foodLeft < 0) {
        attacker->conquestMoney = chosenMoney;
        attacker->conquestFood = chosenFood;
    }
    city->royalfood = 0;
    city->royalmoney = 0;
    // The chosen amounts hold for one conquest only; left standing, they would be taken off the
    // next city's stores too.
    notices->chosenMoney = 0;
    notices->chosenFood = 0;
}

void reportOccupation(CCamp* attacker, CCamp* owner, const std::string& loserName, CCity* city, CWork* fight)
{
    CGeneral* leader = troopLeader(fight);
    // Without a former owner or a leader who belongs to a camp there is nobody to name, so no
    // report is made.
    if (!owner || loserName.empty() || !leader || !leader->getCamp())
        return;
    int reportText = 0, noticeText = 0;
    // The player's victory is tested first, and it counts only when his own camp leads the troops.
    // A fight between two other camps reaches the last branch and stays silent.
    if (attacker->isPlayerCamp() && leader->getCamp() == attacker) {
        reportText = kOurVictoryReportText;
        noticeText = kOurVictoryNoticeText;
    } else if (owner->isPlayerCamp()) {
        reportText = kOurLossReportText;
        noticeText = kOurLossNoticeText;
    } else {
        return;
    }
    const std::string name = nameOf(leader);
    char line[1024];
    // Notice and report take the same values in the same order, so a change to one list has to be
    // made in both, and in both texts.
    formatText(line, sizeof line, textById(noticeText), name, city->getName(), attacker->conquestCapturedGenerals,
               attacker->conquestCapturedSoldiers, attacker->conquestMoney, attacker->conquestFood,
               attacker->conquestItems);
    CWorldNotices::getInstance()->queueEventNotice(noticeText, line);
    formatText(line, sizeof line, textById(reportText), name, city->getName(), attacker->conquestCapturedGenerals,
               attacker->conquestCapturedSoldiers, attacker->conquestMoney, attacker->conquestFood,
               attacker->conquestItems);
    conquestReport(nullptr, 3, line);
}

void occupyCity(CCamp* attacker, CCamp* owner, const std::string& loserName, CCity* city, CWork* fight)
{
    // A summed skill of 250 gives a share of 0.25; from 1000 on the share stays at 1, so no more
    // than the whole store can be taken.
    const float share = std::min(plunderSkill(fight) / 1000.0f, 1.0f);
    char line[1024];
    const std::string attackerName = nameOf(attacker);
    if (attacker->isPlayerCamp()) {
        formatText(line, sizeof line, textById(kOurCityTakenText), attackerName, city->getName());
        conquestReport(city, 3, line);
    } else {
        formatText(line, sizeof line, textById(kCityTakenText), attackerName, city->getName());
        CWorldNotices::getInstance()->addWorldMessage(kCityTakenText, line);
    }
    // The camp's list and the city's owner are set one after the other; both must agree before
    // anything below looks at the city.
    attacker->getCities().push_back(city);
    city->setCamp(attacker);
    // Counted once the city is the player's, so the city achievements see it among his.
    if (attacker->isPlayerCamp())
        CWorldNotices::getInstance()->noteCityTaken();
    // The new city joins the sub-camp of the city the march came from, provided the attacker
    // really has that sub-camp. Without a fight or a home city it keeps its number.
    const CCity* home = fight ? fight->getCity() : nullptr;
    if (home && attacker->findSubcamp(home->subcampid)) {
        city->setSubcampId(home->subcampid);
        city->clearSubcampValues();
    }
    // The order matters: the plunder sets the amounts that the report then prints.
    dropDevelopment(city);
    plunderStores(attacker, city, share);
    reportOccupation(attacker, owner, loserName, city, fight);
}

// The loser's leader holds it against the victors.
void resentConquest(CGeneral* loserLeader, CWork* fight)
{
    CGeneral* taker = troopLeader(fight);
    const CCamp* takerCamp = taker ? taker->getCamp() : nullptr;
    CGeneral* takerChief = takerCamp ? takerCamp->getLeader() : nullptr;
    // A chief can only be found through a taker and his camp, so this test also covers those two
    // for the lines below.
    if (!loserLeader || !takerChief)
        return;
    // When the camp's chief led the troops himself, both changes hit the same pair and he loses 15
    // in all.
    loserLeader->addRelationWith(takerChief, -10);
    loserLeader->addRelationWith(taker, -5);
    if (!takerCamp->isPlayerCamp())
        return;
    const std::string loser = nameOf(loserLeader);
    char first[512], second[512], line[1024];
    formatText(first, sizeof first, textById(kThinksLessText), loser, nameOf(takerChief), 10);
    formatText(second, sizeof second, textById(kThinksLessText), loser, nameOf(taker), 5);
    formatText(line, sizeof line, textById(kSeizedText), nameOf(taker), static_cast<const char*>(first),
               static_cast<const char*>(second));
    conquestReport(nullptr, 3, line);
}

} // namespace

void conquerCity(CCamp* attacker, CCity* city, CWork* fight)
{
    if (!attacker || !city || city->getId() > kLastTownId)
        return;
    CCamp* owner = beginTakeover(city);
    // Name and leader are kept now, because takeCityFromOwner may bring the owner down and the
    // later reports still need both.
    const std::string loserName = nameOf(owner);
    CGeneral* loserLeader = owner ? owner->getLeader() : nullptr;
    CityCaptureRules rules;
    rules.attacker = attacker;
    // People are captured while the city still belongs to the loser; the result is the number of
    // soldiers taken.
    const int taken = captureCityPeople(city, rules);
    CGeneral* leader = troopLeader(fight);
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // The same cases in which reportOccupation speaks: the player's troops won under their own
    // leader, or the player lost the city. In other cases the counts keep their old values, and
    // nothing prints them.
    if (owner && leader && leader->getCamp() &&
        ((attacker == player && leader->getCamp() == attacker) || owner == player)) {
        attacker->conquestCapturedGenerals = static_cast<int>(CWorldNotices::getInstance()->capturedGenerals.size());
        attacker->conquestCapturedSoldiers = taken;
    }
    const bool fallen = takeCityFromOwner(attacker, city, loserName);
    occupyCity(attacker, owner, loserName, city, fight);
    if (owner)
        resentConquest(loserLeader, fight);
    // The fallen camp is destroyed only after the report and the grudge, which still use the owner
    // and his leader.
    if (fallen) {
        CCampManager::getInstance()->destroyCamp(owner, attacker);
        if (attacker->isPlayerCamp())
            CWorldNotices::getInstance()->noteCampEnded();
    }
    refreshAfterTakeover();
}

void raidCapital(CCity* city)
{
    if (!city)
        return;
    // Subtracting the half rounds in the city's favour: 101 becomes 51, and 1 stays 1. Despite the
    // name, any city can be passed; razeCity passes the one it has just razed.
    city->setAgriculture(city->getAgriculture() - city->getAgriculture() / 2);
    city->setBusiness(city->getBusiness() - city->getBusiness() / 2);
    city->setIrrigation(city->getIrrigation() - city->getIrrigation() / 2);
    city->setSafety(city->getSafety() - city->getSafety() / 2);
    city->setSupport(city->getSupport() - city->getSupport() / 2);
    city->setDefence(city->getDefence() - city->getDefence() / 2);
}

void razeCity(CCamp* raider, CCity* city, CWork* fight)
{
    if (!raider || !city)
        return;
    CCamp* owner = beginTakeover(city);
    const std::string loserName = nameOf(owner);
    CityCaptureRules rules;
    rules.attacker = raider;
    // A raid asks for no captives, and the returned count is ignored, since no conquest report
    // follows.
    rules.captureAllowed = false;
    captureCityPeople(city, rules);
    if (CCamp::isValid(owner)) {
        owner->removeCity(city);
        // The raider does not take the city over: it is left without an owner, unlike in
        // conquerCity.
        city->setCamp(nullptr);
        char line[1024];
        const std::string raiderName = nameOf(raider);
        if (owner->isPlayerCamp()) {
            formatText(line, sizeof line, textById(kRaidedUsNoticeText), raiderName, city->getName());
            CWorldNotices::getInstance()->queueLossNotice(kRaidedUsNoticeText, line);
            formatText(line, sizeof line, textById(kRaidedUsReportText), raiderName, city->getName());
            conquestReport(nullptr, 3, line);
        } else {
            // The text depends on whose troops came: the fight's camp if there is a fight, else
            // the raider. Its capital's id decides, so a seat in city 120 gives kRaidWildsText and
            // one in city 110 kRaidHillsText.
            const CCamp* raiders = fight ? fight->getCamp() : raider;
            const int seat = raiders && raiders->getCapital() ? raiders->getCapital()->getId() : 0;
            const int format = seat >= 116 && seat <= 127   ? kRaidWildsText
                               : seat >= 109 && seat <= 115 ? kRaidHillsText
                                                            : 0;
            formatText(line, sizeof line, format ? textById(format) : "", loserName, city->getName());
            CWorldNotices::getInstance()->addWorldMessage(format, line);
        }
    }
    // The damage is done even when the city had no owner to lose it.
    raidCapital(city);
    refreshAfterTakeover();
}
