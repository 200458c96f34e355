// The banquet report in the middle of its scenes and a small lineage in the family tree, drawn on the sample
// stage.
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "gui/framework/CPublicLayer.h"
#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "gui/buildings/CBanquetReportUI.h"
#include "gui/buildings/CBanquetUI.h"
#include "gui/pages/CBaseLayerUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "general/CGameItemManager.h"
#include "ui/UIButton.h"
#include "gui/generals/CFamilyTreeUI.h"
#include "gui/generals/FamilyTree.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "launch/StageGame.h"
#include "platform/CCImage.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <list>
#include <vector>

// Names of the engine by using-declarations, not the whole namespace: its SpriteFrame would meet the game's.
using cocos2d::Color4B;
using cocos2d::Director;
using cocos2d::Image;
using cocos2d::Node;
using cocos2d::Scene;
using cocos2d::Vec2;
using renderharness::describe;
using renderharness::pixelAt;

namespace {

// Fixture for the three tests below. Each one starts on a newly started sample campaign with the
// public layer moved into a scene of its own, opens one screen there, and reads the result back as
// pixels, node boxes or the screen's own state. The screens, page registrations and world are
// process-wide, so TearDown has to undo them for the next test.
class BanquetFamilyRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderharness::startSampleCampaign());
        scene = Scene::create();
        // Scene::create returns an autoreleased object. This reference keeps the scene alive
        // across several renders and is given back in TearDown.
        scene->retain();
        CPublicLayer::getInstance()->moveToScene(scene);
        CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        // Gathers the officers of every capital, whichever camp holds it, but not the player's
        // leader.
        for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
            if (CCity* capital = camp->getCapital())
                for (CGeneral* g : capital->getOfficerList())
                    if (g && g != player->getLeader())
                        people.push_back(g);
        // Eight is the most a test takes: the report invites people[0] to people[7], and the
        // family tree uses the same eight as founder, wives, children and grandson.
        ASSERT_GE(people.size(), 8u);
    }
    // The screens go first, then the scene, and the world last, because the screens were opened on
    // its cities and generals.
    void TearDown() override
    {
        CBanquetReportUI::destroyInstance();
        CBanquetUI::unregisterPage();
        destroyTabFrames();
        resetTabPageDescriptors();
        CBanquetUI::destroyInstance();
        CFamilyTreeUI::destroyInstance();
        scene->release();
        resetWorldState();
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
    // The pixel under a point of a node's space.
    static Color4B pixelUnder(Image* shot, Node* node, const Vec2& point)
    {
        // The point is given in the node's own space, so a sample follows the node wherever the
        // layout puts it. The cast drops the fraction of the pixel.
        const Vec2 world = node->convertToWorldSpace(point);
        return pixelAt(shot, static_cast<int>(world.x), static_cast<int>(world.y));
    }
    Scene* scene = nullptr;
    // Filled by SetUp in the order of the camps and their officer lists. The generals belong to
    // the world, and the tests pick them by index, not by name.
    std::vector<CGeneral*> people;
};

TEST_F(BanquetFamilyRender, TheBanquetPageWithThreeGuestsAndADish)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    CGameItem* dish = CGameItemManager::getInstance()->findItem(3007);
    ASSERT_NE(dish, nullptr) << "the sample world's dish of level 7";
    // The dish alone in the storehouse, so it is the table's first row whatever the sample world stores.
    player->getItemList().clear();
    player->addItem(dish, 1);
    CCampManager::getInstance()->setItemType2(1);
    capital->money = 5000;
    capital->food = 5000;
    // The selection further down takes rows 0 to 2 by number, so the capital needs at least three
    // officers to list.
    for (std::size_t k = 0; k < 3; ++k)
        capital->addOfficer(people[k]);
    CBanquetUI::registerPage();
    CBaseLayerUI::getInstance()->openPages(13, frameMenuRow(13).titlePicture,
                                           {&tabPageDescriptor(CBanquetUI::kPageKind)}, 0, capital, 0);
    CBanquetUI* page = CBanquetUI::getInstance();
    ASSERT_NE(page, nullptr);
    page->showPage(0);
    // The rows are marked in code and the page is then told through onGuestSelected. After that,
    // chooseItem opens the item table, and confirming its first row hands the dish back to the
    // page as banquetItem.
    for (int k = 0; k < 3; ++k)
        page->list()->addToSelection(k);
    page->onGuestSelected();
    page->chooseItem(nullptr);
    CGameElementList* table = CGameElementList::getEquipList();
    ASSERT_TRUE(table && table->isOpen());
    table->getInnerList()->addToSelection(0);
    table->confirm(false);
    ASSERT_EQ(page->banquetItem(), dish);
    // With guests and a dish both chosen, the first frame button has to be usable.
    ASSERT_TRUE(getFrameButton(0)->isEnabled());
    Image* shot = renderharness::renderScene(scene, "banquet_page_three_guests");
    ASSERT_NE(shot, nullptr);
    // The page's panel stands inside the frame it opens in.
    Node* frame = nullptr;
    // The frame is found by its panel's tag, 2000, one level below the base layer's children. If
    // several children have such a panel, the last one is kept.
    for (Node* child : CBaseLayerUI::getInstance()->getChildren())
        if (Node* panel = child->getChildByTag(2000))
            frame = panel;
    ASSERT_NE(frame, nullptr);
    // The frame, panel and list have different parents, so each box is taken from its own space to
    // world space before they are compared.
    const Rect frameBox = RectApplyTransform(Rect(Vec2::ZERO, frame->getContentSize()), frame->getNodeToWorldTransform());
    Node* values = page->itemButton()->getParent();
    const Rect valuesBox =
        RectApplyTransform(Rect(Vec2::ZERO, values->getContentSize()), values->getNodeToWorldTransform());
    // For upright boxes, two opposite corners inside the frame prove that the whole box is inside.
    EXPECT_TRUE(frameBox.containsPoint(valuesBox.origin) &&
                frameBox.containsPoint(Vec2(valuesBox.getMaxX(), valuesBox.getMaxY())))
        << "the banquet's panel runs out of its frame";
    // The guest list too, beside the panel: its first row was drawn over the tab strip above the frame.
    Node* list = page->list();
    const Rect listBox = RectApplyTransform(Rect(Vec2::ZERO, list->getContentSize()), list->getNodeToWorldTransform());
    // A list of no height could pass the containment check without showing a single row.
    EXPECT_GT(listBox.size.height, 0.f);
    EXPECT_TRUE(frameBox.containsPoint(listBox.origin) &&
                frameBox.containsPoint(Vec2(listBox.getMaxX(), listBox.getMaxY())))
        << "the guest list runs out of its frame";
    EXPECT_FALSE(listBox.intersectsRect(valuesBox)) << "the guest list runs under the panel";
    // The dish button stands out of its panel.
    cocos2d::ui::Button* button = page->itemButton();
    // One sample lies 4 units inside the button's left edge at half height, the other 5 units
    // inside the panel's right edge, away from the button. If the two colours were within 12 of
    // each other, the button could not be told from its panel.
    const Color4B inside = pixelUnder(shot, button, Vec2(4, button->getContentSize().height / 2));
    Node* holder = button->getParent();
    const Color4B panel = pixelUnder(shot, holder, Vec2(holder->getContentSize().width - 5, 120));
    EXPECT_FALSE(renderharness::near(inside, panel, 12)) << describe(inside) << " against " << describe(panel);
    shot->release();
}

TEST_F(BanquetFamilyRender, TheBanquetReportInTheMiddleOfItsScenes)
{
    // Seeded before the report opens, so that whatever it draws from the game's random numbers
    // repeats from run to run.
    seedRandom(5);
    std::list<int> guests;
    for (std::size_t k = 0; k < 8; ++k)
        guests.push_back(people[k]->id);
    CBanquetReportUI* report = CBanquetReportUI::getInstance();
    ASSERT_NE(report, nullptr);
    report->open(guests, 20);
    // The report's clock runs once its scene is the director's.
    Image* opened = renderharness::renderScene(scene, "banquet_report_opened");
    ASSERT_NE(opened, nullptr);
    opened->release();
    // Steps the clock by hand, at most 30 ticks of 0.1 or 3 seconds, and stops at the first tick
    // that starts a scene. The index is negative until then, so the checks below meet the report
    // at scene 0 with one line written and nothing settled.
    for (int k = 0; k < 30 && report->sceneIndex() < 0; ++k)
        Director::getInstance()->getScheduler()->update(0.1f);
    ASSERT_EQ(report->sceneIndex(), 0);
    ASSERT_FALSE(report->isSettled());
    ASSERT_EQ(report->linesWritten(), 1);
    Image* shot = renderharness::renderScene(scene, "banquet_report_mid_scene");
    ASSERT_NE(shot, nullptr);
    // The panel shows over the dimmed backdrop, and the log's first line has text in it.
    const Color4B corner = pixelAt(shot, 1, 1);
    const Color4B middle = pixelAt(shot, renderharness::kWidth / 2, renderharness::kHeight / 2);
    EXPECT_FALSE(renderharness::near(middle, corner, 12)) << describe(middle) << " against " << describe(corner);
    shot->release();
    report->close();
}

TEST_F(BanquetFamilyRender, ASmallLineageInTheFamilyTree)
{
    // A founder with three wives (one dead), two sons and a daughter, and a grandson.
    CGeneral* founder = people[0];
    const std::vector<CGeneral*> wives = {people[1], people[2], people[3]};
    const std::vector<CGeneral*> children = {people[4], people[5], people[6]};
    CGeneral* grandson = people[7];
    // Clears the family ties the sample world gave these people, so that only the links made below
    // shape the tree. Everyone, the founder included, gets the founder as ancestor.
    for (CGeneral* g : people) {
        g->ancestors = founder;
        g->pedigreeancestors = founder;
        g->configancestors = founder;
        g->wife.clear();
        g->child.clear();
    }
    for (std::size_t k = 0; k < wives.size(); ++k) {
        wives[k]->sex = 0;
        founder->wife.push_back(wives[k]);
    }
    // The third wife is the dead one, with a death year 40 years after her birth.
    wives[2]->personalstate = 6;
    wives[2]->deathyear = wives[2]->birth + 40;
    founder->sex = 1;
    // Birth years are set relative to the eldest son's: if he was born in 180, the founder is born
    // in 155 and the grandson in 200.
    founder->birth = children[0]->birth - 25;
    for (CGeneral* c : children)
        founder->child.push_back(c);
    children[0]->sex = 1;
    children[1]->sex = 1;
    children[2]->sex = 0;
    children[0]->child.push_back(grandson);
    grandson->birth = children[0]->birth + 20;

    CFamilyTreeUI* screen = CFamilyTreeUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->open(founder);
    ASSERT_NE(screen->tree(), nullptr);
    // Founder, children and grandson make three generations; the wives must not add a fourth.
    ASSERT_EQ(screen->tree()->generations.size(), 3u);
    Image* shot = renderharness::renderScene(scene, "family_tree_small_lineage");
    ASSERT_NE(shot, nullptr);
    const TFamilyNode* root = screen->tree()->root;
    Node* card = screen->cardOf(root);
    ASSERT_NE(card, nullptr);
    // The line from the founder down to his fold button runs in the tree's brown below his card.
    const Vec2 at = familytree::position(*root);
    // The position is in the space of the card's parent, where y grows upwards, so subtracting 150
    // goes below the card. The tolerance of 40 still tells line from paper, whose red values are
    // 77 and 214.
    const Color4B line = pixelUnder(shot, card->getParent(), Vec2(at.x, at.y - 150));
    EXPECT_TRUE(renderharness::near(line, Color4B(77, 41, 31, 255), 40)) << describe(line);
    // A point 60 to the right of the line and further down, where the bare paper should show.
    const Color4B paper = pixelUnder(shot, card->getParent(), Vec2(at.x + 60, at.y - 250));
    EXPECT_TRUE(renderharness::near(paper, Color4B(214, 196, 160, 255), 12)) << describe(paper);
    shot->release();
    screen->close();
}

} // namespace
