// The outcomes of the diplomacy envoy's offers (34): what changes hands, the relations, the reports and the
// illustration of each kind.
#include "game/CWorkDiplomacy.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "general/works/CWorkDiplomacyData.h"
#include "game/DiplomacyChances.h"
#include "general/RelationRules.h"
#include "world/SettingFactor.h"
#include "game/WorkAwards.h"
#include "game/works/AwayText.h"
#include "game/AwayWorkSteps.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using awaytext::campName;
using awaytext::fullName;
using awaytext::text;

// showOutcome hands one of these two to showIllustration, or -1 when the player's side has no part
// in the offer.
constexpr int kAccepted = 70;
constexpr int kRefused = 71;

// The people of one settlement.
struct Parties {
    CGeneral* envoy = nullptr;
    CCamp* own = nullptr;
    CCamp* target = nullptr;
    CGeneral* ownLeader = nullptr;
    CGeneral* targetLeader = nullptr;
};

// Collects the pointers once, before goods or camps change hands. A camp that is null leaves its
// leader null too, and the relation helpers below skip null people, so callers need not test each
// pair.
Parties partiesOf(CWork& work, const TDiplomacyData& d)
{
    Parties p;
    p.envoy = work.general;
    p.own = work.getCamp();
    p.target = d.targetCamp;
    p.ownLeader = p.own ? p.own->getLeader() : nullptr;
    p.targetLeader = p.target ? p.target->getLeader() : nullptr;
    return p;
}

// The null test comes first so that a missing camp never equals a missing player camp.
bool isPlayers(const CCamp* camp)
{
    return camp && camp == CCampManager::getInstance()->getPlayerCamp();
}

// Skips missing people and the pair of a general with himself, which can come up when a freed
// captive is also the leader he would be warming to.
void oneWay(CGeneral* from, const CGeneral* to, int delta)
{
    if (from && to && from != to)
        from->addRelationWith(to, delta);
}

void eachWay(CGeneral* a, CGeneral* b, int delta)
{
    oneWay(a, b, delta);
    oneWay(b, a, delta);
}

// The text is built in a local buffer and returned as a string, so that it outlives the buffer and
// can be set into a frame text by logFrame.
std::string relationLine(int id, const CGeneral* a, const CGeneral* b, int amount)
{
    char line[512];
    return formatText(line, sizeof line, text(id), fullName(a), fullName(b), amount);
}

void log(const CWork& work, const std::string& line)
{
    AwayWorkSteps::report(work, nullptr, work.workClass, line.c_str());
}

void logFrame(const CWork& work, int frame, const std::string& first, const std::string& second)
{
    char line[1024];
    log(work, formatText(line, sizeof line, text(frame), first, second));
}

CCampRelationManager* relations()
{
    return CCampRelationManager::getInstance();
}

// How an answer turns the two leaders and the envoy, and the texts that report it to the player's side.
struct RelationTurn {
    int leaders = 0;          // between the two leaders, both ways
    int envoy = 0;            // from the envoy towards the target camp's leader
    bool envoyMutual = false; // and from that leader back
    // Three text ids: leaderLine and envoyLine word the two relation changes, and frame is the
    // text that takes both finished lines. They stay 0 where the caller composes its own report.
    int frame = 0;
    int leaderLine = 0;
    int envoyLine = 0;
};

// Read in field order: the leaders warm by 3 both ways, the envoy by 2 towards the target's leader
// with nothing back, then come the frame and the two line ids.
constexpr RelationTurn kGiftTaken{3, 2, false, 5148, 5135, 5135};
constexpr RelationTurn kGiftRefused{-3, -2, false, 5167, 5131, 5131};
// Has no text ids, since applyRansom words its report itself; it must go through turnRelations and
// not through turnAndReport.
constexpr RelationTurn kRansomPaid{10, 5, true};
constexpr RelationTurn kRansomRefused{-3, -2, false, 5168, 5131, 5132};
constexpr RelationTurn kAllianceMade{15, 5, true, 5150, 5135, 5135};
constexpr RelationTurn kAllianceRefused{-5, -2, true, 5169, 5131, 5131};
constexpr RelationTurn kBrokenOff{-25, -5, true, 5170, 5131, 5131};

void turnRelations(const Parties& p, const RelationTurn& turn)
{
    eachWay(p.ownLeader, p.targetLeader, turn.leaders);
    if (turn.envoyMutual)
        eachWay(p.envoy, p.targetLeader, turn.envoy);
    else
        oneWay(p.envoy, p.targetLeader, turn.envoy);
}

// The report names the size of the change; its text says which way it went.
void turnAndReport(const CWork& work, const Parties& p, const RelationTurn& turn, bool report)
{
    // The relations turn whether or not anything is reported; the flag only governs the log.
    turnRelations(p, turn);
    // The sign is dropped here, so kBrokenOff's -25 is reported as 25 and its texts 5131 must be
    // ones that speak of a loss.
    if (report)
        logFrame(work, turn.frame, relationLine(turn.leaderLine, p.ownLeader, p.targetLeader, std::abs(turn.leaders)),
                 relationLine(turn.envoyLine, p.envoy, p.targetLeader, std::abs(turn.envoy)));
}

// What the envoy carried against what was agreed: his city gets the rest back or pays what is missing, the
// target camp's capital receives the agreed terms.
void exchangeTerms(CWork& work, TDiplomacyData& d, const Parties& p, bool withItem)
{
    // Negative terms count as nothing, so neither side can be charged through them. With 1000
    // money carried and 700 agreed, the home city gets 300 back and the target's capital 700; with
    // 1200 agreed, the home city pays another 200 and the capital gets 1200.
    const int money = std::max(0, d.result.money);
    const int food = std::max(0, d.result.food);
    if (CCity* home = work.getCity(); CCity::isValid(home)) {
        home->addCityMoney(work.money - money, 0);
        home->addCityFood(work.food - food, 0);
        // Money given back lowers the month's spending; money paid on top raises it.
        home->addMoneyExpenseStat(2, money - work.money);
        home->addFoodExpenseStat(2, food - work.food);
    }
    if (CCity* capital = p.target ? p.target->getCapital() : nullptr; CCity::isValid(capital)) {
        capital->addCityMoney(money, 0);
        capital->addCityFood(food, 0);
        capital->addMoneyIncomeStat(2, money);
        capital->addFoodIncomeStat(2, food);
    }
    // The cargo has been settled above, so the work must hold none from here on, or the same goods
    // could be credited twice.
    work.money = 0;
    work.food = 0;
    // The item moves from camp to camp, not through the cities, and only when both camps exist and
    // both id and count are positive. The tech exchange passes withItem as false.
    if (withItem && d.result.itemId > 0 && d.result.itemCount > 0 && p.own && p.target) {
        p.own->removeItemById(d.result.itemId, d.result.itemCount);
        p.target->addItemById(d.result.itemId, d.result.itemCount);
    }
}

// The rise in relation that an accepted gift brings. A gift to the player's camp uses the formula
// here, which leaves items out; other camps use the shared getDiplomaticGiftGain, the function
// resolve also weighs the offer with.
int giftGain(const TDiplomacyData& d, const Parties& p)
{
    const DiplomacyResult& r = d.result;
    if (isPlayers(p.target)) {
        const float a27 = p.envoy ? static_cast<float>(p.envoy->getAbility(27)) : 0.0f;
        // Runs from 0.2 at ability 0 to 1.0 at ability 100, so even a poor envoy achieves
        // something.
        const float strength = 0.8f * a27 / 100.0f + 0.2f;
        // The better the relation already is, the less a gift adds: 10 at relation 0, 5 at
        // relation 100, 15 at -100.
        const float room = 10.0f - 0.05f * static_cast<float>(relations()->getRelationValue(p.own, p.target));
        // Food counts a fifth of money. With ability 100 and relation 0, 1050 money gives 1 / 1000
        // * 10 * 1050 = 10.5, cut to 10; at relation 100 it gives 5.25, cut to 5.
        const int gain = static_cast<int>(strength / 5000.0f * room * static_cast<float>(r.food) +
                                          strength / 1000.0f * room * static_cast<float>(r.money));
        // An accepted gift to the player brings at least 1, however small it was.
        return gain <= 0 ? 1 : gain;
    }
    // The count is raised to 0 before the cast, because a negative one would turn into a huge
    // unsigned number.
    return static_cast<int>(getDiplomaticGiftGain(p.envoy, p.target, static_cast<float>(r.money),
                                                  static_cast<float>(r.food), r.itemId,
                                                  static_cast<unsigned>(std::max(0, r.itemCount))));
}

std::vector<CGeneral*> listedCaptives(const DiplomacyResult& r)
{
    std::vector<CGeneral*> list;
    // The stored count and the id list may disagree, so the smallest limit wins: a count of 5 with
    // 3 ids reads 3. A negative count reads none.
    const int count = std::min<int>({r.captiveCount, static_cast<int>(r.captiveIds.size()), 100});
    for (int i = 0; i < count; ++i)
        if (CGeneral* g = CGeneralManager::getInstance()->getGeneral(r.captiveIds[static_cast<std::size_t>(i)]))
            list.push_back(g);
    return list;
}

// The listed captives still held in a city of the target camp who belong to the envoy's camp.
std::vector<CGeneral*> releasable(const TDiplomacyData& d, const Parties& p)
{
    // Checked against the cities as they are now, so a listed captive who has since been freed or
    // changed camp drops out. The result is a separate list, complete before applyRansom frees the
    // first man, so releasing cannot disturb the captive lists walked here.
    const std::vector<CGeneral*> listed = listedCaptives(d.result);
    std::vector<CGeneral*> freed;
    if (!p.target)
        return freed;
    for (CCity* city : p.target->getCities()) {
        if (!CCity::isValid(city))
            continue;
        for (CGeneral* g : city->getCaptiveList())
            if (g && g->getPersonalState() == 4 && g->getCamp() == p.own &&
                std::find(listed.begin(), listed.end(), g) != listed.end())
                freed.push_back(g);
    }
    return freed;
}

// The value goes into the save as workresulttype: 1 for accepted, 2 for refused.
void settleWork(TDiplomacyData& d, bool accepted)
{
    d.workresulttype = accepted ? 1 : 2;
}

// The illustration text of each kind, written when the outcome is known.
std::string illustrationText(const CWork& work, const TDiplomacyData& d, int kind, bool accepted)
{
    // Reads d.audience, so showOutcome must set that first. A kind without a case gives an empty
    // text.
    const std::string own = campName(work.getCamp());
    const std::string target = campName(d.targetCamp);
    const bool envoyView = d.audience == 0;
    // Each side reads about the other: the envoy's side sees the target camp's name, everyone else
    // the envoy's camp.
    const std::string& name = envoyView ? target : own;
    const int months = d.result.diplomacymonth;
    char line[1024] = "";
    switch (kind) {
    case CDiplomacyWork::kGift:
        formatText(line, sizeof line, text(envoyView ? (accepted ? 8548 : 8549) : (accepted ? 8560 : 8561)), name);
        break;
    case CDiplomacyWork::kRansom:
        if (accepted)
            formatText(line, sizeof line, text(envoyView ? 8556 : 8577), name);
        else
            formatText(line, sizeof line, text(envoyView ? 8557 : 8578), name, name);
        break;
    case CDiplomacyWork::kAlliance:
        if (accepted)
            formatText(line, sizeof line, text(envoyView ? 8553 : 8564), name, months, name);
        else
            formatText(line, sizeof line, text(envoyView ? 8554 : 8565), name);
        break;
    case CDiplomacyWork::kBreakOff:
        if (envoyView || accepted)
            formatText(line, sizeof line, text(envoyView ? 8555 : 8566), name, name);
        else
            std::snprintf(line, sizeof line, "---");
        break;
    case CDiplomacyWork::kSurrender:
        // Reuses the line applySurrender has just logged, which must therefore be written before
        // showOutcome is called.
        if (envoyView)
            std::snprintf(line, sizeof line, "%s", d.reportLine);
        break;
    case CDiplomacyWork::kTechExchange:
        // The ids run in opposite order for the two sides: 9457 accepted and 9458 refused for the
        // envoy's side, but 9456 accepted and 9455 refused for the other.
        formatText(line, sizeof line, text(envoyView ? (accepted ? 9457 : 9458) : (accepted ? 9456 : 9455)), name);
        break;
    default:
        break;
    }
    return line;
}

// Every outcome ends with its illustration for the player's side; a camp looking on sees nothing.
void showOutcome(CWork& work, TDiplomacyData& d, int kind, bool accepted)
{
    d.accepted = accepted ? 1 : 0;
    // Worked out anew for the outcome and set before illustrationText, which picks its wording by
    // it.
    d.audience = playerInvolvement(work.getCamp(), d.targetCamp);
    const std::string caption = illustrationText(work, d, kind, accepted);
    // The caption is captured by value, so the callback does not depend on this function's locals.
    // Printing it through "%s" keeps a percent sign in a name from being read as a format.
    AwayWorkSteps::setIllustrationText([caption](const TIllustrationInfo*, char* buffer, int size) {
        std::snprintf(buffer, static_cast<std::size_t>(size), "%s", caption.c_str());
    });
    const bool shown = d.audience == 0 || d.audience == 2;
    CIllustrationManager::getInstance()->showIllustration(shown ? (accepted ? kAccepted : kRefused) : -1);
    d.waitingForScreen = 0;
}

// Null when the work no longer runs as a diplomacy work; each outcome then returns without
// touching anything, and applySurrender asks a second time after camps have merged.
TDiplomacyData* dataOf(CWork& work)
{
    return AwayWorkSteps::stillRunning<TDiplomacyData>(&work, CDiplomacyWork::kType);
}

} // namespace

void CDiplomacyWork::applyGift(CWork& work, bool accepted)
{
    auto* d = dataOf(work);
    if (!d)
        return;
    const Parties p = partiesOf(work, *d);
    const bool report = isPlayers(p.own);
    // A refusal moves no goods: the cargo stays in work.money and work.food for the way back.
    if (accepted) {
        exchangeTerms(work, *d, p, true);
        const int gain = giftGain(*d, p);
        // A special camp keeps no relation value here; the gain is added to its special capital
        // progress instead, without the clamp used for relations.
        if (p.target && p.target->isSpecialCamp()) {
            CCampManager* camps = CCampManager::getInstance();
            camps->setSpecialCapitalProgress(p.target, camps->getSpecialCapitalProgress(p.target) + gain);
        } else {
            relations()->setRelationValue(p.own, p.target,
                                          clampRelation(relations()->getRelationValue(p.own, p.target) + gain));
        }
        awardAffairExp(17, p.envoy, 1.0f);
    }
    // This turns the people's feelings towards each other and is separate from the camp relation
    // raised above, so it runs for both answers.
    turnAndReport(work, p, accepted ? kGiftTaken : kGiftRefused, report);
    settleWork(*d, accepted);
    showOutcome(work, *d, kGift, accepted);
}

void CDiplomacyWork::applyRansom(CWork& work, bool accepted)
{
    auto* d = dataOf(work);
    if (!d)
        return;
    const Parties p = partiesOf(work, *d);
    const bool report = isPlayers(p.own);
    // The terms are paid before anyone is freed. The loop's list is built once, ahead of the first
    // release.
    if (accepted) {
        exchangeTerms(work, *d, p, true);
        for (CGeneral* g : releasable(*d, p)) {
            CCampManager::getInstance()->releaseGeneral(g);
            eachWay(g, p.envoy, 5);
            // The camp is asked for after the release; a man without one warms towards the envoy's
            // leader instead.
            oneWay(g, g->getCamp() ? g->getCamp()->getLeader() : p.ownLeader, 10);
        }
        turnRelations(p, kRansomPaid);
        awardAffairExp(18, p.envoy, 1.0f);
        // The 10 and the 5 in this report repeat the amounts used in the loop above, so change
        // them together.
        if (report) {
            char line[1024];
            log(work,
                formatText(line, sizeof line, text(5149),
                           relationLine(5135, p.ownLeader, p.targetLeader, kRansomPaid.leaders),
                           relationLine(5135, p.envoy, p.targetLeader, kRansomPaid.envoy), 10, fullName(p.envoy), 5));
        }
    } else {
        turnAndReport(work, p, kRansomRefused, report);
    }
    settleWork(*d, accepted);
    showOutcome(work, *d, kRansom, accepted);
}

void CDiplomacyWork::applyAlliance(CWork& work, bool accepted)
{
    auto* d = dataOf(work);
    if (!d)
        return;
    const Parties p = partiesOf(work, *d);
    // Reported when the player leads either side, unlike a gift or ransom, which are reported only
    // for the player's own envoy. The camps are reached through the leaders, so a side without a
    // leader does not count.
    const bool report = isPlayers(p.ownLeader ? p.ownLeader->getCamp() : nullptr) ||
                        isPlayers(p.targetLeader ? p.targetLeader->getCamp() : nullptr);
    if (accepted) {
        exchangeTerms(work, *d, p, true);
        // Capped at 100: a relation of 90 becomes 100, not 110.
        relations()->setRelationValue(p.own, p.target,
                                      std::min(100, relations()->getRelationValue(p.own, p.target) + 20));
        // Stored one month longer than agreed: a term of 6 months is set as 7.
        relations()->setAllianceMonths(p.own, p.target, d->result.diplomacymonth + 1);
        awardAffairExp(19, p.envoy, 1.0f);
    }
    turnAndReport(work, p, accepted ? kAllianceMade : kAllianceRefused, report);
    settleWork(*d, accepted);
    showOutcome(work, *d, kAlliance, accepted);
}

// Needs no answer: the alliance and the camp relation both drop to 0 at once. Whatever the envoy
// carried is cleared and credited to neither city.
void CDiplomacyWork::applyBreakOff(CWork& work)
{
    auto* d = dataOf(work);
    if (!d)
        return;
    const Parties p = partiesOf(work, *d);
    relations()->setAllianceMonths(p.own, p.target, 0);
    relations()->setRelationValue(p.own, p.target, 0);
    work.money = 0;
    work.food = 0;
    d->workresulttype = 1;
    // The loss of prestige, the notoriety and the turn of personal relations apply only when the
    // player's camp does the breaking off.
    if (isPlayers(p.own)) {
        if (p.ownLeader) {
            p.ownLeader->addPrestige(-2000);
            p.ownLeader->adjustNotoriety(1000);
        }
        if (p.envoy)
            p.envoy->addPrestige(-100);
        turnAndReport(work, p, kBrokenOff, true);
    }
    showOutcome(work, *d, kBreakOff, true);
}

void CDiplomacyWork::applySurrender(CWork& work, bool accepted)
{
    auto* d = dataOf(work);
    if (!d)
        return;
    const Parties p = partiesOf(work, *d);
    // Taken as a string before the camps merge, so the text does not depend on what becomes of the
    // leader.
    const std::string leader = fullName(p.targetLeader);
    if (accepted) {
        formatText(d->reportLine, sizeof d->reportLine, text(8558), leader);
        log(work, d->reportLine);
        // A camp can be annexed only while both are valid, and never by itself; otherwise only the
        // report is made.
        if (CCamp::isValid(p.target) && CCamp::isValid(p.own) && p.target != p.own) {
            CCampManager::getInstance()->annexCamp(p.target, p.own);
            CCampManager::getInstance()->retireCamp(p.target, p.own);
        }
    } else {
        const int value = relations()->getRelationValue(p.own, p.target);
        // Held at -100: a relation of -90 becomes -100, not -110.
        relations()->setRelationValue(p.own, p.target, std::max(-100, value - 20));
        formatText(d->reportLine, sizeof d->reportLine, text(8559), leader, leader);
        log(work, d->reportLine);
    }
    // The target camp may be gone now; the work's own record still holds the envoy.
    d = dataOf(work);
    // Annexing can end or alter works, so the earlier pointer is not trusted past that point; if
    // the work has stopped, no illustration is shown.
    if (d)
        showOutcome(work, *d, kSurrender, accepted);
}

void CDiplomacyWork::applyTechExchange(CWork& work, bool accepted)
{
    auto* d = dataOf(work);
    if (!d)
        return;
    const Parties p = partiesOf(work, *d);
    // The report names the other side's leader when the player sent the envoy, else the envoy's
    // own leader.
    const CGeneral* named = isPlayers(p.own) ? p.targetLeader : p.ownLeader;
    char line[1024];
    if (accepted) {
        // techAsked goes to the envoy's camp and techGiven to the target. Each stands alone and
        // must lie in 1 to 81, so techAsked 12 with techGiven 0 teaches only the envoy's camp.
        if (p.own && d->result.techAsked > 0 && d->result.techAsked <= 81)
            p.own->researchTech(d->result.techAsked);
        if (p.target && d->result.techGiven > 0 && d->result.techGiven <= 81)
            p.target->researchTech(d->result.techGiven);
        exchangeTerms(work, *d, p, false);
        log(work, formatText(line, sizeof line, text(9457), fullName(named)));
    } else {
        log(work, formatText(line, sizeof line, text(9458), fullName(named)));
    }
    settleWork(*d, accepted);
    showOutcome(work, *d, kTechExchange, accepted);
}

// Settles an offer once: stores the terms, rolls for success where the kind has a rate, and passes
// the verdict to the matching outcome. It returns that verdict, and also false when the work is
// not running.
bool CDiplomacyWork::resolve(CWork& work, int kind, DiplomacyResult* result)
{
    auto* d = dataOf(work);
    if (!d)
        return false;
    // The caller may pass the work's own result back in; then there is nothing to copy.
    if (result && result != &d->result)
        d->result = *result;
    d->result.kind = kind;
    const DiplomacyResult& r = d->result;
    CGeneral* envoy = work.general;
    CCamp* target = d->targetCamp;
    // Only an answer of 1 agrees. Any other value, such as the -1 set on loading, counts as a
    // refusal.
    const bool agreed = r.answer == 1;
    const auto items = static_cast<unsigned>(std::max(0, r.itemCount));
    const float money = static_cast<float>(r.money);
    const float food = static_cast<float>(r.food);
    switch (kind) {
    case kGift: {
        bool ok = false;
        // The roll is made only for an agreed offer, here and in the cases below, so a refusal
        // draws no random number.
        if (agreed) {
            const int gain = static_cast<int>(getDiplomaticGiftGain(envoy, target, money, food, r.itemId, items));
            ok = randomChance(getDiplomaticAcceptRate(envoy, target, gain));
        }
        applyGift(work, ok);
        return ok;
    }
    case kRansom: {
        const bool ok =
            agreed && randomChance(getRansomRate(envoy, target, money, food, r.itemId, items, listedCaptives(r)));
        applyRansom(work, ok);
        return ok;
    }
    case kAlliance: {
        const bool ok =
            agreed && randomChance(getTruceOfferRate(envoy, target, money, food, r.itemId, items, r.diplomacymonth));
        applyAlliance(work, ok);
        return ok;
    }
    case kBreakOff:
        applyBreakOff(work);
        return true;
    // The answer alone decides a surrender; there is no roll.
    case kSurrender:
        applySurrender(work, agreed);
        return agreed;
    case kTechExchange: {
        const bool ok =
            agreed && randomChance(getTechTradeRate(envoy, target, r.money, r.food, r.techGiven, r.techAsked));
        applyTechExchange(work, ok);
        return ok;
    }
    default:
        return false;
    }
}
