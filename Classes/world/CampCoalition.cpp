// Coalitions: the neighbours of a player's camp grown too strong may join against it for 24 months; the
// target is then safe from a new one for 36 months.
#include "world/CCampManager.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "common/TextById.h"
#include "game/CTurnBased.h"
#include "game/CampSelections.h"
#include "world/SettingFactor.h"
#include "common/ReportLog.h"
#include "world/CCampRelationManager.h"
#include "world/WorldNotices.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kCoalitionMonths = 24;
constexpr int kProtectionMonths = 36;
constexpr int kMinCampsInPlay = 4;
constexpr int kMinMembers = 3;
constexpr int kRankedCamps = 3;
constexpr int kPeaceSettingKind = 5;
constexpr int kIntrigueSettingKind = 17;
constexpr int kCoalitionIllustration = 69;
constexpr int kTargetLineText = 5102;
constexpr int kWorldMessageText = 5104;
constexpr int kIllustrationText = 5106;
constexpr int kReportText = 25085;
constexpr std::size_t kMemberTextSize = 1024;
constexpr std::size_t kTargetLineSize = 128;

// The members' names joined by ",", cut to the member text's bound.
std::string memberText(const std::vector<CCamp*>& members)
{
    std::string joined;
    for (const CCamp* member : members) {
        char name[256];
        if (!joined.empty())
            joined += ",";
        joined += member->getName(name, sizeof name);
    }
    // At most 1023 characters are kept, one short of the 1024 of the message buffers, which leaves
    // room for the closing null.
    if (joined.size() > kMemberTextSize - 1)
        joined.resize(kMemberTextSize - 1);
    return joined;
}

std::string targetLine(const CCamp* target)
{
    char name[256], line[kTargetLineSize];
    formatText(line, sizeof line, textById(kTargetLineText),
               static_cast<const char*>(target->getName(name, sizeof name)));
    return line;
}

int peaceMonths()
{
    return static_cast<int>(getSettingFactor(kPeaceSettingKind, 0));
}

// The candidates against the player: valid neighbours, not allied, not friendly, not at war with each other.
std::vector<CCamp*> coalitionCandidates(CCamp* player)
{
    std::vector<CCamp*> candidates;
    player->collectNeighbourCamps(candidates);
    // The count is tested again after each filter, so the answer is either empty or holds at least
    // three camps, and the caller need only test for empty.
    if (static_cast<int>(candidates.size()) < kMinMembers)
        return {};
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    std::erase_if(candidates, [&](const CCamp* c) {
        return relations->getAllianceState(c, player) == 0 || relations->getRelationLevel(c, player) == 0;
    });
    if (static_cast<int>(candidates.size()) < kMinMembers)
        return {};
    removeCampsAtWar(candidates);
    if (static_cast<int>(candidates.size()) < kMinMembers)
        return {};
    return candidates;
}

} // namespace

// Makes the same month and running-coalition tests that checkCoalition starts with, but not its
// tests of the camps. A negative unionmonth counts as none running.
bool CCampManager::isCoalitionAllowed() const
{
    return campaignInPlay().getMonthsElapsed() >= peaceMonths() && unionmonth < 1;
}

// The target's id is stored on the members, so the first camp in play that has one answers for the
// rest: announceCoalition gives every member the same id. Null when no camp has one.
CCamp* CCampManager::getUnionTarget() const
{
    if (unionmonth < 0)
        return nullptr;
    for (const CCamp* camp : m_campsInPlay)
        if (camp->uniontargetid >= 0)
            return findCampById(camp->uniontargetid);
    return nullptr;
}

// The test for 0 or more matters because -1 marks a camp in no coalition: two such camps hold
// equal ids and would otherwise count as partners.
bool CCampManager::inSameCoalition(const CCamp* a, const CCamp* b) const
{
    return a != b && CCamp::isValid(a) && CCamp::isValid(b) && a->uniontargetid >= 0 &&
           a->uniontargetid == b->uniontargetid;
}

// Only lists the camp; its uniontargetid and the months are set when announceCoalition runs on the
// list.
void CCampManager::addCoalitionMember(CCamp* camp)
{
    if (CCamp::isValid(camp))
        m_coalitionMembers.push_back(camp);
}

bool CCampManager::checkCoalition()
{
    if (campaignInPlay().getMonthsElapsed() < peaceMonths() || unionmonth > 0 ||
        static_cast<int>(m_campsInPlay.size()) < kMinCampsInPlay || !m_playerCamp)
        return false;
    std::vector<CCamp*> ranked = m_campsInPlay;
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const CCamp* a, const CCamp* b) { return campPowerScore(a) > campPowerScore(b); });
    // At least four camps are in play here, so this only shortens the list; with fewer than three
    // it would add null pointers.
    ranked.resize(kRankedCamps);
    if (std::find(ranked.begin(), ranked.end(), m_playerCamp) == ranked.end() || m_playerCamp->protectunioncount > 0)
        return false;
    std::vector<CCamp*> candidates = coalitionCandidates(m_playerCamp);
    if (candidates.empty())
        return false;
    // One candidate stronger than the player stops the coalition; an equal score does not.
    const float playerPower = campPowerScore(m_playerCamp);
    if (std::any_of(candidates.begin(), candidates.end(),
                    [&](const CCamp* c) { return campPowerScore(c) > playerPower; }))
        return false;
    // Kept as the rules have it: the draw holds the coalition back only when it comes up true and the
    // computer camps' intrigue setting is not 0.
    if (static_cast<float>(randomPercent(10)) * getSettingFactor(kIntrigueSettingKind, 0) != 0.0f)
        return false;
    m_coalitionMembers.clear();
    for (CCamp* c : candidates)
        if (c != m_playerCamp)
            m_coalitionMembers.push_back(c);
    announceCoalition(m_playerCamp);
    return true;
}

// Works on m_coalitionMembers, which must be filled first; with an empty list or an invalid target
// nothing changes. The months and the members' target ids are written before the illustration is
// shown, because its text callback finds the target through them.
void CCampManager::announceCoalition(CCamp* target)
{
    if (!CCamp::isValid(target) || m_coalitionMembers.empty())
        return;
    unionmonth = kCoalitionMonths;
    for (CCamp* member : m_coalitionMembers)
        member->uniontargetid = target->id;
    const std::string members = memberText(m_coalitionMembers);
    const std::string line = targetLine(target);
    const int count = static_cast<int>(m_coalitionMembers.size());
    char message[kMemberTextSize];
    formatText(message, sizeof message, textById(kWorldMessageText), members, count, line);
    CWorldNotices::getInstance()->addWorldMessage(kWorldMessageText, message);
    formatText(message, sizeof message, textById(kReportText), members, count, line);
    CCityTaskReport::getInstance()->addReport(nullptr, 4, message, false);
    CIllustrationManager* illustrations = CIllustrationManager::getInstance();
    illustrations->clearTextCallback();
    // The callback is bound to this object and set for this one illustration only; clearing it
    // afterwards keeps later ones from getting the coalition text.
    illustrations->setTextCallback(galehold::newDelegate(this, &CCampManager::writeCoalitionIllustrationText));
    illustrations->showIllustration(kCoalitionIllustration);
    illustrations->clearTextCallback();
}

void CCampManager::writeCoalitionIllustrationText(const TIllustrationInfo*, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    const CCamp* target = getUnionTarget();
    if (unionmonth < 0 || !CCamp::isValid(target) || m_coalitionMembers.empty())
        return;
    formatText(buffer, static_cast<std::size_t>(size), textById(kIllustrationText), targetLine(target),
               memberText(m_coalitionMembers), static_cast<int>(m_coalitionMembers.size()));
}

// Protection is counted down first, so the 36 months set when a coalition ends in this same call
// stay whole until the next one. A coalition announced with 24 ends on the 24th call, and its
// target can be chosen again after 36 more.
void CCampManager::stepCoalitionMonth()
{
    for (CCamp* camp : m_campsInPlay)
        if (camp->protectunioncount > 0)
            --camp->protectunioncount;
    // Leaves unionmonth alone, as both callers have it at 0 by then. Every camp in play is reset,
    // not just the listed members.
    auto endCoalition = [this] {
        m_coalitionMembers.clear();
        for (CCamp* camp : m_campsInPlay)
            camp->uniontargetid = -1;
    };
    CCamp* target = getUnionTarget();
    // A target no longer active ends the coalition early and gets no protection. Months without a
    // coalition pass here too, so members listed but not yet announced are dropped.
    if (unionmonth < 0 || !target || !target->active) {
        unionmonth = 0;
        endCoalition();
        return;
    }
    if (unionmonth == 0)
        return;
    if (--unionmonth == 0) {
        target->protectunioncount = kProtectionMonths;
        endCoalition();
    }
}
