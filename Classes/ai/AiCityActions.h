#pragma once

#include <utility>
#include <vector>

class CCity;
class CGeneral;

// The strategic city actions: the only orders through which an AI program changes the campaign, always in the
// name of one city of a computer camp. Each looks the city (and the general) up again by id, checks its own
// preconditions whatever the program believed, and answers 0 when done and 5 when refused; a refusal changes
// nothing, apart from the random draws and the tried and incited lists that the recruiting actions keep.
// A general who has died is refused like a missing one: death leaves him in his city and camp.
//
// Names of the rules these actions use, where the rules' own names differ: the recruiter's success is
// airecruitment::recruitByGeneral, his failure airecruitment::onRecruitFailed, a captive joining at the capital
// airecruitment::recruitByCamp, a lure attempt and a defection courtGeneralByCamp, the lure, defection and
// persuasion chances getLureRate, getCaptiveSurrenderRate and getCaptivePersuadeRate, and the occasional
// strategies campAiIntrigueActions.

// Development of kind 0..4 (agriculture, business, irrigation, safety, defence) at intensity 0..2 (other values
// weigh as 0 in the experience but cost as the city's cost table answers them).
int aiDevelop(int kind, int cityId, int generalId, int intensity);
int aiDevelopAgriculture(int cityId, int generalId, int intensity);
int aiDevelopBusiness(int cityId, int generalId, int intensity);
int aiDevelopIrrigation(int cityId, int generalId, int intensity);
int aiDevelopSafety(int cityId, int generalId, int intensity);
int aiDevelopDefence(int cityId, int generalId, int intensity);
// Trains at once, without a work: the garrison unit with the lowest morale that at most two officers train.
int aiTrainArmy(int cityId, int generalId);
// Raises at most the pool's soldiers but takes the full money and food, as the conscription work does. Negative
// amounts and army types outside 1..31 are refused.
int aiConscript(int cityId, int generalId, int armyType, int soldiers, int money, int food);

// Marches on the city the policy names as its attack target.
int aiLaunchAttack(int cityId);
int aiResearchTechnology(int cityId);
// Army list entries are (army type, soldiers). 0 once the transport work started; 5 on every path where
// nothing starts, and for negative money, food or soldiers or an army type outside 1..31.
int aiTransport(int cityId, int targetId, int generalId, int money, int food,
                const std::vector<std::pair<int, int>>& armies);
int aiSendGeneralToCity(int cityId, int targetId);
int aiRelocateToStronghold(int cityId);

// What an execution leaves behind: the executed general's camp leader and his living relatives turn against
// the executor (relatives he held dear become mortal enemies).
void applyExecutionGrudge(CGeneral* executed, CGeneral* executor);
int aiExecuteEnemyCaptive(int cityId);
int aiAppointChiefOfficers(int cityId);
int aiChooseSatrap(int cityId);
int aiAssignOffices(int cityId);
int aiRunRandomStrategies(int cityId);
int aiRunOccasionalStrategies(int cityId);

int aiLurePlayerGeneral(int cityId);
int aiPersuadeCaptive(int cityId);
int aiBreakAlliances(int cityId);
int aiRecruitFreeGeneral(int cityId);
int aiSeekCaptive(int cityId);
int aiInciteDefection(int cityId);

// Nothing, 0, whatever the city.
int aiEmptyAction(int cityId);
inline int aiEmptyAction1(int cityId)
{
    return aiEmptyAction(cityId);
}
inline int aiEmptyAction2(int cityId)
{
    return aiEmptyAction(cityId);
}
inline int aiEmptyAction3(int cityId)
{
    return aiEmptyAction(cityId);
}
inline int aiEmptyAction4(int cityId)
{
    return aiEmptyAction(cityId);
}
inline int aiEmptyAction5(int cityId)
{
    return aiEmptyAction(cityId);
}
inline int aiEmptyAction6(int cityId)
{
    return aiEmptyAction(cityId);
}

// The computer's expedition step installed at start-up (setExpeditionLauncher): the attack of the city's policy.
void installCityActions();
