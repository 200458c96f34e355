/*
 * Turns each named step of the turn into the call that carries it out, mostly on a manager
 * singleton of the world. The caller decides the order of the steps; run() keeps no state between
 * them and handles one step per call. Steps that concern many records go through the small loops
 * over camps and cities, and a long group of rule steps is handed on together to runMonthRule. The
 * heirs' journey home and the walk over enabled cities are also open to other code through
 * worldsteps.
 */
#include "game/WorldTurnSteps.h"

#include "game/CAutoBattleUI.h"
#include "game/CTurnBased.h"
#include "game/CampEvents.h"
#include "game/CampSettlement.h"
#include "game/CityHomeWorks.h"
#include "game/CoalitionForming.h"
#include "game/MonthRuleSteps.h"
#include "world/SettingFactor.h"
#include "game/TurnAnnouncements.h"
#include "game/TurnCityEvents.h"
#include "game/TurnServices.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItemRewardTables.h"
#include "general/CommissionStep.h"
#include "common/ReportLog.h"
#include "story/CAchievementManager.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "game/CDisasters.h"
#include "world/CampaignInPlay.h"

#include <vector>

namespace {

// The capital's plague mission while the player's camp has the plague.
void openPlagueMission()
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // Without a player camp nothing is checked and no mission opens.
    if (player && checkPlague(player))
        CMissionManager::getInstance()->openPestilenceMission();
}

// The setting factor that gives the months at the start of a game spared from disasters.
constexpr int kProtectedMonthsFactor = 24;

// Takes a member function without arguments, so a step of CCamp can be named directly in the
// switch. A camp that an earlier call put out of play is still visited, because the list is fixed
// before the loop.
void forEachCampInPlay(void (CCamp::*step)())
{
    // A copy: a step may change which camps are in play.
    const std::vector<CCamp*> camps = CCampManager::getInstance()->getCampsInPlay();
    for (CCamp* camp : camps)
        (camp->*step)();
}

// Every city of the table, enabled or not (the month's records of a disabled city go too).
void forEachCity(void (CCity::*step)())
{
    CCityManager* cities = CCityManager::getInstance();
    // Ids start at 1 and the upper bound is included. The id is compared again after the lookup,
    // so a record answering for another id is not stepped under the wrong one or stepped twice.
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
        if (CCity* city = cities->findCity(id); city && city->getId() == id)
            (city->*step)();
}

// Past the protected opening months the world rolls the month's disasters; before, last month's marks only
// clear.
void rollDisasters()
{
    const float elapsed = static_cast<float>(campaignInPlay().getMonthsElapsed());
    // The comparison is strict, so the month equal to the setting is still protected: with a
    // setting of 12, month 12 clears the marks and month 13 is the first to roll.
    if (elapsed > getSettingFactor(kProtectedMonthsFactor, 1))
        CDisasterManager::getInstance()->monthlyRoll();
    else
        CDisasterManager::getInstance()->clearMonthFlags();
}

// An heir already bound to a post, away or at home stays where he is.
bool staysPut(const CGeneral* heir, const CCamp* camp)
{
    // The city may be null, so it is tested before its satrap is read. The last test, against the
    // capital, relies on the caller having passed over camps without one; otherwise a null city
    // would match a null capital.
    const CCity* city = heir->getCity();
    return heir->isCampLeader() || (city && city->getSatrap() == heir) || camp->getDs() == heir ||
           camp->getIm() == heir || camp->getGov() == heir || heir->holdsSubcampPost(-1) || heir->isAwayOnWork() ||
           city == camp->getCapital();
}

void beginReportMonth()
{
    const TCampaignInPlay& calendar = campaignInPlay();
    CReportLog::getInstance()->addMonthHeader(calendar.year, calendar.month);
}

// The rules the camp manager runs once a month beside the camps' own steps.
void campManagerMonthEnd()
{
    CCampManager* camps = CCampManager::getInstance();
    camps->stepCoalitionMonth();
    camps->advanceHorseBreeding();
}

} // namespace

namespace worldsteps {

// Gives the order through startGoToCityWork, so the heir travels as a work and is not moved at
// once.
void heirsGoHome()
{
    CCampManager* camps = CCampManager::getInstance();
    const std::vector<CCamp*> inPlay = camps->getCampsInPlay();
    for (CCamp* camp : inPlay) {
        // Validity is asked for each camp in turn, because the list was copied before the first
        // order was given. The capital must exist, as it is both the destination and part of the
        // test in staysPut.
        if (!CCamp::isValid(camp) || camp->isPlayerCamp() || !camp->getCapital())
            continue;
        std::vector<CGeneral*> heirs;
        // Only the first heir counts. If he stays put, the camp sends nobody, even when a later
        // heir would be free to go. The count is tested first because front() on an empty list is
        // undefined.
        if (camp->getHeirs(heirs) == 0 || staysPut(heirs.front(), camp))
            continue;
        heirs.front()->startGoToCityWork(camp->getCapital());
    }
}

void forEachEnabledCity(void (*step)(CCity& city))
{
    CCityManager* cities = CCityManager::getInstance();
    // Unlike forEachCity, this also asks isEnabled, and it asks just before each step, so a city
    // disabled by an earlier step in the same walk is passed over.
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
        if (CCity* city = cities->findCity(id); city && city->getId() == id && city->isEnabled())
            step(*city);
}

} // namespace worldsteps

// Each case must end in a break, since a missing one would run the next step's work as well. A
// step without a case falls to the default and changes nothing.
void WorldTurnSteps::run(TurnStep step)
{
    CCampManager* camps = CCampManager::getInstance();
    switch (step) {
    case TurnStep::CityMonthReset:
        // Empties the reward pools of every city, disabled ones included. The pools are handed out
        // by shareRewards in CityMonthEndStep, which walks the same full table, so no city is left
        // with a pool that one step sees and the other does not.
        forEachCity(&CCity::clearPooledRewards);
        CCityManager::getInstance()->rebuildSeatLists();
        break;
    case TurnStep::CampMonthStart1:
        camps->stepSpecialProduce();
        break;
    case TurnStep::CampMonthStart2:
        camps->decaySpecialCityProgress();
        break;
    case TurnStep::CampMonthStart3:
        camps->stepSubcamps();
        camps->stepTeachers();
        break;
    case TurnStep::CampMonthStart4:
        // Goes through the copied camp list, so a check that alters which camps are in play cannot
        // upset the walk.
        forEachCampInPlay(&CCamp::validateCapitalPosts);
        break;
    case TurnStep::CampMonthStart5:
        camps->stepInheritOrder();
        break;
    case TurnStep::ReportBeginMonth:
        beginReportMonth();
        break;
    case TurnStep::CityMonthStart:
        CCity::planDevelopmentWorks();
        break;
    case TurnStep::ClearTwoGeneralsEvent:
        announcements::clearTwoGeneralsEvent();
        break;
    case TurnStep::HeirsGoHome:
        worldsteps::heirsGoHome();
        break;
    case TurnStep::CityOfficersMonthStep:
        // The lambda captures nothing, which lets it convert to the plain function pointer that
        // forEachEnabledCity takes. A lambda with a capture would not compile here.
        worldsteps::forEachEnabledCity([](CCity& city) { startIdleOfficerWorks(city); });
        break;
    case TurnStep::CityStartMonthStats:
        CCityManager::getInstance()->startMonthStats();
        break;
    case TurnStep::CityBuildingStep:
        worldsteps::forEachEnabledCity([](CCity& city) { city.findProduce(); });
        break;
    case TurnStep::CityLogMonth:
        CCityManager::getInstance()->writeRoundLog();
        break;
    case TurnStep::CityManagerMonthEnd: {
        const CTurnBased* turn = CTurnBased::getInstance();
        // Year and month come from the campaign calendar but the day from the turn object, so both
        // have to be up to date when this step runs.
        CCityManager::getInstance()->updateSpecialCities(campaignInPlay().year, campaignInPlay().month, turn->day);
        break;
    }
    case TurnStep::CampMonthEnd1:
        campManagerMonthEnd();
        break;
    case TurnStep::CityMonthEndStep2:
        CCityManager::getInstance()->runSpecialAttributeChecks();
        break;
    case TurnStep::CityMonthEndStep:
        // Uses the walk over every city, not the enabled ones alone, to match the reset in
        // CityMonthReset.
        forEachCity(&CCity::shareRewards);
        break;
    case TurnStep::ReportEndMonth:
        CReportLog::getInstance()->flushSummary();
        break;
    case TurnStep::RelationsMonthly:
        CCampRelationManager::getInstance()->monthlyUpdate();
        break;
    case TurnStep::CampMonthEnd3:
        checkCoalition(*camps);
        break;
    case TurnStep::GeneralsMonthEnd:
        CGeneralManager::getInstance()->placeChildren();
        break;
    case TurnStep::RecordCollections:
        CAchievementManager::getInstance()->refreshCollections();
        break;
    case TurnStep::ItemTablesStock:
        CItemRewardTables::getInstance()->stockNewGame();
        break;
    case TurnStep::DeliverCommissions:
        stepCommissions();
        break;
    case TurnStep::SpecialCityRewards:
        campsettlement::specialCityRewards();
        break;
    case TurnStep::JanuaryItemGift:
        campsettlement::januaryItemGift();
        break;
    // These labels share one call. The step itself is passed on, so runMonthRule can tell them
    // apart; a new rule step needs its label here as well as its handling there, or it ends in the
    // default.
    case TurnStep::QuadrennialGift:
    case TurnStep::LongIllness:
    case TurnStep::Plague:
    case TurnStep::HealthAndAgeing:
    case TurnStep::LoyaltyErosion:
    case TurnStep::CaptivesEscape:
    case TurnStep::Defections:
    case TurnStep::FamilyEvents:
    case TurnStep::ComingOfAge:
    case TurnStep::Veterans:
    case TurnStep::MarketRows:
    case TurnStep::ResetMonthlyCounters:
    case TurnStep::CancelSickSearches:
    case TurnStep::FreeGeneralsWander:
    case TurnStep::FreeGeneralsJoin:
    case TurnStep::Rebellions:
    case TurnStep::DecemberCampStep:
    case TurnStep::TenthYearEvent:
    case TurnStep::ChildrenRelations:
    case TurnStep::ClearFoundGenerals:
    case TurnStep::CandidateEvent:
    case TurnStep::DayAttackAlerts:
    case TurnStep::DayEvents:
    case TurnStep::DayEndAnnouncements:
    case TurnStep::MonthEndFirstAnnouncements:
    case TurnStep::MonthEndAnnouncements:
    case TurnStep::RebelAnnouncements:
    case TurnStep::PersistentDevelopmentReport:
        runMonthRule(step);
        break;
    case TurnStep::CityEvents:
        // Tells the city events whether a battle work is in progress at this moment, read from the
        // campaign state as a plain yes or no.
        cityevents::begin(campaignInPlay().battleWork != nullptr);
        break;
    case TurnStep::CityEventYearClear:
        // Clears the outbreaks as a step apart from the monthly one below, which rolls or clears
        // the month's marks.
        CDisasterManager::getInstance()->resetOutbreaks();
        break;
    case TurnStep::CityEventMonthReset:
        rollDisasters();
        break;
    case TurnStep::NoFurtherAchievements:
        // Sets the same switch as orders::markCampaignEdited, so reaching this step and editing
        // the campaign both turn achievements off.
        setAchievementsOff(1);
        break;
    case TurnStep::MissionCityRefresh:
        CMissionManager::getInstance()->offerUpgradeMissions();
        break;
    case TurnStep::MissionJanuaryEvent:
        CMissionManager::getInstance()->openType99Mission();
        break;
    case TurnStep::MissionJuneEvent:
        CMissionManager::getInstance()->openType101Mission();
        break;
    case TurnStep::MissionCapital:
        openPlagueMission();
        break;
    // The one monthly publication: the turn reaches it once, when the player's turn begins.
    case TurnStep::MissionPublishMonthly:
        CMissionManager::getInstance()->publishMonthlyMissions();
        break;
    case TurnStep::MissionMonthEndCleanup:
        CMissionManager::getInstance()->monthEnd();
        break;
    case TurnStep::MissionMonthEndStep:
        CMissionManager::getInstance()->expireCityMissions();
        break;
    case TurnStep::NpcReportVisitors:
        CNpcInfoManager::getInstance()->reportCapitalVisitors();
        break;
    // After the player's turn and before the computer camps', so they meet the new tasks in their cities.
    case TurnStep::NpcTurnStep:
        CNpcInfoManager::getInstance()->monthlyUpdate();
        break;
    case TurnStep::BigMapRefreshSprites:
        turnservices::bigMap()->refreshSprites();
        break;
    // The viewer of the last day's fight goes with the days.
    case TurnStep::CloseAutoBattle:
        // The viewer may not exist or may be hidden, and close() is called only on one that is
        // showing.
        if (CAutoBattleUI* viewer = CAutoBattleUI::getInstance(); viewer && viewer->isShowing())
            viewer->close();
        break;
    // The month's follow-up (the report log, and the tournament after it) waits for the player's turn.
    case TurnStep::MissionQueueMonthEntry:
        CMissionManager::getInstance()->addOpenUIStep("");
        break;
    case TurnStep::MissionStart:
        CMissionManager::getInstance()->startFollowUp();
        break;
    default:
        break;
    }
}
