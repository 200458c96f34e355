/*
 * Checks the battle display against the shipped layout and against the map layer that works
 * through it. The fixture builds a display, which becomes the current HUD; CMapLayer::GetInstance
 * then creates a layer that takes its widgets from that HUD. From there the tests call the
 * display's handlers and read the outcome from the layer, or set up a battle and read the
 * display's texts. The layer has to be destroyed before the display, and static switches, dates
 * and search paths have to be put back because they outlast a test. Two tests need no fixture and
 * measure or search the loaded layout directly.
 */
#include <gtest/gtest.h>

#include "../../map/MapFakes.h"
#include "../../cocostudio/ScreenTestSupport.h"
#include "../GuiFixture.h"
#include "battlefield/CBattleFieldManager.h"
#include "game/CTurnBased.h"
#include "map/BattleCamera.h"
#include "map/CMapTile.h"
#include "cocostudio/CSLoader.h"
#include "gui/battle/BattleHudTags.h"
#include "gui/battle/CBattleAllUiManager.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CBattleWeatherTable.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "ui/UIImageView.h"
#include "ui/UIScrollView.h"

#include "platform/FileIO.h"
#include "common/LanguageManager.h"
#include "platform/CCFileUtils.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace cocos2d;

namespace {

// A display as the battle screens derive it; it notes which layer is current when the layer asks for its
// first group (that is, while the layer's init runs).
class TestHud : public CBattleAllUiManager {
public:
    // The method is const, so the field that records the layer is mutable. With hideInfoGroup set
    // it returns null, which makes the layer's init fail on demand.
    Node* InfoGroup() const override
    {
        layerSeenInInit = CMapLayer::GetCurrent();
        return hideInfoGroup ? nullptr : CBattleAllUiManager::InfoGroup();
    }
    mutable CMapLayer* layerSeenInInit = nullptr;
    bool hideInfoGroup = false;
};

// Fixture that puts a built TestHud into the scene with no layer yet. A test creates the layer
// itself, so it can first change what the layer's init will meet.
class BattleHudTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
        previousLayer = CurrentMapLayer();
        previousHud = CurrentBattleHud();
        CMapLayer::DestroyInstance();
        hud = new TestHud;
        ASSERT_TRUE(hud->init());
        ASSERT_TRUE(hud->BuildUI());
        // The scene takes its own reference, so the one from new is given up straight after. The
        // hud pointer then stays valid for as long as the display remains in the scene.
        scene->addChild(hud);
        hud->release();
    }
    void TearDown() override
    {
        // The layer holds pointers to widgets of the display, so it goes while the display is
        // still alive.
        CMapLayer::DestroyInstance();
        // The online flag and the bubble switch are static and would otherwise carry over into the
        // next test.
        CMapLayer::SetOnlineBattle(false);
        CMapObjectPool::releaseAllMapObjects();
        CBattleAllUiManager::setTalkBubblesShown(true);
        hud->removeFromParent();
        // Restored last, after the display has left the scene, so that nothing done above can
        // replace the pointers again.
        SetCurrentMapLayer(previousLayer);
        SetCurrentBattleHud(previousHud);
        GuiTest::TearDown();
    }
    TestHud* hud = nullptr;
    IMapLayerQueries* previousLayer = nullptr;
    IBattleHud* previousHud = nullptr;
};

} // namespace

TEST(BattleHudTags, TheShippedScreenHasEveryTagTheBattleLooksUp)
{
    Node* root = CSLoader::createNode("res/layers/battlefield.csb");
    ASSERT_NE(root, nullptr);
    // An empty string means that every path the battle needs was found.
    EXPECT_EQ(firstMissingHudTag(root), "");
    // The talk bubbles have 20 rows, tagged 0 to 19, and each needs its child 1.
    for (int row = 0; row < 20; ++row)
        EXPECT_NE(findByTagPath(root, "1/6/424/" + std::to_string(row) + "/1"), nullptr) << row;
    EXPECT_NE(dynamic_cast<ui::ScrollView*>(findByTagPath(root, "0/0/600/3")), nullptr);
    EXPECT_NE(dynamic_cast<ui::Button*>(findByTagPath(root, "0/3/2/3")), nullptr);
    EXPECT_NE(dynamic_cast<ui::ImageView*>(findByTagPath(root, "0/3/2/3/0")), nullptr);
    // A screen that lost one widget names the first path that is gone.
    findByTagPath(root, "0/2/1")->removeChildByTag(1172);
    EXPECT_EQ(firstMissingHudTag(root), "0/2/1/1172");
    // Widget 0/2/1/1172 is still missing at this point, so the new answer shows that the first gap
    // in checking order is reported, not the one removed first.
    findByTagPath(root, "1/6/424/7")->removeChildByTag(1);
    EXPECT_EQ(firstMissingHudTag(root), "1/6/424/7/1") << "the bubbles are checked before the troop panel";
    // A path that leads nowhere gives null, even when its first step already fails.
    EXPECT_EQ(findByTagPath(root, "9/9"), nullptr);
}

TEST_F(BattleHudTest, AScreenWithoutATagIsRefusedWhenTheDisplayIsBuilt)
{
    std::string text = readResourceText("res/layers/battlefield.json");
    // The search starts at the speed widget's name and takes the first tag after it. If the name
    // is missing, the outer search starts at npos and finds nothing either, so one assertion
    // covers both.
    const std::size_t at = text.find("\"tag\": 3", text.find("\"name\": \"speed\""));
    ASSERT_NE(at, std::string::npos);
    // The eight characters replaced are the key, colon, space and digit 3. The tag becomes 33, and
    // the path 0/3/2/3 no longer exists.
    text.replace(at, 8, "\"tag\": 33");
    const std::string path = ::testing::TempDir() + "battlefield_without_speed.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // loaded.
    std::ofstream(path) << text;
    // Cutting the five characters of .json and adding .csb gives the name to ask for. No such .csb
    // is written; the log line expected below shows that the screen is read all the same.
    const std::string name = path.substr(0, path.size() - 5) + ".csb";
    auto* other = new TestHud;
    ASSERT_TRUE(other->init());
    // Capturing starts after init, so the log holds what building the screen reports.
    ScreenLogCapture log;
    EXPECT_FALSE(other->BuildUIFrom(name.c_str()));
    EXPECT_TRUE(log.contains("battlefield_without_speed.csb has no widget at tag path 0/3/2/3")) << log.all();
    // A refused build leaves no half-filled pointers: the root and the groups taken from it stay
    // null.
    EXPECT_EQ(other->root, nullptr);
    EXPECT_EQ(other->endGroup, nullptr);
    other->release();
    std::remove(path.c_str());
    // The fixture's display must be the current one again now that the refused one has been
    // released.
    SetCurrentBattleHud(hud);
}

TEST_F(BattleHudTest, BuiltHiddenWithTheForecastHiddenAndEndPhaseDisabled)
{
    EXPECT_FALSE(hud->isVisible());
    ASSERT_NE(hud->forecastPanel, nullptr);
    EXPECT_FALSE(hud->forecastPanel->isVisible());
    ASSERT_NE(hud->endPhaseButton, nullptr);
    EXPECT_FALSE(hud->endPhaseButton->isEnabled());
    EXPECT_EQ(hud->menuOpen, 0);
    EXPECT_EQ(CBattleAllUiManager::getCurrent(), hud);
    ASSERT_NE(hud->logView, nullptr);
    EXPECT_EQ(hud->logView->getContentSize(), Size(295, 462));
    // The log view is made in code rather than by the layout, so its size and its place under
    // child 10 of the log group are checked here.
    EXPECT_EQ(hud->logView->getParent(), hud->logGroup->getChildByTag(10));
    for (MyRichText* text : hud->bubbleTexts)
        EXPECT_NE(text, nullptr);
    EXPECT_NE(hud->extraText, nullptr);
    EXPECT_NE(hud->infoPanel->getChildByTag(240)->getChildByTag(0), nullptr) << "a camp flag";
    EXPECT_NE(hud->logGroup->getChildByTag(3)->getChildByTag(5)->getChildByTag(0)->getChildByTag(0), nullptr)
        << "the sixth row's portrait";
}

TEST_F(BattleHudTest, TheLayerIsCurrentWhileItsInitRuns)
{
    CMapLayer* layer = CMapLayer::GetInstance();
    // The first GetInstance creates the layer and runs its init; later calls return the same
    // object. The layer is made current before init, since code called from there may ask for it.
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(hud->layerSeenInInit, layer);
    EXPECT_EQ(CMapLayer::GetCurrent(), layer);
    EXPECT_EQ(CMapLayer::GetInstance(), layer) << "one layer at a time";
    EXPECT_EQ(layer->getContentSize(), Director::getInstance()->getWinSize());
    EXPECT_FALSE(layer->MenuPanel()->isVisible());
    ASSERT_NE(layer->SpeedButton(), nullptr);
    EXPECT_TRUE(layer->SpeedButton()->isVisible());
    // Each day's entry holds 14 weights. The late entry 83 is checked as well, so a table that was
    // only sized or partly filled would not pass.
    EXPECT_EQ(CBattleWeatherTable::At(0).weight.size(), 14u);
    EXPECT_GT(CBattleWeatherTable::At(83).weight[0], 0.0f) << "init loaded the shipped weather table";
    EXPECT_EQ(layer->GetBattleSpeed(), 1);
    layer->ToggleBattleSpeed();
    EXPECT_EQ(layer->GetBattleSpeed(), 2);
}

TEST_F(BattleHudTest, ALayerStillInItsHolderIsTakenOutBeforeItIsDeleted)
{
    CMapLayer* layer = CMapLayer::GetInstance();
    ASSERT_NE(layer, nullptr);
    // The holder now lists the layer among its children. DestroyInstance must detach it first, or
    // the holder would go on drawing a deleted node.
    hud->mapHolder->addChild(layer);
    CMapLayer::DestroyInstance();
    EXPECT_EQ(hud->mapHolder->getChildrenCount(), 0u);
    EXPECT_EQ(CMapLayer::GetCurrent(), nullptr);
    step(2); // the display is drawn without the freed node
}

// A second battle's set-up destroys the layer of the first; the first manager, still alive and current, no
// longer reaches the freed layer.
TEST_F(BattleHudTest, AManagerWhoseLayerWasDestroyedHoldsNoLayer)
{
    CBattleFieldManager manager;
    // An empty map name and null works are enough here: the test needs a manager that has a layer,
    // not a battle that can be fought.
    manager.InitCorps("", nullptr, 0, nullptr, 1, 0, 0, 1, 0, nullptr, nullptr);
    ASSERT_NE(manager.mapLayer(), nullptr);
    EXPECT_EQ(manager.mapLayer(), CMapLayer::GetCurrent());
    // The layer is destroyed without telling the manager, which must notice it by itself and then
    // count as failed.
    CMapLayer::DestroyInstance();
    EXPECT_EQ(manager.mapLayer(), nullptr);
    EXPECT_TRUE(manager.setupFailed());
    // With no layer left, these calls have to return without touching it. The test passes by
    // getting through them.
    manager.startDay(2);
    manager.pause();
    manager.resume();
    manager.cleanup();
}

TEST_F(BattleHudTest, AFailedInitLeavesNoLayer)
{
    hud->hideInfoGroup = true;
    EXPECT_EQ(CMapLayer::GetInstance(), nullptr);
    // The remembered pointer is compared with null and not followed, because the layer whose init
    // failed is no longer there.
    EXPECT_NE(hud->layerSeenInInit, nullptr) << "the layer was current during its init";
    EXPECT_EQ(CMapLayer::GetCurrent(), nullptr);
    EXPECT_EQ(CurrentMapLayer(), nullptr);
    // Without a HUD there is nothing to take widgets from, so both ways of making a layer give
    // null. TearDown puts the earlier HUD back.
    SetCurrentBattleHud(nullptr);
    EXPECT_EQ(CMapLayer::GetInstance(), nullptr) << "no battle screen";
    EXPECT_EQ(CMapLayer::create(), nullptr);
}

TEST_F(BattleHudTest, AnOnlineBattleHidesTheSpeedButton)
{
    // Set before GetInstance, because the speed button is hidden while the layer is being created.
    CMapLayer::SetOnlineBattle(true);
    CMapLayer* layer = CMapLayer::GetInstance();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->IsOnlineBattle());
    EXPECT_FALSE(layer->SpeedButton()->isVisible());
}

TEST_F(BattleHudTest, TheThirdOptionsEntryNamesWhatTheBubbleSwitchWillDo)
{
    CMapLayer* layer = CMapLayer::GetInstance();
    ASSERT_NE(layer, nullptr);
    CLanguageManager* texts = CLanguageManager::getInstance();
    // Were the two texts equal, the checks below would pass whichever one the menu showed.
    ASSERT_STRNE(texts->getText(807), texts->getText(808));
    // Going back to true at the end shows that the entry follows the switch each time the menu
    // opens. Shown bubbles give text 807 and hidden ones 808.
    for (bool shown : {true, false, true}) {
        CBattleAllUiManager::setTalkBubblesShown(shown);
        hud->onOptionsClicked();
        ASSERT_EQ(layer->MenuEntries().size(), 3u);
        EXPECT_EQ(layer->MenuEntries()[2].text, texts->getText(shown ? 807 : 808));
        EXPECT_EQ(layer->MenuEntries()[0].text, texts->getText(198));
        EXPECT_EQ(layer->MenuEntries()[1].text, texts->getText(820));
        EXPECT_EQ(layer->MenuEntries()[2].group, 4);
        EXPECT_EQ(layer->MenuEntries()[2].position, 2);
    }
    EXPECT_EQ(hud->menuOpen, 1);
    EXPECT_TRUE(layer->MenuPanel()->isVisible());
    // The orders menu replaces the entries of the options menu that is still open: the third text
    // and the menu group both change.
    hud->onOrdersClicked();
    EXPECT_EQ(layer->MenuEntries()[2].text, texts->getText(8182));
    EXPECT_EQ(layer->m_menuGroup, 3);
}

TEST_F(BattleHudTest, PressingAppointTwiceRestoresTheBuffs)
{
    CMapLayer* layer = CMapLayer::GetInstance();
    ASSERT_NE(layer, nullptr);
    // The two units keep a pointer to this local object, so it has to outlive every use the layer
    // makes of them.
    FakeMember member;
    auto* a = new CBattleUnit(nullptr);
    a->m_side = kSideFirst;
    a->m_armyType = 5;
    a->m_member = &member;
    auto* b = new CBattleUnit(nullptr);
    b->m_side = kSideFirst;
    // A second army type beside type 5 shows that the order reaches different kinds of unit on the
    // first side.
    b->m_armyType = 47;
    b->m_member = &member;
    layer->AddUnitSprite(a);
    layer->AddUnitSprite(b);
    hud->onAppointClicked();
    EXPECT_TRUE(a->HasBuff(kBuffAppoint));
    EXPECT_TRUE(b->HasBuff(kBuffAppoint));
    EXPECT_TRUE(layer->AppointIndicator()->isVisible());
    hud->onAppointClicked();
    // The second press must leave the buff lists empty, not merely switch the appoint buff off.
    EXPECT_TRUE(a->m_buffs.empty());
    EXPECT_TRUE(b->m_buffs.empty());
    EXPECT_FALSE(layer->AppointIndicator()->isVisible());
    // Destroyed here and not left to TearDown, which runs after the local member is gone.
    CMapLayer::DestroyInstance();
}

TEST_F(BattleHudTest, ASetUpBattleFillsTheScreensLinesAndShowsItsResult)
{
    const std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
    // The map is named without its folder, so res joins the search paths for this test. The saved
    // list goes back at the end.
    FileUtils::getInstance()->addSearchPath("res");
    CMapLayer::SetBattleDate(12, 30);
    CMapLayer* layer = CMapLayer::GetInstance();
    ASSERT_NE(layer, nullptr);
    layer->Init("battlefiled1.sgm", nullptr, 1, nullptr, 2, 0, 0, 1, -1, nullptr, nullptr);
    ASSERT_FALSE(layer->SetupFailed());
    auto* date = dynamic_cast<ui::Text*>(hud->bubbleGroup->getChildByTag(801));
    // The cast gives null both for a missing child and for a child that is no text, so one
    // assertion covers the two cases.
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->getString(), "Month 12, day 30");
    auto* state = dynamic_cast<ui::Text*>(hud->bubbleGroup->getChildByTag(800));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getString(), CLanguageManager::getInstance()->getText(71478));
    Node* panel = hud->forecastGroup->getChildByTag(914);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible()) << "set-up hides the result panel";

    // The panel that set-up hid must now appear with its button enabled, since that button is the
    // way out of the battle.
    layer->ShowBattleResult(4);
    EXPECT_TRUE(panel->isVisible());
    auto* button = dynamic_cast<ui::Button*>(panel->getChildByTag(903));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    layer->ReleaseBattle();
    EXPECT_FALSE(CMapLayer::IsBattleOpen());
    // This fixture's TearDown does not reset the battle date, so the test does it here.
    CMapLayer::SetBattleDate(1, 1);
    FileUtils::getInstance()->setSearchPaths(paths);
}

// A battle the campaign opens is dated on the campaign's day (its date line and its weather plan), and the
// view opens over the player's first deployment tile, not over the map's corner.
TEST_F(BattleHudTest, ABattleTheManagerOpensIsDatedOnTheCampaignsDayAndViewedOverThePlayersDeployment)
{
    const std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
    FileUtils::getInstance()->addSearchPath("res");
    CTurnBased* turn = CTurnBased::getInstance();
    // Month and day belong to the shared campaign, so they are saved before being changed and
    // written back after the battle.
    const int month = campaignInPlay().month;
    const int day = turn->day;
    campaignInPlay().month = 7;
    turn->day = 12;
    {
        // The inner block ends the manager's life before the campaign's date is restored.
        CBattleFieldManager manager;
        manager.InitCorps("battlefiled1.sgm", nullptr, 1, nullptr, 2, 0, 0, 1, -1, nullptr, nullptr);
        CMapLayer* layer = manager.mapLayer();
        ASSERT_NE(layer, nullptr);
        ASSERT_FALSE(layer->SetupFailed());
        auto* date = dynamic_cast<ui::Text*>(hud->bubbleGroup->getChildByTag(801));
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->getString(), "Month 7, day 12");
        // Checked first, because front() on an empty vector is undefined.
        ASSERT_FALSE(layer->m_deployTiles[0].empty());
        const CMapTile* first = layer->m_deployTiles[0].front();
        const TBattleCamera& camera = battleCamera();
        EXPECT_FLOAT_EQ(camera.zoom, 1.0f);
        // Centred on it: the camera's bounds leave room for the lower rows, where this map's deployment lies.
        const TScreenPoint seen = MapToScreen(first->centerX, first->centerY);
        EXPECT_NEAR(seen.x, camera.visibleWidth / 2, 1.0f);
        EXPECT_NEAR(seen.y, camera.visibleHeight / 2, 1.0f);
        // A later battle day is dated on the day the campaign has reached by then.
        turn->day = 14;
        // The campaign's day decides, not the battle's count: counting on from day 12 would give
        // day 13 for the second battle day, but the line has to read 14.
        manager.startDay(2);
        EXPECT_EQ(date->getString(), "Month 7, day 14");
        manager.cleanup();
    }
    campaignInPlay().month = month;
    turn->day = day;
    CMapLayer::SetBattleDate(1, 1);
    FileUtils::getInstance()->setSearchPaths(paths);
}

// The bar over the battle compares both sides: with the widest figures a battle gives (a long name, six-digit
// stores and a seven-digit army), every figure keeps its caption beside it, and no text runs into another, a
// portrait, the tile box or the weather button.
TEST(BattleHudTags, TheSideFiguresStandApartEachAfterItsCaption)
{
    Node* root = CSLoader::createNode("res/layers/battlefield.csb");
    ASSERT_NE(root, nullptr);
    Node* panel = findByTagPath(root, "0/0/0");
    ASSERT_NE(panel, nullptr);
    // Pairs of a label's tag and the widest text it must hold. All are filled in before anything
    // is measured, since a label's bounding box grows with its string.
    const std::pair<int, const char*> widest[] = {
        {4, "Dastmor Yannic"}, {5, "Dastmor Yannic"}, {23, "1226237"}, {28, "1226237"}, {6, "121790(21790)"},
        {7, "121790(21790)"}, {30, "999999"}, {278, "999999"}, {25, "60"}, {26, "60"}, {24, "30"}, {27, "30"}};
    for (const auto& [tag, text] : widest) {
        auto* label = dynamic_cast<ui::Text*>(panel->getChildByTag(tag));
        ASSERT_NE(label, nullptr) << tag;
        label->setString(text);
    }
    std::vector<std::pair<std::string, Rect>> boxes;
    for (Node* child : panel->getChildren()) {
        // Hidden children and the three tags named here are left out of the comparison.
        if (!child->isVisible() || child->getTag() == 429 || child->getTag() == 598 || child->getTag() == 10000)
            continue;
        boxes.emplace_back(child->getName(), child->getBoundingBox());
    }
    // Starting b after a compares each pair once and no box with itself; four boxes would give six
    // checks.
    for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = a + 1; b < boxes.size(); ++b)
            EXPECT_FALSE(boxes[a].second.intersectsRect(boxes[b].second))
                << boxes[a].first << " runs into " << boxes[b].first;
    // Each figure follows its caption on the same line.
    const std::pair<const char*, const char*> captioned[] = {
        {"troopsCaptionA", "soldiersA"}, {"foodCaptionA", "foodA"}, {"goldCaptionA", "moneyA"},
        {"unitsCaptionA", "unitsA"}, {"generalsCaptionA", "generalsA"}, {"troopsCaptionB", "soldiersB"},
        {"foodCaptionB", "foodB"}, {"goldCaptionB", "moneyB"}, {"unitsCaptionB", "unitsB"},
        {"generalsCaptionB", "generalsB"}};
    for (const auto& [caption, value] : captioned) {
        Node* c = panel->getChildByName(caption);
        Node* v = panel->getChildByName(value);
        ASSERT_NE(c, nullptr) << caption;
        ASSERT_NE(v, nullptr) << value;
        // Equal heights put both on one line, and the caption's right edge must end before the
        // value's left edge begins.
        EXPECT_FLOAT_EQ(c->getPositionY(), v->getPositionY()) << value;
        EXPECT_LT(c->getBoundingBox().getMaxX(), v->getBoundingBox().getMinX()) << value;
    }
    // The second commander's box of each side, the same way.
    for (const char* path : {"0/0/40", "0/0/42"}) {
        Node* box = findByTagPath(root, path);
        ASSERT_NE(box, nullptr) << path;
        // The first element spells out its pair type, and the others take it from there. A label
        // missing from the box is skipped, whereas in the main panel it ends the test.
        for (const auto& [tag, text] : {std::pair{1, "Dastmor Yannic"}, {3, "121790(21790)"}, {5, "1226237"},
                                        {7, "60"}, {9, "30"}})
            if (auto* label = dynamic_cast<ui::Text*>(box->getChildByTag(tag)))
                label->setString(text);
        std::vector<Node*> shown;
        // Hidden children are included here, unlike in the main panel.
        for (Node* child : box->getChildren())
            shown.push_back(child);
        for (size_t a = 0; a < shown.size(); ++a) {
            // A child's bounding box is in its parent's coordinates, so the box's own content
            // width is the limit for the right edge.
            EXPECT_LE(shown[a]->getBoundingBox().getMaxX(), box->getContentSize().width) << path << " " << shown[a]->getName();
            for (size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(shown[a]->getBoundingBox().intersectsRect(shown[b]->getBoundingBox()))
                    << path << ": " << shown[a]->getName() << " runs into " << shown[b]->getName();
        }
    }
}
