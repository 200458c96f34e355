// The workshop's smith page over the small item world: the selector arrows, what a recipe shows and asks for,
// forging and fusing from the frame's confirm, and the fusion grade range and chances.
#include "../PageFixture.h"

#include "../../general/test_item_fixture.h"

#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "general/CGameItem.h"
#include "gui/framework/PageMarkup.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "gui/buildings/CWeaponMakeUI.h"
#include "gui/dialogs/MissionWindowScreens.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "story/MissionScreens.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/widgets/RichLogLines.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <cmath>
#include <string>

namespace {

// The row is handed to openBaseFrame2Menu in SetUp, so the page under test sits in a real frame
// and its confirm button can be read through getFrameButton(0).
constexpr int kWorkshopRow = 10;
constexpr int kMedicine = 6;  // non-unique, the recipes' first material
constexpr int kSecond = 500;  // the second material
constexpr int kWeapon = 5;    // a non-unique weapon of type 7 (equipment slot 0)
constexpr int kUniqueWeapon = 1;

// Kind 0 type 7 at all four levels (ForgType 1..4), kind 1 type 17 at level 0 with materials that are no
// items, kind 2 type 19 at level 0 with a cost below 1.
constexpr const char* kRules = R"({"r": [
  {"ForgType": 1, "Class": 1, "Type": 7, "LvlRange": "1,4", "Material1": 6, "MaterialNum1": 2, "CostMoney": 300},
  {"ForgType": 2, "Class": 1, "Type": 7, "LvlRange": "4,7", "Material1": 6, "Material2": 500, "MaterialNum1": 2,
   "MaterialNum2": 1, "CostMoney": 800},
  {"ForgType": 3, "Class": 1, "Type": 7, "LvlRange": "7,10", "Material1": 6, "MaterialNum1": 1, "CostMoney": 900},
  {"ForgType": 4, "Class": 1, "Type": 7, "LvlRange": "10,10", "Material1": 6, "MaterialNum1": 1, "CostMoney": 900},
  {"ForgType": 1, "Class": 2, "Type": 17, "LvlRange": "1,4", "Material1": 7001, "Material2": 7002,
   "MaterialNum1": 3, "MaterialNum2": 3, "CostMoney": 200},
  {"ForgType": 1, "Class": 3, "Type": 19, "LvlRange": "1,4", "Material1": 6, "MaterialNum1": 1, "CostMoney": -50}
]})";

// Builds one template row per grade from 1 to 10, all of type 7. The value range of Attr1 moves
// with the grade: grade 1 gets "1,4", grade 4 gets "4,7", grade 10 gets "10,13". The range texts
// expected below follow from these numbers, and madeWeapon relies on the rows being in grade
// order.
std::string templateRows()
{
    std::string rows;
    for (int level = 1; level <= 10; ++level)
        rows += (rows.empty() ? "" : ",") + std::string("{\"Lvl\": ") + std::to_string(level) +
                ", \"Type\": 7, \"Attr1\": \"3\", \"AttrVlaue1\": \"" + std::to_string(level) + "," +
                std::to_string(level + 3) + "\", \"Attr2\": \"4,9\", \"AttrVlaue2\": \"1,2\", \"Skill1\": \"3\"," +
                " \"Effect1\": \"39\", \"EffectValue1\": 2, \"ModeItem\": 5}";
    return "{\"t\": [" + rows + "]}";
}

// Everything this fixture changes outside the page (forge tables, city money, the NPC's general)
// lives in objects that outlast a test, so SetUp keeps the old values in members and TearDown
// writes them back.
class WeaponMakePage : public pagetest::PageTest {
protected:
    // The order matters. Definitions must be loaded before items can be created from them, the
    // page must be registered before its instance is fetched, and the NPC needs a general before
    // showWithNpc, because the page does not show for an NPC whose generalId is 0.
    void SetUp() override
    {
        PageTest::SetUp();
        CLanguageManager::getInstance()->mainTable().addRecords(itemtest::kTexts);
        // This is a full copy by value, taken before the load below overwrites the manager's
        // tables.
        m_forge = items()->getForgeTables();
        items()->releaseAll();
        ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(itemtest::kDefinitions, itemtest::kSets,
                                                                   itemtest::kCpEquip));
        const std::string templates = templateRows();
        // The loader asks for its texts by path. The rule path is answered with kRules and
        // whatever else it asks for with the generated template rows, so no data file is read.
        items()->getForgeTables().load([&](const char* path) {
            return std::string(path) == TForgeTables::kRulePath ? std::string(kRules) : templates;
        });
        for (int id : {kMedicine, kSecond, kWeapon, kUniqueWeapon})
            items()->createItemFromDefinition(id);
        m_money = city(1)->money;
        CWeaponMakeUI::registerPage();
        page = CWeaponMakeUI::getInstance();
        ASSERT_NE(page, nullptr);
        m_npc = CNpcInfoManager::getInstance()->getNpc(23);
        m_npcGeneral = m_npc->generalId;
        m_npc->generalId = general(5)->getId();
        openBaseFrame2Menu(kWorkshopRow, city(1), 0, 0);
        page->showWithNpc(m_npc);
        ASSERT_TRUE(page->isVisible());
    }
    // The camp's list is emptied before releaseAll, so it does not go on listing items that are
    // gone. The forge tables are put back after the release, and the base fixture is torn down
    // last.
    void TearDown() override
    {
        m_npc->generalId = m_npcGeneral;
        city(1)->money = m_money;
        CWeaponMakeUI::destroyInstance();
        CWeaponMakeUI::unregisterPage();
        camp(0)->getItemList().clear();
        items()->releaseAll();
        items()->getForgeTables() = m_forge;
        PageTest::TearDown();
    }

    static CGameItemManager* items() { return CGameItemManager::getInstance(); }
    // Button 0 of the frame is the confirm button; a frame without it counts as disabled.
    static bool confirmEnabled() { return getFrameButton(0) && getFrameButton(0)->isEnabled(); }
    // The id must belong to a live item, since the result of findItem is used without a check.
    static std::string itemName(int id)
    {
        char buffer[256] = "";
        return items()->findItem(id)->getName(buffer, sizeof buffer);
    }
    // Joins the text of all runs in the talk box in reading order, with nothing put between runs
    // or rows. A missing or hidden box gives an empty string, so comparing with an expected text
    // also checks that the box is open.
    static std::string talkWords()
    {
        CCommonTalkUI* talk = CCommonTalkUI::getInstance();
        std::string words;
        if (talk == nullptr || !talk->isVisible())
            return words;
        for (const RichLogLine& row : talk->textLog()->lines().lines())
            for (const RichLogRun& run : row)
                words += run.style.text;
        return words;
    }
    static std::string text(int id) { return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id)); }
    // A made weapon of the grade, as the fusion's inputs come from the forge.
    CGameItem* madeWeapon(int grade)
    {
        // Grades count from 1 and the templates from 0, so grade 10 reads entry 9. The grade must
        // be 1 to 10.
        const TForgeTemplate& tmpl = items()->getForgeTables().forgeTemplates[static_cast<std::size_t>(grade - 1)];
        // The item is forged on the definition of kWeapon, so it is of type 7 whatever its grade,
        // and one piece goes to camp 0, where the page looks for materials.
        CGameItem* item = items()->createForgedItem(*CItemManager::getInstance()->findItem(kWeapon), tmpl);
        camp(0)->addItem(item, 1);
        return item;
    }
    // Steps forward until the kind is reached. The arrow wraps from 2 to 0, so this ends for kinds
    // 0 to 2 from whichever of them it starts; another number would loop forever.
    void selectKind(int kind)
    {
        while (page->kind() != kind)
            page->onKindButton(2);
    }

    // The page belongs to its class's singleton and is freed by destroyInstance in TearDown, not
    // through this pointer.
    CWeaponMakeUI* page = nullptr;
    CNpcInfo* m_npc = nullptr;
    int m_npcGeneral = 0;
    int m_money = 0;
    TForgeTables m_forge;
};

// Each case brings the page to a start state, presses one arrow once and compares all three
// selectors, so a press that also disturbs a neighbouring selector is caught. Tag 1 steps back and
// tag 2 steps on.
TEST_F(WeaponMakePage, SelectorArrowsWrapAndKeepTheirLists)
{
    EXPECT_EQ(page->visibleTab(), 0);
    struct Case {
        const char* what;
        int kind, typeIndex, level;
        int button; // 0 kind, 1 type, 2 level
        int tag;
        int kindAfter, typeAfter, levelAfter;
    };
    // Kind 0 has seven types, so stepping back from index 0 lands on 6. Kind 1 has two, so both
    // directions lead from 0 to 1. Kind 2 has one and stays at 0. The "kind back from 0" case
    // starts at type index 3 to show that a change of kind resets the type.
    const Case cases[] = {
        {"level back from 0", 0, 0, 0, 2, 1, 0, 0, 3},
        {"level on from 3", 0, 0, 3, 2, 2, 0, 0, 0},
        {"kind 2 type back", 2, 0, 0, 1, 1, 2, 0, 0},
        {"kind 2 type on", 2, 0, 0, 1, 2, 2, 0, 0},
        {"kind 1 type on", 1, 0, 0, 1, 2, 1, 1, 0},
        {"kind 1 type back", 1, 0, 0, 1, 1, 1, 1, 0},
        {"kind back from 0", 0, 3, 0, 0, 1, 2, 0, 0},
        {"kind on from 2", 2, 0, 0, 0, 2, 0, 0, 0},
        {"type back from 0 of kind 0", 0, 0, 0, 1, 1, 0, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page->onTabSelected(0, false);
        // The kind is set before the type, because changing the kind puts the type index back to 0
        // and would undo an earlier choice.
        selectKind(c.kind);
        while (page->typeIndex() != c.typeIndex)
            page->onTypeButton(2);
        while (page->level() != c.level)
            page->onLevelButton(2);
        // A talk box that opened on the way to the start state is hidden, so it cannot influence
        // the press being tested.
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance())
            talk->hide();
        c.button == 0 ? page->onKindButton(c.tag) : c.button == 1 ? page->onTypeButton(c.tag) : page->onLevelButton(c.tag);
        EXPECT_EQ(page->kind(), c.kindAfter);
        EXPECT_EQ(page->typeIndex(), c.typeAfter);
        EXPECT_EQ(page->level(), c.levelAfter);
    }
    EXPECT_EQ(CWeaponMakeUI::kindTypes(0), (std::vector<int>{7, 8, 9, 10, 12, 14, 16}));
}

TEST_F(WeaponMakePage, ARecipeShowsItsMaterialsAndMoneyAndAsksForThem)
{
    // Five of the first material and one of the second cover both level 0 (2 and 0) and level 1 (2
    // and 1). The texts below show the amount asked for, x2, and not the five in stock.
    camp(0)->addItemById(kMedicine, 5);
    camp(0)->addItemById(kSecond, 1);
    city(1)->money = 300;
    page->onTabSelected(0, false);
    // Level 0: only the first material, without the comma.
    ASSERT_NE(page->recipe(), nullptr);
    EXPECT_EQ(page->material1(), itemName(kMedicine) + " x2");
    EXPECT_EQ(page->material2(), "");
    // Money equal to the cost: the plain markup and confirm open.
    EXPECT_EQ(page->moneyMarkup(), "<codelist><code ts=\"4\" >300/300</code></codelist>");
    EXPECT_TRUE(confirmEnabled());
    // The recipe's LvlRange is "1,4". The lowest value comes from grade 1, whose range is 1 to 4,
    // and the highest from grade 4, whose range is 4 to 7, which together give 1 to 7.
    EXPECT_EQ(page->rangeText(), text(6020) + "  1 --- 7 ");
    EXPECT_EQ(page->extraText(0, 1), "???");
    EXPECT_EQ(page->extraText(0, 2), "---");
    EXPECT_EQ(page->extraText(2, 1), "???");

    city(1)->money = 299;
    // The money was changed directly on the city, so the level is stepped on and back to make the
    // page work out its texts and the confirm button again. The same pair of presses is used after
    // the material is removed below.
    page->onLevelButton(2);
    page->onLevelButton(1);
    // One coin short of 300, the markup splits into two codes with different ts values, one for
    // the cost and one for the money held.
    EXPECT_EQ(page->moneyMarkup(), "<codelist><code ts=\"21\">300/</code><code ts=\"4\">299</code></codelist>");
    EXPECT_FALSE(confirmEnabled());
    // Confirm with the button disabled only clicks.
    page->confirmPage(0);
    EXPECT_EQ(city(1)->money, 299);
    EXPECT_EQ(camp(0)->getItemCount(kMedicine), 5);
    EXPECT_TRUE(page->logLines().empty());

    // Level 1: both materials, the first with the comma.
    city(1)->money = 5000;
    page->onLevelButton(2);
    EXPECT_EQ(page->material1(), itemName(kMedicine) + " x2,");
    EXPECT_EQ(page->material2(), itemName(kSecond) + " x1");
    EXPECT_TRUE(confirmEnabled());
    // Level 1 asks for one piece of the second material and this takes the only one, while 5000
    // money still covers the cost of 800. Only the material can therefore close confirm.
    camp(0)->removeItemById(kSecond, 1);
    page->onLevelButton(2);
    page->onLevelButton(1);
    EXPECT_FALSE(confirmEnabled()) << "a missing material closes confirm";

    // Kind 1: materials that are no items ask for nothing but the money.
    page->onLevelButton(1);
    // The level was stepped back to 0 first, because the rules hold just a ForgType 1 row for
    // kinds 1 and 2, and that is level 0.
    selectKind(1);
    ASSERT_NE(page->recipe(), nullptr);
    EXPECT_EQ(page->material1(), "");
    EXPECT_TRUE(confirmEnabled());
    // Kind 2: a cost below 1 is shown and charged as 0.
    selectKind(2);
    ASSERT_NE(page->recipe(), nullptr);
    EXPECT_EQ(CWeaponMakeUI::recipeCost(*page->recipe()), 0);
    EXPECT_EQ(page->moneyMarkup(), "<codelist><code ts=\"4\" >0/5000</code></codelist>");
    // The template rows are all of type 7, so there is no value range to show for type 19.
    EXPECT_EQ(page->rangeText(), "---");
    page->confirmPage(0);
    EXPECT_EQ(city(1)->money, 5000);
    // The free recipe still uses its one piece of material, 5 down to 4, whether the forging
    // succeeds or fails.
    EXPECT_EQ(camp(0)->getItemCount(kMedicine), 4);
}

TEST_F(WeaponMakePage, ForgingFailsAboutOneTimeInSevenAndAFailureKeepsWhatItCost)
{
    // A fixed seed makes the run of successes and failures the same each time, so the measured
    // rate does not change from run to run.
    seedRandom(11);
    int failures = 0;
    constexpr int kForges = 10000;
    for (int n = 0; n < kForges; ++n) {
        // A failed forging is reported as a null result. A made item is deleted straight away, so
        // thousands of them do not pile up in the manager.
        CGameItem* made = items()->forgeItem(1, 7, 1, false, false);
        if (made == nullptr)
            ++failures;
        else
            items()->deleteItem(made);
    }
    // 15 % of 10,000 has a standard deviation of about 36: 1.5 points is four of them.
    EXPECT_NEAR(static_cast<double>(failures) / kForges, 0.15, 0.015);

    camp(0)->addItemById(kMedicine, 100);
    city(1)->money = 100000;
    page->onTabSelected(0, false);
    char type[128] = "";
    // The expected failure line is built from the same text id, smith's name and type name as the
    // log line. Matching it is how the loop below tells a failure from a success.
    const std::string failed =
        pagetext::formatTextPlain(5205, pagetext::fullName(general(5)), itemTypeName(7, type, sizeof type));
    int failedPresses = 0;
    int n = 0;
    // Presses go on until the first failure, so the successes before it check the other branch.
    // With n counting the presses, the third one must leave 100000 - 900 = 99100 money and 94
    // pieces.
    while (failedPresses == 0 && n < 60) {
        ++n;
        // The stock is read again before each press, because a success adds a weapon. A press
        // removes two pieces of material, so the total changes by -2 on a failure and by -2 + 1 on
        // a success.
        const int stored = camp(0)->getTotalStoredItems();
        page->confirmPage(0);
        // Every press takes its costs, whether the smith succeeds or not.
        EXPECT_EQ(city(1)->money, 100000 - 300 * n);
        EXPECT_EQ(camp(0)->getItemCount(kMedicine), 100 - 2 * n);
        ASSERT_EQ(page->logLines().size(), static_cast<std::size_t>(n));
        if (page->logLines().back() == failed) {
            ++failedPresses;
            EXPECT_EQ(camp(0)->getTotalStoredItems(), stored - 2) << "a failure adds nothing";
        } else {
            EXPECT_EQ(camp(0)->getTotalStoredItems(), stored - 2 + 1);
        }
    }
    EXPECT_EQ(failedPresses, 1) << "no failure in 60 presses";
}

// The level waits for the player: it stays at 3 while the warning is open and goes back to 0 only
// when the box is closed. Both values are checked, so moving the reset to the moment the box opens
// would fail here.
TEST_F(WeaponMakePage, TheTopGradeCapWarnsAndStepsTheLevelBackToZero)
{
    // The weapons lie in camp 0 before the level is chosen, since the cap is judged by what
    // already exists at that moment.
    for (int n = 0; n < 5; ++n)
        madeWeapon(10);
    camp(0)->addItemById(kMedicine, 5);
    page->onTabSelected(0, false);
    // One step back from level 0 wraps to level 3, the recipe whose LvlRange is "10,10".
    page->onLevelButton(1);
    EXPECT_EQ(page->level(), 3);
    EXPECT_EQ(talkWords(), text(CWeaponMakeUI::kTopCapText));
    CCommonTalkUI::getInstance()->closeBox();
    EXPECT_EQ(page->level(), 0);
}

TEST_F(WeaponMakePage, TheFusionRangeFollowsTheInputsAndTheCap)
{
    struct Case {
        int a, b, c, type;
        bool capped;
        std::pair<int, int> range;
    };
    // The range runs from the lowest input to one above the highest, at most 10: inputs 2, 5 and 9
    // give 2 to 10. With the cap on, the limit is 9, so the same inputs give 2 to 9. Three
    // grade-10 inputs of the chosen type 7 still give 10 to 10 under the cap, while the same three
    // for type 8 give 9 to 9.
    const Case cases[] = {
        {3, 3, 3, 7, false, {3, 4}}, {10, 10, 10, 7, false, {10, 10}}, {10, 10, 10, 8, true, {9, 9}},
        {10, 10, 10, 7, true, {10, 10}}, {2, 5, 9, 7, false, {2, 10}}, {2, 5, 9, 7, true, {2, 9}},
    };
    for (const Case& c : cases) {
        CGameItem* a = madeWeapon(c.a);
        CGameItem* b = madeWeapon(c.b);
        CGameItem* d = madeWeapon(c.c);
        EXPECT_EQ(CWeaponMakeUI::fusionRange(a, b, d, c.type, c.capped), c.range) << c.a << "/" << c.b << "/" << c.c;
    }
    // On the tab: empty slots show "---", three filled ones the range.
    page->onTabSelected(1, false);
    EXPECT_EQ(page->fusionRangeText(), "---");
    EXPECT_FALSE(confirmEnabled());
    CGameItem* three[3] = {madeWeapon(3), madeWeapon(3), madeWeapon(3)};
    for (int n = 0; n < 3; ++n)
        page->setFusionSlot(n, three[n]->id);
    // The slots were filled directly, so the type arrow is pressed on and back. That ends on the
    // same type and makes the page recompute the range and the confirm button.
    page->onTypeButton(2);
    page->onTypeButton(1);
    EXPECT_EQ(page->fusionRangeText(), "3 --- 4 ");
    EXPECT_TRUE(confirmEnabled());
}

TEST_F(WeaponMakePage, TheChancePopupListsTheFusionsOwnGradeChances)
{
    // Adds up the whole weight array, so a chance placed on an unexpected grade shows up in the
    // total.
    const auto sum = [](const TFusionWeights& w) {
        float s = 0;
        for (float v : w)
            s += v;
        return s;
    };
    CGameItem* four[3] = {madeWeapon(4), madeWeapon(4), madeWeapon(4)};
    // The weights are indexed by grade itself, not by grade - 1. Three inputs of grade 4 put 0.95
    // on entry 4 and the remaining 0.05 on entry 5, one above the highest input.
    TFusionWeights w = items()->getFusionLevelWeights(1, 7, four[0], four[1], four[2]);
    EXPECT_FLOAT_EQ(w[4], 0.95f);
    EXPECT_FLOAT_EQ(w[5], 0.05f);
    EXPECT_NEAR(sum(w), 1.0f, 1e-6);
    // 3, 5 and 7: the float formula, b = 12 / 24 + 1.
    CGameItem* spread[3] = {madeWeapon(3), madeWeapon(5), madeWeapon(7)};
    w = items()->getFusionLevelWeights(1, 7, spread[0], spread[1], spread[2]);
    float raw[11] = {};
    float total = 0;
    for (int i = 3; i <= 7; ++i) {
        // The sine favours the middle of the range. For these inputs grades 4 and 5 come out
        // highest, about 0.997, and grade 7 lowest, about 0.937.
        raw[i] = std::sin((1.5f - static_cast<float>(i + 1) / 11.0f) * 3.1415925f * 0.5f);
        total += raw[i];
    }
    float sixth = 0;
    for (int i = 3; i <= 7; ++i) {
        // The sixth power widens the small differences: grade 7 ends at roughly 0.69 of grade 5's
        // weight. Dividing by the total first cancels out in the final ratio and matters only for
        // rounding, but the comparison allows just a few units in the last place, so the steps and
        // the float type should stay as they are.
        raw[i] = std::pow(raw[i] / total, 6.0f);
        sixth += raw[i];
    }
    for (int i = 3; i <= 7; ++i)
        EXPECT_FLOAT_EQ(w[static_cast<std::size_t>(i)], raw[i] / sixth * 0.95f) << "grade " << i;
    EXPECT_FLOAT_EQ(w[8], 0.05f);
    // A grade-10 input leaves no room for a bonus grade: 0.95 in all.
    CGameItem* top[3] = {madeWeapon(8), madeWeapon(9), madeWeapon(10)};
    EXPECT_NEAR(sum(items()->getFusionLevelWeights(1, 7, top[0], top[1], top[2])), 0.95f, 1e-5);

    page->onTabSelected(1, false);
    for (int n = 0; n < 3; ++n)
        page->setFusionSlot(n, four[n]->id);
    page->showFusionChances();
    EXPECT_TRUE(page->chancePopupShown());
    // Only grades with a chance are listed, lowest first. The odd last number is 0.05f widened to
    // a double and multiplied by 100.
    EXPECT_EQ(page->chanceMarkup(), "<codelist><code color=\"0xffffffff\">" + pagetext::formatTextPlain(9170, 4, 95.0) +
                                        "</code><p/><code color=\"0xffffffff\">" +
                                        pagetext::formatTextPlain(9170, 5, 5.000000074505806) + "</code><p/></codelist>");
    page->hideFusionChances();
    // Entering the tab again hides it and empties the slots.
    page->showFusionChances();
    page->onTabSelected(1, false);
    EXPECT_FALSE(page->chancePopupShown());
    // -1 marks an empty fusion slot.
    EXPECT_EQ(page->fusionSlot(0), -1);
}

TEST_F(WeaponMakePage, AFusionConsumesItsInputsAndTheTableLetsThemGo)
{
    // A stack of five identical weapons is offered three times.
    camp(0)->addItemById(kWeapon, 5);
    // Five units are in stock but the table offers three, one for each fusion slot.
    page->onTabSelected(1, false);
    page->openFusionMaterials();
    CGameElementList* table = CGameElementList::getEquipList();
    ASSERT_TRUE(table && table->isOpen());
    EXPECT_EQ(table->getInnerList()->getItemCount(), 3);
    table->closeList();

    // One item in two slots takes two units of it, success or not.
    const int made = madeWeapon(4)->id;
    page->setFusionSlot(0, kWeapon);
    page->setFusionSlot(1, kWeapon);
    page->setFusionSlot(2, made);
    page->onTypeButton(2);
    page->onTypeButton(1);
    ASSERT_TRUE(confirmEnabled());
    page->confirmPage(0);
    // Two of the three slots held the stacked weapon, so five units drop to three. The third
    // slot's item was a made one and is looked up by its id below.
    EXPECT_EQ(camp(0)->getItemCount(kWeapon), 3);
    EXPECT_EQ(items()->findItem(made), nullptr) << "a made input is freed";
    EXPECT_NE(items()->findItem(kWeapon), nullptr) << "a definition's own item stays";
    EXPECT_EQ(page->logLines().size(), 1u);
    EXPECT_EQ(page->fusionSlot(0), -1);

    // Two fusions in a row of made items chosen through the table: the table holds none of them after.
    for (int round = 0; round < 2; ++round) {
        // Each round needs new inputs, since the fusion before it freed its own.
        CGameItem* inputs[3] = {madeWeapon(5), madeWeapon(6), madeWeapon(7)};
        page->openFusionMaterials();
        ASSERT_TRUE(table->isOpen());
        for (int n = 0; n < 3; ++n)
            page->setFusionSlot(n, inputs[n]->id);
        table->closeList();
        page->onTypeButton(2);
        page->onTypeButton(1);
        page->confirmPage(0);
        // The table was filled with rows for these inputs. They must be gone once the items are
        // freed, or the refresh that follows would work on rows of deleted items.
        EXPECT_EQ(table->getInnerList()->getItemCount(), 0) << "round " << round;
        table->refreshRows();
    }
    // One line from the first fusion and one from each round; a failed fusion writes a line as
    // well, so the count does not depend on the rolls.
    EXPECT_EQ(page->logLines().size(), 3u);
}

TEST_F(WeaponMakePage, AMissionOpensTheWorkshopFrameOnThePageWithItsSmith)
{
    // The mission screens reach the page through this hook. It is global, so the test sets it back
    // to null at the end, just as it restores the second NPC's general.
    setWeaponMakeOpener(&CWeaponMakeUI::openForNpc);
    CNpcInfo* other = CNpcInfoManager::getInstance()->getNpc(24);
    const int otherGeneral = other->generalId;
    other->generalId = general(6)->getId();
    // The page was already shown by SetUp. Hiding it first means that being visible afterwards can
    // only come from the mission's call.
    page->setVisible(false);
    windowMissionScreens().openWeaponMake(other);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->npc(), other);
    EXPECT_EQ(CBaseLayerUI2::getInstance()->currentIndex(), 2);
    EXPECT_EQ(page->visibleTab(), 0);
    // A script's NPC without a general: the no-smith talk, the page stays as it was.
    other->generalId = 0;
    page->setVisible(false);
    page->showWithNpc(other);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(page->npc(), nullptr);
    EXPECT_EQ(talkWords(), pagetext::formatTextPlain(CWeaponMakeUI::kNoSmithText, 0));
    other->generalId = otherGeneral;
    setWeaponMakeOpener(nullptr);
}

// The refinement tab over one set of five pieces (classes 2, 3, 1, 5 and 9), content switch 5 on.
class RefinePage : public WeaponMakePage {
protected:
    // The base fixture comes first, as it creates items 1 and 6 of the set; 2, 3 and 4 are added
    // here. Selecting the tab comes last, because it is refused while the content switch is off.
    void SetUp() override
    {
        WeaponMakePage::SetUp();
        m_switch = CCampManager::getInstance()->isDlcEnabled(CWeaponMakeUI::kRefineContent);
        CCampManager::getInstance()->setDlcBit(CWeaponMakeUI::kRefineContent, true);
        for (int id : {2, 3, 4})
            items()->createItemFromDefinition(id);
        TEquipmentTables& t = items()->getEquipmentTables();
        TEquipSkillInfo skill;
        skill.id = 1;
        skill.setItems = {1, 2, 3, 4, 6};
        t.equipSkills[1] = skill;
        t.setItemIds = skill.setItems;
        for (int id : skill.setItems) {
            TEquipAttrGrowth growth;
            growth.id = id;
            // Stars count from 0 here, so entry 0 describes star 1. The first two columns raise
            // abilities 3 and 4 by star + 1, and the third holds -1 in place of an ability.
            for (int star = 0; star < 3; ++star)
                for (int r = 0; r < 3; ++r) {
                    growth.abilities[star][r] = r < 2 ? 3 + r : -1;
                    growth.values[star][r] = star + 1;
                }
            t.attrGrowth[id] = growth;
        }
        for (int level = 1; level <= 3; ++level) {
            TEquipUpgradeCost cost;
            cost.level = level;
            // All groups get the same cost, so the tests need not care which one a piece falls
            // under. Star 1 costs 2 and 1 pieces and 100 money, star 3 costs 6 and 3 pieces and
            // 300 money.
            for (TUpgradeCostGroup& g : cost.groups) {
                // As the table reads them: the money's entry first, then the materials.
                g.materialItem[1] = kMedicine;
                g.materialCount[1] = 2 * level;
                g.materialItem[2] = kSecond;
                g.materialCount[2] = level;
                g.currencyAmount = 100 * level;
            }
            t.upgradeCosts[level] = cost;
        }
        page->onTabSelected(2, false);
    }
    // The tables and the switch are undone before the base fixture releases the items.
    void TearDown() override
    {
        items()->clearEquipmentTables();
        CCampManager::getInstance()->setDlcBit(CWeaponMakeUI::kRefineContent, m_switch);
        WeaponMakePage::TearDown();
    }
    bool m_switch = false;
};

TEST_F(RefinePage, EachFilterOffersItsClassesOnly)
{
    EXPECT_EQ(page->visibleTab(), 2);
    EXPECT_FALSE(page->chanceButton()->isVisible());
    // Pairs of filter and the one item id it should offer. The order is not that of the ids:
    // filter 1 gives item 3 and filter 2 gives item 2.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 3}, {2, 2}, {3, 4}};
    for (const auto& [filter, id] : cases) {
        const std::vector<CGameItem*> offered = CWeaponMakeUI::refineCandidates(filter);
        ASSERT_EQ(offered.size(), 1u) << "filter " << filter;
        EXPECT_EQ(offered[0]->id, id) << "filter " << filter;
    }
    // The class-9 piece of the set is offered by no filter.
    for (int filter = 0; filter < 4; ++filter)
        for (const CGameItem* item : CWeaponMakeUI::refineCandidates(filter))
            EXPECT_NE(item->id, kMedicine);
    // Argument 0 steps back and wraps from filter 0 to 3; argument 1 steps on and wraps to 0
    // again.
    page->onRefineFilterButton(0);
    EXPECT_EQ(page->refineFilter(), 3);
    page->onRefineFilterButton(1);
    EXPECT_EQ(page->refineFilter(), 0);
}

TEST_F(RefinePage, ARefinementSpendsWhatItShowsAndCanBeRepeated)
{
    camp(0)->addItemById(kMedicine, 10);
    camp(0)->addItemById(kSecond, 5);
    city(1)->money = 1000;
    // The expense entry is read beforehand, so the check is for a rise of exactly 100 and not for
    // an absolute amount.
    const int expense = city(1)->getMonthStats()[13 + 12];
    CGameItem* piece = items()->findItem(kUniqueWeapon);
    page->chooseRefineItem(piece);
    EXPECT_EQ(page->refineStarText(), "0>>>1");
    EXPECT_EQ(page->refineCountText(0), "x2");
    EXPECT_EQ(page->refineCountText(1), "x1");
    EXPECT_EQ(page->refineMoneyText(), "100/" + std::to_string(city(1)->getEffectiveMoney()));
    const int bonus = piece->getAbilityBonus(0);
    EXPECT_EQ(page->refineAbilityValue(0), std::to_string(bonus) + ">>>" + std::to_string(bonus + 1));
    ASSERT_TRUE(confirmEnabled());
    // Star 1 takes 100 of 1000 money and 2 and 1 pieces, leaving 900, 8 and 4. The page then shows
    // the next star by itself, so the second confirm needs no new choice of the piece.
    page->confirmPage(0);
    EXPECT_EQ(piece->equiplevel, 1);
    EXPECT_EQ(city(1)->money, 900);
    EXPECT_EQ(city(1)->getMonthStats()[13 + 12], expense + 100);
    EXPECT_EQ(camp(0)->getItemCount(kMedicine), 8);
    EXPECT_EQ(camp(0)->getItemCount(kSecond), 4);
    EXPECT_EQ(page->shownStars(), 1);
    // The next star's row: 4 and 2 pieces, 200 money.
    EXPECT_EQ(page->refineStarText(), "1>>>2");
    EXPECT_EQ(page->refineCountText(0), "x4");
    ASSERT_TRUE(confirmEnabled());
    page->confirmPage(0);
    EXPECT_EQ(piece->equiplevel, 2);
    EXPECT_EQ(city(1)->money, 700);
    EXPECT_EQ(camp(0)->getItemCount(kMedicine), 4);
    // Too little of the first material for star 3 (6 asked, 4 held).
    EXPECT_FALSE(confirmEnabled());
    page->confirmPage(0);
    EXPECT_EQ(piece->equiplevel, 2);
}

TEST_F(RefinePage, TheTopStarShowsDashesAndAFilterChangeClearsTheChoice)
{
    camp(0)->addItemById(kMedicine, 50);
    camp(0)->addItemById(kSecond, 50);
    city(1)->money = 100000;
    CGameItem* piece = items()->findItem(kUniqueWeapon);
    // The tables know costs up to level 3, so this piece has nothing left to reach. Stock and
    // money are plentiful, which leaves the star as the only reason for confirm to be closed.
    piece->equiplevel = 3;
    page->chooseRefineItem(piece);
    EXPECT_EQ(page->refineStarText(), "---");
    EXPECT_EQ(page->refineAbilityValue(0), "---");
    EXPECT_EQ(page->shownStars(), 3);
    EXPECT_FALSE(confirmEnabled());
    page->confirmPage(0);
    EXPECT_EQ(piece->equiplevel, 3);

    piece->equiplevel = 0;
    // The level was changed directly on the item, so the piece is chosen again to make the page
    // read it.
    page->chooseRefineItem(piece);
    ASSERT_TRUE(confirmEnabled());
    page->onRefineFilterButton(1);
    EXPECT_EQ(page->refineItem(), nullptr);
    page->confirmPage(0);
    EXPECT_EQ(piece->equiplevel, 0) << "a confirm right after the filter change does nothing";
    EXPECT_EQ(city(1)->money, 100000);
}

TEST_F(RefinePage, WithoutItsContentTheTabTalksAndStaysShut)
{
    // SetUp left the page on the refinement tab. It goes to tab 0 first, so the refused switch has
    // a different tab to stay on.
    page->onTabSelected(0, false);
    CCampManager::getInstance()->setDlcBit(CWeaponMakeUI::kRefineContent, false);
    page->onTabSelected(2, false);
    EXPECT_EQ(page->visibleTab(), 0);
    EXPECT_EQ(talkWords(), text(CWeaponMakeUI::kNoRefineText));
}

} // namespace
