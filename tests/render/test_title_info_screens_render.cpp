// The information screens of the title and the item details drawn on the sample stage: an item's details,
// the notice board with the sample reply, the contact page in English and in simplified Chinese, and the
// music gallery.
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "common/LanguageId.h"
#include "common/SoundManager.h"
#include "general/CGameItem.h"
#include "general/CItem.h"
#include "general/CItemManager.h"
#include "gui/flow/CGameContactUI.h"
#include "gui/flow/CGameNoticeUI.h"
#include "gui/flow/CMusicAppreciationUI.h"
#include "gui/state/CItemdetailinfoUI.h"
#include "journey/ScreenCheck.h"
#include "platform/CCImage.h"
#include "platform/NoticeRequest.h"
#include "ui/UIText.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

class TitleInfoScreensRender : public SampleSceneTest {
protected:
    void TearDown() override
    {
        CItemdetailinfoUI::destroyInstance();
        CGameNoticeUI::destroyInstance();
        CGameContactUI::destroyInstance();
        CMusicAppreciationUI::destroyInstance();
        setNoticeList({});
        SampleSceneTest::TearDown();
    }
    // Renders the scene and checks the screen drew a good part of the window.
    void shoot(const char* name)
    {
        Image* shot = renderharness::renderScene(scene, name);
        ASSERT_NE(shot, nullptr);
        EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40)
            << name << ": the screen drew almost nothing";
        shot->release();
    }
};

TEST_F(TitleInfoScreensRender, AnItemsDetailsBesideItsBrowseList)
{
    std::vector<std::unique_ptr<CGameItem>> owned;
    std::vector<CGameItem*> items;
    for (const auto& [id, definition] : CItemManager::getInstance()->getDefinitions()) {
        if (items.size() >= 6)
            break;
        owned.push_back(std::make_unique<CGameItem>(*definition));
        items.push_back(owned.back().get());
    }
    ASSERT_GE(items.size(), 2u);
    CItemdetailinfoUI* screen = CItemdetailinfoUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->showItem(items, items[1]);
    EXPECT_EQ(screen->shownItem(), items[1]);
    shoot("item_details");
    screen->close(1);
}

TEST_F(TitleInfoScreensRender, TheNoticeBoardWithTheSampleReply)
{
    std::ifstream in(std::string(VARKELM_SOURCE_DIR) + "/tests/unit/gui/flow/fixtures/notice_reply.json");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(onNoticeListReply(true, text.str()));
    CGameNoticeUI* board = CGameNoticeUI::getInstance();
    ASSERT_NE(board, nullptr);
    board->show();
    EXPECT_EQ(board->captionText()->getString(), "The spring update is here");
    shoot("notice_board");
    // The sample notices are written in a text style of the dark pages; on the parchment they read in its ink.
    for (const journey::ScreenFault& fault : journey::textLookFaults(board))
        EXPECT_NE(fault.rule, journey::kRuleTextLowContrast) << fault.where;
    board->onCloseClicked(nullptr);
}

TEST_F(TitleInfoScreensRender, TheContactPageInEnglishAndInSimplifiedChinese)
{
    const int language = languageId();
    for (int id : {0, 6}) {
        SCOPED_TRACE(id);
        CGameContactUI::destroyInstance();
        setLanguageId(id);
        CGameContactUI* page = CGameContactUI::getInstance();
        ASSERT_NE(page, nullptr);
        page->show();
        shoot(id == 0 ? "contact_page_0" : "contact_page_6");
        page->onCloseClicked(nullptr);
    }
    setLanguageId(language);
}

TEST_F(TitleInfoScreensRender, TheMusicGallery)
{
    CMusicAppreciationUI* gallery = CMusicAppreciationUI::getInstance();
    ASSERT_NE(gallery, nullptr);
    gallery->open();
    shoot("music_gallery");
    gallery->close(nullptr);
    SoundManager::getInstance()->stopMusic();
}

} // namespace
