// The camp side of a general's death: the posts he leaves, the succession of a leader, or the fall of a camp
// that has nobody left.
#include "world/CCampManager.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/ReportLog.h"
#include "world/CCity.h"
#include "world/CampSuccession.h"
#include "world/CityCapture.h"
#include "world/WorldNotices.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kCaptiveDiedText = 8918;
constexpr int kLeaderLostText = 2215;
constexpr int kCampFallenText = 2201;
constexpr int kHeirFromOrderText = 2202;
constexpr int kOtherHeirText = 2225;
constexpr int kIntelCutText = 8723;
constexpr int kSubcampHeadLostText = 25136;
constexpr int kNotableDiedText = 9967;
constexpr int kDeathEventKind = 9;
constexpr int kIncapacitated = 13;

// The name is copied from the local buffer into the returned string, so it stays usable after the
// general has left his posts.
std::string nameOf(const CGeneral* g)
{
    char name[128];
    return g->getFullName(name, sizeof name);
}

std::string nameOf(const CCamp* camp)
{
    char name[256];
    return camp->getName(name, sizeof name);
}

void reportDeathLine(const CCity* city, int textId, const std::string& argument)
{
    char text[1024];
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(textId), argument);
    CReportLog::getInstance()->addReport(city, 2, text, false);
}

// The text id is also handed over with the finished text; b stays empty for texts that take one
// name.
void worldMessage(int textId, const std::string& a, const std::string& b = {})
{
    char text[1024];
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(textId), a, b);
    CWorldNotices::getInstance()->addWorldMessage(textId, text);
}

// All three lists are swept because the caller has already marked the general dead, so his state
// no longer tells which list held him. Erasing from a list he is not in changes nothing.
void leaveCityLists(CGeneral* g, CCity* city)
{
    std::erase(city->getOfficerList(), g);
    std::erase(city->getFreeGeneralList(), g);
    std::erase(city->getCaptiveList(), g);
}

// The sub-camp is taken from the general's city, not from the general. Id 1 ends the work at once,
// as seatLeader also treats only other ids as sub-camps that can be dissolved.
void leaveSubcampPosts(CCamp* camp, CGeneral* g, const CCity* city)
{
    const int u = city->subcampid;
    if (u == 1)
        return;
    // Losing the holder of post 0 dissolves the whole sub-camp, so posts 1 to 3 need no clearing
    // afterwards.
    if (g->holdsSubcampPost(0)) {
        char text[1024];
        formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kSubcampHeadLostText), u, nameOf(g));
        CReportLog::getInstance()->addReport(nullptr, 2, text, false);
        camp->removeSubcamp(u);
        return;
    }
    for (int post = 1; post <= 3; ++post)
        if (g->holdsSubcampPost(post))
            camp->clearSubcampPost(u, post);
}

// The leader's city becomes the capital, out of any further sub-camp.
void seatLeader(CCamp* camp)
{
    // Without a leader, or with one who is in no city, the capital stays as it was.
    CCity* seat = camp->getLeader() ? camp->getLeader()->getCity() : nullptr;
    if (!seat)
        return;
    // A city that is itself the seat of a further sub-camp takes that sub-camp down with it; any
    // other city merely leaves the one it belongs to.
    if (seat->subcampid != 1 && camp->isSubcampSeat(seat))
        camp->removeSubcamp(seat->subcampid);
    else
        camp->removeCityFromSubcamp(seat);
    camp->setCapital(seat);
    camp->validateCapitalPosts();
    camp->validateTeachers();
}

// Reads the office he holds at the time of the call, so it runs before his camp posts are vacated;
// 0 stands for no office.
void recordDeathEvent(const CGeneral* g)
{
    const TCampaignInPlay& calendar = campaignInPlay();
    CWorldNotices::GameEvent event;
    event.kind = kDeathEventKind;
    event.year = calendar.year;
    event.month = calendar.month;
    event.value = g->getId();
    event.value2 = g->getOfficial() ? g->getOfficial()->ID : 0;
    CWorldNotices::getInstance()->addGameEvent(event);
}

} // namespace

// Multiplies each officer's loyalty by 1 + attitude / 100 towards the current leader. The leader
// and the general named by leaderId are left out; the two can differ, since onGeneralDeath clears
// the pointer but leaves the id on the dead man. If either is missing, nothing changes.
void CCamp::adjustLoyaltyToLeader()
{
    CGeneral* kept = CGeneralManager::getInstance()->getGeneral(leaderId);
    if (!leader || !kept)
        return;
    const bool player = isPlayerCamp();
    std::vector<CGeneral*> officers;
    appendOfficers(officers);
    for (CGeneral* g : officers) {
        if (g == leader || g == kept)
            continue;
        float x = g->getAttitudeToward(leader) * 0.01f;
        // Dislike counts only 30% outside the player's camp. With attitude -50 and loyalty 90, the
        // player's officer drops to 45, another camp's to 76 (76.5 cut down).
        if (!player && x < 0)
            x *= 0.3f;
        // Above 100 on purpose (a devoted officer of a liked heir), but successions in a row must not
        // carry it past what a save keeps.
        const float scaled = (x + 1.0f) * static_cast<float>(g->getLoyalty());
        g->setLoyalty(static_cast<int>(std::clamp(scaled, 0.0f, static_cast<float>(CGeneral::kLoyaltyLimit))));
    }
}

// Personal clean-up runs for every general; the camp part needs both a city and a valid camp. City
// and camp are read first and used throughout.
void CCampManager::onGeneralDeath(CGeneral* g)
{
    if (!g)
        return;
    removeFromInheritOrder(g);
    CCity* city = g->getCity();
    CCamp* camp = g->getCamp();
    // Must come before the state becomes kDead, or the captive test could no longer match.
    if (g->getPersonalState() == CGeneral::kCaptiveInCity && city && m_playerCamp &&
        city->getCityOwner() == m_playerCamp && g->score >= 1)
        reportDeathLine(nullptr, kCaptiveDiedText, nameOf(g));
    g->getWork()->cancel();
    g->setHealth(kIncapacitated);
    g->dropEquipment();
    g->returnExtItems();
    g->setPersonalState(CGeneral::kDead);
    if (city)
        leaveCityLists(g, city);
    if (city && CCamp::isValid(camp)) {
        const std::string campName = nameOf(camp);
        const bool player = camp == m_playerCamp;
        const bool wasLeader = camp->getLeader() == g;
        if (player && !wasLeader)
            CWorldNotices::getInstance()->addDeadOfficer(g);
        if (player)
            recordDeathEvent(g);
        if (wasLeader) {
            worldMessage(kLeaderLostText, campName, nameOf(g));
            // leaderId keeps naming the dead leader while the pointer is null; the empty pointer
            // is what starts the search for an heir below.
            camp->leaderId = g->getId();
            camp->leader = nullptr;
        } else {
            vacateCampPosts(camp, g);
        }
        camp->removeTeacher(g);
        const CWork* intel = camp->getCapitalIntelWork();
        if (player && intel && intel->getGeneral() == g)
            reportDeathLine(nullptr, kIntelCutText, {});
        if (city->getSatrap() == g)
            city->setSatrap(nullptr);
        leaveSubcampPosts(camp, g, city);
        CGeneral* heir = nullptr;
        int fromOrder = 0;
        if (camp->countOfficers() > 0 && !camp->getLeader())
            heir = camp->chooseHeir(fromOrder);
        // The camp falls in two cases: no officer remains, or it is leaderless and no heir was
        // found. This path returns early, so the closing report for high scores is skipped.
        if (camp->countOfficers() == 0 || (!camp->getLeader() && !heir)) {
            for (CCity* owned : camp->getCities())
                owned->setCamp(nullptr);
            worldMessage(kCampFallenText, campName);
            destroyCamp(camp, nullptr);
            return;
        }
        if (heir) {
            succession::TSuccession order;
            order.camp = camp;
            order.previous = g;
            order.heir = heir;
            succession::passLeadership(order);
            worldMessage(fromOrder ? kHeirFromOrderText : kOtherHeirText, nameOf(heir), campName);
            CWorldNotices::getInstance()->addSuccession(g, heir, fromOrder);
        }
        // Runs whether or not the leader died, because the dead general may have been the satrap
        // removed above.
        city->chooseSatrap(false);
        // The capital follows the leader, to his city.
        seatLeader(camp);
        if (player)
            clearCallTokens();
    }
    // Outside the camp block, so a general without a camp or city is reported too, at the player's
    // capital.
    if (m_playerCamp && g->score >= 8) {
        char text[1024];
        formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kNotableDiedText), nameOf(g));
        CReportLog::getInstance()->addReport(m_playerCamp->getCapital(), 2, text, false);
    }
}
