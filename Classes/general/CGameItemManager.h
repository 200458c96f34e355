#pragma once

#include "general/DispatchTables.h"
#include "general/EquipmentTables.h"
#include "general/ForgeTables.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

class CGameItem;
class CGeneral;
class CItem;
class CItemCityTable;
class CTextBuffer;
class CWork;
class CXMLNode;
struct TItemCommission;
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
    void clearEquipmentTables()
    {
        m_equipment.clear();
        m_dispatch.clear();
    }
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

    // ---- dispatch tables (loaded and cleared with the equipment tables)
    static constexpr std::size_t kConditionTextSize = 512;
    static constexpr std::size_t kDispatchTextSize = 256;
    TDispatchTables& getDispatchTables() { return m_dispatch; }
    const TDispatchTables& getDispatchTables() const { return m_dispatch; }
    const TDispatchTaskInfo* findDispatchTask(int id) const { return m_dispatch.findTask(id); }
    bool isDispatchTaskOpen(int taskId) const;
    CWork* findRunningDispatchWork(int taskId) const;
    // The page texts; each writes at most size bytes and returns the buffer.
    char* formatOpenConditionText(int taskId, char* buffer, std::size_t size = kConditionTextSize) const;
    char* formatRequirementText(const TDispatchTriple& e, char* buffer, std::size_t size = kDispatchTextSize) const;
    char* formatRequirementProgress(const TDispatchTriple& e, char* buffer,
                                    std::size_t size = kDispatchTextSize) const;
    char* formatExtraPointText(const TDispatchTriple& e, char* buffer, std::size_t size = kDispatchTextSize) const;
    char* formatOutputAmountText(const TDispatchTriple& e, char* buffer, std::size_t size = kDispatchTextSize) const;

    // ---- forging, fusion and commissions
    // Reads the forge rules and templates once, after the definitions.
    void loadForgeTables();
    TForgeTables& getForgeTables() { return m_forge; }
    const TForgeRule* findForgeRule(int itemClass, int itemType, int forgeType) const;
    void collectForgeTemplates(std::vector<const TForgeTemplate*>& list, const TForgeRule& rule) const;
    void collectTopItems(std::vector<CGameItem*>& list, int level, int itemType) const;
    const TForgeTemplate* pickForgeTemplate(int forgeType, const std::vector<const TForgeTemplate*>& candidates,
                                            bool top) const;
    CGameItem* forgeItem(int itemClass, int itemType, int forgeType, bool guaranteed, bool top);
    TFusionWeights getFusionLevelWeights(int itemClass, int itemType, const CGameItem* a, const CGameItem* b,
                                         const CGameItem* c) const;
    CGameItem* fuseItems(int itemClass, int itemType, const CGameItem* a, const CGameItem* b, const CGameItem* c,
                         bool guaranteed);
    static TFusionWeights computeFusionLevelWeights(int a, int b, int c, bool bonus);
    CGameItem* createForgedItem(const CItem& definition, const TForgeTemplate& tmpl);
    void rollForgedAttributes(CGameItem* item, int tier, const TForgeTemplate& tmpl, int itemClass);
    CGameItem* createCommissionedItem(const TItemCommission& slot);
    // Ability pools 1..3 of the forged rows, and the effect kinds a forged item of the class may take.
    static const std::vector<int>& getAbilityPool(int kind);
    static const std::vector<int>& getEffectPool(int itemClass);

private:
    CGameItem* insert(std::unique_ptr<CGameItem> item);
    void loadSection(const CXMLNode& section, bool longForm);

    std::map<int, std::unique_ptr<CGameItem>> m_items;
    std::unique_ptr<CItemCityTable> m_searchTable;
    TEquipmentTables m_equipment;
    TDispatchTables m_dispatch;
    TForgeTables m_forge;
};

// The output kind words of a dispatch task: text 80939 + Output - 1 for 1..8, else "---".
char* formatOutputKindText(const TDispatchTriple& e, char* buffer,
                           std::size_t size = CGameItemManager::kDispatchTextSize);
