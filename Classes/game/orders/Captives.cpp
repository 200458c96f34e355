/*
 * Settles the fate of each general in an order and applies what that costs or earns the holder's
 * leader. carryOutCaptives finds the leader, hands each general to one helper for the chosen fate,
 * gathers those settled, then applies the changes that scale with the length of the list.
 * Execution and release share captiveRelatives, which decides whose feelings toward the leader
 * change, while recruitment draws against captiveRecruitChance. The helpers keep no state of their
 * own: results land in the generals, the camp relations and the fight's prisoner list.
 */
#include "game/orders/Captives.h"

#include "common/GameRandom.h"
#include "common/ReportLog.h"
#include "game/orders/Service.h"
#include "game/orders/OrderTexts.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CWork.h"
#include "general/RelationRules.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/RecordsChanged.h"

#include <algorithm>
#include <string>

namespace orders {

namespace {

using texts::line;
using texts::nameOf;

// Compared with a strict less-than, so a relation of exactly -500 still leaves a chance of
// recruitment.
constexpr int kHostileRelation = -500;
constexpr int kCaptiveReportKind = 2;
// A relation of 200 or more is relation level 4 and up: a close friend never forgives an execution.
constexpr int kCloseLevel = 3;
constexpr int kLastRelativeId = 7999;
constexpr int kLessRelationText = 5132;
constexpr int kMoreRelationText = 5136;
constexpr int kReleaseReportText = 5145;
constexpr int kReleasedText = 5157;
constexpr int kExecuteReportText = 5165;
constexpr int kExecutedText = 5156;
constexpr int kDismissReportText = 5164;
constexpr int kDismissRelationLoss = 550;
constexpr int kDismissPrestigeLoss = 50;

void report(const std::string& words)
{
    CReportLog::getInstance()->addReport(nullptr, kCaptiveReportKind, words.c_str(), false);
}

// The sum is clamped to -100..100, so 98 with a delta of 3 is stored as 100. A general without a
// valid camp, or one from the holder's own camp, changes nothing here.
void changeCampRelation(const CCamp* a, const CCamp* b, int delta)
{
    if (!CCamp::isValid(a) || !CCamp::isValid(b) || a == b)
        return;
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setRelationValue(a, b, std::clamp(relations->getRelationValue(a, b) + delta, -100, 100));
}

void leaveFight(const TCaptivesOrder& order, CGeneral* g)
{
    if (order.fightWork != nullptr)
        order.fightWork->dropPrisoner(g);
}

bool recruit(const TCaptivesOrder& order, CGeneral* g, const CGeneral* leader)
{
    if (leader == nullptr || g->getRelation(leader->getId()) < kHostileRelation)
        return false;
    // One draw for each captive; a failed draw leaves him among the prisoners with nothing
    // changed.
    if (!randomChance(captiveRecruitChance(g, leader)))
        return false;
    TServiceOrder service;
    service.general = g;
    service.city = order.fightWork != nullptr ? order.fightWork->getCity() : nullptr;
    service.walksFrom = service.city;
    // He is taken off the prisoners only once he has somewhere to serve.
    if (!CCity::isValid(service.city))
        return false;
    leaveFight(order, g);
    return enterService(service).joined;
}

void execute(const TCaptivesOrder& order, CGeneral* g, CGeneral* leader)
{
    leaveFight(order, g);
    // Camp and leader are read before onGeneralDeath runs at the end, because the grudge and the
    // camp relation below depend on them.
    CCamp* camp = g->getCamp();
    CGeneral* hisLeader = CCamp::isValid(camp) ? camp->getLeader() : nullptr;
    if (order.report) {
        std::string grudge;
        if (hisLeader != nullptr && leader != nullptr) {
            hisLeader->addRelationWith(leader, -10);
            grudge = line(kLessRelationText, nameOf(hisLeader), nameOf(leader), 10);
        }
        report(line(kExecuteReportText, nameOf(g), grudge, line(kExecutedText, nameOf(g), nameOf(leader))));
    }
    // The captive's own relation to the relative picks the size of the loss: level 4 and up costs
    // 9999, anything lower 300. The dead are skipped here because captiveRelatives does not filter
    // sworn brothers by state.
    if (leader != nullptr)
        for (CGeneral* relative : captiveRelatives(g, leader))
            if (relative->getPersonalState() != CGeneral::kDead)
                relative->addRelationWith(leader,
                                          relationLevel(g->getRelation(relative->getId())) > kCloseLevel ? -9999 : -300);
    changeCampRelation(order.holder, camp, -5);
    CCampManager::getInstance()->onGeneralDeath(g);
}

void release(const TCaptivesOrder& order, CGeneral* g, CGeneral* leader)
{
    leaveFight(order, g);
    if (leader != nullptr)
        leader->addPrestige(25);
    // Done before releaseGeneral, while the captive's camp is still the one he was taken from. It
    // applies even when the holder has no leader; the personal effects further down need one.
    changeCampRelation(order.holder, g->getCamp(), 3);
    CCampManager::getInstance()->releaseGeneral(g);
    if (leader == nullptr)
        return;
    g->addRelationWith(leader, 20);
    if (order.report)
        report(line(kReleaseReportText, nameOf(g), line(kMoreRelationText, nameOf(g), nameOf(leader), 20),
                    line(kReleasedText, nameOf(g), nameOf(leader))));
    for (CGeneral* relative : captiveRelatives(g, leader))
        if (relative->getPersonalState() != CGeneral::kDead &&
            relationLevel(g->getRelation(relative->getId())) > kCloseLevel)
            relative->addRelationWith(leader, 15);
}

// Relies on carryOutCaptives having refused a dismissal without a leader, since the leader's name
// goes into the report.
void dismiss(CGeneral* officer, const CGeneral* leader)
{
    officer->addRelationWithLeader(-kDismissRelationLoss);
    report(line(kDismissReportText, nameOf(officer),
                line(kLessRelationText, nameOf(officer), nameOf(leader), kDismissRelationLoss)));
    officer->returnEquipment();
    officer->returnExtItems();
    officer->getWork()->cancel();
    // He leaves the city's officers and joins the free generals of the same city, so the pointer
    // is fetched once, before the removal.
    if (CCity* city = officer->getCity()) {
        city->removeGeneral(officer, true);
        city->addFreeGeneral(officer, true);
    }
}

} // namespace

float captiveRecruitChance(const CGeneral* captive, const CGeneral* leader)
{
    if (captive == nullptr || leader == nullptr)
        return 0.f;
    const auto relation = [captive](const CGeneral* x) { return static_cast<float>(captive->getRelation(x->getId())); };
    const float toLeader = relation(leader);
    if (toLeader < kHostileRelation)
        return 0.f;
    const auto dist = static_cast<float>(compatibilityDistance(leader, captive));
    const auto w = static_cast<float>(captive->individuality[0]);
    const auto p = static_cast<float>(leader->getTotalPrestige());
    const auto n = static_cast<float>(leader->getTotalNotoriety());
    const CCamp* camp = captive->getCamp();
    const CGeneral* own = CCamp::isValid(camp) ? camp->getLeader() : nullptr;
    float chance = 0.f;
    if (own != nullptr) {
        // Example: prestige 1000, notoriety 200, abilities 80 and 60, and relations of 100 to this
        // leader and 50 to his own give 0.6 + 74 + 10 = 84.6. With loyalty 80, distance 10 and w 3
        // the chance is 0.6 * 84.6 * 0.9 * 1.3 / 100, about 0.59.
        const float u = std::clamp((p - 2 * n) / 1000 +
                                       (0.7f * static_cast<float>(leader->getAbility(25)) +
                                        0.3f * static_cast<float>(leader->getAbility(29))) +
                                       (toLeader - relation(own)) / 5,
                                   0.f, 100.f);
        const double loyalty = 1.0 - captive->getLoyalty() * 0.5 / 100;
        chance = static_cast<float>(loyalty) * u * (1 - dist / 100) * (1.5f - w / 15) / 100;
    } else {
        // Without a leader of his own, loyalty plays no part and a higher w raises the chance,
        // where above it lowers it. Example: p - n of 2000, distance 30, relation 100 and w 5 give
        // (0.06 + 0.3 + 0.06 + 0.05) / 1.5, about 0.31.
        chance = (std::min(0.3f, (p - n) / 5000 * 0.15f) + (60 - dist) / 15 * 0.15f + (toLeader + 100) / 1000 * 0.3f +
                  w / 15 * 0.15f) /
                 1.5f;
    }
    // The leaderless sum can fall below zero, for instance when the distance is well over 60, so
    // both ends are clamped.
    return std::clamp(chance, 0.f, 1.f);
}

std::vector<CGeneral*> captiveRelatives(const CGeneral* captive, const CGeneral* leader)
{
    std::vector<CGeneral*> out;
    if (captive == nullptr)
        return out;
    for (CGeneral* brother : captive->brother)
        if (brother != nullptr)
            out.push_back(brother);
    CGeneralManager* generals = CGeneralManager::getInstance();
    // Walks every id up to and including kLastRelativeId, so the cost is a full scan for each
    // executed or released captive.
    for (int id = 1; id <= kLastRelativeId; ++id) {
        CGeneral* g = generals->getGeneral(id);
        if (g != nullptr && g != leader && g != captive && captive->isSameClan(g) && g->getPersonalState() != 0 &&
            g->getAge() > 0)
            out.push_back(g);
    }
    return out;
}

TCaptivesOutcome carryOutCaptives(const TCaptivesOrder& order)
{
    TCaptivesOutcome outcome;
    CGeneral* leader = CCamp::isValid(order.holder) ? order.holder->getLeader() : nullptr;
    // A dismissal needs the leader the officers leave; the captives' fates are carried out without one.
    if (order.generals.empty() || (order.fate == CaptiveFate::kDismiss && leader == nullptr))
        return outcome;
    const int count = static_cast<int>(order.generals.size());
    // Charged once for the whole list: three officers cost 150 prestige.
    if (order.fate == CaptiveFate::kDismiss)
        leader->addPrestige(-kDismissPrestigeLoss * count);
    for (CGeneral* g : order.generals) {
        if (g == nullptr)
            continue;
        switch (order.fate) {
        case CaptiveFate::kRecruit:
            // This continue moves on to the next general, which keeps a captive who was not won
            // out of the settled list.
            if (!recruit(order, g, leader))
                continue;
            break;
        case CaptiveFate::kExecute:
            execute(order, g, leader);
            break;
        case CaptiveFate::kRelease:
            release(order, g, leader);
            break;
        case CaptiveFate::kDismiss:
            dismiss(g, leader);
            break;
        }
        outcome.settled.push_back(g);
    }
    // Three executions cost 150 prestige and add 150 notoriety. A release lowers notoriety by 10 a
    // head here, while its 25 prestige was already added in release.
    if (leader != nullptr && order.fate == CaptiveFate::kExecute) {
        leader->addPrestige(-50 * count);
        leader->adjustNotoriety(50 * count);
    }
    if (leader != nullptr && order.fate == CaptiveFate::kRelease)
        leader->adjustNotoriety(-10 * count);
    // Posted once, after the leader's totals are in place, and not at all when a recruitment won
    // nobody.
    if (!outcome.settled.empty())
        records::noteChanged();
    return outcome;
}

} // namespace orders
