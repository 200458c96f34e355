/*
 * Clears a city of its people when it is taken or its owner falls. captureCityPeople drives the
 * work: it looks up the owner's fallback city, frees the captives, then sorts the officers into
 * those who stay, those made captive and those set aside. Only after that does moveAside place the
 * ones set aside, and the garrison is thinned last. Which path an officer takes hangs on whether
 * he is at home, whether a fallback exists and what the rules allow.
 */
#include "world/CityCapture.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/WorldNotices.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kFollowingWork = 21;
constexpr int kRelocationWork = 18;
constexpr int kRelocationPartyWork = 22;
constexpr int kIntelligenceWork = 10;
constexpr int kLeaderCapturedText = 2203;
constexpr int kPostVacantTexts[3] = {8720, 8721, 8722};
constexpr int kIntelCutText = 8723;
constexpr float kDissolveChance = 0.8f;

void reportPost(int textId)
{
    CReportLog::getInstance()->addReport(nullptr, 2, CLanguageManager::getInstance()->getText(textId), false);
}

// A leader moving his capital takes the capital's officers along; their party breaks up with the loss.
void stopRelocationParty(CCamp* owner)
{
    if (!CCamp::isValid(owner) || !owner->getLeader() || !owner->getCapital())
        return;
    // The officers walked below are those of the owner's capital, not of the city being lost, so
    // the loss of another town breaks the party up as well.
    if (owner->getLeader()->getWork()->getType() != kRelocationWork)
        return;
    const std::vector<CGeneral*> officers = owner->getCapital()->getOfficerList();
    for (CGeneral* g : officers) {
        const CWork* w = g->getWork();
        if (w->getState() == 0 && (w->getType() == kRelocationWork || w->getType() == kRelocationPartyWork))
            g->getWork()->cancel();
    }
}

void releaseCaptives(CCity* city)
{
    // Walking a copy keeps the loop valid even if releaseGeneral changes the city's own list.
    const std::vector<CGeneral*> captives = city->getCaptiveList();
    for (CGeneral* g : captives)
        CCampManager::getInstance()->releaseGeneral(g);
    city->getCaptiveList().clear();
}

void tidySubcampPosts(CCamp* owner, const CCity* city, const CCity* fallback, CGeneral* g)
{
    // `a` is the subcamp of the lost city, `u` that of the fallback. With a = 2 and u = 3, an
    // officer holding post 0 has subcamp 2 removed, and one holding posts 1 to 3 has just those
    // cleared. A leader holding post 0 has subcamp 3 removed instead, the one he moves into,
    // unless that is subcamp 1.
    const int a = city->subcampid, u = fallback->subcampid;
    if (g->holdsSubcampPost(0)) {
        if (g == owner->getLeader()) {
            if (u != 1)
                owner->removeSubcamp(u);
        } else if (a != u) {
            owner->removeSubcamp(a);
        }
        return;
    }
    if (a == u)
        return;
    for (int post = 1; post <= 3; ++post)
        if (g->holdsSubcampPost(post))
            owner->clearSubcampPost(a, post);
}

void vacatePostsAndIntel(CCamp* owner, CGeneral* g)
{
    vacateCampPosts(owner, g);
    if (g->getWork()->getType() == kIntelligenceWork && g->getCamp() && g->getCamp()->isPlayerCamp())
        reportPost(kIntelCutText);
}

void capture(CCity* city, CGeneral* g)
{
    CWorldNotices::getInstance()->capturedGenerals.push_back(g);
    // Comes before addCaptive, so the items go to the camp he has served up to now.
    g->returnExtItemsTo(g->getCamp());
    city->addCaptive(g);
}

void worldMessageLeaderCaptured(CCamp* owner, CGeneral* g)
{
    char campName[256], name[128], text[1024];
    owner->getName(campName, sizeof campName);
    g->getFullName(name, sizeof name);
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kLeaderCapturedText),
               static_cast<const char*>(campName), static_cast<const char*>(name));
    CWorldNotices::getInstance()->addWorldMessage(kLeaderCapturedText, text);
}

// A general set aside (away on a work, the leader with a fallback, or not captured) goes to the fallback
// city or, without one, is set free near where he is.
void moveAside(CGeneral* k, CCity* city, CCity* fallback, const CityCaptureRules& rules)
{
    CWork* w = k->getWork();
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (!fallback && rules.attacker && rules.attacker == player)
        k->setConnectionWithPlayer(1);
    const int type = w->getType();
    if (type == kFollowingWork) {
        const CWork* master = w->getMasterWork();
        if (fallback) {
            fallback->addOfficer(k);
        } else {
            // The place is taken from the master's work when there is one, and from his own
            // otherwise.
            freeGeneralNear(k, master ? master->posx : w->posx, master ? master->posy : w->posy);
            // Set free, he follows his old camp's march no more (see dismissGeneral).
            w->reset();
        }
        return;
    }
    // With a fallback the work goes on untouched and he is only listed in the new city. Without
    // one he is set free where the work stands, its troops are dropped and its state becomes 3.
    if (isFightWorkType(type)) {
        if (fallback) {
            fallback->addOfficer(k);
        } else {
            freeGeneralNear(k, w->posx, w->posy);
            w->troops.reset();
            w->state = 3;
        }
        return;
    }
    k->getWork()->cancel();
    if (!fallback) {
        freeGeneralNear(k, w->posx, w->posy);
        return;
    }
    // Generals on a march or following one have returned above, so they are not listed as escaped;
    // nor is anyone when there is no taker.
    if (rules.attacker)
        CWorldNotices::getInstance()->escapedGenerals.push_back(k);
    fallback->addOfficer(k);
    if (k->isIdle()) {
        // He sets out from the lost city's map position, because addOfficer has already listed him
        // in the fallback.
        const auto from = city->getMapPosition();
        k->startWalkBackWork(from.first, from.second);
    }
}

int dissolveGarrison(CCity* city)
{
    int taken = 0;
    // Slot 0 is passed over: its unit is neither thinned nor counted.
    for (int slot = 1; slot < CCity::kSlotCount; ++slot) {
        CArmyUnit& unit = city->getArmySlot(slot);
        if (unit.soldiers + unit.wounded <= 0)
            continue;
        // Four units in five break up, their soldiers joining the city's people and their wounded
        // counting for nothing. A surviving unit of 1000 soldiers and 100 wounded, with draws of
        // 0.5 and 0.25, keeps 500 and 25, sends 500 to the people and adds 525 to the result.
        if (randomChance(kDissolveChance)) {
            city->addPeople(unit.soldiers);
            unit.general = nullptr;
            unit.viceGeneral = nullptr;
            unit.clear();
            continue;
        }
        unit.general = nullptr;
        unit.wounded = static_cast<int>(unit.wounded * randomFloatRange(0.25f, 0.35f));
        const int kept = static_cast<int>(unit.soldiers * randomFloatRange(0.4f, 0.8f));
        // Must run before `soldiers` is overwritten, since it needs the old number.
        city->addPeople(unit.soldiers - kept);
        unit.soldiers = kept;
        taken += kept + unit.wounded;
    }
    return taken;
}

} // namespace

void vacateCampPosts(CCamp* owner, CGeneral* g)
{
    const bool player = owner->isPlayerCamp();
    // The holders, setters and kPostVacantTexts share one order, so an index names the same post
    // in all three. The loop does not stop at a match: a general with two posts loses both.
    CGeneral* holders[3] = {owner->getDs(), owner->getIm(), owner->getGov()};
    void (CCamp::*setters[3])(CGeneral*) = {&CCamp::setDs, &CCamp::setIm, &CCamp::setGov};
    for (int i = 0; i < 3; ++i) {
        if (holders[i] != g)
            continue;
        (owner->*setters[i])(nullptr);
        if (player)
            reportPost(kPostVacantTexts[i]);
    }
    owner->removeTeacher(g);
}

bool isFightWorkType(int type)
{
    return type == 6 || type == 7 || type == 11;
}

bool isPlaceBoundGeneral(const CGeneral* general)
{
    return general && general->getId() >= CGeneral::kFirstSystemId;
}

float officerCaptureChance(const CGeneral* general, bool truncateDivision)
{
    // Abilities of 73 and 80 leave 47: truncated that is 9 steps and a chance of 0.19, otherwise
    // 9.4 steps and 0.194. Abilities adding up to more than 200 make the rest negative, and the
    // floor of 0.1 applies.
    const int rest = 200 - general->getAbility(8) - general->getAbility(10);
    const float steps = truncateDivision ? static_cast<float>(rest / 5) : rest / 5.0f;
    return std::max(steps * 0.01f + 0.1f, 0.1f);
}

void freeGeneralNear(CGeneral* general, int x, int y)
{
    // Straight off the old city's lists: the posts he held are the caller's to deal with.
    if (CCity* old = general->getCity())
        for (std::vector<CGeneral*>* list :
             {&old->getOfficerList(), &old->getFreeGeneralList(), &old->getCaptiveList()})
            std::erase(*list, general);
    // Whole-number division turns the pixel position 100, 80 into 2, 2 for the search.
    CCity* target = CCityManager::getInstance()->findNearestCity(x / 36, y / 36);
    if (target) {
        target->addFreeGeneral(general, false);
        return;
    }
    general->setCamp(nullptr);
    general->setPersonalState(CGeneral::kFree);
}

int captureCityPeople(CCity* city, const CityCaptureRules& rules)
{
    CCamp* owner = city->getCityOwner();
    // Null both for a city without an owner and for an owner with no other town; the steps below
    // test the two apart.
    CCity* fallback = owner ? owner->nearestOwnCity(city) : nullptr;
    city->setSatrap(nullptr);
    stopRelocationParty(owner);
    releaseCaptives(city);
    if (!fallback && owner && owner->id >= 0) {
        owner->setDs(nullptr);
        owner->setIm(nullptr);
        owner->setGov(nullptr);
        owner->clearTeachers();
    }
    std::vector<CGeneral*> aside, stay;
    const std::vector<CGeneral*> officers = city->getOfficerList();
    for (CGeneral* g : officers) {
        if (isPlaceBoundGeneral(g)) {
            stay.push_back(g);
            continue;
        }
        if (fallback && owner)
            tidySubcampPosts(owner, city, fallback, g);
        // An officer away on a work cannot be captured, whatever the rules say.
        if (g->isAwayOnWork()) {
            aside.push_back(g);
            continue;
        }
        g->getWork()->cancel();
        const bool leads = owner && owner->getLeader() == g;
        // When nobody may be captured, the officers at home still lose their camp posts, except a
        // leader who has a fallback to go to.
        if (!rules.captureAllowed) {
            if (owner && !(fallback && leads))
                vacatePostsAndIntel(owner, g);
            aside.push_back(g);
            continue;
        }
        // With no other town there is no roll: the officers at home are all captured or all left
        // alone.
        if (!fallback) {
            if (!rules.captureWithoutFallback)
                continue; // the fallen camp's removal deals with him
            if (leads)
                worldMessageLeaderCaptured(owner, g);
            capture(city, g);
            continue;
        }
        // A leader with a fallback always gets away and keeps his posts.
        if (leads) {
            aside.push_back(g);
            continue;
        }
        if (owner)
            vacatePostsAndIntel(owner, g);
        if (randomChance(officerCaptureChance(g, rules.truncateChance)))
            capture(city, g);
        else
            aside.push_back(g);
    }
    for (CGeneral* k : aside)
        moveAside(k, city, fallback, rules);
    // Only the place-bound stay listed; whoever a fall left in place is taken by the camp's removal.
    city->getOfficerList() = stay;
    // The result counts what is left in the slots after thinning, not what the garrison held
    // before.
    return dissolveGarrison(city);
}
