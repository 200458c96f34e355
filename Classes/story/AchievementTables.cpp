// The achievement table, the general catalogue of the collection screen and the platform names.
#include "story/CAchievementManager.h"

#include "common/ConfigTable.h"
#include "common/FormatText.h"

#include "base/CCConsole.h"

#include <cstdlib>
#include <cstring>

namespace {

// applyTable cuts longer image names to this many characters.
constexpr std::size_t kImageNameMax = 31;

// A set's ids index the general collection, the item collection or the city table.
int collectLimit(int slot)
{
    // These two ranges are the set groups that updateSets counts against the general and the item
    // collection; they have to stay the same as the group constants in the manager.
    if (slot >= 18 && slot <= 51)
        return CAchievementManager::kGeneralCollectionSize;
    if (slot >= 71 && slot <= 102)
        return CAchievementManager::kItemCollectionSize;
    // For the remaining slots the bound only keeps the parsed number small enough for the cast to
    // int.
    return 1000000;
}

// Decimal ids separated by commas; a piece that is not a number in range is skipped with a log line.
void readCollectList(const char* text, int slot, std::vector<int>& list)
{
    // For slot 20 the limit is 2000, so "12,x,2500" yields only 12: "x" is no number and 2500 is
    // out of range. A number too large for long comes back from strtol as the largest long and is
    // refused too.
    const long limit = collectLimit(slot);
    const char* p = text;
    while (*p) {
        char* end = nullptr;
        const long id = std::strtol(p, &end, 10);
        if (end == p || id < 0 || id >= limit) {
            cocos2d::log("achievements: table row %d: collect entry \"%.20s\" skipped", slot, p);
            while (*p && *p != ',')
                ++p;
        } else {
            // Whatever follows the digits up to the comma is dropped, so "12abc,7" yields 12 and
            // 7. Repeated ids are kept and count separately towards the target.
            list.push_back(static_cast<int>(id));
            p = end;
            while (*p && *p != ',')
                ++p;
        }
        if (*p == ',')
            ++p;
    }
}

// A run of consecutive ids, both ends included; firstNumber belongs to the id in first.
struct PlatformNameRun {
    int first;
    int last;
    const char* prefix;
    int firstNumber;
};

// The names the platform's achievement service knows; the number at the end grows with the id.
constexpr PlatformNameRun kPlatformNames[] = {
    {0, 17, "EAI_AchievemenInfo", 1},           {18, 52, "EAI_AchievemenInfoType2_", 0},
    {53, 61, "EAI_AchievemenInfo", 19},         {62, 70, "EAI_AchievemenInfoType4_", 0},
    {71, 102, "EAI_AchievemenInfoType5_", 0},   {103, 120, "EAI_AchievemenInfoType6_", 0},
    {121, 160, "EAI_AchievemenInfo", 28},       {161, 168, "EAI_AchievemenInfo", 82},
    {169, 177, "EAI_AchievemenInfoType14_", 8}, {178, 191, "EAI_AchievemenInfo", 68},
};

} // namespace

void CAchievementManager::loadTable()
{
    applyTable(CConfigTable::load(kTablePath));
}

void CAchievementManager::applyTable(const CConfigTable& table)
{
    // Progress (value and complete) is not touched, so a table can be applied over slots that
    // already hold some. If an id is repeated, the later row wins.
    for (int r = 0; r < table.rowCount(); ++r) {
        const CConfigRow row = table.row(r);
        const int id = row.getInt("ID");
        if (id < 0 || id >= kAchievementCount) {
            cocos2d::log("achievements: table row %d names id %d; skipped", r, id);
            continue;
        }
        TAchievementInfo& slot = achievements[id];
        slot.type = row.getInt("Type");
        slot.achievementClass = row.getInt("Class");
        slot.name = row.getInt("Name");
        slot.description = row.getInt("Describle");
        slot.report = row.getInt("StrReport");
        const char* image = row.getText("ImageName");
        slot.imageName.assign(image, strnlen(image, kImageNameMax));
        // Without this, applying a table twice would append the ids a second time.
        slot.collectList.clear();
        // A non-empty text is a list, and the target is the number of ids accepted, so skipped
        // pieces do not make the set unreachable. With an empty text the field is read as a plain
        // number, and a row without the field keeps its old target.
        if (const char* list = row.getText("Collect"); *list) {
            readCollectList(list, id, slot.collectList);
            slot.target = static_cast<int>(slot.collectList.size());
        } else if (row.has("Collect")) {
            slot.target = row.getInt("Collect");
        }
    }
}

void CAchievementManager::loadGeneralCatalogue()
{
    applyGeneralCatalogue(CConfigTable::load(kCataloguePath));
}

void CAchievementManager::applyGeneralCatalogue(const CConfigTable& table)
{
    // Clears entries left from an earlier table, so ids without a row read as zeros.
    catalogue.fill(TGeneralCatalogueEntry{});
    for (int r = 0; r < table.rowCount(); ++r) {
        const CConfigRow row = table.row(r);
        const int id = row.getInt("ID");
        if (id < 0 || id >= kGeneralCollectionSize)
            continue;
        catalogue[id] = TGeneralCatalogueEntry{id, row.getInt("Surname"), row.getInt("Name"), row.getInt("Icon")};
    }
}

std::string CAchievementManager::getPlatformName(int id)
{
    // Id 130 lies in the run 121 to 160 that starts at 28, so its number is 28 + 130 - 121 = 37.
    for (const PlatformNameRun& run : kPlatformNames)
        if (id >= run.first && id <= run.last) {
            char name[64];
            return formatText(name, sizeof name, "%s%d", run.prefix, run.firstNumber + id - run.first);
        }
    // Ids 192 and 193 are in no run and end here, as do ids out of range.
    return "-1";
}
