/*
 * Tests two lists by building their input by hand, filling the list and reading the shown cells
 * back by row and cell tag. The city feature tests replace three attribute records and the
 * technology table with small known ones, and the auto battle tests choose army types by class and
 * lead the units with a made-up general. The attribute and technology tables are shared by the
 * whole program, so the set-up saves them and the tear-down puts them back. A change to the city
 * or its camp is expected in the rows after setCity or refreshRows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRuleLinks.h"
#include "../ListTestSupport.h"
#include "game/CArmyUnitPowers.h"
#include "world/CitySpecialAttribute.h"
#include "common/TextById.h"
#include "general/CArmyUnit.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "gui/military/CAutoBattleSelectList.h"
#include "gui/lists/CCityFeatureList.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "ui/UIImageView.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

using namespace cocos2d;

namespace {

// A node that is missing or not an image gives a text that equals no picture path, so the
// comparison fails with a readable message instead of crashing on null.
std::string pictureOf(Node* node)
{
    auto* image = dynamic_cast<ui::ImageView*>(node);
    return image != nullptr ? image->getTextureFile() : std::string("(not an image)");
}

// A city whose first attributes are test records in the shipped table (put back afterwards), and technologies
// 5 (class 2) and 6 (class 1) in the technology table.
class CityFeatureTest : public ListTest {
protected:
    // Records 290, 291 and 292 of the attribute table are borrowed. They must exist there, because
    // the result of find is used without a check.
    static constexpr int kFirstId = 290;

    void SetUp() override
    {
        ListTest::SetUp();
        // The accessor gives a const table, yet the records have to be changed in place, since the
        // list reads the same table.
        auto& table = const_cast<CCitySpecialAttributeTable&>(getCitySpecialAttributeTable());
        for (int k = 0; k < 3; ++k) {
            TCitySpecialAttribute* r = table.find(kFirstId + k);
            // The original is copied before the record is blanked. The tear-down relies on the
            // order: saved[k] belongs to id 290 + k.
            saved.push_back(*r);
            *r = TCitySpecialAttribute{};
            // Blanking the record removed its id, so it is set again. Record k then has the name
            // text 38401 + k and class k + 1; the other three texts are the same in all of them.
            r->id = kFirstId + k;
            r->nameText = 38401 + k;
            r->classId = k + 1;
            r->descText = 8330;
            r->conditionText = 8331;
            r->effectText = 8332;
        }
        // Copies the technologies from id 1 up to the first missing one, so the ids are taken to
        // run without a gap. The tear-down restores exactly this copy.
        for (int id = 1; id <= CTechnologyTable::kMaxId; ++id) {
            const TTechnology* t = CTechnologyTable::getInstance()->find(id);
            if (t == nullptr)
                break;
            savedTechs.push_back(*t);
        }
        // Six rows with ids 1 to 6 and name texts from 8340 up. Element 4 is therefore technology
        // 5 with the name 8344.
        std::vector<TTechnology> techs(6);
        for (int k = 0; k < 6; ++k) {
            techs[std::size_t(k)].ID = k + 1;
            techs[std::size_t(k)].Name = 8340 + k;
        }
        techs[4].Class = 2;
        techs[5].Class = 1;
        CTechnologyTable::getInstance()->setRows(techs);
        // Slots 0 to 2 hold the borrowed records and slot 3 stays empty, which ends the list for
        // the reader.
        for (int k = 0; k < 3; ++k)
            city.staticSpecialAttributes[k] = kFirstId + k;
        city.staticSpecialAttributes[4] = kFirstId; // after the first empty slot: never listed
        // Just slot 0 is switched on, so the first row is active and the other two are not.
        city.specialattributes[0] = 1;
        // This is above 2000, the value at which the attributes begin to show, so tests that do
        // not care about the level see them.
        city.intellige = 2500;
        owner = CCampManager::getInstance()->createCamp(1);
        CCampManager::getInstance()->registerCamp(owner);
        city.camp = owner;
        for (const char* f :
             {"elements/a1/public_32_d.png", "elements/a1/public_34_n.png", "elements/a1/public_30_n.png"})
            frame(f);
    }
    void TearDown() override
    {
        auto& table = const_cast<CCitySpecialAttributeTable&>(getCitySpecialAttributeTable());
        // Runs over what was actually saved, so a set-up that stopped early restores no more than
        // it had changed.
        for (std::size_t k = 0; k < saved.size(); ++k)
            *table.find(kFirstId + int(k)) = saved[k];
        CTechnologyTable::getInstance()->setRows(savedTechs);
        // The city is a member of the fixture and outlives the camp, which clearAll removes. Its
        // pointer is cleared first so that it never points to a camp that is gone.
        city.camp = nullptr;
        CCampManager::getInstance()->clearAll();
        ListTest::TearDown();
    }
    // Gives the live record in the shared table, not a copy. Tests fill it before setCity so that
    // the rows are built from it.
    TCitySpecialAttribute& record(int k)
    {
        return *const_cast<CCitySpecialAttributeTable&>(getCitySpecialAttributeTable()).find(kFirstId + k);
    }

    std::vector<TCitySpecialAttribute> saved;
    std::vector<TTechnology> savedTechs;
    CCity city;
    CCamp* owner = nullptr;
};

TEST_F(CityFeatureTest, AttributesShowOnlyFromInformationLevelTwo)
{
    CCityFeatureList* list = CCityFeatureList::create(0, 0, 900, 700, nullptr);
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    EXPECT_EQ(list->getExpandButton(), nullptr);

    // 1500 counts as level 1 and 2000 as level 2, so the limit itself must already be enough.
    // Below it setCity answers false and leaves the list empty.
    city.intellige = 1500;
    EXPECT_FALSE(list->setCity(&city)) << "level 1";
    EXPECT_EQ(list->getItemCount(), 0);
    city.intellige = 2000;
    EXPECT_TRUE(list->setCity(&city)) << "level 2";
    // Slot 4 is filled too, but slot 3 is empty and ends the reading, so three rows appear and not
    // four.
    ASSERT_EQ(list->getItemCount(), 3) << "up to the first empty slot";

    EXPECT_EQ(getCellText(shownCell(list, 1, CCityFeatureList::kNameCell)), textById(38402));
    // Row 1 shows record 291: its name text is 38401 + 1 and its class 2 also leads to text 38402,
    // so both cells expect the same words.
    EXPECT_EQ(getCellText(shownCell(list, 1, CCityFeatureList::kClassCell)), textById(38402));
    EXPECT_EQ(getCellText(shownCell(list, 1, CCityFeatureList::kEffectCell)), textById(8332));
    EXPECT_EQ(getCellText(shownCell(list, 1, CCityFeatureList::kConditionCell)), textById(8331));
    EXPECT_EQ(getCellText(shownCell(list, 1, CCityFeatureList::kDescriptionCell)), textById(8330));
    // Row 2 shows the record of class 3, and that number names the picture file.
    EXPECT_EQ(pictureOf(shownCell(list, 2, CCityFeatureList::kPictureCell)), "res/icons/csa/3.png");

    // The row's enabled state and its inactive mark have to agree: slot 0 is switched on and shows
    // no mark, while slot 1 is off, disabled and marked.
    auto* on = dynamic_cast<ui::Widget*>(shownRow(list, 0));
    auto* off = dynamic_cast<ui::Widget*>(shownRow(list, 1));
    ASSERT_NE(on, nullptr);
    EXPECT_TRUE(on->isEnabled());
    EXPECT_FALSE(off->isEnabled()) << "a slot not switched on";
    EXPECT_FALSE(shownCell(list, 0, CCityFeatureList::kInactiveMark)->isVisible());
    EXPECT_TRUE(shownCell(list, 1, CCityFeatureList::kInactiveMark)->isVisible());
    EXPECT_EQ(on->getContentSize(), list->getCellSize());
}

TEST_F(CityFeatureTest, TechnologyLabelsShowTheClassPictureOnlyForAHeldTechnology)
{
    // A record names up to two technologies, and 0 means none in that place. The second label
    // keeps its own place even when the first is hidden.
    record(0).techCondition = {0, 5};
    record(1).techCondition = {6, 5};
    CCityFeatureList* list = CCityFeatureList::create(0, 0, 900, 700, nullptr);
    scene->addChild(list);
    list->setCity(&city);
    Node* techs = shownCell(list, 0, CCityFeatureList::kTechCell);
    ASSERT_NE(techs, nullptr);
    EXPECT_FALSE(techs->getChildByTag(1)->isVisible()) << "no first technology";
    ASSERT_TRUE(techs->getChildByTag(2)->isVisible());
    EXPECT_EQ(getCellText(techs->getChildByTag(2)), textById(8344));
    EXPECT_EQ(pictureOf(techs->getChildByTag(2)), "elements/a1/public_32_d.png") << "the owner lacks 5";

    // Technology 5 is of class 2, so holding it changes the label to the picture of that class.
    // The camp's change is followed by refreshRows, and the cell is looked up again because the
    // old pointer may belong to a row that was replaced.
    owner->setTech(5, 1);
    list->refreshRows();
    techs = shownCell(list, 0, CCityFeatureList::kTechCell);
    EXPECT_EQ(pictureOf(techs->getChildByTag(2)), "elements/a1/public_34_n.png") << "class 2, normal";
    techs = shownCell(list, 1, CCityFeatureList::kTechCell);
    // The second row needs 6 and 5, and the owner has just 5. Each label is judged for itself, so
    // the two pictures differ within one row.
    EXPECT_EQ(pictureOf(techs->getChildByTag(1)), "elements/a1/public_32_d.png") << "6 is not held";
    EXPECT_EQ(pictureOf(techs->getChildByTag(2)), "elements/a1/public_34_n.png");

    // Without an owner there is nobody to hold a technology. The label must fall back to the
    // picture for one not held, and the null camp must not be followed.
    city.camp = nullptr;
    list->refreshRows();
    techs = shownCell(list, 0, CCityFeatureList::kTechCell);
    EXPECT_EQ(pictureOf(techs->getChildByTag(2)), "elements/a1/public_32_d.png") << "a city without owner";
}

TEST_F(CityFeatureTest, SpecialtiesShowUpToFiveItemsAndHideThePanelWithoutAny)
{
    // Item tests replace the definitions with small tables of their own; these are the shipped ones.
    CItemManager::getInstance()->loadItems();
    CGameItemManager* items = CGameItemManager::getInstance();
    CGameItem* first = items->createItemFromDefinition(1);
    CGameItem* second = items->createItemFromDefinition(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Six ids for five places, so the last one is dropped. The id 99999 has no item, and its place
    // stays empty instead of the later items moving up.
    record(0).localProductIds = {first->id, 99999, second->id, first->id, second->id, first->id};
    CCityFeatureList* list = CCityFeatureList::create(0, 0, 900, 700, nullptr);
    scene->addChild(list);
    list->setCity(&city);

    Node* panel = shownCell(list, 0, CCityFeatureList::kSpecialtyCell);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    std::vector<bool> icons;
    for (int j = 0; j < 5; ++j) {
        Node* icon = panel->getChildByTag(CCityFeatureList::kFirstSpecialtyIcon + j);
        icons.push_back(icon->isVisible());
        // A frame without its icon would look like an empty slot, so the two must be shown or
        // hidden together.
        EXPECT_EQ(panel->getChildByTag(CCityFeatureList::kFirstSpecialtyFrame + j)->isVisible(), icon->isVisible());
    }
    EXPECT_EQ(icons, (std::vector<bool>{true, false, true, true, true})) << "an id without an item stays empty";
    Node* icon = panel->getChildByTag(CCityFeatureList::kFirstSpecialtyIcon + 2);
    // The icon carries its item as user data. Place 2 holds the second item, which again shows
    // that the gap in place 1 was not closed.
    EXPECT_EQ(icon->getUserData(), second);
    char path[256];
    EXPECT_EQ(pictureOf(icon), second->getIconPath(path, sizeof path));
    EXPECT_FALSE(shownCell(list, 1, CCityFeatureList::kSpecialtyCell)->isVisible()) << "no specialties";
}

// Units of both classes that pick a picture of their own, led by a general put together for the test.
class AutoBattleListTest : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        CArmyTypeManager* types = CArmyTypeManager::getInstance();
        // Takes the first army type of classes 1, 2 and 3 from the manager instead of fixed ids.
        // Ids start at 1, so 0 can stand for a class that was not found.
        for (int id = 1; id < types->count(); ++id) {
            const CArmyType* t = types->getArmyType(id);
            if (t != nullptr && t->Class == 1 && classOne == 0)
                classOne = id;
            if (t != nullptr && t->Class == 2 && classTwo == 0)
                classTwo = id;
            if (t != nullptr && t->Class == 3 && classThree == 0)
                classThree = id;
        }
        // Twelve pictures, 0 to 11: three classes for two sides, once for units led by the leader
        // and once for the others.
        for (int n = 0; n <= 11; ++n)
            frame("elements/a1/battlefield_21_" + std::to_string(n) + ".png");
        for (const char* f : {"elements/a1/battlefield_17_en.png", "elements/a1/battlefield_18_en.png",
                              "elements/a1/solo_button_1_n.png", "elements/a1/solo_button_1_h.png",
                              "elements/a1/solo_button_1_p.png", "elements/a1/solo_button_1_d.png"})
            frame(f);
    }
    // A row's attack power is the camp module's answer, as the start-up installs it.
    GameRuleLinks links;
    int classOne = 0;
    int classTwo = 0;
    int classThree = 0;
};

TEST_F(AutoBattleListTest, UnitPicturesBySideLeadershipAndClass)
{
    // A class without any type would leave 0 as the type, and the expected pictures would then
    // mean nothing.
    ASSERT_NE(classOne, 0);
    ASSERT_NE(classTwo, 0);
    ASSERT_NE(classThree, 0);
    // The index is 3 minus the class, plus 3 for each side and 6 for a unit that is not the
    // leader's, kept within 0 to 11. Class 1 on side 1 gives 2 + 3 = 5. Side 2 without the leader
    // gives 2 + 6 + 6 = 14, held at 11, and class 2 on side -3 gives 1 - 9 = -8, raised to 0.
    const struct {
        int type;
        int side;
        int notLeader;
        int picture;
    } cases[] = {{classOne, 0, 0, 2},  {classTwo, 0, 0, 1},  {classThree, 0, 0, 0}, {classOne, 1, 0, 5},
                 {classTwo, 0, 1, 7},  {classOne, 1, 1, 11}, {classThree, 1, 1, 9}, {classOne, 2, 1, 11},
                 {classOne, 0, 5, 11}, {classTwo, -3, 0, 0}};
    for (const auto& c : cases) {
        CArmyUnit unit;
        unit.armyType = c.type;
        unit.listSide = c.side;
        unit.notLeaderUnit = c.notLeader;
        EXPECT_EQ(CAutoBattleSelectList::unitPictureIndex(unit), c.picture)
            << "type " << c.type << " side " << c.side << " not leader " << c.notLeader;
    }
}

TEST_F(AutoBattleListTest, RowsShowTheUnitAndMarkBrokenOrEmptiedOnes)
{
    CAutoBattleSelectList* list = CAutoBattleSelectList::create(0, 0, 252, 790, nullptr);
    scene->addChild(list);
    EXPECT_FALSE(list->isBackgroundShown());
    EXPECT_EQ(list->getCellSize(), Size(250.f, 130.f));
    CGeneral g(31);
    g.ability[0] = 80;
    // Four units for the four looks of a row: fit to fight, broken with wounded left, broken with
    // nobody left, and not broken but without men. The last one stays as constructed, apart from
    // type and general.
    CArmyUnit standing, routed, destroyed, emptied;
    for (CArmyUnit* u : {&standing, &routed, &destroyed, &emptied}) {
        u->armyType = classOne;
        u->setGeneral(&g);
    }
    standing.soldiers = 1200;
    routed.state = 1;
    routed.wounded = 40;
    destroyed.state = 1;
    std::vector<void*> units{&standing, &routed, &destroyed, &emptied};
    list->setItems(TGameListItems{&units, 0, nullptr, nullptr, false});

    char name[256];
    EXPECT_EQ(getCellText(shownCell(list, 0, CAutoBattleSelectList::kNameCell)), g.getFullName(name, sizeof name));
    EXPECT_EQ(getCellText(shownCell(list, 0, CAutoBattleSelectList::kSoldiersCell)), "1200");
    // The expected powers come from the same functions the game uses and are cut to whole numbers,
    // not rounded. The links held by the fixture must be in place for the attack power.
    EXPECT_EQ(getCellText(shownCell(list, 0, CAutoBattleSelectList::kAttackCell)),
              std::to_string(int(unitAttackPower(standing, &g, nullptr))));
    EXPECT_EQ(getCellText(shownCell(list, 0, CAutoBattleSelectList::kDefenceCell)),
              std::to_string(int(unitDefencePower(standing, &g, nullptr))));
    // The unit is of class 1 and keeps its default side and leadership, which leads to picture 2.
    EXPECT_EQ(pictureOf(shownCell(list, 0, CAutoBattleSelectList::kPictureCell)), "elements/a1/battlefield_21_2.png");

    // The broken mark follows the state alone, while the badge also appears for a unit without
    // men. Picture 18 is for a broken unit that still has wounded, here 40; picture 17 is for one
    // with nobody left.
    const struct {
        int index;
        bool broken;
        bool badge;
        const char* picture;
    } marks[] = {{0, false, false, nullptr},
                 {1, true, true, "elements/a1/battlefield_18_en.png"},
                 {2, true, true, "elements/a1/battlefield_17_en.png"},
                 {3, false, true, "elements/a1/battlefield_17_en.png"}};
    for (const auto& m : marks) {
        EXPECT_EQ(shownCell(list, m.index, CAutoBattleSelectList::kBrokenMark)->isVisible(), m.broken) << m.index;
        Node* badge = shownCell(list, m.index, CAutoBattleSelectList::kBadgeCell);
        EXPECT_EQ(badge->isVisible(), m.badge) << m.index;
        // The first row has no badge, so there is no picture to compare.
        if (m.picture != nullptr) {
            EXPECT_EQ(pictureOf(badge), m.picture) << m.index;
        }
    }

    auto* head = cellContent<CGeneralHead>(shownCell(list, 0, CAutoBattleSelectList::kPortraitCell));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getSizeKind(), 7);
    Node* row = shownRow(list, 0);
    // The row is itself an image, and its look is changed by swapping that picture: 2 takes the
    // one ending in p, 1 the one ending in h.
    list->setRowLook(row, 2);
    EXPECT_EQ(pictureOf(row), "elements/a1/solo_button_1_p.png");
    list->setRowLook(row, 1);
    EXPECT_EQ(pictureOf(row), "elements/a1/solo_button_1_h.png");
}

} // namespace
