/*
 * Carries out the consequences of a recruiting attempt whose outcome is already known. Each of the
 * three recruit functions checks its participants, raises relations, settles matters with the old
 * camp, moves the general through join and finally rewards the new camp's leader. The order
 * matters: leaveOldCamp and the walk's start point read the general's current camp and city, which
 * have to be looked up before join moves him. A failed attempt changes relations only.
 */
#include "game/AiRecruitment.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "world/CampaignInPlay.h"
#include "game/TurnAnnouncements.h"
#include "game/WorkAwards.h"
#include "general/CGeneral.h"
#include "common/MonthReport.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <string>

namespace airecruitment {
namespace {

constexpr int kRecruitedText = 1716;
constexpr int kCampRecruitedText = 8437;
constexpr int kRelationGainText = 5141;
constexpr int kRelationAmountText = 5137;
constexpr int kRecruitWorkType = 9;
// Added in both directions by bond, and also the figure reportBond shows the player, so the two
// stay in step.
constexpr int kJoinRelation = 8;
constexpr int kFailRelation = 2;
constexpr int kCampRelationLoss = 5;

std::string nameOf(const CGeneral* g)
{
    // The name ends up in the returned string, so nothing depends on this local buffer afterwards.
    char name[128];
    return g->getFullName(name, sizeof name);
}

std::string textOf(int textId)
{
    return CLanguageManager::getInstance()->getText(textId);
}

void report(const CCity* city, int textId, const std::string& a, const std::string& b)
{
    char text[1024];
    formatText(text, sizeof text, textOf(textId).c_str(), a, b);
    monthReport(city, 2, text);
}

void bond(CGeneral* a, CGeneral* b, int amount)
{
    a->addRelationWith(b, amount);
    b->addRelationWith(a, amount);
}

// The player hears how much closer the two came.
void reportBond(CGeneral* recruiter, CGeneral* target)
{
    if (!recruiter->isInPlayerCamp())
        return;
    char amount[256];
    formatText(amount, sizeof amount, textOf(kRelationAmountText).c_str(), kJoinRelation);
    char text[1024];
    formatText(text, sizeof text, textOf(kRelationGainText).c_str(), nameOf(recruiter), nameOf(target),
               std::string(amount));
    monthReport(nullptr, 2, text);
}

// His old camp grows cooler toward the new one and gets back what he carried for it.
void leaveOldCamp(const CCamp* newCamp, CGeneral* target)
{
    // Still the camp he is leaving, because callers run this before join. A general without a
    // valid camp costs no relation and returns no items.
    CCamp* old = target->getCamp();
    if (!CCamp::isValid(old))
        return;
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setRelationValue(newCamp, old, relations->getRelationValue(newCamp, old) - kCampRelationLoss);
    target->returnExtItems();
}

// What differs between the ways of joining; join does the rest alike for all of them.
struct Joining {
    CCamp* camp = nullptr;
    CCity* post = nullptr;
    bool halveExp = false;
    // Where his walk-back work starts, in pixels.
    int walkX = 0;
    int walkY = 0;
};

void join(CGeneral* target, const Joining& j)
{
    target->initLoyaltyForCamp(j.camp);
    // Integer division rounds the loss down: 101 experience loses 50 and keeps 51.
    if (j.halveExp)
        target->addExp(-(target->getExp() / 2));
    // Held in a local because the old city is needed again after he has been removed from it. It
    // is null for a general without a city, and both city steps are then skipped.
    CCity* old = target->getCity();
    if (old)
        old->removeGeneral(target, true);
    target->setOfficial(COfficialManager::getInstance()->getOfficial(0));
    // The old city chooses its satrap only after he has been removed and his office reset.
    if (old)
        old->chooseSatrap(false);
    j.post->addOfficer(target);
    target->startWalkBackWork(j.walkX, j.walkY);
    target->setEntryYear(campaignInPlay().year);
}

void rewardLeader(const CCamp* camp, const CGeneral* target)
{
    // No camp, no leader or a score that earns nothing leaves prestige untouched: a score of 9
    // adds 15, a score of 7 makes no call.
    if (CGeneral* leader = camp ? camp->getLeader() : nullptr)
        if (const int prestige = prestigeForScore(target->score))
            leader->addPrestige(prestige);
}

} // namespace

int prestigeForScore(int score)
{
    switch (score) {
    case 8:
        return 10;
    case 9:
        return 15;
    case 10:
        return 20;
    default:
        return 0;
    }
}

void onRecruitFailed(CGeneral* recruiter, CGeneral* target)
{
    if (!recruiter || !target)
        return;
    bond(recruiter, target, kFailRelation);
    const CCamp* camp = recruiter->getCamp();
    // This gain is one-sided: the leader's own relation with the target is not changed.
    if (CGeneral* leader = camp ? camp->getLeader() : nullptr)
        target->addRelationWith(leader, kFailRelation);
}

void recruitByGeneral(CGeneral* recruiter, CGeneral* target)
{
    // A null recruiter and a recruiter without a city both give a null post, so one check covers
    // them.
    CCity* post = recruiter ? recruiter->getCity() : nullptr;
    if (!target || !post)
        return;
    CCamp* camp = recruiter->getCamp();
    if (camp && camp->isPlayerCamp())
        report(post, kRecruitedText, nameOf(recruiter), nameOf(target));
    bond(recruiter, target, kJoinRelation);
    reportBond(recruiter, target);
    leaveOldCamp(camp, target);
    // The walk starts at the new post itself; the other two recruit functions start it from his
    // former city when he has one.
    const auto [x, y] = post->getMapPosition();
    join(target, {camp, post, false, x, y});
    awardAffairExp(kRecruitWorkType, recruiter, 1.0f);
    rewardLeader(camp, target);
}

void recruitByCamp(CGeneral* target, CCamp* camp)
{
    CGeneral* leader = camp ? camp->getLeader() : nullptr;
    CCity* capital = camp ? camp->getCapital() : nullptr;
    if (!target || !leader || !capital)
        return;
    const CCamp* own = target->getCamp();
    // Here the player is told when he loses a general, whereas recruitByGeneral reports when his
    // own camp gains one.
    if (own && own->isPlayerCamp())
        report(leader->getCity(), kCampRecruitedText, nameOf(target), nameOf(leader));
    announcements::setTwoGeneralsEvent(leader, target);
    bond(leader, target, kJoinRelation);
    leaveOldCamp(camp, target);
    const CCity* former = target->getCity();
    // Taken before join removes him from the former city. Without a former city the walk starts at
    // the capital.
    const auto [x, y] = former ? former->getMapPosition() : capital->getMapPosition();
    join(target, {camp, capital, false, x, y});
    rewardLeader(camp, target);
}

void recruitFoundGeneral(CGeneral* searcher, CGeneral* found)
{
    CCity* post = searcher ? searcher->getCity() : nullptr;
    if (!found || !post)
        return;
    CCamp* camp = searcher->getCamp();
    bond(searcher, found, kJoinRelation);
    reportBond(searcher, found);
    leaveOldCamp(camp, found);
    const CCity* old = found->getCity();
    const auto [x, y] = old ? old->getMapPosition() : post->getMapPosition();
    // The true halves his experience, so 500 becomes 250.
    join(found, {camp, post, true, x, y});
    awardAffairExp(kRecruitWorkType, searcher, 1.0f);
    rewardLeader(camp, found);
}

} // namespace airecruitment
