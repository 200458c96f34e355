/*
 * Builds the battle screen's info, troop and weapon panels over a map layer and checks what they
 * show. The fixture puts generals into the manager's slots and units onto a small grid; a test
 * then calls Refresh, ShowTile or showUnitTalk and reads the widgets back as text, visibility or
 * position. The layer, the HUD and the message manager are reached through global accessors, so
 * SetUp saves or replaces them and TearDown undoes this in a fixed order. The later tests also
 * drive the talk bubbles and run two battles in a row on one layer.
 */
#include <gtest/gtest.h>
#include <cstdlib>

#include "../../map/MapFakes.h"
#include "../GuiFixture.h"
#include "audio/include/AudioEngine.h"
#include "common/SoundManager.h"
#include "common/LanguageManager.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/battle/CBattleAllUiManager.h"
#include "gui/battle/CBattleComplexInfo.h"
#include "gui/battle/CTroopsComplexInfo.h"
#include "gui/battle/CWeaponTroopsComplexInfo.h"
#include "common/ElementColumns.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "map/BattleSounds.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CCorps.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CTalkBubble.h"
#include "map/CTileManager.h"
#include "platform/CCFileUtils.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <memory>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

class PanelHud : public CBattleAllUiManager {};

// The shipped battle screen with the panels of an open battle, over a bare layer on a 24 x 24 grid; the
// units' generals are in play with names and works of their own.
class BattlePanelTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
        // Both globals are read before DestroyInstance and the new HUD can change them; TearDown
        // hands them back, so a later test finds the pair that was current here.
        previousLayer = CurrentMapLayer();
        previousHud = CurrentBattleHud();
        CMapLayer::DestroyInstance();
        hud = new PanelHud;
        ASSERT_TRUE(hud->init());
        ASSERT_TRUE(hud->BuildUI());
        scene->addChild(hud);
        // addChild took its own reference, so the one from new is given up here. From now on the
        // scene keeps the HUD alive, and hud is a plain pointer that must not be used after
        // removeFromParent.
        hud->release();
        layer = CMapLayer::GetInstance();
        ASSERT_NE(layer, nullptr);
        grid = new CTileManager(layer);
        ASSERT_TRUE(grid->LoadMapFromText(
            gridMapText(kBattleMapSide, kBattleMapSide, [](int, int) { return std::string(); }), "24x24", nullptr));
        layer->SetTileManager(grid);
        // The order sets the sides: corpsA is side 0 and corpsB side 1, matching the side argument
        // of unit(). Both are members of the fixture, so they outlive the layer that points at
        // them.
        layer->m_corps = {&corpsA, &corpsB};
        hud->OpenBattlePanels();
        CBattleFieldMessageManager::getInstance()->Attach(hud->InfoPanel());
        // The panel gets addresses, not numbers. The four ints are therefore members of the
        // fixture, not locals of SetUp, which would be gone by the first Refresh.
        info()->SetSupplies(&foodA, &moneyA, &foodB, &moneyB);
    }
    void TearDown() override
    {
        // A unit's m_buffs holds bare pointers to buffers that belong to a test body. Emptying the
        // lists before DestroyInstance keeps the units' teardown from meeting buffers that are
        // already deleted.
        for (CMapSprite* unit : layer->m_unitSprites)
            unit->m_buffs.clear();
        // The message manager is a singleton and was attached to this HUD's info panel; it is
        // detached before the HUD leaves the scene further down.
        CBattleFieldMessageManager::getInstance()->Attach(nullptr);
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        // Each general is looked up before his slot is emptied. An id placed twice in one test
        // would come round again with its slot already null, so every test gives each general an
        // id of his own.
        for (int id : placed) {
            CGeneral* general = CGeneralManager::getInstance()->getGeneral(id);
            general->getWork()->type = CWork::kIdle;
            CGeneralManager::getInstance()->getSlots()[static_cast<std::size_t>(id)] = nullptr;
        }
        hud->removeFromParent();
        SetCurrentMapLayer(previousLayer);
        SetCurrentBattleHud(previousHud);
        GuiTest::TearDown();
    }
    CBattleComplexInfo* info() const { return hud->ComplexInfo(); }
    CTroopsComplexInfo* troops() const { return hud->TroopsInfo(); }

    // Puts a pooled general into play under the given id and notes the id for TearDown. The
    // defaults describe a marching general: work type 6 counts as a march in the info panel, while
    // CWork::kIdle leaves his units out.
    CGeneral* general(int id, const char* surname, int workType = 6, int food = 0)
    {
        CGeneralManager* generals = CGeneralManager::getInstance();
        CGeneral* g = generals->getPooledGeneral(id);
        // A pooled record may still name the city of an earlier test.
        g->reset();
        g->camp = nullptr;
        g->city = nullptr;
        generals->getSlots()[static_cast<std::size_t>(id)] = g;
        placed.push_back(id);
        g->strsurname = surname;
        g->strname = "Aldo";
        // Only the work's kind and food are read: set as plain fields, so that no city of an earlier test is asked.
        g->getWork()->type = workType;
        g->getWork()->food = food;
        return g;
    }
    // Makes a unit with a fake member behind it, stands it on a tile and gives it to the layer.
    // The soldiers are stored in the member, not in the unit. Army class 5 also sets category 5;
    // other classes get category 1.
    CBattleUnit* unit(int side, int generalId, int soldiers, int column, int row, int armyType = 1, int armyClass = 1)
    {
        // The unit keeps the member's raw address. Holding members by unique_ptr means the address
        // stays valid when the vector grows, and members.back() is the member of the unit made
        // last.
        members.push_back(std::make_unique<FakeMember>());
        FakeMember* member = members.back().get();
        member->generalId = generalId;
        member->soldiers = soldiers;
        member->m_armyTypeId = armyType;
        auto* u = new CBattleUnit(layer->GetTileManager());
        u->m_side = side;
        u->m_category = armyClass == 5 ? 5 : 1;
        u->m_armyClass = armyClass;
        u->m_armyType = armyType;
        u->m_member = member;
        placeUnit(*layer->GetTileManager(), *u, column, row);
        layer->AddUnitSprite(u);
        return u;
    }
    // A null node or one that is no ui::Text gives "(no text)", because dynamic_cast yields null
    // for both; a missing widget then fails a comparison instead of crashing the test.
    static std::string textOf(Node* node)
    {
        auto* text = dynamic_cast<ui::Text*>(node);
        return text ? text->getString() : "(no text)";
    }
    static std::string language(int id)
    {
        return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
    }

    PanelHud* hud = nullptr;
    CMapLayer* layer = nullptr;
    CTileManager* grid = nullptr;
    CCorps corpsA;
    CCorps corpsB;
    int foodA = 100;
    int moneyA = 2000;
    int foodB = 300;
    int moneyB = 900;
    std::vector<std::unique_ptr<FakeMember>> members;
    std::vector<int> placed;
    IMapLayerQueries* previousLayer = nullptr;
    IBattleHud* previousHud = nullptr;
};

} // namespace

TEST_F(BattlePanelTest, ASideWithoutFightingUnitsLastsItsFoodInRounds)
{
    corpsA.m_commander = general(9201, "Varn");
    info()->Refresh();
    // The number in brackets is how many rounds the food lasts: 100 food at a consumption of 1
    // gives 100. With no unit on the side, a consumption of 0 would leave nothing to divide by.
    EXPECT_EQ(textOf(info()->foodA), "100(100)") << "consumption starts at 1, never at 0";
    EXPECT_EQ(textOf(info()->moneyA), "2000");
    EXPECT_EQ(textOf(info()->nameA), "Varn Aldo");
    EXPECT_FALSE(info()->boxA->isVisible()) << "no second commander";
}

TEST_F(BattlePanelTest, ASecondMarchShowsItsCommanderWithItsOwnFood)
{
    corpsA.m_commander = general(9202, "Varn");
    general(9203, "Berk", 6, 500);
    general(9204, "Idle", CWork::kIdle);
    // One unit for the commander, two for the second march, one for the idle general. The box must
    // read 2000 + 500 = 2500 soldiers in 2 units, the main row 1000 in 1, and the idle 700 appear
    // in neither.
    unit(0, 9202, 1000, 1, 1);
    unit(0, 9203, 2000, 2, 1);
    unit(0, 9203, 500, 3, 1);
    unit(0, 9204, 700, 4, 1); // no march work: counted nowhere
    info()->Refresh();
    EXPECT_TRUE(info()->boxA->isVisible());
    EXPECT_EQ(textOf(info()->boxNameA), "Berk Aldo");
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // "500(". The rounds after the bracket depend on the consumption and are left open.
    EXPECT_EQ(textOf(info()->boxFoodA).rfind("500(", 0), 0u) << textOf(info()->boxFoodA);
    EXPECT_EQ(textOf(info()->boxSoldiersA), "2500");
    EXPECT_EQ(textOf(info()->boxUnitsA), "2");
    EXPECT_EQ(textOf(info()->soldiersA), "1000");
    EXPECT_EQ(textOf(info()->unitsA), "1");
}

TEST_F(BattlePanelTest, FourMarchesFillThreeSlotsAndTheFourthCountsNowhere)
{
    corpsA.m_commander = general(9205, "Varn");
    // Work type 7 takes a slot just as type 6 does: this general fills the second slot and is the
    // one named in the box.
    general(9206, "Berk", 7, 10);
    general(9207, "Cald", 6, 20);
    general(9208, "Dorn", 6, 30);
    unit(0, 9205, 100, 1, 1);
    unit(0, 9206, 200, 2, 1);
    unit(0, 9207, 300, 3, 1);
    unit(0, 9208, 400, 4, 1);
    std::array<CBattleComplexInfo::TSide, 2> sides;
    info()->CollectSides(*layer, sides);
    EXPECT_EQ(sides[0].count, 3);
    EXPECT_EQ(sides[0].slots[2].soldiers, 300);
    // The three slots hold 100 + 200 + 300 = 600. Summing them shows that the fourth march was not
    // quietly added to an existing slot, which the count of 3 alone would not tell.
    int counted = 0;
    for (const auto& slot : sides[0].slots)
        counted += slot.soldiers;
    EXPECT_EQ(counted, 600) << "the fourth commander's 400 soldiers add to no slot";
    info()->Refresh();
    EXPECT_EQ(textOf(info()->boxNameA), "Berk Aldo") << "slots past the second never show";
}

TEST_F(BattlePanelTest, TheTileUnderTheMouseIsNamedAndItsHeightShown)
{
    CMapTile tile;
    tile.block = 1;
    tile.kind = 4;
    info()->ShowTileInfo(&tile);
    EXPECT_EQ(textOf(info()->tileNameText), language(701)) << "blocked reads 701 whatever its kind";
    // The block flag wins over the kind, so it has to be cleared before the kind can decide the
    // name.
    tile.block = 0;
    tile.kind = 2;
    info()->ShowTileInfo(&tile);
    EXPECT_EQ(textOf(info()->tileNameText), language(0));
    tile.kind = 0;
    tile.terrain = 3;
    tile.combatHeight = 2;
    info()->ShowTileInfo(&tile);
    EXPECT_EQ(textOf(info()->tileNameText), language(4103));
    EXPECT_EQ(textOf(info()->tileValueText), "-2") << "kept: an ordinary tile shows its height negated";
    // Kind 6 shows the size of the height without its sign, so -4 reads 4 and 3 reads 3. An
    // ordinary tile negates it, so 2 reads -2.
    tile.kind = 6;
    tile.combatHeight = -4;
    info()->ShowTileInfo(&tile);
    EXPECT_EQ(textOf(info()->tileValueText), "4");
    tile.combatHeight = 3;
    info()->ShowTileInfo(&tile);
    EXPECT_EQ(textOf(info()->tileValueText), "3");
}

TEST_F(BattlePanelTest, TheLogKeepsFiveHundredLinesAndWritesOneAMessage)
{
    CBattleFieldMessageManager* log = CBattleFieldMessageManager::getInstance();
    for (int round = 1; round <= 501; ++round)
        log->LogRoundStart(round);
    const RichLogLines& lines = info()->LogView()->lines();
    ASSERT_EQ(lines.lineCount(), 500);
    // A message may take more than one row in the log's width, wherever its row breaks: the oldest rows go, the
    // newest message stays.
    std::string first, last;
    int firstDay = 0, lastDay = 0;
    for (const RichLogLine& row : lines.lines())
        for (const RichLogRun& run : row)
            if (const std::size_t at = run.style.text.find("day "); at != std::string::npos) {
                // The offset 4 skips the characters of "day ", and atoi stops at the first
                // character that is no digit. Rows without "day " are passed over, as they may be
                // the tail of a wrapped message.
                const int day = std::atoi(run.style.text.c_str() + at + 4);
                // The first match is stored once and the last one is overwritten on each match, so
                // after the scan they hold the oldest and the newest message still in the log.
                if (first.empty()) {
                    first = run.style.text;
                    firstDay = day;
                }
                last = run.style.text;
                lastDay = day;
            }
    EXPECT_NE(firstDay, 1) << "the 501st line drops the first: " << first;
    EXPECT_EQ(lastDay, 501) << last;
    log->Clear();
    EXPECT_EQ(info()->LogView()->lines().lineCount(), 0);
}

TEST_F(BattlePanelTest, TheTroopPanelShowsOnlyUnitsThePlayerMaySee)
{
    general(9210, "Varn");
    CBattleUnit* enemy = unit(1, 9210, 900, 5, 5);
    // The panel has to be expanded first: a collapsed one reports IsShown for a visible unit while
    // its panel node stays hidden, and the visibility checks below would fail.
    troops()->SetExpanded(true);
    troops()->ShowTile(enemy->m_tile);
    EXPECT_TRUE(troops()->IsShown());
    EXPECT_TRUE(troops()->panel->isVisible());
    EXPECT_EQ(textOf(troops()->soldiersText), "900");
    enemy->m_hidden = 1;
    troops()->ShowTile(enemy->m_tile);
    EXPECT_FALSE(troops()->IsShown()) << "a hidden enemy shows nothing";
    EXPECT_FALSE(troops()->panel->isVisible());
    CBattleUnit* own = unit(0, 9210, 800, 6, 6);
    own->m_hidden = 1;
    troops()->ShowTile(own->m_tile);
    EXPECT_TRUE(troops()->IsShown()) << "a hidden unit of the player's side does";

    // From here on the units are of army class 5. Type 43 is refused by both panels, while type 41
    // opens the weapon panel, so the class alone does not decide.
    CBattleUnit* banner = unit(0, 9210, 10, 7, 7, 43, 5);
    troops()->ShowTile(banner->m_tile);
    hud->WeaponInfo()->ShowTile(banner->m_tile);
    EXPECT_FALSE(troops()->IsShown());
    EXPECT_FALSE(hud->WeaponInfo()->IsShown()) << "army type 43 shows neither panel";
    CBattleUnit* catapult = unit(0, 9210, 10, 8, 8, 41, 5);
    hud->WeaponInfo()->ShowTile(catapult->m_tile);
    EXPECT_TRUE(hud->WeaponInfo()->IsShown());
    EXPECT_EQ(textOf(hud->WeaponInfo()->mainName), language(633));
}

TEST_F(BattlePanelTest, ACollapsedPanelStaysHiddenAndEachBattleStartsCollapsed)
{
    general(9211, "Varn");
    CBattleUnit* own = unit(0, 9211, 800, 6, 6);
    // Expanding before the next battle opens makes the check meaningful: OpenBattlePanels has to
    // reset the state, not merely find it collapsed already.
    troops()->SetExpanded(true);
    hud->OpenBattlePanels(); // the next battle
    EXPECT_FALSE(CTroopsComplexInfo::PanelExpanded());
    troops()->ShowTile(own->m_tile);
    EXPECT_TRUE(troops()->IsShown());
    EXPECT_FALSE(troops()->panel->isVisible());
    EXPECT_TRUE(troops()->expandButton->isVisible());
    // The unit is already shown at this point, so expanding makes the panel visible at once
    // without another ShowTile.
    troops()->SetExpanded(true);
    EXPECT_TRUE(troops()->panel->isVisible());
}

TEST_F(BattlePanelTest, NineOfTwelvePicturedBuffsShow)
{
    general(9212, "Varn");
    CBattleUnit* own = unit(0, 9212, 800, 6, 6);
    std::vector<std::unique_ptr<CBuffer>> buffs;
    // Nine different types come first, then 9, 12 and 13 a second time, then 11, which has no
    // picture. That makes thirteen buffs, twelve of them pictured, for nine visible icons.
    for (int type : {9, 12, 13, 14, 15, 16, 17, 19, 21, 9, 12, 13, 11}) {
        buffs.push_back(std::make_unique<CBuffer>(type));
        own->m_buffs.push_back(buffs.back().get());
    }
    troops()->ShowTile(own->m_tile);
    int shown = 0;
    for (ui::ImageView* icon : troops()->buffIcons)
        shown += icon->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 9);
    // The local vector deletes the buffers when the test body ends, which is before TearDown runs,
    // so the unit has to let go of them here.
    own->m_buffs.clear();
}

TEST_F(BattlePanelTest, WideBadgesWrapToASecondRowWithTheSpecialSkill)
{
    general(9213, "Varn");
    CBattleUnit* own = unit(0, 9213, 800, 6, 6);
    // members.back() is the member of the unit just made. The skills must be in place before
    // ShowTile, which fills the badges from them.
    members.back()->skillLevels = {{0, 80}, {3, 50}};
    members.back()->specialSkill = 150;
    loadElementColumnTable(); // the skills' names, which the start-up reads
    troops()->ShowTile(own->m_tile);
    const float firstRow = troops()->badges[0]->getPositionY();
    int secondRow = 0;
    for (ui::ImageView* badge : troops()->badges) {
        const float y = badge->getPositionY();
        // A badge may stand in the first row or exactly 65 lower; any third height means a row too
        // many or a stray offset.
        EXPECT_TRUE(y == firstRow || y == firstRow - 65) << y;
        secondRow += y == firstRow - 65 ? 1 : 0;
    }
    EXPECT_GT(secondRow, 0) << "nineteen badges are wider than the row";
    if (troops()->specialBadge->isVisible()) {
        EXPECT_EQ(troops()->specialBadge->getPositionY(), firstRow - 65);
    }
}

TEST_F(BattlePanelTest, TwentyBubblesShowAndAShortTextKeepsTheNarrowestBackground)
{
    general(9214, "Varn");
    CBattleUnit* speaker = unit(0, 9214, 800, 6, 6);
    for (int i = 0; i < CTalkBubblePool::kRows; ++i)
        ASSERT_TRUE(showUnitTalk(speaker, "Hold!", false)) << i;
    EXPECT_FALSE(showUnitTalk(speaker, "One more", false)) << "the 21st request shows nothing";
    EXPECT_EQ(layer->m_floatingLabels.size(), 20u);
    CTalkBubble* first = layer->m_floatingLabels.front();
    // The background sits two levels down: the row's child with tag 1, then that node's child with
    // tag 0. The same path is used for the long text below.
    Node* background = first->row->getChildByTag(1)->getChildByTag(0);
    EXPECT_FLOAT_EQ(background->getContentSize().width, CTalkBubblePool::kMinBackgroundWidth);
    EXPECT_NE(first->row->getChildByTag(CTalkBubblePool::kClipTag), nullptr) << "the portrait is round";
    EXPECT_FLOAT_EQ(first->portraitWidth, 42);

    setTalkSwitch(true);
    // A single step of 2.5 seconds passes the two seconds a bubble stays, so all twenty rows are
    // free again when the next request is made.
    layer->StepTalkBubbles(2.5f);
    EXPECT_TRUE(layer->m_floatingLabels.empty()) << "two seconds on, every bubble has gone back";
    EXPECT_FALSE(showUnitTalk(speaker, "Quiet", false)) << "the talk switch holds new bubbles back";
    // The switch is set through a free function and TearDown does not touch it, so it must go back
    // to false here, both for the long text and for later tests.
    setTalkSwitch(false);
    ASSERT_TRUE(showUnitTalk(speaker, "A much longer remark that needs a wider speech background", false));
    background = layer->m_floatingLabels.back()->row->getChildByTag(1)->getChildByTag(0);
    EXPECT_GT(background->getContentSize().width, CTalkBubblePool::kMinBackgroundWidth);
}

TEST_F(BattlePanelTest, ASecondBattleShowsBubblesAndPlaysSoundsAgain)
{
    // Sounds other tests left playing would fill the engine: start from a closed one, and with effects
    // audible whatever volume an earlier test left.
    experimental::AudioEngine::end();
    SoundManager::getInstance()->setEffectVolume(50);
    // The search paths are copied before "res" is added, and the copy is put back at the end,
    // since FileUtils is shared by the whole process.
    const std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
    FileUtils::getInstance()->addSearchPath("res");
    general(9215, "Varn");
    for (int battle = 0; battle < 2; ++battle) {
        layer->Init("battlefiled1.sgm", &corpsA, 1, &corpsB, 2, 0, 0, 1, -1, nullptr, nullptr);
        ASSERT_FALSE(layer->SetupFailed());
        ASSERT_EQ(getTalkBubblePool()->bubbles.size(), 20u) << "battle " << battle;
        // Finds the first tile that exists and carries no unit. Both loop conditions test speaker,
        // so exactly one unit is made and neither loop runs on after it.
        CBattleUnit* speaker = nullptr;
        for (int row = 0; row < kBattleMapSide && !speaker; ++row)
            for (int column = 0; column < kBattleMapSide && !speaker; ++column)
                if (layer->GetTileManager()->GetTile(column, row) &&
                    !layer->GetTileManager()->GetTile(column, row)->unit)
                    speaker = unit(0, 9215, 500, column, row);
        ASSERT_NE(speaker, nullptr);
        ASSERT_TRUE(showUnitTalk(speaker, "Forward!", false)) << "battle " << battle;
        CTalkBubble* bubble = layer->m_floatingLabels.back();
        EXPECT_NE(bubble->row->getChildByTag(CTalkBubblePool::kClipTag), nullptr);
        EXPECT_FLOAT_EQ(bubble->portraitWidth, 42) << "the row keeps its portrait's size, battle " << battle;
        // The use count must be 1 in both rounds. A count left over from the first battle would
        // read 2 in the second, which is why ReleaseBattle has to bring it back to 0.
        playBattleSound(7, 0);
        EXPECT_EQ(battleSoundState(7).useCount, 1) << "battle " << battle;
        layer->ReleaseBattle();
        EXPECT_TRUE(getTalkBubblePool()->bubbles.empty());
        EXPECT_EQ(battleSoundState(7).useCount, 0);
    }
    experimental::AudioEngine::end();
    FileUtils::getInstance()->setSearchPaths(paths);
}
