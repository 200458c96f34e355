#pragma once

#include "general/EquipmentTables.h"

#include <map>
#include <memory>
#include <vector>

class CGameItem;
class CGeneral;
class CItem;
class CItemCityTable;
class CTextBuffer;
class CXMLNode;
struct TItemTemplate;

// Owns every item instance, keyed by id: a definition's unique instance has the definition's id, items made
// in play take fresh ids above 100,000. Also holds the equipment, star and children's equipment tables.
class CGameItemManager {
public:
    static constexpr int kCreatedIdBase = 100000;

    static CGameItemManager* getInstance();

    CGameItemManager();
    virtual ~CGameItemManager();
    CGameItemManager(const CGameItemManager&) = delete;
    CGameItemManager& operator=(const CGameItemManager&) = delete;

    // ---- instances
    CGameItem* findItem(int id) const;
    // 80,000..84,999: the definition's unique instance, made on first request (null without a definition);
    // other ids: findItem.
    CGameItem* getItem(int id);
    CGameItem* getUniqueItem(const CItem& definition);
    CGameItem* createItemFromDefinition(int definitionId);
    // A definition of 90,000..90,099 drawn with the game's generator; null when the draw names none.
    CGameItem* pickRandomGiftItem();
    CGameItem* createImportedItem(const TItemTemplate& custom);
    // Ids below 100,000 and ids not held are left alone.
    void deleteItem(CGameItem* item);
    // Search list n of the search table, then the made items above 100,000 that no valid camp, general or
    // storehouse holds; nothing at all when n is outside the search lists.
    void collectFreeItems(std::vector<CGameItem*>& list, int n) const;
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    static int stackCount(int id, int n) { return id < kCreatedIdBase ? n : 1; }
    static int getCreatedIdBase() { return kCreatedIdBase; }
    // One above the larger of 100,000 and the largest id held, moved past every id that names a definition
    // (a stage's unique items above 109,999 are made later and keep their own id).
    int nextItemId() const;
    const std::map<int, std::unique_ptr<CGameItem>>& getItems() const { return m_items; }

    // ---- campaign life
    // A new game: the unique instances of the definitions made at load are there again (those of 85,000..
    // 89,999 went with the last campaign). Call it before the stage's item lists are applied.
    void prepareNewGame();
    // Campaign exit: fixed instances stay with their owners cleared, every other instance is deleted.
    void resetItems();
    // Drops every instance and the search table, as at the program's end.
    void releaseAll();

    // ---- save sections
    void saveItems(CTextBuffer& out) const;    // <gameiteminfo>
    void saveNewItems(CTextBuffer& out) const; // <newgameiteminfo>
    void loadItems(const CXMLNode& section);
    void loadNewItems(const CXMLNode& section);

    // ---- search table
    void loadSearchTable();
    const CItemCityTable* getSearchTable() const { return m_searchTable.get(); }

    // ---- equipment tables (loaded only with content switch 5 on)
    void loadEquipmentTables();
    void clearEquipmentTables() { m_equipment.clear(); }
    TEquipmentTables& getEquipmentTables() { return m_equipment; }
    const TEquipmentTables& getEquipmentTables() const { return m_equipment; }
    const TEquipSkillInfo* getEquipSkill(int id) const;
    const TEquipSkillInfo* findEquipSkillById(int id) const;
    bool hasEquipSkill(int id) const;
    int findEquipSkillByItem(int itemId, TEquipSkillInfo& out) const;
    const std::vector<int>& getSetItemIds() const { return m_equipment.setItemIds; }
    const TEquipAttrGrowth* getAttrGrowth(int id) const;
    const TEquipUpgradeCost* getUpgradeCost(int level) const;

    // ---- a general's set (slots 0, 2, 3 and 5 are the pieces)
    bool isEquipSetComplete(const CGeneral* general) const;
    const TEquipSkillInfo* getWeaponEquipSkill(const CGeneral* general) const;
    int countStarredSlots(const CGeneral* general, int n) const;
    int getSetStarTier(const CGeneral* general) const;
    bool allEquipmentStarred(const CGeneral* general) const;
    int countStarredSlotsForSkill(const CGeneral* general, int skillId, int n) const;
    bool isWholeSetUpgraded(int itemId) const;
    int countUpgradedSetItems(int itemId, int n) const;

    // ---- children's equipment
    CGameItem* createChildEquipItem(TChildEquipTemplate tmpl);
    void temperChildEquipItem(CGameItem* item, TChildEquipTemplate tmpl, int job);

private:
    CGameItem* insert(std::unique_ptr<CGameItem> item);
    void loadSection(const CXMLNode& section, bool longForm);

    std::map<int, std::unique_ptr<CGameItem>> m_items;
    std::unique_ptr<CItemCityTable> m_searchTable;
    TEquipmentTables m_equipment;
};
