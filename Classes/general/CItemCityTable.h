#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class CGameItem;

// Where items turn up: for every city id the items found there (in file order, repeated when several rows
// name the city) and for every item the ids of the cities of its first row. Holds pointers and ids only.
class CItemCityTable {
public:
    // One list for each id of the city table, 0..130.
    static constexpr int kCityListCount = 131;
    static constexpr const char* kPresentPath = "config/world/itemspresent.txt";
    static constexpr const char* kSearchPath = "config/world/itemssearch.txt";

    void loadPresent();
    void loadSearch();
    // Fills the table from a text with one list per city id 0..cityCount - 1; city ids outside are skipped
    // with a log line. False (and nothing read) when the text is not JSON.
    bool loadFromText(std::string_view text, int cityCount);

    int cityCount() const { return static_cast<int>(m_cityItems.size()); }
    const std::vector<CGameItem*>& itemsOfCity(int cityId) const { return m_cityItems[static_cast<size_t>(cityId)]; }
    // Null when no row names the item.
    const std::vector<int>* citiesOfItem(int itemId) const;

private:
    void load(const char* path);

    std::vector<std::vector<CGameItem*>> m_cityItems;
    std::map<int, std::vector<int>> m_itemCities;
};

// One present kind: its cumulative chance out of 10,000 and what it gives.
struct TItemPresentType {
    int Rate = 0;
    int CityAttribute = 0;
    int GeneralAttribute = 0;
    int GeneralExp = 0;
    int GeneralSkillExp = 0;
    int Food = 0;
    int Money = 0;
    int Item = 0;
};

// The present kinds and the present city table, built on first request.
class CItemPresentTables {
public:
    static constexpr const char* kTypesPath = "config/world/itemspresenttype.txt";
    static constexpr int kPresentKinds = 13;

    static CItemPresentTables* getInstance();
    // Deletes the holder; the next request builds it again.
    static void release();

    // Kinds beyond the thirteenth are skipped with a log line. The present city table is made only when the
    // kinds text has an object root. False when a text is not JSON.
    bool loadFromText(std::string_view types, std::string_view present, int cityCount);

    const CItemCityTable* getPresentTable() const { return m_present.get(); }
    const std::array<TItemPresentType, kPresentKinds>& getTypes() const { return m_types; }
    // The first kind whose cumulative rate is at least the draw (0..9,999); -1 when none is.
    int kindForDraw(int draw) const;

private:
    void readTypes(const class CConfigTable& table);

    std::unique_ptr<CItemCityTable> m_present;
    std::array<TItemPresentType, kPresentKinds> m_types{};
};
