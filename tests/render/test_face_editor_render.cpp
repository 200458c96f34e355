/*
 * Opens the face editor and the general editor on a fresh scene, drives them by direct calls
 * instead of clicks, and judges the pictures by counting drawn or changed pixels. The editors, the
 * people database and the pick table are shared instances, so each test starts from an emptied
 * database without a face list file, and TearDown closes whatever a test left open. Each test
 * moves the public layer into its scene before it shows an editor, and releases the images it was
 * given.
 */
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "gui/framework/CPublicLayer.h"
#include "platform/FileIO.h"
#include "editor/CPeopleDatabase.h"
#include "editor/FaceListEdit.h"
#include "general/CPortraitManager.h"
#include "gui/editors/CEditorFaceUI.h"
#include "gui/editors/CEditorGeneralUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "platform/CCImage.h"

#include <filesystem>

using namespace cocos2d;
using renderharness::describe;
using renderharness::drawnOverFrame;
using renderharness::kFrameColour;
using renderharness::near;
using renderharness::pixelAt;

namespace {

class EditorRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        renderharness::prepareScreens();
        CPeopleDatabase::destroyInstance();
        // Removing a file that does not exist just returns false, so no check for it is needed
        // first.
        std::filesystem::remove(face_edit::faceListPath());
    }
    void TearDown() override
    {
        // Runs even when a test stopped at a failed assertion, so each screen is looked up and
        // tested before it is closed. The screens go before the database is destroyed, because the
        // general editor was opened on records that the database created.
        if (CEditorFaceUI* faces = CEditorFaceUI::existing())
            faces->onLeaveAnswered(1);
        if (CGameElementList* table = CGameElementList::getEditorList(); table != nullptr && table->isOpen())
            table->closeList();
        if (CEditorGeneralUI* editor = CEditorGeneralUI::getInstance(); editor != nullptr && editor->isVisible())
            editor->close();
        std::filesystem::remove(face_edit::faceListPath());
        CPeopleDatabase::destroyInstance();
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
};

TEST_F(EditorRender, TheFaceEditorPreviewsAComposedFace)
{
    Scene* s = Scene::create();
    CPublicLayer::getInstance()->moveToScene(s);
    CEditorFaceUI* editor = CEditorFaceUI::getInstance();
    ASSERT_NE(editor, nullptr);
    editor->show();
    Image* empty = renderharness::renderScene(s, "face_editor_empty");
    ASSERT_NE(empty, nullptr);
    // The empty picture is taken before this call, so that it can serve as the backdrop to compare
    // with.
    editor->onNewFace();
    for (int slot : {2, 4, 6, 8})
        editor->onNextComponent(slot);
    Image* face = renderharness::renderScene(s, "face_editor_face");
    ASSERT_NE(face, nullptr);
    // The preview box (x 104..146, y 114..156: a sixth of the screen, lifted by the 4:3 window's margin).
    const int inked = drawnOverFrame(face, 104, 114, 146, 156);
    EXPECT_GT(inked, 900) << "the composed preview";
    const Color4B jaw = pixelAt(face, 125, 130);
    EXPECT_GT(jaw.r, 150) << "skin at the jaw: " << describe(jaw);
    EXPECT_TRUE(near(pixelAt(face, 2, 2), pixelAt(empty, 2, 2), 4)) << "the backdrop stays";
    face->release();
    empty->release();
}

TEST_F(EditorRender, TheFamilyPageWithTheSpousePickerOpen)
{
    Scene* s = Scene::create();
    CPublicLayer::getInstance()->moveToScene(s);
    CEditorGeneralUI* editor = CEditorGeneralUI::getInstance();
    ASSERT_NE(editor, nullptr);
    CPeopleDatabase* db = CPeopleDatabase::getInstance();
    std::vector<CPeopleRecord*> persons;
    const char* names[] = {"Harl", "Ostra", "Veyne", "Kessa", "Rusk"};
    // Makes five records that differ in surname and icon (1 to 5). Only the first has sex 1, and
    // it is the one being edited, which leaves four of the other sex for the spouse picker.
    for (int k = 0; k < 5; ++k) {
        CPeopleRecord* p = db->createCustomPerson();
        ASSERT_NE(p, nullptr);
        p->surname = names[k];
        p->name = "Lin";
        p->sex = k == 0 ? 1 : 0;
        p->birth = 180;
        p->icon = 1 + k;
        persons.push_back(p);
    }
    // The marriage is entered on both records, so that each points at the other.
    persons[3]->wife = {persons[4]};
    persons[4]->wife = {persons[3]};
    editor->open(persons, persons[0], 0);
    editor->selectTab(5);
    Image* page = renderharness::renderScene(s, "general_editor_family_page");
    ASSERT_NE(page, nullptr);
    editor->openRelationPicker(relation_pick::Kind::Spouse);
    CGameElementList* table = CGameElementList::getEditorList();
    ASSERT_TRUE(table->isOpen());
    Image* picker = renderharness::renderScene(s, "general_editor_spouse_picker");
    ASSERT_NE(picker, nullptr);
    // The limit is relative to the page's own count, so it follows the page's layout instead of a
    // fixed number.
    EXPECT_GT(renderharness::drawnOverCorner(picker), renderharness::drawnOverCorner(page) / 2);
    // Counts the pixels that changed by more than the tolerance of 10. The area is 240 by 160,
    // 38400 pixels, so 3000 is about 8 percent: more than a few altered texts, less than a full
    // cover.
    int differing = 0;
    for (int y = 40; y < 200; ++y)
        for (int x = 40; x < 280; ++x)
            differing += near(pixelAt(page, x, y), pixelAt(picker, x, y), 10) ? 0 : 1;
    EXPECT_GT(differing, 3000) << "the pick table over the page";
    page->release();
    picker->release();
}

TEST_F(EditorRender, TheAbilityAndTraitPages)
{
    Scene* s = Scene::create();
    CPublicLayer::getInstance()->moveToScene(s);
    CEditorGeneralUI* editor = CEditorGeneralUI::getInstance();
    ASSERT_NE(editor, nullptr);
    CPeopleRecord* p = CPeopleDatabase::getInstance()->createCustomPerson();
    ASSERT_NE(p, nullptr);
    p->surname = "Harl";
    p->name = "Venn";
    // Each ability gets a value of its own, 55, 56, 57 and so on, so that swapped rows can be told
    // apart in the picture.
    for (int i = 0; i < CPeopleRecord::kAbilityCount; ++i)
        p->ability[i] = 55 + i;
    p->interest[0] = 3;
    editor->open({p}, p, 0);
    editor->selectTab(1);
    Image* abilities = renderharness::renderScene(s, "general_editor_abilities");
    ASSERT_NE(abilities, nullptr);
    // The editor stays open on the same record; only the page changes between the two pictures.
    editor->selectTab(4);
    Image* traits = renderharness::renderScene(s, "general_editor_traits");
    ASSERT_NE(traits, nullptr);
    // The page area right of the header holds rows of text and buttons on both pages.
    EXPECT_GT(drawnOverFrame(abilities, 130, 40, 300, 150), 600);
    // The area is 170 by 110, 18700 pixels, so 600 asks for about 3 percent, which thin text can
    // reach.
    EXPECT_GT(drawnOverFrame(traits, 130, 40, 300, 150), 600);
    abilities->release();
    traits->release();
}

} // namespace
