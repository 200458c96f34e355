// The pages that win generals over drawn on the sample stage: the employing page with its candidates listed
// and one chosen, the persuasion page with a target, an agent and a gift, and the captive screen after a
// fight that took three generals.
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "2d/CCLabel.h"
#include "RenderHarness.h"
#include "gui/framework/CPublicLayer.h"
#include "general/CWork.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "gui/pages/CBaseLayerUI.h"
#include "gui/officers/CCaptiveHandleUI.h"
#include "gui/diplomacy/CCajoleUI.h"
#include "gui/officers/CEmployGeneralUI.h"
#include "gui/officers/CGeneralContactUI.h"
#include "gui/officers/CHandleUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/widgets/MyRichText.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "launch/StageGame.h"
#include "platform/CCImage.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

// Clicks the list's row of the item as the player would.
void clickItem(CGameListVertical2* list, const void* item)
{
    // Rows are matched by the item's address, and the click is given both the row and its index.
    // An item that is not in the list clicks nothing and reports nothing, so the tests check the
    // outcome afterwards.
    for (int i = 0; i < list->getItemCount(); ++i)
        if (list->getItem(i) == item)
            list->onItemClicked(list->obtainRow(i), i);
}

// Makes `chosen` the table's whole selection and confirms it, as the tests do for officers and
// gifts alike. `chosen` has to be the very pointer the rows hold, since rows are compared by
// address.
void pick(CGameElementList* table, const void* chosen)
{
    // A fatal assertion in a helper leaves only the helper: the calling test is marked failed but
    // goes on with its next line.
    ASSERT_TRUE(table && table->isOpen());
    CGameListVertical3* rows = table->getInnerList();
    // A selection left from the table's opening would otherwise be confirmed along with the chosen
    // row.
    rows->clearSelection();
    for (int i = 0; i < rows->getItemCount(); ++i)
        if (rows->getItem(i) == chosen)
            rows->addToSelection(i);
    table->confirm(false);
}

// Gives each test a newly started sample campaign, a scene to draw and the player's capital, and
// takes the pages and the world down again afterwards. The pages are singletons, so without the
// teardown one test's page would still hold the cities and generals of the last world.
class RecruitPagesRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderharness::startSampleCampaign());
        scene = Scene::create();
        // `Scene::create` hands out an autoreleased object; this reference keeps the scene alive
        // until the release in `TearDown`, whatever the autorelease pool does in between.
        scene->retain();
        CPublicLayer::getInstance()->moveToScene(scene);
        CCampManager* camps = CCampManager::getInstance();
        capital = camps->getPlayerCamp()->getCapital();
        ASSERT_NE(capital, nullptr);
        capital->setMoney(100000);
        // Every city known, so the other camps' officers are candidates too.
        for (int id = 1; id <= 107; ++id)
            if (CCity* c = CCityManager::getInstance()->findCity(id))
                c->intellige = 3000;
    }
    // The order matters: the officers' work is reset while `capital` still points into the world,
    // then the pages go, and the world itself is reset only after them, because pages keep
    // pointers to its cities and generals.
    void TearDown() override
    {
        // Officer lists may hold null entries, hence the check here and in the tests' own loops.
        for (CGeneral* g : capital->getOfficerList())
            if (g)
                g->getWork()->reset();
        // Each test registers one page at most, yet all are unregistered and destroyed here, so
        // these calls must also work for a page the test never opened. The captive screen is shown
        // directly and not through a tab, so it is only destroyed.
        CEmployGeneralUI::unregisterPage();
        CCajoleUI::unregisterPage();
        CGeneralContactUI::unregisterPage();
        CHandleUI::unregisterPage();
        destroyTabFrames();
        resetTabPageDescriptors();
        CEmployGeneralUI::destroyInstance();
        CCajoleUI::destroyInstance();
        CCaptiveHandleUI::destroyInstance();
        CGeneralContactUI::destroyInstance();
        CHandleUI::destroyInstance();
        scene->release();
        resetWorldState();
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
    // Draws the scene under `name` and hands the image to the caller, who must release it. A
    // failed drawing is reported and returns null without ending the test, which is why callers
    // test the pointer. The count of pixels unlike the corner must pass a fortieth of the frame: a
    // 1280 by 720 shot has 921600 pixels, so more than 23040 are needed.
    Image* shoot(const char* name)
    {
        Image* shot = renderharness::renderScene(scene, name);
        EXPECT_NE(shot, nullptr);
        if (shot) {
            EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40)
                << name << " drew almost nothing";
        }
        return shot;
    }
    Scene* scene = nullptr;
    // Owned by the world, so it is good only until `resetWorldState()`.
    CCity* capital = nullptr;
};

TEST_F(RecruitPagesRender, TheEmployingPageWithItsCandidatesAndAChosenPair)
{
    // Registering comes before opening the frame. The last argument of `openBaseFrame2Menu` counts
    // tabs from zero, so 1 opens the second.
    CEmployGeneralUI::registerPage();
    // The personnel building's frame: the employing page is its second tab.
    openBaseFrame2Menu(14, capital, 0, 1);
    CEmployGeneralUI* page = CEmployGeneralUI::getInstance();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(page->city(), capital);
    ASSERT_GE(page->candidateList()->getItemCount(), 3) << "the sample world offers several candidates";
    // The candidate is chosen first and the recruiter second. Each count is asserted before
    // `getItem(0)`, so an empty list fails the test there.
    clickItem(page->candidateList(), page->candidateList()->getItem(0));
    ASSERT_GT(page->recruiterList()->getItemCount(), 0);
    clickItem(page->recruiterList(), page->recruiterList()->getItem(0));
    EXPECT_NE(page->chosenRecruiter(), nullptr);
    if (Image* shot = shoot("employ_page"))
        shot->release();
}

TEST_F(RecruitPagesRender, TheContactPagesBrotherhoodWithItsGains)
{
    CGeneralContactUI::registerPage();
    // Collects three generals of whom no two share a family. `none_of` is true for an empty list,
    // so the first general with `sex == 0` is taken, and each later one is compared with those
    // already in.
    std::vector<CGeneral*> three;
    for (CCity* city : capital->getCityOwner()->getCities())
        for (CGeneral* g : city->getOfficerList())
            if (g && g->sex == 0 && three.size() < 3 &&
                std::none_of(three.begin(), three.end(), [g](const CGeneral* o) { return o->isSameFamily(g); }))
                three.push_back(g);
    ASSERT_EQ(three.size(), 3u);
    // The relation is set from both sides of each pair: three generals make six calls, leaving out
    // a general with himself.
    for (CGeneral* a : three)
        for (CGeneral* b : three)
            if (a != b)
                a->setRelationWith(b, 300);
    CGameItem* gift = CGameItemManager::getInstance()->createItemFromDefinition(3006);
    ASSERT_NE(gift, nullptr);
    // The camp must own the gift before the gift table opens, or there would be no row for it.
    capital->getCityOwner()->addItem(gift, 1);
    openBaseFrame2Menu(14, capital, 0, 2);
    CGeneralContactUI* page = CGeneralContactUI::getInstance();
    ASSERT_TRUE(page && page->isVisible());
    for (int k = 0; k < 3; ++k) {
        page->onHeadClicked(0, k);
        pick(CGameElementList::getMain(), three[static_cast<std::size_t>(k)]);
    }
    // The three heads are filled before the gift is chosen, and the gains are read only when both
    // are in place.
    page->openGiftTable(0);
    CGameElementList* gifts = CGameElementList::getItemList();
    ASSERT_TRUE(gifts && gifts->isOpen());
    // The row's own pointer is passed, not `gift`, because the table's rows need not be the items
    // themselves; the next assertion proves that the first row stood for this gift.
    pick(gifts, gifts->getInnerList()->getItem(0));
    ASSERT_EQ(page->gift(), gift);
    EXPECT_NE(page->lineWords(0, 0).find('+'), std::string::npos);
    if (Image* shot = shoot("contact_brotherhood"))
        shot->release();
    // Takes back the one piece added above, after the shot, so that the page still shows it when
    // drawn.
    capital->getCityOwner()->removeItemById(gift->id, 1);
}

TEST_F(RecruitPagesRender, TheHandlePagesExecutionPreview)
{
    CHandleUI::registerPage();
    CCamp* player = capital->getCityOwner();
    // Ends as the first officer found in another camp's capital who does not lead that camp. The
    // loops run on to the end, and the null test keeps the first find.
    CGeneral* captive = nullptr;
    for (CCamp* other : CCampManager::getInstance()->getCampsInPlay())
        if (other != player && other->getCapital() != nullptr)
            for (CGeneral* g : other->getCapital()->getOfficerList())
                if (captive == nullptr && g != other->getLeader())
                    captive = g;
    ASSERT_NE(captive, nullptr);
    // A capture made by hand in three steps: out of his old city, into the capital's captives, and
    // his own state changed to match. It is done before the page opens, so the page finds him in
    // its list.
    captive->getCity()->removeGeneral(captive, true);
    capital->addCaptive(captive);
    captive->setPersonalState(CGeneral::kCaptiveInCity);
    openBaseFrame2Menu(14, capital, 0, 5);
    CHandleUI* page = CHandleUI::getInstance();
    ASSERT_TRUE(page && page->isVisible());
    // The mode is entered before the captive is clicked, as the preview below is asked for that
    // same mode.
    page->enterMode(CHandleUI::kExecuteMode);
    clickItem(page->captiveList(), captive);
    ASSERT_EQ(page->captiveSelection().size(), 1u);
    EXPECT_NE(page->previewText(CHandleUI::kExecuteMode, 0), "---");
    if (Image* shot = shoot("handle_execution_preview"))
        shot->release();
}

TEST_F(RecruitPagesRender, ThePersuasionPageWithAGift)
{
    CGameItem* gift = CGameItemManager::getInstance()->createItemFromDefinition(90003);
    ASSERT_NE(gift, nullptr) << "a sample gift of class 8";
    CCampManager::getInstance()->getPlayerCamp()->addItem(gift, 1);
    CCajoleUI::registerPage();
    // The intrigue row's tab frame: the persuasion page is its third tab.
    CBaseLayerUI::getInstance()->openPages(3, frameMenuRow(3).titlePicture, rowDescriptors(3), 2, capital, 0);
    CCajoleUI* page = CCajoleUI::getInstance();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    ASSERT_GT(page->list()->getItemCount(), 0);
    // The agent's two abilities and relation, the gift's kind, cost, price and grade: each value beside the
    // caption of what it is, "---" included.
    auto values = [page] {
        // The panel is read anew at each call, so the same seven texts can be compared before and
        // after the choices.
        return std::vector<std::string>{page->panelText({2, 0, 11}), page->panelText({2, 0, 12}),
                                        page->panelText({2, 0, 13}), page->panelText({2, 1, 11}),
                                        page->panelText({2, 1, 12}), page->panelText({2, 1, 13}),
                                        page->panelText({2, 1, 14})};
    };
    // Nothing is chosen yet, so each text must be a caption followed by " ---". "Cost ---" passes;
    // a bare "---" has three characters and fails, and " ---" fails too, having exactly four and
    // so no caption.
    for (const std::string& value : values())
        EXPECT_TRUE(value.size() > 4 && value.substr(value.size() - 4) == " ---") << "'" << value << "'";
    clickItem(page->list(), page->list()->getItem(0));
    page->onAgentHeadClicked();
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen());
    pick(table, table->getInnerList()->getItem(0));
    page->onGiftClicked();
    CGameElementList* gifts = CGameElementList::getItemList();
    ASSERT_TRUE(gifts && gifts->isOpen());
    // This table's rows are `TItemHolderRecord` objects that point to the item. The gift is found
    // through `item`, but the record is what goes to `pick`, which compares row pointers.
    for (int i = 0; i < gifts->getInnerList()->getItemCount(); ++i)
        if (static_cast<TItemHolderRecord*>(gifts->getInnerList()->getItem(i))->item == gift)
            pick(gifts, gifts->getInnerList()->getItem(i));
    // This page answers with the gift's id, where the contact page answers with the item itself.
    ASSERT_EQ(page->gift(), gift->id);
    EXPECT_NE(page->lineText(0), "---");
    // With all chosen, "Cost 120" passes, while "120" alone fails for want of a space and a text
    // starting with a digit fails for want of a caption.
    for (const std::string& value : values())
        EXPECT_TRUE(value.find(' ') != std::string::npos && value.find("---") == std::string::npos &&
                    !std::isdigit(static_cast<unsigned char>(value.front())))
            << "'" << value << "'";
    EXPECT_TRUE(page->confirmAllowed());
    // The list's filter and table buttons stand clear of the frame's tabs, its scroll marks clear of every
    // row's words.
    for (const ui::Button* button : {page->list()->getFilterButton(), page->list()->getExpandButton()}) {
        ASSERT_NE(button, nullptr);
        for (int n = 0; n < CTabFrameBase::kTabs; ++n)
            if (const ui::CheckBox* tab = CBaseLayerUI::getInstance()->tab(n); tab && tab->isVisible()) {
                // Button and tab hang under different parents, so their boxes are compared in
                // world coordinates.
                EXPECT_FALSE(renderharness::worldBox(button).intersectsRect(renderharness::worldBox(tab)))
                    << "a list button over tab " << n + 1;
            }
    }
    std::vector<Rect> words;
    // Walks the visible nodes and gathers the boxes of their words. It is a `std::function`
    // because it calls itself by name. A hidden node ends the walk for its whole subtree.
    std::function<void(Node*)> collect = [&](Node* node) {
        if (!node->isVisible())
            return;
        if (dynamic_cast<Label*>(node) != nullptr || dynamic_cast<ui::Text*>(node) != nullptr)
            words.push_back(renderharness::worldBox(node));
        // A rich text's runs are asked for directly. One that is also met as a child is merely
        // listed twice, which repeats a check and changes no result.
        if (auto* rich = dynamic_cast<MyRichText*>(node))
            for (Label* run : rich->getRunLabels())
                words.push_back(renderharness::worldBox(run));
        for (Node* child : node->getChildren())
            collect(child);
    };
    collect(page->list()->getInnerContainer());
    // Without any words the overlap loop below would pass without checking a thing.
    ASSERT_FALSE(words.empty());
    for (const Node* arrow : {page->list()->getTopArrow(), page->list()->getBottomArrow()}) {
        ASSERT_TRUE(arrow && arrow->getChildByTag(99));
        if (!arrow->isVisible())
            continue;
        // The child tagged 99 is measured rather than the arrow node around it; a hidden arrow has
        // been skipped by now.
        const Rect mark = renderharness::worldBox(arrow->getChildByTag(99));
        for (const Rect& word : words)
            EXPECT_FALSE(mark.intersectsRect(word)) << "a scroll mark over a row's words " << mark.origin.x << ","
                                                    << mark.origin.y << " " << mark.size.width << "x" << mark.size.height
                                                    << " word " << word.origin.x << "," << word.origin.y << " "
                                                    << word.size.width << "x" << word.size.height;
    }
    if (Image* shot = shoot("cajole_page"))
        shot->release();
}

TEST_F(RecruitPagesRender, TheCaptiveScreenAfterAFightThatTookThree)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CWork* fight = player->getLeader()->getWork();
    std::vector<CGeneral*> taken;
    // Gathers three generals from cities held by other valid camps. The size is tested again in
    // the inner loop, since one city may offer more than are still wanted.
    for (int id = 1; id <= 107 && taken.size() < 3; ++id) {
        CCity* c = CCityManager::getInstance()->findCity(id);
        if (!c || c->getCityOwner() == player || !CCamp::isValid(c->getCityOwner()))
            continue;
        for (CGeneral* g : c->getOfficerList())
            if (g && !g->isCampLeader() && taken.size() < 3)
                taken.push_back(g);
    }
    ASSERT_EQ(taken.size(), 3u);
    // Both lists get the same three, and the first must be the one the screen shows first.
    fight->capturedNow = taken;
    fight->prisoners = taken;
    CCaptiveHandleUI* screen = CCaptiveHandleUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->setFightWork(fight);
    screen->show();
    EXPECT_EQ(screen->shownCaptive(), taken[0]);
    if (Image* shot = shoot("captive_screen"))
        shot->release();
    // The screen is closed before the lists are emptied, as it was given this work. They sit in
    // the leader's own work and were filled by hand, so they are emptied by hand.
    screen->onCloseClicked();
    fight->capturedNow.clear();
    fight->prisoners.clear();
}

} // namespace
