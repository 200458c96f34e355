// Coalitions: the neighbours of a player's camp grown too strong may join against it for 24 months; the
// target is then safe from a new one for 36 months. The forming and its announcement; the record of a running
// coalition and its month stay with the camps.
#include "game/CoalitionForming.h"

#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "common/ReportLog.h"
#include "common/TextById.h"
#include "game/CampSelections.h"
#include "world/CampaignInPlay.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/SettingFactor.h"
#include "world/WorldNotices.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kCoalitionMonths = 24;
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

// The members' names read as a list ("Zell Calla, Norn Aldric"), cut to the member text's bound.
std::string memberText(const std::vector<CCamp*>& members)
{
    // The separator goes in only once something is joined, so the list has no leading comma. The
    // cut leaves room for a terminator in a buffer of kMemberTextSize.
    std::string joined;
    for (const CCamp* member : members) {
        char name[256];
        if (!joined.empty())
            joined += ", ";
        joined += member->getName(name, sizeof name);
    }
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
    // The setting is a float; its fraction is dropped to get whole months.
    return static_cast<int>(getSettingFactor(kPeaceSettingKind, 0));
}

// The candidates against the player: valid neighbours, not allied, not friendly, not at war with each other.
std::vector<CCamp*> coalitionCandidates(CCamp* player)
{
    std::vector<CCamp*> candidates;
    // The filters below only remove camps, so the count is tested after each one and the work
    // stops as soon as fewer than three are left.
    player->collectNeighbourCamps(candidates);
    if (static_cast<int>(candidates.size()) < kMinMembers)
        return {};
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    std::erase_if(candidates, [&](const CCamp* c) {
        // For both queries 0 is the value that rules a camp out: allied in the first, friendly in
        // the second.
        return relations->getAllianceState(c, player) == 0 || relations->getRelationLevel(c, player) == 0;
    });
    if (static_cast<int>(candidates.size()) < kMinMembers)
        return {};
    removeCampsAtWar(candidates);
    if (static_cast<int>(candidates.size()) < kMinMembers)
        return {};
    return candidates;
}

// Caption of illustration 69.
void writeCoalitionIllustrationText(CCampManager& camps, char* buffer, int size)
{
    // On each early return the buffer is left as it was, so the caption stays whatever the caller
    // had there.
    if (!buffer || size <= 0)
        return;
    const CCamp* target = camps.getUnionTarget();
    const std::vector<CCamp*>& members = camps.getCoalitionMembers();
    if (camps.unionmonth < 0 || !CCamp::isValid(target) || members.empty())
        return;
    formatText(buffer, static_cast<std::size_t>(size), textById(kIllustrationText), targetLine(target),
               memberText(members), static_cast<int>(members.size()));
}

} // namespace

bool isCoalitionAllowed(const CCampManager& camps)
{
    // A month count of 0 or less means no coalition is running. The month equal to the peace
    // length already allows one: with 12 peace months, 12 elapsed months pass.
    return campaignInPlay().getMonthsElapsed() >= peaceMonths() && camps.unionmonth < 1;
}

bool checkCoalition(CCampManager& camps)
{
    CCamp* player = camps.getPlayerCamp();
    const std::vector<CCamp*>& inPlay = camps.getCampsInPlay();
    if (campaignInPlay().getMonthsElapsed() < peaceMonths() || camps.unionmonth > 0 ||
        static_cast<int>(inPlay.size()) < kMinCampsInPlay || !player)
        return false;
    // A copy, because sorting and cutting the manager's own list would reorder and drop camps in
    // play.
    std::vector<CCamp*> ranked = inPlay;
    // Strongest first. The sort is stable, so camps of equal power keep their order in play, and
    // that order decides which of them takes the third place.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const CCamp* a, const CCamp* b) { return campPowerScore(a) > campPowerScore(b); });
    // This only ever shortens the list, since at least kMinCampsInPlay (4) camps were required
    // above. Were that minimum below kRankedCamps, resize would add null camps.
    ranked.resize(kRankedCamps);
    if (std::find(ranked.begin(), ranked.end(), player) == ranked.end() || player->protectunioncount > 0)
        return false;
    std::vector<CCamp*> candidates = coalitionCandidates(player);
    if (candidates.empty())
        return false;
    const float playerPower = campPowerScore(player);
    // One stronger candidate calls off the whole coalition; it is not merely left out. Equal power
    // does not stop it.
    if (std::any_of(candidates.begin(), candidates.end(),
                    [&](const CCamp* c) { return campPowerScore(c) > playerPower; }))
        return false;
    // Kept as the rules have it: the draw holds the coalition back only when it comes up true and the
    // computer camps' intrigue setting is not 0.
    if (static_cast<float>(randomPercent(10)) * getSettingFactor(kIntrigueSettingKind, 0) != 0.0f)
        return false;
    // This is the manager's own list, not a copy. It is emptied only after every test has passed,
    // and it must be filled before announceCoalition, which reads the members from it.
    std::vector<CCamp*>& members = camps.getCoalitionMembers();
    members.clear();
    for (CCamp* c : candidates)
        if (c != player)
            members.push_back(c);
    announceCoalition(camps, player);
    return true;
}

void announceCoalition(CCampManager& camps, CCamp* target)
{
    std::vector<CCamp*>& coalition = camps.getCoalitionMembers();
    // Returns before any state changes, so an invalid target or an empty member list leaves the
    // month count and the camps' targets as they were.
    if (!CCamp::isValid(target) || coalition.empty())
        return;
    // The month count and each member's target are set before the illustration is shown, because
    // the caption writer asks the manager for the target and gives up on a negative month count.
    camps.unionmonth = kCoalitionMonths;
    for (CCamp* member : coalition)
        member->uniontargetid = target->id;
    const std::string members = memberText(coalition);
    const std::string line = targetLine(target);
    const int count = static_cast<int>(coalition.size());
    char message[kMemberTextSize];
    // One buffer serves both texts in turn: the world message is handed over before the report
    // overwrites it. formatText is given the buffer's size, so a long member list cannot run past
    // it.
    formatText(message, sizeof message, textById(kWorldMessageText), members, count, line);
    CWorldNotices::getInstance()->addWorldMessage(kWorldMessageText, message);
    formatText(message, sizeof message, textById(kReportText), members, count, line);
    CReportLog::getInstance()->addReport(nullptr, 4, message, false);
    CIllustrationManager* illustrations = CIllustrationManager::getInstance();
    // The callback belongs to this one showing: an earlier one is cleared first and this one is
    // cleared afterwards. It holds camps by reference, so it must not be called once the manager
    // is gone.
    illustrations->clearTextCallback();
    illustrations->setTextCallback(new galehold::CFunctionDelegate<const TIllustrationInfo*, char*, int>(
        [&camps](const TIllustrationInfo*, char* buffer, int size) {
            writeCoalitionIllustrationText(camps, buffer, size);
        }));
    illustrations->showIllustration(kCoalitionIllustration);
    illustrations->clearTextCallback();
}
