// The raid on an enemy city (36).
#include "game/CWorkDestroyCity.h"

#include "common/FormatText.h"
#include "common/ReportLog.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "general/CArmyUnit.h"
#include "game/CTurnBased.h"
#include "general/works/CWorkDiplomacyData.h"
#include "game/CWorkDiplomacySteps.h"
#include "game/TournamentRules.h"
#include "game/works/AwayPhases.h"
#include "game/works/AwayServices.h"
#include "game/works/AwayText.h"
#include "game/AwayWorkSteps.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdio>

namespace {

using awaytext::fullName;
using awaytext::text;

using envoysteps::kOrderedHome;
using envoysteps::kWalkHome;
using envoysteps::kWalkOut;
constexpr int kRaidSettle = 10;
constexpr int kWait = 11;
using awayphase::kIllustration;
constexpr int kOutcomeIllustration = 70;
constexpr int kReportKind = 5;
// The relation the target camp holds against a camp whose raider it caught.
constexpr int kCaptureRelationLoss = 10;

bool battleUnderWay()
{
    return campaignInPlay().battleWork != nullptr;
}

// The null test matters: without it, a work with no camp would compare equal to a missing player
// camp and count as the player's.
bool raiderIsPlayers(const CWork& work)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    return player && work.getCamp() == player;
}

// Looks the raid's data up afresh, giving null once the work no longer runs as a raid. It is used
// after steps that may have ended the work and inside screen callbacks, where a pointer taken
// earlier could be stale.
TDestroyCityData* runningRaid(CWork* work)
{
    return AwayWorkSteps::stillRunning<TDestroyCityData>(work, CDestoryCityWork::kType);
}

// A raider who was caught sits among the target city's captives.
bool heldBy(const CGeneral* general, CCity* city)
{
    if (!general || !CCity::isValid(city))
        return false;
    const auto& captives = city->getCaptiveList();
    return std::find(captives.begin(), captives.end(), general) != captives.end();
}

void report(const CWork& work, const std::string& line)
{
    AwayWorkSteps::report(work, nullptr, kReportKind, line.c_str());
}

// The outcome's illustration, which a battle on the battle map never interrupts.
void showRaidOutcome(const std::string& caption)
{
    if (battleUnderWay())
        return;
    // The caption is captured by value because the callback can run after this function has
    // returned and its argument is gone. The update drops the callback once the illustration is
    // done.
    AwayWorkSteps::setIllustrationText([caption](const TIllustrationInfo*, char* buffer, int size) {
        std::snprintf(buffer, static_cast<std::size_t>(size), "%s", caption.c_str());
    });
    CIllustrationManager::getInstance()->showIllustration(kOutcomeIllustration);
}

int raidWaitCheck(CWork& work, TDestroyCityData& d);

} // namespace

// Abilities 8 and 9 are blended 60 to 40, and ability 16 scales the blend. With all three at 100
// this is 356 * (100 / 256) / 512 + 0.05, about 0.32. With all three at zero the chance is still
// 0.05; without a general it is 0.
float getDestroyCityChance(const CGeneral* general)
{
    if (!general)
        return 0.0f;
    const float a8 = static_cast<float>(general->getAbility(8));
    const float a9 = static_cast<float>(general->getAbility(9));
    const float a16 = static_cast<float>(general->getAbility(16));
    return std::clamp((a16 + 256.0f) * ((0.6f * a8 + 0.4f * a9) / 256.0f) / 512.0f + 0.05f, 0.0f, 1.0f);
}

void CWork::startDestroyCity(CCity* target, CArmyUnit* garrison)
{
    CDestoryCityWork::start(*this, target, garrison);
}

void CDestoryCityWork::start(CWork& work, CCity* target, const CArmyUnit* garrison)
{
    work.setType(kType);
    auto& d = work.typeData.emplace<TDestroyCityData>();
    d.targetCity = target;
    // The owner is noted at departure. The attempt compares it with the owner on arrival and
    // leaves the city alone if it has changed hands.
    d.targetCamp = CCity::isValid(target) ? target->getCityOwner() : nullptr;
    d.armytype = garrison ? garrison->armyType : 0;
    if (CCity* home = work.getCity(); CCity::isValid(home)) {
        // Money and food are read from the work as they stand; this function does not set them, so
        // the caller must have done so before.
        home->addCityMoney(-work.money, 0);
        home->addCityFood(-work.food, 0);
        home->addMoneyExpenseStat(7, std::abs(work.money));
        home->addFoodExpenseStat(9, std::abs(work.food));
        // The slot never goes below empty, whatever the caller checked.
        if (d.armytype > 0 && d.armytype < 32)
            home->addSlotSoldiers(d.armytype, -std::min(kTroops, home->getSlotSoldiers(d.armytype)));
    }
    AwayWorkSteps::setOut(work, d.cityx, d.cityy, target);
}

namespace {

// Decides whether the raid goes on waiting. A result of 1 is passed on as the update's own answer;
// -1 means the wait is over and the caller makes the attempt in the same call. With waitday at 3
// on arrival, the next two updates leave 2 and 1 and keep waiting, and the third reaches 0 and
// attempts the raid.
int raidWaitCheck(CWork& work, TDestroyCityData& d)
{
    if (d.waitday != 0) {
        work.phase = kWait;
        return 1;
    }
    work.phase = kRaidSettle;
    return -1;
}

} // namespace

// Advances the raid by one step. The first switch covers the walk out, the wait and the attempt;
// the second covers what follows the attempt, so a raid settled at once can move through both in a
// single call. Returning kCallAgain means that a duel or an illustration is still open and the
// phase is unchanged, so the next call resumes at the same point.
int CDestoryCityWork::update(CWork& work)
{
    auto* d = work.data<TDestroyCityData>();
    if (!d || !work.general || !CCity::isValid(d->targetCity)) {
        work.reset();
        work.phase = 0;
        return 3;
    }
    switch (work.phase) {
    case 0:
        // Falls through so that the first step is walked in the same call that sets the raider
        // out.
        AwayWorkSteps::beginWalkOut(work, *d, d->targetCity);
        [[fallthrough]];
    case kWalkOut:
        // A loaded walk whose route did not read counts as arrived where it stands.
        if (d->path && d->path->step() == 0)
            return 0;
        d->path.reset();
        work.state = 2;
        d->waitday = randomRange(3, 5);
        if (const int r = raidWaitCheck(work, *d); r >= 0)
            return r;
        // The phase is already kRaidSettle here, so the second switch picks the raid up directly
        // after the attempt, whether it was settled or now waits for a duel.
        attempt(work, *d);
        break;
    case kWait:
        d->waitday = std::max(0, d->waitday - 1);
        if (const int r = raidWaitCheck(work, *d); r >= 0)
            return r;
        attempt(work, *d);
        break;
    default:
        break;
    }
    // The attempt may have ended the work (the raider's city fell while he was away).
    d = runningRaid(&work);
    if (!d)
        return 3;
    switch (work.phase) {
    case kRaidSettle:
        // onDuelResult clears this flag; until then the raid stays in this phase.
        if (d->waitingForDuel == 1)
            return CWork::kCallAgain;
        work.phase = kIllustration;
        [[fallthrough]];
    case kIllustration:
        if (!CIllustrationManager::getInstance()->isIllustrationDone())
            return CWork::kCallAgain;
        // Dropped as soon as the picture is done, so that this raid's caption is not left behind
        // for a later illustration.
        CIllustrationManager::getInstance()->clearTextCallback();
        // A raider the city holds captive has no way home: the raid ends with him there.
        if (heldBy(work.general, d->targetCity)) {
            work.reset();
            work.phase = 0;
            return 3;
        }
        // The return of 1 ends this update, so the walk home begins with the next one.
        work.state = 3;
        work.phase = kOrderedHome;
        return 1;
    case kOrderedHome:
    case kWalkHome:
        return envoysteps::walkHome(work, d->path, d->backPath);
    default:
        work.phase = 0;
        return 3;
    }
}

// Tries the raid once. If the target camp is gone or inactive, or no longer owns the city, nothing
// happens and the raider goes home. Otherwise a passed roll, or a city with nobody to defend it,
// means a full ravage, and a failed roll leads to a duel with the chosen defender.
void CDestoryCityWork::attempt(CWork& work, TDestroyCityData& d)
{
    // Cleared before the early returns, so that an attempt without a duel leaves the update
    // nothing to wait for.
    d.waitingForDuel = 0;
    CCamp* target = d.targetCamp;
    if (!target || target->active == 0 || d.targetCity->getCityOwner() != target)
        return;
    const float chance = getDestroyCityChance(work.general);
    d.defender = chooseDefender(d.targetCity);
    // The roll comes first in the condition, so a random number is drawn even when the city has no
    // defender.
    if (randomChance(chance) || !d.defender) {
        ravage(work, d, 0);
        return;
    }
    // Must be set before the duel starts. During a battle the duel is decided inside startDuel,
    // which clears the flag again; setting it afterwards would leave the raid waiting for an
    // answer that had already come.
    d.waitingForDuel = 1;
    if (battleUnderWay()) {
        startDuel(work);
        return;
    }
    const bool player = raiderIsPlayers(work);
    CGeneral* speaker = player ? work.general : d.defender;
    CWork* self = &work;
    // The duel starts only when the talk is closed, possibly much later, so the callback checks
    // that the raid is still running.
    awayservices::screens()->talk(speaker, nullptr, 0,
                                  reportLineMarkup(outcomeText(work, player ? kChallenge : kDefenderChallenge)),
                                  true, [self] {
                                      if (runningRaid(self))
                                          startDuel(*self);
                                  });
}

// Prefers the first listed officer whose work is of type 3, whatever his abilities. Failing that,
// it draws at random from the front of a list sorted by ability 8. Null entries are skipped, and a
// city without officers gives null, which the attempt treats as an undefended city.
CGeneral* CDestoryCityWork::chooseDefender(CCity* city)
{
    if (!CCity::isValid(city))
        return nullptr;
    const auto& officers = city->getOfficerList();
    for (CGeneral* g : officers)
        if (g && g->getWork()->getType() == 3)
            return g;
    std::vector<CGeneral*> strongest;
    for (CGeneral* g : officers)
        if (g)
            strongest.push_back(g);
    if (strongest.empty())
        return nullptr;
    // The sort is stable, so officers of equal ability keep the order of the city's list.
    std::stable_sort(strongest.begin(), strongest.end(),
                     [](const CGeneral* a, const CGeneral* b) { return a->getAbility(8) > b->getAbility(8); });
    const int n = static_cast<int>(strongest.size());
    return strongest[static_cast<std::size_t>(randomRange(0, n < 6 ? n : 5))];
}

// Puts the raider first when he is the player's and the defender first otherwise. The result code
// speaks of the first general, so onDuelResult has to use the same test to read it.
void CDestoryCityWork::startDuel(CWork& work)
{
    auto* d = runningRaid(&work);
    if (!d)
        return;
    CGeneral* first = work.general;
    CGeneral* second = d->defender;
    if (!raiderIsPlayers(work))
        std::swap(first, second);
    // During a battle no screen is opened: the duel is computed and its result applied before this
    // call returns.
    if (battleUnderWay()) {
        onDuelResult(work, duelByMartial(first, second));
        return;
    }
    CWork* self = &work;
    awayservices::screens()->showDuelReady(first, second, [self](int code) {
        // The preparation screen's second win code means the same as the first.
        if (runningRaid(self))
            onDuelResult(*self, code == 5 ? 3 : code);
    });
}

// Turns the first general's result into the raid's outcome. The stored duelResult ends up seen
// from the raider's side: when the defender fought first and the code is 3, it is stored as 1 and
// the raid fails. Codes other than 2 and 3 count as a loss for the first general.
void CDestoryCityWork::onDuelResult(CWork& work, int code)
{
    auto* d = runningRaid(&work);
    if (!d)
        return;
    d->waitingForDuel = 0;
    d->duelResult = code;
    // A draw reads the same from both sides, so it is handled before asking who fought first. The
    // raider still does reduced damage.
    if (code == 2) {
        ravage(work, *d, 1);
        return;
    }
    if (raiderIsPlayers(work)) {
        if (code == 3)
            ravage(work, *d, 0);
        else
            fail(work, *d);
        return;
    }
    // The defender fought first: his win is the raider's failure.
    if (code == 3) {
        d->duelResult = 1;
        fail(work, *d);
    } else {
        d->duelResult = 3;
        ravage(work, *d, 0);
    }
}

// Settles a lost duel. A raider of the player's is caught with a chance of 0.8, another camp's
// with 0.2. One who escapes keeps his work and walks home.
void CDestoryCityWork::fail(CWork& work, TDestroyCityData& d)
{
    const bool player = raiderIsPlayers(work);
    if (!randomChance(player ? 0.8f : 0.2f)) {
        showRaidOutcome(outcomeText(work, kEscaped));
        report(work, outcomeText(work, kEscaped));
        return;
    }
    showRaidOutcome(outcomeText(work, kCaptured));
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    const CCamp* own = work.getCamp();
    // Clamped to the relation's range: from 5 it falls to -5, while from -95 it stops at -100.
    relations->setRelationValue(
        own, d.targetCamp,
        std::clamp(relations->getRelationValue(own, d.targetCamp) - kCaptureRelationLoss, -100, 100));
    // The report is written before he leaves, while his names still read from his own camp.
    const std::string line = outcomeText(work, kCaptured);
    if (CCity* home = work.getCity(); CCity::isValid(home))
        home->removeGeneral(work.general, true);
    // The update finds him in this captive list once the illustration is done, and ends the raid
    // instead of sending him home.
    d.targetCity->addCaptive(work.general);
    report(work, line);
}

// Takes a tenth of the city's agriculture, business and irrigation, or a twentieth when reduced.
// The loss is cut to a whole number: agriculture of 455 loses 45, or 22 when reduced, and a value
// below 10 loses nothing even at the full rate.
void CDestoryCityWork::ravage(CWork& work, TDestroyCityData& d, int reduced)
{
    const float rate = reduced == 1 ? 0.05f : 0.1f;
    CCity* city = d.targetCity;
    city->addAgriculture(-static_cast<int>(static_cast<float>(city->getAgriculture()) * rate));
    city->addBusiness(-static_cast<int>(static_cast<float>(city->getBusiness()) * rate));
    city->addIrrigation(-static_cast<int>(static_cast<float>(city->getIrrigation()) * rate));
    // The picture tells of a raid, reduced or not; the report tells which.
    showRaidOutcome(outcomeText(work, kRavaged));
    report(work, outcomeText(work, reduced == 1 ? kReduced : kRavaged));
}

// Builds the sentence for an outcome, with separate texts for the player's raider and for others.
// The names are passed in a different order for the two, so a text and its arguments must be
// changed together. An unknown kind gives an empty string.
std::string CDestoryCityWork::outcomeText(const CWork& work, int kind)
{
    const auto* d = work.data<TDestroyCityData>();
    const std::string raider = fullName(work.general);
    const std::string city = d && CCity::isValid(d->targetCity) ? d->targetCity->getName() : "";
    const std::string defender = fullName(d ? d->defender : nullptr);
    const bool player = raiderIsPlayers(work);
    char line[1024] = "";
    switch (kind) {
    case kChallenge:
        formatText(line, sizeof line, text(71900));
        break;
    case kRavaged:
        if (player)
            formatText(line, sizeof line, text(71901), raider, city);
        else
            formatText(line, sizeof line, text(71907), city, raider);
        break;
    case kReduced:
        if (player)
            formatText(line, sizeof line, text(71902));
        else
            formatText(line, sizeof line, text(71908), defender, city);
        break;
    case kEscaped:
        if (player)
            formatText(line, sizeof line, text(71903), city, raider);
        else
            formatText(line, sizeof line, text(71909), raider, city);
        break;
    case kCaptured:
        if (player)
            formatText(line, sizeof line, text(71904), city, raider);
        else
            formatText(line, sizeof line, text(71910), raider, city);
        break;
    case kDefenderChallenge:
        formatText(line, sizeof line, text(71906), raider, city);
        break;
    default:
        break;
    }
    return line;
}

int CDestoryCityWork::cancel(CWork& work)
{
    auto* d = work.data<TDestroyCityData>();
    if (!d)
        return envoysteps::cancel(work, nullptr, 7, 9);
    if (work.state == 0) {
        if (CCity* home = work.getCity(); CCity::isValid(home) && d->armytype > 0 && d->armytype < 32)
            home->addSlotSoldiers(d->armytype, kTroops);
        return envoysteps::cancel(work, nullptr, 7, 9);
    }
    // After state 0 the soldiers are not put back into their slot here. The old way back is
    // dropped and the outward path is handed to the shared cancel step. The kinds 7 and 9 match
    // the expenses booked at the start.
    d->backPath.reset();
    return envoysteps::cancel(work, &d->path, 7, 9);
}

const CWork::TileList* CDestoryCityWork::path(const CWork& work)
{
    return envoysteps::routeOf(work.data<TDestroyCityData>());
}

CCity* CDestoryCityWork::targetCity(const CWork& work)
{
    const auto* d = work.data<TDestroyCityData>();
    return d ? d->targetCity : nullptr;
}

char* CDestoryCityWork::targetText(const CWork& work, char* buffer, std::size_t size)
{
    const auto* d = work.data<TDestroyCityData>();
    return envoysteps::targetText(work, d ? d->targetCamp : nullptr, 71911, buffer, size);
}
