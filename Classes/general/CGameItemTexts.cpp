/*
 * Turns an item's numbers into names, effect lines and picture paths for display. Most functions
 * write into a buffer the caller supplies and return that same pointer, so a call can stand
 * directly where a text is wanted; the frame and empty-slot lookups return constant strings
 * instead. Texts come from the numbered text table, from the stage's name lists or from the item
 * itself, and nearly all of them end in copyText, which cuts them to the buffer. The free
 * functions work from bare ids, and the CGameItem methods pick the ids from the item and its
 * definition.
 */
#include "general/CGameItem.h"

#include "platform/FileIO.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/TextById.h"
#include "world/CampaignInPlay.h"
#include "general/CGameItemManager.h"
#include "general/CItem.h"
#include "general/CItemManager.h"

#include <cstring>

namespace {

// The stage name tables of item names, by their place among the stage's name lists.
constexpr int kTallyNames = 5; // "hufu1"
constexpr int kPearlNames = 7; // "mingzhu1"
// Both ends are inclusive: 15 tally names and 74 pearl names. Text id 15532 is place 2 of the
// tally list.
constexpr int kTallyFirst = 15530, kTallyLast = 15544;
constexpr int kPearlFirst = 15775, kPearlLast = 15848;
constexpr int kPrefixedName = 5212;
// Custom items may use the upgraded pictures from this number on.
constexpr int kFirstNewIcon = 8000;
constexpr int kFirstStageIcon = 5000;
// The platform layer never turns the upgraded item pictures on.
constexpr bool kNewIconsEnabled = false;

// Copies as much of the text as fits, always terminated.
char* copyText(const char* source, char* buffer, std::size_t size)
{
    // With size 0 there is no room even for the terminator, and size - 1 below would wrap to a
    // huge count.
    if (size == 0)
        return buffer;
    // Counts bytes and leaves one for the terminator: "abcdef" in a buffer of 4 becomes "abc".
    std::size_t n = std::min(std::strlen(source), size - 1);
    std::memcpy(buffer, source, n);
    buffer[n] = '\0';
    return buffer;
}

template <class... Args> char* formatInto(char* buffer, std::size_t size, const char* format, const Args&... args)
{
    // Formatting goes through a local line, so buffer may be smaller than the result and may even
    // be one of the arguments.
    char line[kFormatBufferSize];
    formatText(line, sizeof line, format, args...);
    return copyText(line, buffer, size);
}

// The joining pattern is itself a text of the table; it receives the prefix text first and the
// item's name second.
char* prefixedName(int frontId, int nameId, char* buffer, std::size_t size)
{
    return formatInto(buffer, size, textById(kPrefixedName), textById(frontId), textById(nameId));
}

// One run of effect kinds, both ends included. With format set, the text is a pattern that takes
// the effect's value; otherwise it is copied as it stands.
struct EffectTextRange {
    int first, last;
    int textBase; // text id = kind + textBase, or the fixed id when fixedId is set
    int fixedId;
    bool format;
};

// The ranges do not overlap, so their order does not matter. Kind 3 copies text 1563, kind 60
// formats text 19003 with the value, and kind 56 uses the fixed text 9231. Kind 108 is left out
// because effectText builds it separately.
constexpr EffectTextRange kEffectTexts[] = {
    {1, 6, 1560, 0, false},     {7, 7, 0, 1587, false},      {8, 12, 1559, 0, false},     {13, 13, 0, 1576, false},
    {14, 28, 17887, 0, false},  {29, 55, 17887, 0, true},    {56, 56, 0, 9231, true},     {57, 107, 18943, 0, true},
    {109, 122, 17834, 0, true}, {123, 123, 0, 71922, false}, {124, 124, 0, 72012, false}, {125, 154, 17832, 0, true},
    {155, 192, 18946, 0, true}, {193, 206, 17794, 0, true},  {207, 224, 18932, 0, true},
};

// Item types whose name text is not 2099 + type; the basic names keep only the last three.
constexpr std::pair<int, int> kTypeNameExceptions[] = {{20, 71862}, {22, 71863}, {23, 71864}, {24, 71865},
                                                       {25, 71866}, {54, 71638}, {55, 71639}, {56, 71655}};

// Type 20 gives text 71862, but 2119 when basic is set; type 54 gives 71638 either way.
int typeNameText(int type, bool basic)
{
    for (const auto& [t, textId] : kTypeNameExceptions)
        if (t == type && (!basic || t >= 54))
            return textId;
    return 2099 + type;
}

// Finds the cost entry both upgrade icon getters read. The result is null for an item outside a
// set, a level without costs, or a class without a group, such as 4. It points into the manager's
// data, so callers must not free it.
const TUpgradeCostGroup* upgradeGroup(const CGameItem& item)
{
    if (item.getSetId() == 0)
        return nullptr;
    // Below 3 the next level's cost is looked up, from 3 on the item's own: equiplevel 0 reads
    // level 1, while 2 and 3 both read level 3.
    int level = item.equiplevel < 3 ? item.equiplevel + 1 : item.equiplevel;
    const TEquipUpgradeCost* cost = CGameItemManager::getInstance()->getUpgradeCost(level);
    if (!cost)
        return nullptr;
    int itemClass = item.getClass();
    int group = itemClass == 2                     ? TEquipUpgradeCost::kMelee
                : itemClass == 1                   ? TEquipUpgradeCost::kMount
                : itemClass == 3                   ? TEquipUpgradeCost::kArmour
                : itemClass >= 5 && itemClass <= 8 ? TEquipUpgradeCost::kOther
                                                   : -1;
    return group < 0 ? nullptr : &cost->groups[group];
}

} // namespace

// A prefix wins over everything else, then comes the definition's name, then the item's own
// string. The stage lists are consulted only for names without a prefix.
char* CGameItem::getName(char* buffer, std::size_t size) const
{
    const CItem* d = getDefinition();
    if (frontid != 0)
        return prefixedName(frontid, d ? d->nameId : 0, buffer, size);
    if (d && d->nameId != 0) {
        CLanguageManager* language = CLanguageManager::getInstance();
        int n = d->nameId;
        if (n >= kTallyFirst && n <= kTallyLast)
            return copyText(language->stageName(kTallyNames, n - kTallyFirst, static_cast<std::uint32_t>(n)), buffer,
                            size);
        if (n >= kPearlFirst && n <= kPearlLast)
            return copyText(language->stageName(kPearlNames, n - kPearlFirst, static_cast<std::uint32_t>(n)), buffer,
                            size);
        return copyText(textById(n), buffer, size);
    }
    return copyText(getNameString().c_str(), buffer, size);
}

// Works without an item, so it has no own name to fall back on: an unknown definition uses text 0.
// Stage name lists are not consulted here.
char* itemNameById(int frontId, int definitionId, char* buffer, std::size_t size)
{
    const CItem* d = CItemManager::getInstance()->findItem(definitionId);
    int nameId = d ? d->nameId : 0;
    return frontId != 0 ? prefixedName(frontId, nameId, buffer, size) : copyText(textById(nameId), buffer, size);
}

char* effectText(int kind, int value, char* buffer, std::size_t size)
{
    if (kind == 108)
        return formatInto(buffer, size, "%s + %d", textById(6077), value);
    for (const EffectTextRange& range : kEffectTexts) {
        if (kind < range.first || kind > range.last)
            continue;
        int id = range.fixedId ? range.fixedId : kind + range.textBase;
        return range.format ? formatInto(buffer, size, textById(id), value) : copyText(textById(id), buffer, size);
    }
    // Reached by kind 0, negative kinds and kinds above 224.
    return copyText("---", buffer, size);
}

char* CGameItem::getEffectText(int row, char* buffer, std::size_t size) const
{
    // A row out of range leaves the buffer exactly as the caller passed it.
    if (row < 0 || row >= kRows)
        return buffer;
    return effectText(effect[row], effect[kRows + row], buffer, size);
}

char* itemTypeName(int type, char* buffer, std::size_t size)
{
    return copyText(textById(typeNameText(type, false)), buffer, size);
}

char* itemTypeNameBasic(int type, char* buffer, std::size_t size)
{
    return copyText(textById(typeNameText(type, true)), buffer, size);
}

char* CGameItem::getTypeName(char* buffer, std::size_t size) const
{
    return itemTypeName(getType(), buffer, size);
}

char* itemIconPath(int picture, char* buffer, std::size_t size)
{
    return formatInto(buffer, size, "itemicon/%d.jpg", picture);
}

char* defaultItemIconPath(char* buffer, std::size_t size)
{
    return copyText("itemicon/0.jpg", buffer, size);
}

char* CGameItem::getIconPath(char* buffer, std::size_t size) const
{
    if (const CItem* d = getDefinition()) {
        // Picture 4999 comes from the common itemicon folder, 5000 from the itemicon folder of the
        // stage in play under the writable path.
        if (d->icon < kFirstStageIcon)
            return itemIconPath(d->icon, buffer, size);
        std::string path =
            writablePath() + stageInPlay().name + "/itemicon/" + std::to_string(d->icon) + ".jpg";
        return copyText(path.c_str(), buffer, size);
    }
    // While kNewIconsEnabled is false the file check is skipped, so a custom item with picture
    // 8000 or above shows the default picture.
    if (isnew && icon >= kFirstNewIcon) {
        std::string path = "newicon/" + std::to_string(icon) + ".jpg";
        if (kNewIconsEnabled && resourceFileExists(path.c_str()))
            return copyText(path.c_str(), buffer, size);
        return defaultItemIconPath(buffer, size);
    }
    return itemIconPath(isnew ? icon : 0, buffer, size);
}

const char* itemFramePath(int slot)
{
    // The names do not follow the slot number: slot 1 has suffix _2, slot 2 none and slot 3 _3.
    // Slots outside 0..5 share the last frame.
    static constexpr const char* kFrames[] = {"elements/a1/public_44_1.png", "elements/a1/public_44_2.png",
                                              "elements/a1/public_44.png",   "elements/a1/public_44_3.png",
                                              "elements/a1/public_44_4.png", "elements/a1/public_44_5.png"};
    return slot >= 0 && slot < 6 ? kFrames[slot] : "elements/a1/public_44_6.png";
}

const char* emptySlotIconPath(int slot)
{
    static constexpr const char* kIcons[] = {"itemicon/989.jpg", "itemicon/996.jpg", "itemicon/997.jpg",
                                             "itemicon/998.jpg", "itemicon/999.jpg"};
    return slot >= 0 && slot < 5 ? kIcons[slot] : "itemicon/1000.jpg";
}

char* CGameItem::getSlotFramePath(char* buffer, std::size_t size) const
{
    return copyText(itemFramePath(getEquipSlot()), buffer, size);
}

char* CGameItem::getUpgradeCurrencyIcon(char* buffer, std::size_t size) const
{
    const TUpgradeCostGroup* group = upgradeGroup(*this);
    // The missing group is tested first because the later cases read through the pointer.
    const char* icon = !group                 ? ""
                       : group->currency == 0 ? "itemicon/2048.png"
                       : group->currency == 1 ? "itemicon/2050.png"
                                              : "";
    return copyText(icon, buffer, size);
}

char* CGameItem::getUpgradeMaterialIcon(int index, char* buffer, std::size_t size) const
{
    const TUpgradeCostGroup* group = upgradeGroup(*this);
    // The index is checked before materialItem is read. The result is null for a missing group, a
    // bad index or an id findItem does not know.
    const CItem* material = group && index >= 0 && index < TUpgradeCostGroup::kMaterials
                                ? CItemManager::getInstance()->findItem(group->materialItem[index])
                                : nullptr;
    return material ? itemIconPath(material->icon, buffer, size) : copyText("", buffer, size);
}
