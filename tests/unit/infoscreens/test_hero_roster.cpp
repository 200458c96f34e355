// The hero roster: a tab lists the exclusive-equipment ids of its force in id order, two a row; showing it
// loads the heroes file into slots 1407..1449 only and closing empties exactly those; a second show reads the
// file again; a text that does not parse changes nothing.
#include "../common/CommonTestFiles.h"
#include "../gui/PageFixture.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItemManager.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/generals/COshmereListUI.h"
#include "platform/CCFileUtils.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <array>
#include <string>
#include <vector>

namespace {

std::string heroesText(const std::vector<std::pair<int, std::string>>& heroes)
{
    std::string text = "<kestrumgqeltstage><generalinfo>";
    for (const auto& [id, surnameBase64] : heroes)
        text += "<general a0=\"" + std::to_string(id) + "\" a2=\"" + surnameBase64 + "\" a3=\"QQ==\"/>";
    return text + "</generalinfo></kestrumgqeltstage>";
}

class HeroRoster : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The forces come from the shipped exclusive-equipment table, whatever an earlier test loaded.
        CItemManager::getInstance()->loadItems();
        slots = CGeneralManager::getInstance()->getSlots();
        // Other tests of the same program load made-up item tables; the roster reads the shipped forces.
        CItemManager::getInstance()->loadItems();
        searchPaths = cocos2d::FileUtils::getInstance()->getSearchPaths();
        screen = COshmereListUI::getInstance();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        COshmereListUI::destroyInstance();
        cocos2d::FileUtils::getInstance()->setSearchPaths(searchPaths);
        CGeneralManager::getInstance()->getSlots() = slots;
        PageTest::TearDown();
    }
    // Heroes files of this test are found before the shipped one.
    void useHeroesFile(const std::string& text)
    {
        folder.write(COshmereListUI::kHeroesFile, text);
        std::vector<std::string> paths = searchPaths;
        paths.insert(paths.begin(), folder.path() + "/");
        cocos2d::FileUtils::getInstance()->setSearchPaths(paths);
    }
    static CGeneral* slot(int id) { return CGeneralManager::getInstance()->getSlots()[static_cast<std::size_t>(id)]; }
    static std::string surname(int id)
    {
        char buffer[128] = "";
        return slot(id) ? slot(id)->getFullName(buffer, sizeof buffer) : "(empty)";
    }

    std::array<CGeneral*, CGeneralManager::kPoolSize> slots{};
    std::vector<std::string> searchPaths;
    TempFolder folder{"heroes"};
    COshmereListUI* screen = nullptr;
};

TEST_F(HeroRoster, EachTabListsItsForcesIdsInOrderTwoARow)
{
    screen->show();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->tabBox(0)->isSelected());
    for (int tab = 0; tab < COshmereListUI::kTabs; ++tab) {
        SCOPED_TRACE(tab);
        screen->selectTab(tab);
        std::vector<int> expected;
        for (const auto& [id, force] : CItemManager::getInstance()->getCpGroupMap())
            if (force == tab + 1)
                expected.push_back(id);
        EXPECT_FALSE(expected.empty()) << "the sample table gives every force heroes";
        EXPECT_EQ(screen->rosterIds(), expected);
        EXPECT_EQ(screen->list()->getItemCount(), static_cast<int>(expected.size()));
        EXPECT_EQ(screen->list()->getColumns(), 2);
        EXPECT_TRUE(screen->tabBox(tab)->isSelected());
    }
    screen->onClose();
}

TEST_F(HeroRoster, ShowingFillsOnlyTheHeroSlotsAndClosingEmptiesExactlyThem)
{
    // "Q2Fs" is "Cal": id 5 outside the heroes' slots is not taken, however the file names it.
    useHeroesFile(heroesText({{1407, "Q2Fs"}, {1449, "Q2Fs"}, {5, "Q2Fs"}, {12000, "Q2Fs"}}));
    CGeneral* before5 = slot(5);
    screen->show();
    EXPECT_NE(slot(1407), nullptr);
    EXPECT_NE(slot(1449), nullptr);
    EXPECT_EQ(slot(5), before5);
    EXPECT_NE(surname(1407).find("Cal"), std::string::npos) << surname(1407);
    screen->onClose();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(openScreenCount(), 0);
    for (int id = 0; id < CGeneralManager::kPoolSize; ++id) {
        if (id >= 1407 && id <= 1449)
            EXPECT_EQ(slot(id), nullptr) << id;
        else
            EXPECT_EQ(slot(id), slots[static_cast<std::size_t>(id)]) << id;
    }
}

TEST_F(HeroRoster, ASecondShowReadsTheEditedFileAndAMalformedOneChangesNothing)
{
    useHeroesFile(heroesText({{1410, "Q2Fs"}}));
    screen->show();
    EXPECT_NE(surname(1410).find("Cal"), std::string::npos) << surname(1410);
    screen->onClose();
    useHeroesFile(heroesText({{1410, "RGFu"}})); // "Dan"
    screen->show();
    EXPECT_NE(surname(1410).find("Dan"), std::string::npos) << surname(1410);
    CGeneral* held = slot(1410);
    for (const char* broken : {"", "<kestrumgqeltstage><generalinfo><general a0=\"1411\"", "not xml at all",
                               "<other><generalinfo><general a0=\"1411\"/></generalinfo></other>"}) {
        SCOPED_TRACE(broken);
        COshmereListUI::loadHeroRosterText(broken);
        EXPECT_EQ(slot(1410), held);
        EXPECT_EQ(slot(1411), nullptr);
    }
    screen->onClose();
    EXPECT_EQ(slot(1410), nullptr);
}

} // namespace
