/*
 * Drives the content list through its own handlers on a started sample stage and checks when ticks
 * become content bits. Opening the list fills its entries from dlcinfo, clicks change just those
 * entries, and a confirm carries them over to the bits, the general slots and the picture setting,
 * while a cancel drops them. The list, the managers and the file search paths are shared by the
 * whole process, so the fixture saves or resets what a test touches. Content files are written to
 * a temporary data folder that is searched first.
 */
#include "SectionFixture.h"

#include "common/LanguageManager.h"
#include "common/ScrambledImage.h"
#include "game/CTurnBased.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/flow/CSelDLCUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "launch/StageGame.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"
#include "world/CityTable.h"

#include "platform/CCFileUtils.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"

#include <string>
#include <vector>

namespace {

constexpr int kOshmere = 1;   // the entry of content bit 3
constexpr int kPortraits = 2; // bit 4
// The tests use 1410, 1411 and 1449 as ids of this content, and 12, 10000 and -3 as ids outside
// it.
constexpr int kOshmereGeneral = 1410;

} // namespace

// The sample campaign before its start, with a data folder in front of the search paths for the content files.
class ContentList : public SectionFixture {
protected:
    void SetUp() override
    {
        SectionFixture::SetUp();
        setLanguageCode("en");
        loadCityTables();
        ASSERT_EQ(startStageGame("varkelm_first", 1), kLoadDone);
        // Taken before the test's folder is added, so that TearDown can put back the paths without
        // it.
        m_searchPaths = cocos2d::FileUtils::getInstance()->getSearchPaths();
        // The true puts the folder in front, so a file written there is found before a shipped one
        // of the same name.
        cocos2d::FileUtils::getInstance()->addSearchPath(folder.path("data"), true);
        // A confirm can change both the picture setting and the bits, so both are kept for
        // TearDown.
        m_scrambled = scrambledImagesEnabled();
        m_bits = CCampManager::getInstance()->dlcinfo;
        list = CSelDLCUI::getInstance();
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override
    {
        CSelDLCUI::destroyInstance();
        setScrambledImagesEnabled(m_scrambled);
        CCampManager::getInstance()->dlcinfo = m_bits;
        cocos2d::FileUtils::getInstance()->setSearchPaths(m_searchPaths);
        // Paths resolved during the test are remembered by FileUtils; dropping them keeps later
        // lookups out of this test's folder.
        cocos2d::FileUtils::getInstance()->purgeCachedEntries();
        resetWorldState();
        CCityManager::getInstance()->removeAllCities();
        *CTurnBased::getInstance() = CTurnBased{};
        campaignInPlay().startAfresh();
        stageInPlay() = TStageInPlay{};
        SectionFixture::TearDown();
    }

    // May be called repeatedly in one test. The purge makes the next lookup search again instead
    // of using a remembered result.
    void writeGeneralFile(const std::string& text)
    {
        folder.write("data/dlc/oshmere/varkelm_first/generalstate.xml", text);
        cocos2d::FileUtils::getInstance()->purgeCachedEntries();
    }
    // Fills the slot that getGeneral() reads but sets no city; the content is locked only once a
    // city is set as well.
    static CGeneral* placeOshmereGeneral()
    {
        CGeneralManager* generals = CGeneralManager::getInstance();
        CGeneral* general = generals->getPooledGeneral(kOshmereGeneral);
        generals->getSlots()[kOshmereGeneral] = general;
        return general;
    }
    static bool bit(int n) { return CCampManager::getInstance()->isDlcEnabled(n); }

    CSelDLCUI* list = nullptr;

private:
    std::vector<std::string> m_searchPaths;
    bool m_scrambled = false;
    int m_bits = -1;
};

TEST_F(ContentList, ToggledEntriesAreForgottenOnCancel)
{
    // Bit 3 alone is set, so entry 1 opens ticked and entry 0 does not.
    CCampManager::getInstance()->dlcinfo = 1 << 3;
    list->showContentList();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(topOpenScreen()->screen, list);
    ASSERT_NE(list->checkBox(kOshmere), nullptr);
    EXPECT_TRUE(list->checkBox(kOshmere)->isSelected());
    EXPECT_FALSE(list->checkBox(0)->isSelected());
    // A click on the cell and an event of the check box toggle alike: entry 1 goes from on to off,
    // entry 0 from off to on.
    list->onCellClicked(list->cell(kOshmere));
    list->onCheckBoxEvent(list->checkBox(0));
    EXPECT_FALSE(list->entries()[kOshmere].m_bIsUse);
    EXPECT_TRUE(list->entries()[0].m_bIsUse);
    EXPECT_FALSE(list->checkBox(kOshmere)->isSelected()) << "the cell is filled again";
    list->onCancel(nullptr);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(CCampManager::getInstance()->dlcinfo, 1 << 3);

    // Reopening has to read dlcinfo again, still 8, and not the entries as the cancelled visit
    // left them.
    list->showContentList();
    EXPECT_TRUE(list->checkBox(kOshmere)->isSelected());
    EXPECT_FALSE(list->checkBox(0)->isSelected());
}

TEST_F(ContentList, SwitchingTheOshmereContentOffEmptiesItsGenerals)
{
    CCampManager::getInstance()->dlcinfo = 1 << 3;
    placeOshmereGeneral();
    // A second general with a higher id shows that switching off empties more than the one slot.
    CGeneralManager::getInstance()->getSlots()[1449] = CGeneralManager::getInstance()->getPooledGeneral(1449);
    list->showContentList();
    list->onCellClicked(list->cell(kOshmere));
    list->onConfirm(nullptr);
    EXPECT_FALSE(bit(3));
    EXPECT_EQ(CGeneralManager::getInstance()->getGeneral(kOshmereGeneral), nullptr);
    EXPECT_EQ(CGeneralManager::getInstance()->getGeneral(1449), nullptr);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(ContentList, AnOshmereGeneralInPlayLocksHisContent)
{
    CCampManager::getInstance()->dlcinfo = 1 << 3;
    CGeneral* general = placeOshmereGeneral();
    general->setCity(CCityManager::getInstance()->findCity(1));
    ASSERT_NE(general->getCity(), nullptr);
    // The file offers 1411, who is not in play, so a load started by the confirm would show up as
    // a new general.
    writeGeneralFile("<kestrumgqeltstage><generalinfo><general a0=\"1411\"/></generalinfo></kestrumgqeltstage>");
    list->showContentList();
    EXPECT_FALSE(list->cell(kOshmere)->isEnabled());
    EXPECT_FALSE(list->checkBox(kOshmere)->isEnabled());
    EXPECT_TRUE(list->cell(0)->isEnabled());
    list->onConfirm(nullptr);
    EXPECT_EQ(CGeneralManager::getInstance()->getGeneral(kOshmereGeneral), general) << "not dropped";
    EXPECT_EQ(CGeneralManager::getInstance()->getGeneral(1411), nullptr) << "nor loaded";
    // TearDown removes all cities, so the general must not keep a pointer to one.
    general->setCity(nullptr);
}

TEST_F(ContentList, TheOshmereFileIsReadWholeBeforeAnythingChanges)
{
    CCampManager::getInstance()->dlcinfo = 0;
    // The text breaks off inside a tag and cannot be parsed. Entry 2 needs nothing from this file,
    // yet its bit must stay off too: the confirm takes effect as a whole or not at all.
    writeGeneralFile("<kestrumgqeltstage><generalinfo><general a0=\"1410\"");
    list->showContentList();
    list->onCellClicked(list->cell(kOshmere));
    list->onCellClicked(list->cell(kPortraits));
    list->onConfirm(nullptr);
    EXPECT_EQ(CCampManager::getInstance()->dlcinfo, 0) << "the bits are kept";
    EXPECT_TRUE(list->isVisible()) << "the list stays open";
    EXPECT_EQ(CGeneralManager::getInstance()->getGeneral(kOshmereGeneral), nullptr);

    // No clicks are repeated before the next confirm, because the list stayed open with both
    // ticks. Of the four ids just 1410 belongs to the content.
    writeGeneralFile("<kestrumgqeltstage><generalinfo><general a0=\"1410\" a2=\"Oshmere\"/><general a0=\"12\"/>"
                     "<general a0=\"10000\"/><general a0=\"-3\"/></generalinfo></kestrumgqeltstage>");
    CGeneral* outside = CGeneralManager::getInstance()->getGeneral(12);
    // Switched off first, so that finding it on afterwards proves the confirm did it.
    setScrambledImagesEnabled(false);
    list->onConfirm(nullptr);
    EXPECT_TRUE(bit(3));
    EXPECT_TRUE(bit(4));
    EXPECT_TRUE(scrambledImagesEnabled()) << "content 4 turns the scrambled pictures on";
    EXPECT_FALSE(list->isVisible());
    EXPECT_NE(CGeneralManager::getInstance()->getGeneral(kOshmereGeneral), nullptr);
    EXPECT_EQ(CGeneralManager::getInstance()->getGeneral(12), outside) << "only oshmere ids are read";
}
