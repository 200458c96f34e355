/*
 * Translates a step of the turn loop into the rule, day event or announcement calls that belong to
 * it. It keeps no state and decides no order: the caller picks the step, and the called functions
 * do the work. Some cases add what their function needs, such as the current day or whether a
 * battle is under way.
 */
#include "game/MonthRuleSteps.h"

#include "game/CTurnBased.h"
#include "game/DayEvents.h"
#include "game/MonthRules.h"
#include "game/TurnAnnouncements.h"
#include "game/TurnLists.h"
#include "game/TurnServices.h"

void runMonthRule(TurnStep step)
{
    // Every case ends in a break, so one call runs one step's work. A new step needs its own case
    // here, or it falls to the default and does nothing.
    switch (step) {
    case TurnStep::QuadrennialGift:
        monthrules::quadrennialGift();
        break;
    case TurnStep::LongIllness:
        monthrules::longIllness();
        break;
    case TurnStep::Plague:
        monthrules::plague();
        break;
    case TurnStep::HealthAndAgeing:
        monthrules::healthAndAgeing();
        break;
    case TurnStep::LoyaltyErosion:
        monthrules::loyaltyErosion();
        break;
    case TurnStep::CaptivesEscape:
        monthrules::captivesEscape();
        break;
    case TurnStep::Defections:
        monthrules::defections();
        break;
    case TurnStep::FamilyEvents:
        monthrules::familyEvents();
        break;
    case TurnStep::CancelSickSearches:
        monthrules::cancelSickSearches();
        break;
    case TurnStep::ComingOfAge:
        monthrules::comingOfAge();
        break;
    case TurnStep::FreeGeneralsWander:
        // The number of generals moved is dropped, as is the number who join in the next case.
        monthrules::freeGeneralsWander();
        break;
    case TurnStep::FreeGeneralsJoin:
        monthrules::freeGeneralsJoin();
        break;
    case TurnStep::Veterans:
        monthrules::veterans();
        break;
    case TurnStep::Rebellions:
        monthrules::rebellions();
        break;
    case TurnStep::DecemberCampStep:
        monthrules::decemberCampStep();
        break;
    case TurnStep::TenthYearEvent:
        monthrules::tenthYearEvent();
        break;
    case TurnStep::ChildrenRelations:
        monthrules::childrenRelations();
        break;
    case TurnStep::ResetMonthlyCounters:
        monthrules::resetMonthlyCounters();
        break;
    case TurnStep::MarketRows:
        monthrules::marketRows();
        break;
    case TurnStep::ClearFoundGenerals:
        turnlists::clearFoundGenerals();
        break;
    case TurnStep::CandidateEvent:
        dayevents::candidateEvent();
        break;
    case TurnStep::DayAttackAlerts:
        dayevents::processFightAlerts();
        break;
    case TurnStep::DayEvents:
        // The day is read at the moment of the call, so the turn object must already stand on the
        // day whose events are due.
        dayevents::runDayEvents(CTurnBased::getInstance()->day);
        break;
    case TurnStep::DayEndAnnouncements:
        // A battle counts as under way while battleWork is set; the two month-end announcement
        // steps below pass the same flag.
        announcements::dayEnd(campaignInPlay().battleWork != nullptr);
        break;
    case TurnStep::MonthEndFirstAnnouncements:
        announcements::afterDayThirty(campaignInPlay().battleWork != nullptr);
        // The found general is asked about only after the announcements call, within the same
        // step.
        dayevents::askFoundGeneral();
        break;
    case TurnStep::MonthEndAnnouncements:
        announcements::monthEnd(campaignInPlay().battleWork != nullptr);
        break;
    case TurnStep::RebelAnnouncements:
        announcements::afterRebellions();
        break;
    case TurnStep::PersistentDevelopmentReport:
        announcements::persistentDevelopmentReport();
        break;
    default:
        break;
    }
}
