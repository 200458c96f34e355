/*
 * Checks the parts of the general editor that go through pick tables and choosers: relations,
 * profiles, new persons, traits and the person table. Each test opens the editor on records it
 * made, opens a picker, selects rows and confirms, then compares the records, the dirty flag and
 * the slots shown. The pick table is one shared object that editor and tests both reach through
 * getEditorList, so it must be closed before the next test.
 */
#include "../GuiFixture.h"

#include "gui/framework/CPublicLayer.h"
#include "editor/CPeopleDatabase.h"
#include "gui/editors/CEditorGeneralUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <algorithm>
#include <string>
#include <vector>

using relation_pick::Kind;

namespace {

// Unlike a plain panel test, these leave a second window behind, the pick table, which the
// clean-up has to handle before the editor.
class GeneralEditorRelationsTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        CPeopleDatabase::destroyInstance();
        editor = CEditorGeneralUI::getInstance();
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override
    {
        // The table may never have been made, and a confirm closes it, so both are checked. It
        // goes before the editor and the database because its rows point to their records.
        if (CGameElementList* table = CGameElementList::getEditorList(); table != nullptr && table->isOpen())
            table->closeList();
        if (editor->isVisible())
            editor->close();
        CQueryMissionUI::getInstance()->closeQuery();
        CPeopleDatabase::destroyInstance();
        GuiTest::TearDown();
    }
    std::vector<CPeopleRecord*> makePersons(int n)
    {
        std::vector<CPeopleRecord*> out;
        for (int i = 0; i < n; ++i) {
            CPeopleRecord* p = CPeopleDatabase::getInstance()->createCustomPerson();
            p->surname = "S" + std::to_string(i);
            // All persons get the same sex and birth year on purpose of neutrality: nobody is old
            // enough to be another's father until a test changes a year.
            p->sex = 1;
            p->birth = 180;
            out.push_back(p);
        }
        return out;
    }
    // Selects a person in the open pick table.
    static bool pick(CGameElementList* table, CPeopleRecord* person)
    {
        CGameListVertical3* rows = table->getInnerList();
        // Rows are matched by address, not by name. The result is false when the person is not
        // offered at all, and otherwise whatever addToSelection reports.
        for (int k = 0; k < rows->getItemCount(); ++k)
            if (rows->getItem(k) == person)
                return rows->addToSelection(k);
        return false;
    }

    CEditorGeneralUI* editor = nullptr;
};

TEST_F(GeneralEditorRelationsTest, ConfirmingNothingChangesNothingAndClosesTheTable)
{
    auto persons = makePersons(4);
    CPeopleRecord& p = *persons[0];
    persons[1]->sex = 0;
    // The marriage is entered on both sides and the friend on one, so that there is something an
    // empty confirm could wrongly remove.
    p.wife = {persons[1]};
    persons[1]->wife = {&p};
    p.friend_ = {persons[2]};
    editor->open(persons, &p, 0);
    CGameElementList* table = CGameElementList::getEditorList();
    ASSERT_NE(table, nullptr);
    for (Kind kind : {Kind::Father, Kind::Mother, Kind::Spouse, Kind::Child, Kind::Brother, Kind::Friend, Kind::Hated,
                      Kind::Enemy}) {
        editor->openRelationPicker(kind);
        ASSERT_TRUE(table->isOpen());
        // Emptying the selection makes the confirm an empty one. It has to mean that nothing was
        // chosen, not that the present wife or friend is to be removed.
        table->clearSelection();
        table->confirm(false);
        EXPECT_FALSE(table->isOpen()) << static_cast<int>(kind);
    }
    EXPECT_EQ(p.wife, (CPeopleRecord::PersonList{persons[1]}));
    EXPECT_EQ(p.friend_, (CPeopleRecord::PersonList{persons[2]}));
    EXPECT_EQ(editor->isDirty(), 0);
}

TEST_F(GeneralEditorRelationsTest, AConfirmedChoiceIsWrittenAndShown)
{
    auto persons = makePersons(3);
    CPeopleRecord& p = *persons[0];
    // 30 years older than p, born 180, he can be picked as father and gets mark 1; persons[2],
    // born in the same year as p, gets mark 2.
    persons[1]->birth = 150;
    editor->open(persons, &p, 0);
    editor->openRelationPicker(Kind::Father);
    CGameElementList* table = CGameElementList::getEditorList();
    ASSERT_TRUE(table->isOpen());
    EXPECT_EQ(persons[1]->mark, 1);
    EXPECT_EQ(persons[2]->mark, 2) << "born the same year";
    ASSERT_TRUE(pick(table, persons[1]));
    table->confirm(false);
    EXPECT_FALSE(table->isOpen());
    EXPECT_EQ(p.father, persons[1]);
    EXPECT_EQ(editor->isDirty(), 1);
    // Choosing a father also enters p in the father's list of children, and the removal further
    // down has to undo both sides.
    EXPECT_EQ(persons[1]->child, (CPeopleRecord::PersonList{&p}));
    cocos2d::Node* fatherSlot = editor->familySlot(1, 0);
    auto* name = dynamic_cast<cocos2d::ui::Text*>(fatherSlot->getChildByTag(2));
    ASSERT_NE(name, nullptr);
    EXPECT_NE(name->getString(), "---");

    // The father's button now removes him.
    editor->onRelationButton(Kind::Father, 0);
    // The same handler does two things: with a father present it removes him at once, and without
    // one it opens the table, as the next call shows.
    EXPECT_EQ(p.father, nullptr);
    EXPECT_TRUE(persons[1]->child.empty());
    EXPECT_EQ(name->getString(), "---");
    editor->onRelationButton(Kind::Father, 0);
    EXPECT_TRUE(table->isOpen()) << "without a father the button picks one";
}

TEST_F(GeneralEditorRelationsTest, TheProfileChooserWorksOnTheCurrentOrANewPerson)
{
    auto persons = makePersons(1);
    editor->open(persons, persons[0], 0);
    // The tag decides who is changed: 3000 works on the current person and 17 makes a new one.
    // Button 3001 then confirms the choice and 3002 drops it.
    editor->openProfileChooser(3000);
    ASSERT_TRUE(editor->profileChooser()->isVisible());
    editor->onProfileChecked(11);
    editor->onProfileChooserButton(3001);
    EXPECT_FALSE(editor->profileChooser()->isVisible());
    EXPECT_EQ(persons[0]->officialtype, 2);
    EXPECT_EQ(persons[0]->ability[0], 100);
    EXPECT_EQ(editor->isDirty(), 1);
    auto* level = dynamic_cast<cocos2d::ui::Button*>(editor->pageRow(1, 0)->getChildByTag(2));
    ASSERT_NE(level, nullptr);
    auto* shown = dynamic_cast<cocos2d::ui::Text*>(level->getChildByTag(0));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getString(), "100") << "the ability rows show the new values";

    editor->openProfileChooser(17);
    editor->onProfileChecked(4);
    editor->onProfileChooserButton(3001);
    ASSERT_EQ(editor->getPersons().size(), 2u);
    CPeopleRecord* made = editor->getCurrentPerson();
    EXPECT_EQ(made->id, 2001);
    EXPECT_EQ(made->officialtype, 5);
    // Only a range is checked, from 150 to 199, because the year is not fixed by the chosen
    // profile.
    EXPECT_TRUE(made->birth >= 150 && made->birth < 200);
    EXPECT_EQ(made->ancestors, made);

    editor->openProfileChooser(17);
    editor->onProfileChecked(4);
    editor->onProfileChooserButton(3002);
    EXPECT_EQ(editor->profileChoice(), 0);
    EXPECT_EQ(editor->getPersons().size(), 2u);
}

TEST_F(GeneralEditorRelationsTest, AddingTakesTheFirstFreeIdAndStopsAtAThousand)
{
    // An empty list and no person are valid here, and the first add fills both.
    editor->open({}, nullptr, 0);
    for (int id : {2000, 2001, 2002}) {
        editor->onAddPersonClicked();
        ASSERT_NE(editor->getCurrentPerson(), nullptr);
        EXPECT_EQ(editor->getCurrentPerson()->id, id);
    }
    // Deleting 2001 frees its id for the next add.
    CPeopleDatabase::getInstance()->removePerson(2001);
    // The list is built anew from the database, because open works on the pointers it is given and
    // the removed record must not be among them.
    std::vector<CPeopleRecord*> left = {CPeopleDatabase::getInstance()->getPerson(2000),
                                        CPeopleDatabase::getInstance()->getPerson(2002)};
    editor->open(left, left[0], 0);
    editor->onAddPersonClicked();
    EXPECT_EQ(editor->getCurrentPerson()->id, 2001);

    // Takes up all places that are left; the body is empty because the loop ends when creating
    // returns null.
    while (CPeopleDatabase::getInstance()->createCustomPerson() != nullptr) {
    }
    // Count and person are noted only now, with the table full, so the checks show what the
    // refused add itself does.
    const std::size_t before = editor->getPersons().size();
    CPeopleRecord* current = editor->getCurrentPerson();
    editor->onAddPersonClicked();
    EXPECT_EQ(editor->getPersons().size(), before);
    EXPECT_EQ(editor->getCurrentPerson(), current);
    EXPECT_EQ(editor->lastNoPlaceText(), "No place is free for a new general (0 left).");
    editor->openProfileChooser(17);
    editor->onProfileChooserButton(3001);
    EXPECT_EQ(editor->getPersons().size(), before) << "nor a random one";
}

TEST_F(GeneralEditorRelationsTest, TheTraitPagesEditTheCurrentPerson)
{
    auto persons = makePersons(1);
    CPeopleRecord& p = *persons[0];
    editor->open(persons, &p, 0);
    auto* special = dynamic_cast<cocos2d::ui::CheckBox*>(editor->pageRow(2, 30)->getChildByTag(0));
    ASSERT_NE(special, nullptr);
    // The row's tag is not the stored value: row 30 stores 12. Checking the same row again clears
    // the skill to 0.
    editor->onSpecialSkillChecked(30);
    EXPECT_EQ(p.specialskill, 12);
    EXPECT_TRUE(special->isSelected());
    editor->onSpecialSkillChecked(30);
    EXPECT_EQ(p.specialskill, 0);
    EXPECT_FALSE(special->isSelected());
    EXPECT_EQ(editor->pageRow(2, 66), nullptr) << "hidden rows are never built";

    p.specialattributes[0] = 5;
    p.specialattributes[1] = 8;
    p.specialattributes[2] = 9;
    // Removing closes the gap, so 5, 8, 9 becomes 8, 9, 0 and the free place is at the end.
    editor->onRemoveSpecialAttribute(0);
    EXPECT_EQ(p.specialattributes[0], 8);
    EXPECT_EQ(p.specialattributes[1], 9);
    EXPECT_EQ(p.specialattributes[2], 0);
    EXPECT_EQ(editor->isDirty(), 1);

    p.sex = 0;
    editor->openSpecialAttributePicker();
    CGameElementList* table = CGameElementList::getEditorList();
    ASSERT_TRUE(table->isOpen());
    bool offered162 = false;
    CGameListVertical3* rows = table->getInnerList();
    // The rows hold untyped records, and the attribute's number is the first of the five values.
    // For sex 0 the entry 162 must be absent.
    for (int k = 0; k < rows->getItemCount(); ++k)
        offered162 |= static_cast<TFiveIntRecord*>(rows->getItem(k))->values[0] == 162;
    EXPECT_FALSE(offered162);
    EXPECT_EQ(table->getSelectedCount(), 2) << "the person's own are chosen";
    table->confirm(false);
    // The sum 8 + 9 = 17 is compared because the order in which the table returns the two does not
    // matter.
    EXPECT_EQ(p.specialattributes[0] + p.specialattributes[1], 17);

    p.itemmainweapontype = 99;
    editor->onWeaponClassStep(1);
    EXPECT_EQ(p.itemmainweapontype, 16);
    // The first step has replaced the unlisted value 99, so it is set again. From 99, step 1 leads
    // to 16 and step 2 to 7.
    p.itemmainweapontype = 99;
    editor->onWeaponClassStep(2);
    EXPECT_EQ(p.itemmainweapontype, 7);
    // Stepping up from 3 wraps round to 0 instead of going on to 4.
    p.interest[2] = 3;
    editor->onInterestStep(2, true);
    EXPECT_EQ(p.interest[2], 0);
}

TEST_F(GeneralEditorRelationsTest, ThePersonTableReopensTheEditorOnItsChoice)
{
    auto persons = makePersons(3);
    editor->open(persons, persons[1], 0);
    editor->onPersonTableClicked();
    CGameElementList* table = CGameElementList::getEditorList();
    ASSERT_TRUE(table->isOpen());
    ASSERT_EQ(table->getSelectedCount(), 1);
    EXPECT_EQ(table->getSelected(0), persons[1]);
    EXPECT_EQ(persons[1]->mark, 0);
    // The table opens with the current person selected, so he is taken out first and the confirm
    // carries one person only.
    table->clearSelection();
    ASSERT_TRUE(pick(table, persons[2]));
    table->confirm(false);
    EXPECT_FALSE(table->isOpen());
    EXPECT_EQ(editor->getCurrentPerson(), persons[2]);
    EXPECT_EQ(editor->getPersons().size(), 3u);
}

} // namespace
