#pragma once

#include "WorldFixture.h"
#include "test_item_fixture.h"

#include "world/CCampManager.h"

#include <map>
#include <string>

// The small world of camps and cities with the small item world on top: definitions from the item fixture,
// an empty instance map and the content switches off. Table texts are served from a map of path to text.
class ItemEconomyFixture : public WorldFixture {
protected:
    using Files = std::map<std::string, std::string>;

    void SetUp() override
    {
        WorldFixture::SetUp();
        language()->mainTable().addRecords(itemtest::kTexts);
        items()->releaseAll();
        items()->clearEquipmentTables();
        ASSERT_TRUE(definitions()->loadItemsFromText(itemtest::kDefinitions, itemtest::kSets, itemtest::kCpEquip));
        for (int n : {0, 3, 5})
            m_switches[n] = camps()->isDlcEnabled(n);
        setSwitch(0, false);
        setSwitch(3, false);
        setSwitch(5, false);
    }
    void TearDown() override
    {
        for (const auto& [n, on] : m_switches)
            camps()->setDlcBit(n, on);
        camps()->counters.reset();
        items()->releaseAll();
        items()->clearEquipmentTables();
        language()->clearStageNameTables();
        WorldFixture::TearDown();
    }

    static CGameItemManager* items() { return CGameItemManager::getInstance(); }
    static CItemManager* definitions() { return CItemManager::getInstance(); }
    static CLanguageManager* language() { return CLanguageManager::getInstance(); }
    static CCampManager* camps() { return CCampManager::getInstance(); }
    static void setSwitch(int n, bool on) { camps()->setDlcBit(n, on); }
    static std::string text(int id) { return language()->getText(static_cast<std::uint32_t>(id)); }
    // An instance of each id, as a save restores them.
    static void put(std::initializer_list<int> ids)
    {
        std::string xml = "<gameiteminfo>";
        for (int id : ids)
            xml += "<gameitem id=\"" + std::to_string(id) + "\" modeid=\"" + std::to_string(id) + "\"/>";
        CXMLDocment doc((xml + "</gameiteminfo>").c_str());
        items()->loadItems(doc.rootElement());
    }
    // A reader over the files; a path not in the map reads as an empty object.
    static auto reader(const Files& files)
    {
        return [files](const char* path) {
            auto it = files.find(path);
            return it == files.end() ? std::string("{}") : it->second;
        };
    }

private:
    std::map<int, bool> m_switches;
};
