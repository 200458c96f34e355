// The item details by clicks: the desk's items table, its camp-item table and the camp details' item list
// open the popup on the row's item, and its browse list shows the neighbours; and the title's music gallery, whose slider at 0 pauses the
// music and whose closing puts back the volume of the settings.
#include "JourneyHarness.h"

#include "common/SoundManager.h"
#include "general/CGameItem.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/elements/RecordCellText.h"
#include "gui/flow/CMusicAppreciationUI.h"
#include "gui/pages/PageOpener.h"
#include "gui/state/CItemdetailinfoUI.h"
#include "system/SetInfo.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives the words the tables draw in an item's name cell, so that a row can be found on screen by
// its text. The result is a std::string copy, which stays valid after the local buffer is gone,
// and null words become an empty string.
std::string itemRowName(CGameItem* item)
{
    char name[256] = "";
    const char* words = getItemCellText(item, 405, name, sizeof name);
    return words ? words : "";
}

// Presses the table's row of its n-th item and checks the popup shows that item with the table to browse.
CItemdetailinfoUI* openItemRow(journey::Journey& j, CGameElementList* table, int n, const std::string& step)
{
    // Here n is an index into the table's list, but the row is then searched by the item's name.
    // Two items with the same name could therefore press the wrong row, which the shownItem check
    // below would report.
    auto* item = static_cast<CGameItem*>(table->getInnerList()->getItem(n));
    // ASSERT macros return void and cannot be used in a function that returns a pointer, so each
    // early exit adds a failure and returns null for the caller to assert on.
    if (item == nullptr) {
        ADD_FAILURE() << "no row " << n;
        return nullptr;
    }
    cocos2d::Node* row = j.findText(itemRowName(item), table);
    if (row == nullptr || !j.press(row, step)) {
        ADD_FAILURE() << "no row shows " << itemRowName(item);
        return nullptr;
    }
    CItemdetailinfoUI* details = CItemdetailinfoUI::getInstance();
    if (details == nullptr || !details->isVisible()) {
        ADD_FAILURE() << "the details did not open; top " << j.topScreenName();
        return nullptr;
    }
    EXPECT_EQ(j.topScreenName(), "CItemdetailinfoUI");
    // Compares pointers, so another item with an equal name does not pass.
    EXPECT_EQ(details->shownItem(), item);
    EXPECT_EQ(details->nameText()->getString(), itemRowName(item));
    EXPECT_EQ(details->browseList()->getItemCount(), table->getInnerList()->getItemCount());
    return details;
}

} // namespace

TEST(Journey, TheDesksItemTablesOpenAnItemsDetailsAndItsBrowseListShowsTheNeighbours)
{
    journey::Journey j("item_details");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    // Drops whatever was recorded up to here, so the loop at the end judges only the pages this
    // test's own clicks ask for.
    pages::recordingOpener().clear();

    ASSERT_TRUE(j.pressText("News", "news"));
    ASSERT_TRUE(j.pressPath("qingbao_ui/items/4", "items table"));
    CGameElementList* table = CGameElementList::getEquipList();
    ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
    // Two rows are the minimum: row 0 is opened and row 1 is the neighbour picked in the browse
    // list.
    ASSERT_GT(table->getInnerList()->getItemCount(), 1);
    CItemdetailinfoUI* details = openItemRow(j, table, 0, "item row");
    ASSERT_NE(details, nullptr);
    auto* neighbour = static_cast<CGameItem*>(table->getInnerList()->getItem(1));
    // The search is limited to the browse list because the table, still open, lists the same name.
    ASSERT_TRUE(j.press(j.findText(itemRowName(neighbour), details->browseList()), "browse to the next item"));
    EXPECT_EQ(details->shownItem(), neighbour);
    EXPECT_EQ(details->nameText()->getString(), itemRowName(neighbour));
    ASSERT_TRUE(j.press(j.find("itemdetailinfo/close"), "close item details"));
    EXPECT_FALSE(details->isVisible());
    // Closing the popup must leave the table open, since its Cancel button is pressed next.
    EXPECT_TRUE(table->isOpen());
    ASSERT_TRUE(j.press(j.findText("Cancel", table), "close items table"));
    EXPECT_FALSE(table->isOpen());

    // The desk's own camp-item table.
    ASSERT_TRUE(j.pressText("Items", "camp items"));
    // The pointer fetched for the first table is used again: the same list object serves all three
    // openings.
    ASSERT_TRUE(table->isOpen()) << "top " << j.topScreenName();
    ASSERT_GT(table->getInnerList()->getItemCount(), 0);
    ASSERT_NE(openItemRow(j, table, 0, "camp item row"), nullptr);
    ASSERT_TRUE(j.press(j.find("itemdetailinfo/close"), "close camp item details"));
    ASSERT_TRUE(j.press(j.findText("Cancel", table), "close camp items"));

    // The camp details' item list: a row opens the details on that item.
    ASSERT_TRUE(j.pressText("Camps", "camps"));
    ASSERT_EQ(j.topScreenName(), "CCampDetailUI");
    ASSERT_TRUE(j.pressPath("camp_detailUi/1005", "camp's items"));
    ASSERT_TRUE(table->isOpen()) << "top " << j.topScreenName();
    ASSERT_GT(table->getInnerList()->getItemCount(), 0);
    ASSERT_NE(openItemRow(j, table, 0, "camp details item row"), nullptr);
    ASSERT_TRUE(j.press(j.find("itemdetailinfo/close"), "close the camp's item details"));

    // A recorded call means that a click asked for a page which was noted but not opened, so each
    // one fails the test by name.
    for (const pages::PageCall& call : pages::recordingOpener().calls())
        ADD_FAILURE() << "the page opener only recorded " << call.page;
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, TheMusicGallerysSliderAtZeroPausesTheMusicAndClosingPutsBackTheSettingsVolume)
{
    journey::Journey j("music_gallery");
    ASSERT_TRUE(j.started());
    // Read before the drag, as the value that closing must bring back.
    const int settingsVolume = theSetInfo().bgMusicVolume;
    ASSERT_TRUE(j.pressText("Music", "music gallery"));
    CMusicAppreciationUI* gallery = CMusicAppreciationUI::getInstance();
    ASSERT_TRUE(gallery && gallery->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(SoundManager::getInstance()->currentMusic().path, "sound/gameStartBg.ogg");
    cocos2d::ui::Slider* slider = gallery->volumeSlider();
    const cocos2d::Rect bar = j.windowRect(slider);
    const journey::WindowPoint middle = j.centreOf(slider);
    // The release point lies 40 pixels left of the bar, so the slider has to stop at its lower
    // end: a bar starting at x 300 gets the release at 260. The height stays that of the slider's
    // middle.
    j.drag(middle, {static_cast<int>(bar.getMinX()) - 40, middle.y}, "volume to nothing");
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_EQ(SoundManager::getInstance()->getMusicVolume(), 0);
    EXPECT_EQ(gallery->volumeText()->getString(), "0");
    // Volume 0 alone would leave the track running silently, so the engine's own state is checked
    // too.
    EXPECT_EQ(cocos2d::experimental::AudioEngine::getState(SoundManager::getInstance()->currentMusicId()),
              cocos2d::experimental::AudioEngine::AudioState::PAUSED);
    ASSERT_TRUE(j.press(j.find("music_appreciation/close"), "close the gallery"));
    EXPECT_FALSE(gallery->isVisible());
    EXPECT_EQ(SoundManager::getInstance()->getMusicVolume(), settingsVolume);
    // Closing also changes the track: the path now contains sound/music/, unlike the title's tune
    // checked above.
    EXPECT_NE(SoundManager::getInstance()->currentMusic().path.find("sound/music/"), std::string::npos);
    EXPECT_EQ(j.missingTexts(), 0u);
}
