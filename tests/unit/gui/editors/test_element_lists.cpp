/*
 * Checks what the rows of the general, item, army, city and camp relation lists show for given
 * elements, and how the camp editor's tabs drive its relation list. Most tests put a list into the
 * scene, fill it through showItems and read the cells back through shownCell; after changing an
 * element or a setting they call refreshRows and fetch the cells again. The details openers are
 * static and so shared by all lists of their class, which is why the fixture clears them around
 * each test. The camp editor tests build a small panel from bare nodes with the expected tags and
 * use the camp managers, whose contents are cleared before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ListTestSupport.h"
#include "../../ui/UiTouch.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "general/works/WorkTypeData.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/lists/CArmyListVertical.h"
#include "gui/editors/CCampEditUI.h"
#include "gui/lists/CCampFriendlyList.h"
#include "gui/lists/CCityListVertical.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/elements/ElementRecords.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

using namespace cocos2d;

namespace {

// Sends a real touch to the middle of the portrait's frame. Unlike a direct call of onHeadClicked,
// it also shows whether the portrait reacts to touches at all. The point is converted to world
// space because the frame lies deep inside a row.
void tapHead(CGeneralHead* head)
{
    ASSERT_NE(head, nullptr);
    ui::Widget* f = head->getFrame();
    Vec2 at = f->convertToWorldSpace(Vec2(f->getContentSize().width * 0.5f, f->getContentSize().height * 0.5f));
    UiFinger finger(Director::getInstance()->getWinSize().height);
    finger.tap(at.x, at.y);
}

class ElementListTest : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        CGeneralListVertical::detailsOpener = nullptr;
        CItemListVertical::detailsOpener = nullptr;
    }
    void TearDown() override
    {
        // The openers outlive the lists. A test's lambda captures its locals by reference, so one
        // left in place would refer to variables that no longer exist.
        CGeneralListVertical::detailsOpener = nullptr;
        CItemListVertical::detailsOpener = nullptr;
        ListTest::TearDown();
    }
};

TEST_F(ElementListTest, GeneralRowsPackEquipmentIconsFromTheRight)
{
    CGeneralListVertical* list = CGeneralListVertical::create(0, 0, 744, 600, nullptr, nullptr);
    scene->addChild(list);
    CGeneral g(5);
    CGameItem weapon;
    CGameItem horse;
    // Only slots 0 and 4 are filled, with a gap between them and an empty slot 5 on the far side,
    // so packing can be told apart from fixed places.
    g.item[0] = &weapon;
    g.item[4] = &horse;
    for (int slot = 0; slot < 6; ++slot)
        frame(itemFramePath(slot));

    showItems(list, {&g});
    Node* icons = shownCell(list, 0, CGeneralListVertical::kEquipmentCell);
    ASSERT_NE(icons, nullptr);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_FALSE(icons->getChildByTag(slot)->isVisible()) << "icons off: slot " << slot << " hidden";

    list->setShowItemIcons(true);
    list->refreshRows();
    icons = shownCell(list, 0, CGeneralListVertical::kEquipmentCell);
    // Packing starts 25 from the right edge with the highest filled slot. In a cell 300 wide with
    // icons 50 wide, slot 4 would stand at 275 and slot 0 at 225; slots 1, 2, 3 and 5 take no
    // room.
    float right = icons->getContentSize().width - 25.f;
    Node* slot4 = icons->getChildByTag(4);
    Node* slot0 = icons->getChildByTag(0);
    ASSERT_TRUE(slot4->isVisible());
    ASSERT_TRUE(slot0->isVisible());
    EXPECT_FLOAT_EQ(slot4->getPositionX(), right);
    EXPECT_FLOAT_EQ(slot0->getPositionX(), right - slot4->getContentSize().width) << "no gap for empty slots";
    EXPECT_FLOAT_EQ(slot0->getPositionY(), 68.f);
    EXPECT_FLOAT_EQ(slot4->getPositionY(), 68.f);
    for (int slot : {1, 2, 3, 5})
        EXPECT_FALSE(icons->getChildByTag(slot)->isVisible()) << slot;
}

TEST_F(ElementListTest, PortraitClicksOpenDetailsUnlessSwitchedOffOrFilledDuringTheTutorial)
{
    CGeneralListVertical* list = CGeneralListVertical::create(0, 0, 744, 600, nullptr, nullptr);
    scene->addChild(list);
    CGeneral g(9);
    std::vector<std::string> calls;
    // Writes each call as a line with the number of generals to browse, the id shown and the start
    // value. Details and head clicks share one vector, so their order is tested too: the details
    // open first.
    CGeneralListVertical::detailsOpener = [&](const std::vector<CGeneral*>& browse, CGeneral* shown, int start) {
        calls.push_back("details:" + std::to_string(browse.size()) + ":" + std::to_string(shown->getId()) + ":" +
                        std::to_string(start));
    };
    list->headClickCallback = [&](CGeneral* clicked) { calls.push_back("head:" + std::to_string(clicked->getId())); };
    showItems(list, {&g});
    auto* head = dynamic_cast<CGeneralHead*>(shownCell(list, 0, 0)->getChildByTag(0));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getUserData(), &g);
    list->onHeadClicked(head);
    EXPECT_EQ(calls, (std::vector<std::string>{"details:1:9:1", "head:9"}));

    calls.clear();
    list->openDetailsOnPortraitClick = false;
    list->onHeadClicked(head);
    EXPECT_TRUE(calls.empty()) << "switched off: not even the head callback";

    list->openDetailsOnPortraitClick = true;
    // The mode is on only while the rows are filled and is off again before the tap. If the
    // portrait then ignores the touch, the reason must have been stored when it was filled and not
    // read at the click.
    guideMode = true;
    list->refreshRows();
    guideMode = guideRunning = false;
    head = dynamic_cast<CGeneralHead*>(shownCell(list, 0, 0)->getChildByTag(0));
    ASSERT_NE(head, nullptr);
    tapHead(head);
    EXPECT_TRUE(calls.empty()) << "a portrait filled while the tutorial ran stays inert after it";
    // Nothing but the new fill happens between the ignored tap and the one that works, which shows
    // that a refresh is enough to make a pooled portrait react again.
    list->refreshRows();
    tapHead(dynamic_cast<CGeneralHead*>(shownCell(list, 0, 0)->getChildByTag(0)));
    EXPECT_EQ(calls, (std::vector<std::string>{"details:1:9:1", "head:9"})) << "filled again, it reacts";
}

TEST_F(ElementListTest, ProviderTextsFillTheRichCellsOnlyWhenAProviderIsSet)
{
    CGeneralListVertical* list = CGeneralListVertical::create(0, 0, 744, 600, nullptr, nullptr);
    scene->addChild(list);
    CGeneral g(3);
    showItems(list, {&g});
    auto* rich = dynamic_cast<MyRichText*>(shownCell(list, 0, 4)->getChildByTag(0));
    ASSERT_NE(rich, nullptr);
    // Without a provider the cell still has its rich text object, only with no text in it, so its
    // width is 0.
    EXPECT_EQ(rich->getTextWidth(), 0);

    std::vector<int> kinds;
    // The kinds do not follow the order of the cells: cells 3, 4 and 5 ask for 0, 1 and 4, and the
    // panel for 2 and 3. Cell 4, read again below, therefore shows the text of kind 1. A provider
    // that mixed these up would fill the wrong places.
    list->rowTextProvider = [&](void* e, int kind, std::vector<RichTextSegment>& out) {
        EXPECT_EQ(e, &g);
        kinds.push_back(kind);
        out.push_back(RichTextSegment{"kind " + std::to_string(kind)});
    };
    list->refreshRows();
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 4, 2, 3})) << "cells 3, 4, 5, then the panel's two texts";
    rich = dynamic_cast<MyRichText*>(shownCell(list, 0, 4)->getChildByTag(0));
    EXPECT_GT(rich->getTextWidth(), 0);
}

TEST_F(ElementListTest, CityRowsShowTheirDimensionBadgeInTheLanguage)
{
    // The language decides the ending of the picture's name, so it is set before any badge is
    // looked up.
    setLanguageCode("fr");
    struct Badge {
        int dimension;
        const char* frame;
    } badges[] = {{0, "elements/a1/new_public_16_fr.png"},
                  {5, "elements/a1/new_public_16_fr.png"},
                  {1, "elements/a1/new_public_16_1_fr.png"},
                  {6, "elements/a1/new_public_16_1_fr.png"},
                  {2, "elements/a1/new_public_16_2_fr.png"},
                  {7, "elements/a1/new_public_16_2_fr.png"},
                  {3, "elements/a1/new_public_16_3_fr.png"},
                  {8, "elements/a1/new_public_16_3_fr.png"},
                  {4, ""},
                  {9, ""}};
    // The badge repeats every five dimensions: 1 and 6 give the same picture, as do 3 and 8, while
    // 4 and 9 give an empty name. Only names that are not empty are passed to frame.
    for (const Badge& b : badges) {
        EXPECT_EQ(cityDimensionBadge(b.dimension), b.frame) << b.dimension;
        if (*b.frame != '\0')
            frame(b.frame);
    }

    CCityListVertical* list = CCityListVertical::create(0, 0, 744, 600, nullptr, nullptr);
    scene->addChild(list);
    CCity city;
    city.strname = "Ashford";
    city.dim = 6;
    showItems(list, {&city});
    auto* badge = dynamic_cast<ui::ImageView*>(shownCell(list, 0, CCityListVertical::kBadgeCell));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getTextureFile(), "elements/a1/new_public_16_1_fr.png");
    EXPECT_EQ(getCellText(shownCell(list, 0, CCityListVertical::kNameCell)), "Ashford");

    // From a dimension with a badge to one without: the empty name must not be loaded as a
    // picture, so the image cell is left as it was filled for dimension 6.
    city.dim = 4;
    list->refreshRows();
    badge = dynamic_cast<ui::ImageView*>(shownCell(list, 0, CCityListVertical::kBadgeCell));
    EXPECT_EQ(badge->getTextureFile(), "elements/a1/new_public_16_1_fr.png")
        << "no badge: the pooled row keeps its own";
    // The language is shared by the whole process, so it is set back for the tests that follow.
    setLanguageCode("en");
}

// The camp banner of a row stays inside the row and off the row's name, at a size its title can be read at.
TEST_F(ElementListTest, CampFlagsSitInsideTheirRowsBesideTheName)
{
    // The banner at its real size: the flag is fitted to the picture it is given.
    auto* banner = TextureCache::getInstance()->addImage(uiPicture("camp_banner", 96, 64));
    // Both frame names lead to the same 96 by 64 picture. They are put into the cache before the
    // lists are created and a flag is set, since a frame is looked up there by its name.
    for (const char* name : {"elements/a1/public_37.png", "elements/a1/public_37_1.png"})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(banner, Rect(0, 0, 96, 64)),
                                                        name);
    struct Row {
        const char* list;
        CGameListVertical4* view;
        int flagCell, nameCell;
    } rows[] = {
        {"camp relations", CCampFriendlyList::create(0, 0, 1075, 600, nullptr), CCampFriendlyList::kFlagCell,
         CCampFriendlyList::kNameCell},
        {"cities", CCityListVertical::create(0, 0, 744, 600, nullptr, nullptr), CCityListVertical::kFlagCell,
         CCityListVertical::kNameCell},
        {"generals", CGeneralListVertical::create(0, 0, 744, 600, nullptr, nullptr), CGeneralListVertical::kFlagCell,
         CGeneralListVertical::kNameCell},
    };
    for (const Row& r : rows) {
        scene->addChild(r.view);
        // The row template has the layout of the real rows, so no elements are needed to measure
        // it.
        auto* row = static_cast<Node*>(r.view->getRowTemplate());
        ASSERT_NE(row, nullptr) << r.list;
        auto* flag = cellContent<CCampFlagIcon>(row->getChildByTag(r.flagCell));
        ASSERT_NE(flag, nullptr) << r.list;
        flag->setFlag(0, "Gallow Fenna");
        ui::ImageView* picture = flag->getFlag();
        const Size size = picture->getContentSize();
        // Two opposite corners go from the picture's own space through world space into the row's.
        // This takes in the scale and offset of every node in between, so the rectangle shows the
        // banner as drawn and can be compared with the row's size and the name cell's box.
        const Vec2 low = row->convertToNodeSpace(picture->convertToWorldSpace(Vec2::ZERO));
        const Vec2 high = row->convertToNodeSpace(picture->convertToWorldSpace(Vec2(size.width, size.height)));
        const Rect drawn(low.x, low.y, high.x - low.x, high.y - low.y);
        const Size room = row->getContentSize();
        EXPECT_TRUE(drawn.getMinX() >= 0 && drawn.getMinY() >= 0 && drawn.getMaxX() <= room.width &&
                    drawn.getMaxY() <= room.height)
            << r.list << ": banner " << drawn.origin.x << "," << drawn.origin.y << " " << drawn.size.width << "x"
            << drawn.size.height << " in a row of " << room.width << "x" << room.height;
        EXPECT_FALSE(drawn.intersectsRect(row->getChildByTag(r.nameCell)->getBoundingBox())) << r.list;
        // The pages draw these rows at two thirds of their size: a title of 18 row pixels is 12 on the window.
        const float title =
            flag->getTitle()->getFontSize() * flag->getTitle()->getScale() * drawn.size.width / size.width;
        // The label is scaled twice, by itself and with the picture. A font of 24 at scale 1 on a
        // picture 96 wide but drawn 72 wide gives 24 * 0.75 = 18, which just passes.
        EXPECT_GE(title, 18.f) << r.list;
    }
}

TEST_F(ElementListTest, ArmyRowsShowTheFirstThreeTrainersInOfficerOrder)
{
    CArmyListVertical* list = CArmyListVertical::create(0, 0, 744, 600, nullptr, nullptr);
    scene->addChild(list);
    CCity city;
    // Taken by reference, because a general's training points to the unit in the city's own slot;
    // work started on a copy would not match the unit in the row.
    CArmyUnit& unit = city.getArmySlot(3);
    unit.armyType = 3;
    unit.soldiers = 500;
    CArmyUnit& other = city.getArmySlot(4);
    other.armyType = 4;
    other.soldiers = 200;
    // The city's officer list holds plain pointers, so the generals are owned here and must stay
    // alive while the list reads them.
    std::vector<std::unique_ptr<CGeneral>> officers;
    for (int id : {21, 22, 23, 24, 25}) {
        officers.push_back(std::make_unique<CGeneral>(id));
        city.getOfficerList().push_back(officers.back().get());
    }
    // 22 trains the other unit; 21, 23, 24 and 25 train this one.
    for (int k : {0, 2, 3, 4})
        officers[std::size_t(k)]->getWork()->startTraining(&unit, 0);
    // A trainer of the other unit stands between those of the first, so a list that simply took
    // the first three officers would show 22 in the wrong row.
    officers[1]->getWork()->startTraining(&other, 0);

    // Reads the three portrait cells 5 to 7 of a row as ids, with 0 for a portrait without a
    // general. A single trainer thus reads as 22, 0, 0.
    auto heads = [&](int index) {
        std::vector<int> ids;
        for (int tag = 5; tag <= 7; ++tag) {
            auto* head = dynamic_cast<CGeneralHead*>(shownCell(list, index, tag)->getChildByTag(0));
            auto* g = head != nullptr ? static_cast<CGeneral*>(head->getUserData()) : nullptr;
            ids.push_back(g != nullptr ? g->getId() : 0);
        }
        return ids;
    };
    showItems(list, {&unit, &other});
    EXPECT_EQ(heads(0), (std::vector<int>{0, 0, 0})) << "no city: no trainers";
    EXPECT_FALSE(list->selectAllEnabled) << "its element table offers no select-all";

    list->setCity(&city);
    list->refreshRows();
    // The unit has four trainers but the row has three portraits, so 25 is left out, and 22 is
    // passed over because he trains the other unit.
    EXPECT_EQ(heads(0), (std::vector<int>{21, 23, 24}));
    EXPECT_EQ(heads(1), (std::vector<int>{22, 0, 0}));
    EXPECT_FALSE(shownCell(list, 0, 4)->isVisible());

    std::vector<void*> listed;
    // The last argument sets the direction: 1 puts the 500 soldiers before the 200, and 0 in the
    // calls below turns this round.
    CArmyListVertical::collectCityArmies(&city, listed, 0, 437, 1);
    EXPECT_EQ(listed, (std::vector<void*>{&unit, &other})) << "soldiers descending";
    // With 900 soldiers slot 0 would come last in ascending order if it were counted, so its
    // absence is plain to see. Slot 31 with 10 must come first.
    city.getArmySlot(0).soldiers = 900;
    city.getArmySlot(31).soldiers = 10;
    listed.clear();
    CArmyListVertical::collectCityArmies(&city, listed, 0, 437, 0);
    EXPECT_EQ(listed, (std::vector<void*>{&city.getArmySlot(31), &other, &unit})) << "slot 0 never, slot 31 yes";
    listed.clear();
    // The same city and sorting with 4 as the third argument yields nothing, although three slots
    // would qualify with 0.
    CArmyListVertical::collectCityArmies(&city, listed, 4, 437, 0);
    EXPECT_TRUE(listed.empty());
}

TEST_F(ElementListTest, TheTrainerTipFollowsOnlyAHoveredGeneral)
{
    CArmyListVertical* list = CArmyListVertical::create(0, 0, 744, 600, nullptr, nullptr);
    scene->addChild(list);
    ASSERT_NE(list->getTip(), nullptr);
    EXPECT_FALSE(list->getTip()->isVisible());
    CGeneral g(30);
    Node* portrait = Node::create();
    portrait->setContentSize(Size(64.f, 64.f));
    // A bare node has its anchor at the lower left, so its top edge lies at 50 + 64 = 114, where
    // the tip is expected. The handler needs no real portrait, only a node with a general as its
    // user data.
    portrait->setPosition(Vec2(100.f, 50.f));
    list->addChild(portrait);
    portrait->setUserData(&g);
    list->onTrainerHover(nullptr, portrait, 8);
    EXPECT_TRUE(list->getTip()->isVisible());
    EXPECT_FLOAT_EQ(list->getTip()->getPositionY(), 50.f + 64.f);
    // The same node with event 16 hides the tip again. Below, event 8 comes once more but with no
    // general attached, and the tip must stay hidden.
    list->onTrainerHover(nullptr, portrait, 16);
    EXPECT_FALSE(list->getTip()->isVisible());
    portrait->setUserData(nullptr);
    list->onTrainerHover(nullptr, portrait, 8);
    EXPECT_FALSE(list->getTip()->isVisible());
}

TEST_F(ElementListTest, ItemSlotsOfTheirClasses)
{
    // Pairs of item class and equipment slot. Classes 2 and 3 share slot 0, and -1 marks a class
    // that cannot be equipped, as with 9, 11 and the unknown 0.
    const int slots[][2] = {{1, 1}, {2, 0}, {3, 0},  {4, 2},  {5, 5},   {6, 4},
                            {7, 6}, {8, 3}, {10, 8}, {9, -1}, {11, -1}, {0, -1}};
    for (const auto& s : slots)
        EXPECT_EQ(getEquipSlotOfItemType(s[0]), s[1]) << "class " << s[0];
}

TEST_F(ElementListTest, UniqueItemBadgesAndTheNameMakingRoomForTheRightText)
{
    CItemListVertical* list = CItemListVertical::create(0, 0, 744, 600, nullptr, nullptr);
    scene->addChild(list);
    std::vector<int> styles;
    CGameItem plain;
    plain.isnew = 1;
    plain.itemclass = 9;
    CGameItem tenth;
    tenth.isnew = 1;
    tenth.unique = 1;
    tenth.level = 10;
    CGameItem twelfth;
    twelfth.isnew = 1;
    twelfth.unique = 1;
    twelfth.level = 12;
    // The records point to the items and the list is given pointers to the records. A later change
    // to an item is therefore seen by the next refreshRows without filling the list again.
    TItemHolderRecord rows[] = {{&plain, 1}, {&tenth, 1}, {&twelfth, 1}};
    showItems(list, {&rows[0], &rows[1], &rows[2]});
    EXPECT_FALSE(shownCell(list, 0, CItemListVertical::kUniqueCell)->isVisible());
    EXPECT_TRUE(shownCell(list, 1, CItemListVertical::kUniqueCell)->isVisible());
    EXPECT_TRUE(shownCell(list, 2, CItemListVertical::kUniqueCell)->isVisible());
    EXPECT_EQ(getCellText(shownCell(list, 0, CItemListVertical::kInterestCell)), " ") << "no general: a single space";

    // The item gets a class the viewer has an interest in. An interest of 2 shows the same sign
    // twice, where the cell had a single space without a general.
    CGeneral viewer(4);
    viewer.interest[0] = 2;
    plain.itemclass = 2;
    list->setGeneral(&viewer);
    list->refreshRows();
    EXPECT_EQ(getCellText(shownCell(list, 0, CItemListVertical::kInterestCell)), "\xE2\x99\xA5\xE2\x99\xA5");

    // The name yields to the right-hand text: 557 minus its width, or 200 when both would not fit.
    list->rowTextProvider = [](void*, int kind, std::vector<RichTextSegment>& out) {
        // Text is given for kind 0 only, the kind that belongs to the right-hand cell; for the
        // others the provider leaves the output empty.
        if (kind == 0)
            out.push_back(RichTextSegment{"a right-hand text"});
    };
    list->refreshRows();
    auto* right = dynamic_cast<MyRichText*>(shownCell(list, 0, CItemListVertical::kRightTextCell)->getChildByTag(0));
    ASSERT_NE(right, nullptr);
    float w = float(right->getTextWidth());
    // The width must be above 0, or the name would keep its full 557 and the check below would
    // prove nothing. A text 157 wide leaves 400 for the name.
    ASSERT_GT(w, 0.f);
    float name = shownCell(list, 0, CItemListVertical::kNameCell)->getContentSize().width;
    EXPECT_TRUE(name == 557.f - w || name == 200.f) << name;
    Node* cell = shownCell(list, 0, CItemListVertical::kRightTextCell);
    // The cell is set from the right edge of the 744 wide row with a margin of 15, so a cell 100
    // wide starts at 629.
    EXPECT_FLOAT_EQ(cell->getPositionX(), 744.f - cell->getContentSize().width - 15.f);
}

TEST_F(ElementListTest, TheLiteItemListTogglesRowsUpToItsLimit)
{
    CLiteItemListVertical* list = CLiteItemListVertical::create(0, 0, 744, 600, nullptr, nullptr);
    scene->addChild(list);
    CGameItem a, b, c;
    TItemHolderRecord rows[] = {{&a, 1}, {&b, 1}, {&c, 1}};
    std::vector<void*> toggled;
    list->setItemToggledDelegate(fn<void*>([&](void* e) { toggled.push_back(e); }));
    // The last argument is the number of rows that may be selected, here one.
    showItems(list, {&rows[0], &rows[1], &rows[2]}, 1);
    list->onItemClicked(shownRow(list, 0), 0);
    EXPECT_EQ(list->getSelectedCount(), 1);
    list->onItemClicked(shownRow(list, 1), 1);
    EXPECT_EQ(list->getSelectedCount(), 1) << "the limit holds";
    EXPECT_FALSE(list->isIndexSelected(1));
    list->onItemClicked(shownRow(list, 0), 0);
    EXPECT_EQ(list->getSelectedCount(), 0) << "a second click on the row clears it";
    // Three clicks but two reports: the click refused by the limit must not reach the delegate,
    // while selecting and clearing row 0 are both reported with its record.
    EXPECT_EQ(toggled, (std::vector<void*>{&rows[0], &rows[0]}));

    // Raised while nothing is selected. Rows 0 and 2 can now be held together, so the limit is
    // read at the click and not fixed when the list is filled.
    list->setMaxSelected(2);
    list->onItemClicked(shownRow(list, 0), 0);
    list->onItemClicked(shownRow(list, 2), 2);
    EXPECT_EQ(list->getSelectedCount(), 2);
}

// A camp editor panel: the two tab boxes with their pages, the camp name and technology checks.
class CampEditTest : public ElementListTest {
protected:
    void SetUp() override
    {
        ElementListTest::SetUp();
        // Camps and relations live in singletons that outlast a test, so both are emptied before
        // the three camps are made.
        CCampManager* camps = CCampManager::getInstance();
        camps->clearAll();
        CCampRelationManager::getInstance()->clear();
        for (int id = 0; id < 3; ++id) {
            CCamp* c = camps->createCamp(id);
            c->active = 1;
            camps->registerCamp(c);
        }
        panel = Node::create();
        scene->addChild(panel);
        // The tab boxes are 100 and 101 and each page has its box's tag plus 100, so box 101
        // belongs to page 201. This numbering is how the editor finds its pages.
        for (int tag : {100, 101}) {
            auto* box = ui::CheckBox::create();
            box->setTag(tag);
            panel->addChild(box);
            Node* page = Node::create();
            page->setTag(tag + 100);
            panel->addChild(page);
        }
        // A single technology check is enough here: number 5, placed on the first page, where the
        // test below sets that technology for camp 0.
        auto* tech = ui::CheckBox::create();
        tech->setTag(CCampEditUI::kTechCheckTag + 5);
        panel->getChildByTag(200)->addChild(tech);
        // An instance of its own is created and given the panel through initTabs, so these tests
        // run without the screen file.
        edit = CCampEditUI::create();
        edit->initTabs(panel);
        scene->addChild(edit);
    }
    void TearDown() override
    {
        CCampManager::getInstance()->clearAll();
        CCampRelationManager::getInstance()->clear();
        ElementListTest::TearDown();
    }
    // The index is a position among the camps in play, not an id.
    CCamp* camp(int index) const { return CCampManager::getInstance()->getCampsInPlay()[std::size_t(index)]; }
    ui::CheckBox* box(int tag) const { return dynamic_cast<ui::CheckBox*>(panel->getChildByTag(tag)); }
    int listed() const { return edit->getRelationList()->getItemCount(); }

    Node* panel = nullptr;
    CCampEditUI* edit = nullptr;
};

TEST_F(CampEditTest, RefreshingWithoutAnEditedCampDoesNothing)
{
    edit->refreshCamp();
    EXPECT_EQ(edit->getEditedCamp(), nullptr);
    EXPECT_FALSE(box(100)->isSelected()) << "no camp: not even the tab is re-applied";

    // Choosing a tab works without a camp: boxes and pages switch as usual, and only the relation
    // list has nothing to show.
    edit->selectTab(101);
    EXPECT_TRUE(box(101)->isSelected());
    EXPECT_FALSE(box(100)->isSelected());
    EXPECT_TRUE(panel->getChildByTag(201)->isVisible());
    EXPECT_FALSE(panel->getChildByTag(200)->isVisible());
    EXPECT_EQ(listed(), 0) << "the relation list needs a camp";
}

TEST_F(CampEditTest, ChangingTheCampRebuildsTheRelationTabOrEmptiesIt)
{
    camp(0)->setTech(5, 1);
    CCampRelationManager::getInstance()->setAllianceMonths(camp(0), camp(1), 7);
    CCampRelationManager::getInstance()->setAllianceMonths(camp(0), camp(2), -1);
    // The expected text is built from the game's own language entry with 7 months, so the test
    // does not depend on the wording of any language.
    char months[64];
    formatText(months, sizeof months, CLanguageManager::getInstance()->getText(2315), 7);
    edit->setEditedCamp(camp(0));
    auto* tech = dynamic_cast<ui::CheckBox*>(panel->getChildByTag(200)->getChildByTag(CCampEditUI::kTechCheckTag + 5));
    EXPECT_TRUE(tech->isSelected());
    EXPECT_TRUE(box(100)->isSelected());
    EXPECT_FALSE(edit->getRelationList()->isVisible());

    // Called as the check box itself would call it. It plays sound 0 and switches the tab, and
    // only this switch fills the relation list; with tab 100 shown, setting the camp left it
    // hidden.
    edit->onTabEvent(box(101), ui::CheckBox::EventType::SELECTED);
    EXPECT_EQ(sounds, (std::vector<int>{0}));
    EXPECT_EQ(edit->getCurrentTab(), 101);
    ASSERT_EQ(listed(), 2) << "the two other camps";
    EXPECT_TRUE(edit->getRelationList()->isVisible());
    CCampFriendlyList* list = edit->getRelationList();
    EXPECT_EQ(getCellText(shownCell(list, 0, CCampFriendlyList::kMonthsCell)), months);
    EXPECT_EQ(getCellText(shownCell(list, 1, CCampFriendlyList::kMonthsCell)), "---") << "a hostile pair";

    // The relation tab stays open while the camp changes. The edited camp is always the first of a
    // pair, so both ends of row 0 must now be swapped: camp 1 first, camp 0 second.
    edit->setEditedCamp(camp(1));
    EXPECT_EQ(static_cast<TCampPair*>(list->getItem(0))->first, camp(1)) << "rebuilt for the new camp";
    EXPECT_EQ(static_cast<TCampPair*>(list->getItem(0))->second, camp(0));

    edit->onTabEvent(box(100), ui::CheckBox::EventType::SELECTED);
    // Leaving the tab empties the list as well as hiding it, so no pairs of an earlier camp remain
    // in it.
    EXPECT_EQ(listed(), 0);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(CampEditTest, AClickOnTheCurrentTabOnlySounds)
{
    edit->setEditedCamp(camp(0));
    box(100)->setSelected(false); // what the click itself did
    // The tab is already the current one, so the handler stops after the sound. The box therefore
    // keeps the state the click gave it, and the page stays shown.
    edit->onTabEvent(box(100), ui::CheckBox::EventType::UNSELECTED);
    EXPECT_EQ(sounds, (std::vector<int>{0}));
    EXPECT_FALSE(box(100)->isSelected()) << "not checked again";
    EXPECT_TRUE(panel->getChildByTag(200)->isVisible());

    // A number that belongs to no tab clears both boxes and hides both pages and the list, instead
    // of leaving the last tab in place.
    edit->selectTab(7);
    EXPECT_FALSE(box(100)->isSelected());
    EXPECT_FALSE(box(101)->isSelected());
    EXPECT_FALSE(panel->getChildByTag(200)->isVisible());
    EXPECT_FALSE(panel->getChildByTag(201)->isVisible());
    EXPECT_FALSE(edit->getRelationList()->isVisible());
    // A null node has to be accepted without effect. There is nothing to compare afterwards; the
    // test passes if the call returns.
    edit->setNodeShown(nullptr, true);
}

} // namespace
