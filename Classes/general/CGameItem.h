#pragma once

#include <cstddef>
#include <string>

class CCamp;
class CGameItem;
class CGeneral;
class CItem;
class CTextBuffer;
class CXMLNode;
struct TItemSetInfo;

// The small record an item owns so that others can tell whether it still lives.
struct TItemHandle {
    CGameItem* item = nullptr;
    int live = 1;
};

// A custom item that has no definition of its own (an imported item or a scenario's own item).
struct TItemTemplate {
    int id = 0;
    std::string namestr;
    std::string descstr;
    int newclass = 0;
    int itemClass = 0;
    int type = 0;
    int icon = 0;
    int level = 0;
    int effectKind[4] = {};
    int effectValue[4] = {};
    int abilityId[4] = {-1, -1, -1, -1};
    int abilityValue[4] = {};
    int skillId[4] = {-1, -1, -1, -1};
    int cost = 0;
    int price = 0;
    int unique = 0;
};

// One item of the world, made from a definition (modeid) or a custom template. The item instance manager owns
// it; owner and ownercamp are kept in step by the storehouse and the general's item rules.
class CGameItem {
public:
    // A price and a cost are paid from a city's stores: a save gives them within 0..kMaxPrice (a store's top),
    // and what sums them (a shop's total) cannot wrap.
    static constexpr int kMaxPrice = 99999999;
    // What an item gives is added over a general's six slots to his abilities, his prestige and the battle's
    // percentages: an effect's value and an ability's amount keep -kMaxValue..kMaxValue, a level -1 (none) to
    // kMaxLevel and the stars of refining 0..kMaxStars, in every reader (item table, stage, save) and in the
    // refining, so no sum of them comes near an int's end.
    static constexpr int kMaxValue = 9999;
    static constexpr int kMaxLevel = 999;
    static constexpr int kMaxStars = 3;
    static constexpr int kRows = 4;
    static constexpr int kNotWorn = 7; // the equipment slot of an item that is not worn
    static constexpr int kHorseType = 19;
    static constexpr int kArmourType = 1; // the lightest of the four armour types (1 to 4), all worn alike

    CGameItem();
    explicit CGameItem(const CItem& definition);
    explicit CGameItem(const TItemTemplate& custom);
    virtual ~CGameItem();
    CGameItem(const CGameItem&) = delete;
    CGameItem& operator=(const CGameItem&) = delete;

    // ---- values, through the definition of modeid unless the item is custom
    const CItem* getDefinition() const;
    int getClass() const;
    int getType() const;
    int getIcon() const;
    int getLevel() const { return level; }
    // The weight the screens give the item's level: int(level^1.7); the ruler's seal counts 1000.
    int getLevelValue() const;
    int getSort() const;
    int getNameId() const;
    const std::string& getNameString() const;
    int getDescId() const;
    const char* getDescription() const;
    const std::string& getDescString() const;
    int getSetId() const;
    const TItemSetInfo* getItemSet() const;
    bool hasEffectKind(int kind) const;
    static bool isItem426(const CGameItem* item) { return item && item->id == 426; }
    int getAbilityBonus(int row) const; // the row's amount plus its star growth
    int getEquipSlot() const;           // 0..5, or kNotWorn
    // The slot the type table gives an item type (type 43 as untempered); kNotWorn outside it.
    static int slotOfType(int type);
    int getHorseType();
    int getHorseValue(int index); // index 1..3 (any other counts as 1)

    CGeneral* getOwner() const { return owner; }
    void setOwner(CGeneral* general) { owner = general; }
    CCamp* getOwnerCamp() const { return ownercamp; }
    void setOwnerCamp(CCamp* camp) { ownercamp = camp; }
    void setEditorOwner(void* person) { editorowner = person; }
    void* getEditorOwner() const { return editorowner; }
    void clearOwners()
    {
        owner = nullptr;
        ownercamp = nullptr;
    }
    TItemHandle* getHandle() const { return handle; }

    // ---- texts and pictures, written into the caller's buffer (cut to fit)
    char* getName(char* buffer, std::size_t size) const;
    char* getEffectText(int row, char* buffer, std::size_t size) const; // row above 3: buffer unchanged
    char* getTypeName(char* buffer, std::size_t size) const;
    char* getIconPath(char* buffer, std::size_t size) const;
    char* getSlotFramePath(char* buffer, std::size_t size) const;
    char* getUpgradeCurrencyIcon(char* buffer, std::size_t size) const;
    char* getUpgradeMaterialIcon(int index, char* buffer, std::size_t size) const;

    // ---- the "gameitem" element: short form in <gameiteminfo>, long form in <newgameiteminfo>. Own texts
    // are escaped for the attribute and come back unchanged, whatever their length.
    void saveItem(CTextBuffer& out) const;
    void loadItem(const CXMLNode& element);
    void saveNewItem(CTextBuffer& out) const;
    void loadNewItem(const CXMLNode& element);
    // Brings a read level, stars, effect values and ability amounts into their ranges (logged with source).
    void boundReadNumbers(const char* source);

    int id = 0;
    int frontid = 0;
    int modeid = 0;
    std::string namestr;
    std::string descstr;
    int isnew = 0;
    int newclass = 0;
    int itemclass = 0;
    int etype = 0;
    int level = -1;
    int icon = 0;
    int effect[2 * kRows] = {0, 0, 0, 0, -1, -1, -1, -1};      // kinds, then values
    int ability[2 * kRows] = {-1, -1, -1, -1, -1, -1, -1, -1}; // ids, then amounts
    int skill[kRows] = {-1, -1, -1, -1};
    int cost = -1;
    int price = -1;
    int unique = 0;
    int horsetype = 0;
    int horsevalue[3] = {};
    CGeneral* owner = nullptr;
    CCamp* ownercamp = nullptr;
    void* editorowner = nullptr;
    int equiplevel = 0;
    int liliancount = 0;
    int uitype = 0;
    int liliantasktype = 0;
    int liliangeneral = 0;

private:
    void copyValues(const int (&kinds)[kRows], const int (&values)[kRows], const int (&abilityIds)[kRows],
                    const int (&amounts)[kRows], const int (&skills)[kRows]);
    int normalisedHorseType();

    TItemHandle* handle = nullptr;
};

// Texts and pictures that the screens also ask for without an item.
char* itemNameById(int frontId, int definitionId, char* buffer, std::size_t size);
char* effectText(int kind, int value, char* buffer, std::size_t size);
char* itemTypeName(int type, char* buffer, std::size_t size);
char* itemTypeNameBasic(int type, char* buffer, std::size_t size);
char* itemIconPath(int picture, char* buffer, std::size_t size);
char* defaultItemIconPath(char* buffer, std::size_t size);
const char* itemFramePath(int slot);
const char* emptySlotIconPath(int slot);
// The kind of a weapon type: types that fight alike (5 and 7; 6, 8, 13 and 15; 10 and 11) share one.
int weaponKind(int type);
