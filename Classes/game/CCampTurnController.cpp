/*
 * Runs a camp's turn as a small state machine, called once per frame: the camp's own affairs
 * first, then the deputy's if there is a different one, then the turn is over. The controllers sit
 * in one map by camp id, made on first request; hooks bind a camp made in play and empty the map
 * when the camp records go. A controller needs init before its turn does anything. The code also
 * raises relations between generals who worked together and handles the courting of the player's
 * generals.
 */
#include "game/CCampTurnController.h"
#include "common/LanguageId.h"

#include "game/CampSettlement.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "game/CAffairs.h"
#include "general/CArmyUnit.h"
#include "game/CAutoAffairs.h"
#include "game/CManualAffairs.h"
#include "general/CWork.h"
#include "game/CTurnBased.h"
#include "game/TurnServices.h"
#include "game/works/AwayText.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include <map>
#include <string>

namespace {

constexpr int kTrainingWork = 16;
constexpr int kConscriptionWork = 5;
constexpr int kCoWorkRelationGain = 2;

using awaytext::text;

// The group must not be empty, as its first general stands for the camp of all; bondGroup ensures
// this by passing on only two or more.
void reportGroup(const std::vector<CGeneral*>& group, int frameText)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (!player || group.front()->getCamp() != player)
        return;
    std::string names;
    char name[128];
    // At most three names are listed while the count covers the whole group: five generals give
    // three names and the number 5.
    for (size_t i = 0; i < group.size() && i < 3; ++i) {
        if (i)
            names += listSeparator();
        names += group[i]->getFullName(name, sizeof name);
    }
    char count[256], gain[256], line[1024];
    formatText(count, sizeof count, text(8472), static_cast<int>(group.size()));
    formatText(gain, sizeof gain, text(5137), kCoWorkRelationGain);
    formatText(line, sizeof line, text(frameText), names.c_str(), count, gain);
    CReportLog::getInstance()->addReport(nullptr, 3, line, false);
}

void bondGroup(const std::vector<CGeneral*>& group, int frameText)
{
    if (group.size() < 2)
        return;
    // Starting j after i visits each pair once, and both directions are then raised by hand. Three
    // generals make three pairs and six calls, so each gains 2 towards each of the other two.
    for (size_t i = 0; i < group.size(); ++i)
        for (size_t j = i + 1; j < group.size(); ++j) {
            group[i]->addRelationWith(group[j], kCoWorkRelationGain);
            group[j]->addRelationWith(group[i], kCoWorkRelationGain);
        }
    reportGroup(group, frameText);
}

// A training without data, unit or known army type counts as class 0, so such officers are grouped
// with one another rather than left out.
int trainedArmyClass(const CWork* work)
{
    const auto* training = work->data<TTrainingData>();
    if (!training || !training->unit)
        return 0;
    const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(training->unit->armyType);
    return type ? type->Class : 0;
}

// Never destroyed, as the camp records they stand beside are kept until exit.
std::map<int, CCampTurnController>* s_controllers = nullptr;

void dropCampTurnControllers()
{
    // Clearing destroys the controllers, and their destructors release the affairs. References
    // given out by campTurnController end here, while the empty map stays for later camps.
    if (s_controllers)
        s_controllers->clear();
}

} // namespace

CCampTurnController& campTurnController(const CCamp* camp)
{
    // The drop hook is set together with the map, as there is nothing to clear before. The camp
    // must not be null, since its id is read unchecked.
    if (!s_controllers) {
        s_controllers = new std::map<int, CCampTurnController>;
        setCampsDroppedHook(&dropCampTurnControllers);
    }
    return (*s_controllers)[camp->id];
}

void bindCampMadeInPlay(CCamp* camp, bool manual, bool joinTurnOrder)
{
    CCampTurnController& controller = campTurnController(camp);
    controller.init(camp, manual);
    // The turn order keeps a raw pointer. That works because std::map does not move its elements
    // when others are added. Nothing here looks for an earlier entry, so ask for a place only once
    // per camp.
    if (joinTurnOrder)
        CTurnBased::getInstance()->turnOrder.push_back(&controller);
}

void installCampTurnControllers()
{
    setCampMadeHook(&bindCampMadeInPlay);
}

CCampTurnController::~CCampTurnController()
{
    releaseAffairs();
}

void CCampTurnController::init(CCamp* c)
{
    // The null test comes first so that a null camp does not pass for the player's when there is
    // no player camp either.
    init(c, c && c == CCampManager::getInstance()->getPlayerCamp());
}

void CCampTurnController::init(CCamp* c, bool isManual)
{
    // Old affairs end before new ones are made, and state 0 makes the next runTurn begin a fresh
    // turn even if one was under way.
    releaseAffairs();
    state = 0;
    camp = c;
    manual = isManual;
    // The cast gives both branches a common type; without it the two unrelated pointer types could
    // not stand in one conditional.
    affairs = isManual ? static_cast<CAffairs*>(new CManualAffairs) : new CAutoAffairs;
    affairs->init(c);
}

void CCampTurnController::releaseAffairs()
{
    if (!affairs)
        return;
    affairs->release();
    delete affairs;
    affairs = nullptr;
    // The second affairs come from the owned affairs' getDeputy and are not deleted here, only
    // forgotten, so that no pointer outlives its source.
    secondAffairs = nullptr;
}

void CCampTurnController::clearTurnState()
{
    for (int& counter : turnCounters)
        counter = 0;
    for (auto& list : turnLists)
        list.clear();
}

void CCampTurnController::setCityBlink(bool on) const
{
    if (!camp)
        return;
    for (CCity* city : camp->getCities())
        turnservices::bigMap()->setCityAreaBlink(city, on);
}

// The states are separate ifs, not a switch, so one call can pass through several. Affairs that
// finish in their first frame with no deputy go 0, 1, 3 and return kTurnOver in the same call.
int CCampTurnController::runTurn(float dt)
{
    if (!affairs) {
        state = 0;
        return kTurnOver;
    }
    if (state == 0) {
        setCityBlink(true);
        affairs->beginTurn();
        state = 1;
    }
    if (state == 1) {
        if (affairs->updateTurn(dt) == 0)
            return kCallAgain;
        // The deputy is asked for after endTurn, so the answer takes in whatever the camp's own
        // turn changed.
        affairs->endTurn();
        secondAffairs = affairs->getDeputy();
        // Affairs that name themselves as deputy must not play a second turn.
        if (secondAffairs && secondAffairs != affairs) {
            secondAffairs->beginTurn();
            state = 2;
        } else {
            secondAffairs = nullptr;
            state = 3;
        }
    }
    if (state == 2) {
        if (secondAffairs->updateTurn(dt) == 0)
            return kCallAgain;
        secondAffairs->endTurn();
        state = 3;
    }
    if (state == 3) {
        // Undoes the blinking begun in state 0 and readies the controller for the next turn.
        setCityBlink(false);
        state = 0;
        return kTurnOver;
    }
    // The state is a public field; an unexpected value ends the turn instead of leaving the camp
    // stuck.
    state = 0;
    return kTurnOver;
}

// A null city counts as no capital and goes to the deputy, who may be null.
CAffairs* CCampTurnController::getAffairsForCity(const CCity* city) const
{
    if (!affairs)
        return nullptr;
    if (city && city->isCapital())
        return affairs;
    return affairs->getDeputy();
}

CAffairs* CCampTurnController::affairsAnswering(CCamp* camp, const CCity* city)
{
    if (!CCamp::isValid(camp))
        return nullptr;
    // Asking for the controller makes a blank one if the camp has none, and a blank one has no
    // affairs, so the result can be null for a valid camp too.
    CAffairs* answering = campTurnController(camp).getAffairsForCity(city);
    return answering ? answering : campTurnController(camp).getAffairs();
}

void CCampTurnController::monthEnd(int month)
{
    campsettlement::run(camp, month);
}

void CCampTurnController::lastDayStep(int)
{
    if (!camp)
        return;
    for (CCity* city : camp->getCities()) {
        // The groups are made anew for each city, so officers in different cities do not bond even
        // when they train the same class.
        std::map<int, std::vector<CGeneral*>> training;
        std::vector<CGeneral*> conscription;
        for (CGeneral* officer : city->getOfficerList()) {
            const CWork* work = officer ? officer->getWork() : nullptr;
            if (!work)
                continue;
            if (work->getType() == kTrainingWork)
                training[trainedArmyClass(work)].push_back(officer);
            else if (work->getType() == kConscriptionWork)
                conscription.push_back(officer);
        }
        for (const auto& [armyClass, group] : training)
            bondGroup(group, 5180);
        // The list may be empty here; bondGroup returns before anything reads its first element.
        bondGroup(conscription, 5179);
    }
}

void courtGeneralByCamp(CGeneral* general, CCamp* courtingCamp)
{
    if (!general || !CCamp::isValid(general->getCamp()) || !CCamp::isValid(courtingCamp))
        return;
    // Only generals of the player's camp can be courted; for others nothing changes and nothing is
    // reported.
    if (general->getCamp() != CCampManager::getInstance()->getPlayerCamp())
        return;
    general->addLoyalty(-randomRange(3, 5));
    CGeneral* leader = courtingCamp->getLeader();
    // Drawn once so that both directions gain the same amount, and drawn even when the courting
    // camp has no leader.
    const int gain = randomRange(10, 20);
    if (leader) {
        leader->addRelationWith(general, gain);
        general->addRelationWith(leader, gain);
    }
    // The names start empty so that the report still has a valid string when there is no leader.
    char generalName[128] = "", leaderName[128] = "", line[1024];
    general->getFullName(generalName, sizeof generalName);
    if (leader)
        leader->getFullName(leaderName, sizeof leaderName);
    formatText(line, sizeof line, text(9270), generalName, leaderName);
    CReportLog::getInstance()->addReport(nullptr, 5, line, false);
}
