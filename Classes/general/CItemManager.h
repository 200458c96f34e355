#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class CConfigTable;
class CItem;
class CXMLNode;

// One item set: its name and the two effects it grants.
struct TItemSetInfo {
    int id = 0;
    int nameId = 0;
    int effectKind[2] = {};
    int effectValue[2] = {};
};

// The four items of one general's exclusive equipment.
struct TCpEquipInfo {
    std::array<int, 4> itemIds{};
};

// Owns every item definition, the item sets and the exclusive equipment. Loading the definitions also makes
// the unique instances of the ids made at load and builds the item search table.
class CItemManager {
public:
    static constexpr const char* kItemsPath = "config/world/items.txt";
    static constexpr const char* kSetsPath = "config/world/itemstaozhuang.txt";
    static constexpr const char* kCpEquipPath = "config/world/cp_equip.txt";

    // Created and loaded on first use.
    static CItemManager* getInstance();

    CItemManager();
    virtual ~CItemManager();
    CItemManager(const CItemManager&) = delete;
    CItemManager& operator=(const CItemManager&) = delete;

    // Reads the three shipped tables; a file that is not JSON ends the program with the load error.
    void loadItems();
    // The same from texts; false when one of them is not JSON (what parsed before it stays loaded).
    bool loadItemsFromText(std::string_view items, std::string_view sets, std::string_view cpEquip);

    CItem* findItem(int id) const;
    const TItemSetInfo* findItemSet(int setId) const;
    // Four zeros for a general without exclusive equipment.
    TCpEquipInfo findCpEquip(int generalId) const;
    bool isCpEquipGeneral(int generalId) const;
    // (general id, group) of that roster group, by ascending general id.
    std::vector<std::pair<int, int>> listCpEquipByGroup(int group) const;
    const std::map<int, int>& getCpGroupMap() const { return m_cpGroups; }
    // Special skill id -> the set it belongs to.
    const std::map<int, int>& getSpecialSkillSets() const { return m_skillSets; }
    const std::map<int, std::unique_ptr<CItem>>& getDefinitions() const { return m_items; }

    void clearItems();

    // A stage's "Iteminfo" block: puts the table's definitions back first (on the same records), then each
    // "Item" element replaces or adds the definition of its a0. Call it on the new-game and the restore path
    // alike, so one scenario's items never carry into the next game; a null block only restores.
    void applyStageItems(const CXMLNode& iteminfo);

private:
    void readDefinitions(const CConfigTable& table);
    void readItemSets(const CConfigTable& table);
    void readCpEquip(const CConfigTable& table);
    void finishLoading();
    void clearTables(); // definitions, sets and exclusive equipment

    std::map<int, std::unique_ptr<CItem>> m_items;
    std::map<int, CItem> m_tableItems; // the values items.txt gave, restored before each stage
    std::map<int, TItemSetInfo> m_sets;
    std::map<int, TCpEquipInfo> m_cpEquip;
    std::map<int, int> m_cpGroups;
    std::map<int, int> m_skillSets;
};
