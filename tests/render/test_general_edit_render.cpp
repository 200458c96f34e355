// The campaign's general edit page drawn over the sample world on a leader's values, then his abilities; and
// the new-general editor of a new game with one camp founded by a custom general, its card tinted with the
// camp's colour.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "editor/CustomGenerals.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/editors/CGeneralEditUI.h"
#include "gui/editors/CNewEditorUI.h"
#include "gui/elements/CGameElementList.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CampaignInPlay.h"

namespace {

// gtest runs TearDown even when an ASSERT ends a test half way, so the clean-up of everything that
// outlives a test body sits here: the shared element table, both editor singletons and the static
// camp selection. The scene itself is left to the base fixture, which goes last.
class EditorPagesRender : public SampleSceneTest {
protected:
    void TearDown() override
    {
        // The new-game editor opens this table for its choices, so it is closed while that editor
        // still exists. The pointer is tested because a test may never have brought the table up.
        if (CGameElementList* table = CGameElementList::getMain())
            table->closeList();
        CGeneralEditUI::destroyInstance();
        CNewEditorUI::destroyInstance();
        // The selection is static and holds a callback, so destroying the editor does not clear
        // it. An empty one keeps the next test from inheriting this test's answers.
        CNewEditorUI::setCampSelection({});
        SampleSceneTest::TearDown();
    }
};

TEST_F(EditorPagesRender, TheGeneralEditPageOnALeadersValuesAndAbilities)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(player && player->getLeader());
    CGeneralEditUI* page = CGeneralEditUI::getInstance();
    ASSERT_NE(page, nullptr);
    page->showPage({player->getLeader()}, player->getLeader());
    cocos2d::Image* values = renderharness::renderScene(scene, "general_edit_values");
    ASSERT_NE(values, nullptr);
    // At 320 x 240 the bar is 76800 / 40 = 1920 pixels, 2.5 percent of the picture. It tells a
    // drawn page from a blank one and says nothing about which values are shown.
    EXPECT_GT(renderharness::drawnOverCorner(values), values->getWidth() * values->getHeight() / 40)
        << "the page drew almost nothing";
    // The first picture is kept until the end of the test, because the abilities page is judged by
    // how it differs from it.
    page->selectPage(1);
    ASSERT_TRUE(page->abilityRow(0)->isVisible()) << "the first group lists the first ability";
    cocos2d::Image* abilities = renderharness::renderScene(scene, "general_edit_abilities");
    ASSERT_NE(abilities, nullptr);
    // The first ability's button is drawn where the values page showed nothing.
    cocos2d::Node* button = page->abilityButton(0);
    // The point lies half way across the button and four fifths up: in a button of 100 x 50 that
    // is (50, 40). World coordinates are then used as picture pixels without scaling, cut to whole
    // numbers by int().
    const cocos2d::Vec2 centre = button->convertToWorldSpace(
        cocos2d::Vec2(button->getContentSize().width / 2, button->getContentSize().height * 0.8f));
    EXPECT_FALSE(renderharness::near(renderharness::pixelAt(abilities, int(centre.x), int(centre.y)),
                                     renderharness::pixelAt(values, int(centre.x), int(centre.y)), 20))
        << renderharness::describe(renderharness::pixelAt(abilities, int(centre.x), int(centre.y)));
    values->release();
    abilities->release();
}

TEST_F(EditorPagesRender, TheNewGeneralEditorWithACampFoundedByACustomGeneral)
{
    // The campaign data is shared by the whole process, so the start year is kept here and put
    // back in the test's last line.
    const int startYear = campaignInPlay().campaignStartYear;
    const char* list = "<peopleinfo><people id=\"2000\" surname=\"Corwen\" name=\"Vell\" birth=\"150\" "
                       "deathyear=\"300\" icon=\"3\"/></peopleinfo>";
    // The list holds one person, so exactly one must load; a refused record stops the test here
    // and not later as a missing choice in the table.
    ASSERT_EQ(custom_generals::loadCustomGeneralText(list, "render").loaded, 1);
    CNewEditorUI::CampSelection selection;
    // The reload question is answered with no each time it is asked. The selection's other members
    // keep their defaults, and it is installed before the editor is fetched and opened.
    selection.takeReloadRequest = [] { return false; };
    CNewEditorUI::setCampSelection(selection);
    CNewEditorUI* editor = CNewEditorUI::getInstance();
    ASSERT_NE(editor, nullptr);
    editor->open();
    editor->onCommandButton(CNewEditorUI::kParticipantsTag);
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen());
    table->onSelectAll(true);
    table->confirm(false);
    // The founding takes two rounds in this order: the participants first, then the leader of card
    // 0. Both use the same table, which is why the pointer from the first round is still good
    // here.
    editor->onCardButton(0, CNewEditorUI::kCardLeaderTag);
    ASSERT_TRUE(table->isOpen());
    table->onSelectAll(true);
    table->confirm(false);
    // Slot 0 belongs to card 0, whose leader was just confirmed. The camp pointer stays null if no
    // camp could be founded, and the picture would then have no tint to compare.
    CCamp* founded = editor->choices().slots[0].camp;
    ASSERT_NE(founded, nullptr) << "no free city for the camp";
    cocos2d::Image* shot = renderharness::renderScene(scene, "new_general_editor_founded");
    ASSERT_NE(shot, nullptr);
    cocos2d::Node* colour = editor->card(0)->getChildByTag(CNewEditorUI::kCardColourImageTag);
    const cocos2d::Vec2 spot =
        colour->convertToWorldSpace(cocos2d::Vec2(colour->getContentSize().width / 2, colour->getContentSize().height / 2));
    cocos2d::Node* empty = editor->card(1)->getChildByTag(CNewEditorUI::kCardColourImageTag);
    const cocos2d::Vec2 emptySpot =
        empty->convertToWorldSpace(cocos2d::Vec2(empty->getContentSize().width / 2, empty->getContentSize().height / 2));
    // Both spots come from the same picture, the middle of the colour image on card 0 and on the
    // untouched card 1. The tolerance of 4 is small so that even a faint tint counts as a
    // difference.
    EXPECT_FALSE(renderharness::near(renderharness::pixelAt(shot, int(spot.x), int(spot.y)),
                                     renderharness::pixelAt(shot, int(emptySpot.x), int(emptySpot.y)), 4))
        << "the founded camp's card is tinted like an empty one";
    shot->release();
    campaignInPlay().campaignStartYear = startYear;
}

} // namespace
