/*
 * Lets the player choose a general from a list the script describes, and stores the chosen id in a
 * script variable. The type operand decides which officers qualify and how the table is laid out
 * and sorted. Entering builds that list and opens the screen, the step then runs until the
 * callback arrives, and leaving closes the screen. An unknown type opens no screen and stores 0.
 */
#include "story/CSelectGeneralMission.h"

#include "general/CWork.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "story/MissionScreens.h"
#include "story/MissionScriptReader.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

// Type 0: the sort name (clamped to 0..11) picks the table's layout kind and sort column.
constexpr std::array<std::pair<int, int>, 12> kTypeZeroLayouts = {{{20, 68},
                                                                   {21, 69},
                                                                   {22, 58},
                                                                   {23, 58},
                                                                   {24, 58},
                                                                   {25, 72},
                                                                   {26, 73},
                                                                   {27, 71},
                                                                   {28, 70},
                                                                   {29, 18},
                                                                   {30, 78},
                                                                   {31, 75}}};
constexpr int kGroupCaption = 134;
constexpr int kHealthColumn = 22;
constexpr int kPlainColumn = 58;
constexpr int kPlainLayout = 22;
constexpr int kCityLimit = 108;

// Any test other than equal or less means at least. With a bound of 70, a value of 70 passes that
// test and fails the less test.
bool passes(int value, int test, int bound)
{
    switch (test) {
    case missiontest::kEqual:
        return value == bound;
    case missiontest::kLess:
        return value < bound;
    default:
        return value >= bound;
    }
}

// The sorted column takes the second place, so it is visible beside the first; the others are the
// same for each type that uses this group.
std::vector<int> columnGroup(int second)
{
    return {1, second, 18, 13, 17, 12, 112, 113, 114, 115, 117, 116};
}

bool unwell(const CGeneral& g)
{
    const int h = g.getHealthState();
    return (h >= 1 && h <= 6) || h == 14;
}

} // namespace

// Fills pick for the script's type and returns false only for an unknown one. Types 0, 104 and 105
// choose a ready layout by its kind, while 100 to 103 give a caption and their own column list. An
// empty list of generals still counts as success.
bool CSelectGeneralMission::buildPick(TGeneralPick& pick) const
{
    const int type = number(kType);
    // A script's number names a column or a skill; far out of range it names none, so it is only kept from
    // overflowing the column sums below.
    const int n = std::clamp(getInt(operand(kSortName)), -1000, 1000);
    pick.type = type;
    // Without a player camp or a capital the officer list stays empty, and the type still sets up
    // its table.
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = camp ? camp->getCapital() : nullptr;
    std::vector<CGeneral*> officers;
    // Type 105 gathers its officers from many cities further down, so the capital's list is not
    // fetched for it.
    if (capital && type != 105)
        officers = capital->getOfficerList();
    // Appends the capital's officers that pass the test, in their list order, and skips null
    // entries.
    auto keep = [&](auto test) {
        for (CGeneral* g : officers)
            if (g && test(*g))
                pick.generals.push_back(g);
    };
    switch (type) {
    case 0: {
        // The officer must be idle, must not lead the camp, and must pass the script's comparison
        // on one ability.
        keep([&](const CGeneral& g) {
            return !g.isCampLeader() && g.getWork()->isIdle() &&
                   passes(g.getAbility(number(kFilterName)), number(kFilterTest), number(kFilterValue));
        });
        // A second, tighter clamp keeps the index inside the table: 1 gives layout 21 sorted by
        // column 69, and 50 is cut to 11, giving layout 31 and column 75.
        const auto& layout = kTypeZeroLayouts[static_cast<std::size_t>(std::clamp(n, 0, 11))];
        pick.layoutKind = layout.first;
        pick.sortColumn = layout.second;
        return true;
    }
    case 100:
    case 101:
        // Type 101 also demands a level below 50 in skill n; type 100 takes each officer who is
        // not away.
        keep([&](const CGeneral& g) { return !g.isAwayOnWork() && (type == 100 || g.getSkillLevel(n) < 50); });
        // The sort column follows the script's number: with n at 3, type 100 sorts by column 53
        // and type 101 by column 83.
        pick.sortColumn = (type == 100 ? 50 : 80) + n;
        pick.captionText = kGroupCaption;
        pick.columns = columnGroup(pick.sortColumn);
        return true;
    case 102:
    case 103: {
        const int year = campaignInPlay().year;
        // Type 103 takes each officer who is not away. Type 102 keeps only the unwell, and leaves
        // out those whose death year is the current one.
        keep([&](const CGeneral& g) {
            return !g.isAwayOnWork() && (type == 103 || (unwell(g) && g.getDeathYear() != year));
        });
        pick.sortColumn = kHealthColumn;
        pick.captionText = kGroupCaption;
        pick.columns = columnGroup(kHealthColumn);
        return true;
    }
    case 104:
        keep([](const CGeneral& g) { return !g.isAwayOnWork(); });
        pick.sortColumn = kPlainColumn;
        pick.layoutKind = kPlainLayout;
        return true;
    case 105: {
        const CGeneral* leader = camp ? camp->getLeader() : nullptr;
        // City ids 1 to 107 are tried; the limit itself is excluded.
        for (int id = 1; id < kCityLimit; ++id) {
            CCity* city = CCityManager::getInstance()->findCity(id);
            // Validity is tested first because the other two tests dereference the city. Cities
            // with no intelligence on them contribute nobody.
            if (!CCity::isValid(city) || !city->isEnabled() || city->getIntelLevel() <= 0)
                continue;
            // Only serving officers who are not away are offered, and never the player camp's own
            // leader. Without a camp, leader is null and excludes no one.
            for (CGeneral* g : city->getOfficerList())
                if (g && g->getPersonalState() == CGeneral::kServing && !g->isAwayOnWork() && g != leader)
                    pick.generals.push_back(g);
        }
        pick.sortColumn = kPlainColumn;
        pick.layoutKind = kPlainLayout;
        return true;
    }
    default:
        return false;
    }
}

void CSelectGeneralMission::enter()
{
    TGeneralPick pick;
    if (!buildPick(pick)) {
        // A type the table does not know would wait for ever: no pick.
        setVariable(operand(kReturn), "0");
        return;
    }
    // Set before the screen opens, so a callback made during the call can still end the step.
    m_running = 1;
    missionscreens::screens()->pickGeneral(pick, guard([this](int generalId) {
                                               m_running = 0;
                                               // An id of 0 or below is stored as 0, the same
                                               // result as an unknown type, so the script has one
                                               // value to test for no choice.
                                               setVariable(operand(kReturn),
                                                           std::to_string(generalId > 0 ? generalId : 0));
                                           }));
}

void CSelectGeneralMission::leave()
{
    missionscreens::screens()->closePick();
}
