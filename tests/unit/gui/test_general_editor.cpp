/*
 * Drives the general editor through its own click handlers and checks what reaches the person
 * records, the panel and the saved list. The fixture queues text input requests, so a test decides
 * when a typed answer arrives, and it answers yes/no questions by pressing the query box's
 * buttons. Editor, query box and person database are singletons, so the fixture drops the database
 * around each test and closes what is still open. Tests that save or load first redirect the
 * writable folder, before asking for a path or opening the editor. The last test checks only the
 * tags in the screen file.
 */
#include "GuiFixture.h"

#include "../common/CommonTestFiles.h"
#include "bigmap/CPublicLayer.h"
#include "cocostudio/CSLoader.h"
#include "common/FileIO.h"
#include "common/LanguageManager.h"
#include "editor/CPeopleDatabase.h"
#include "editor/GeneralEditRules.h"
#include "gui/BattleHudTags.h"
#include "gui/CEditorGeneralUI.h"
#include "gui/CEditorSelecticonUI.h"
#include "gui/CQueryMissionUI.h"
#include "platform/InputBoxInfo.h"
#include "platform/Platform.h"
#include "ui/UIButton.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

// Moves the writable folder into a test folder for one test.
class WritableFolder {
public:
    explicit WritableFolder(const std::string& base)
    {
        // getenv points into the environment, which setenv may change, so the value is copied
        // before the variable is replaced.
        const char* old = std::getenv("XDG_DATA_HOME");
        _had = old != nullptr;
        if (_had)
            _old = old;
        // Creates missing parents too, which the test with the long nested path depends on.
        std::filesystem::create_directories(base + "/varkelm");
        setenv("XDG_DATA_HOME", base.c_str(), 1);
    }
    // Tests declare this object after their TempFolder, so the variable is put back before the
    // TempFolder object is destroyed.
    ~WritableFolder()
    {
        if (_had)
            setenv("XDG_DATA_HOME", _old.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

private:
    // Tells a variable that was not set from one set to an empty text: the first must be unset
    // again, the second written back.
    bool _had = false;
    std::string _old;
};

class GeneralEditorTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        // Persons left by an earlier test would otherwise stay in the table and change the counts,
        // the symmetry check and the saved list.
        CPeopleDatabase::destroyInstance();
        editor = CEditorGeneralUI::getInstance();
        ASSERT_NE(editor, nullptr);
        // The editor outlives this fixture, and the lambda below holds `this`, so TearDown needs
        // the earlier callback to put back.
        keptSingle = editor->singleLineInput;
        // The fake platform input keeps the request; the test answers it when it likes.
        editor->singleLineInput = [this](const TInputBoxInfo& info) { requests.push_back(info); };
        // Refuses a text containing "ab" but hands it back unmasked, so asterisks seen by a test
        // come from the editor and not from this filter.
        editor->textFilter = [](const std::string& text, std::string& masked) {
            masked = text;
            return text.find("ab") == std::string::npos;
        };
    }
    void TearDown() override
    {
        // A test may have closed the editor already, as the one about leaving does, so only an
        // open one is closed here.
        if (editor->isVisible())
            editor->close();
        editor->singleLineInput = keptSingle;
        CQueryMissionUI::getInstance()->closeQuery();
        CPeopleDatabase::destroyInstance();
        GuiTest::TearDown();
    }
    // The surnames S0, S1 and so on tell the persons apart when a test checks which one was
    // changed.
    std::vector<CPeopleRecord*> makePersons(int n)
    {
        std::vector<CPeopleRecord*> out;
        for (int i = 0; i < n; ++i) {
            CPeopleRecord* p = CPeopleDatabase::getInstance()->createCustomPerson();
            p->surname = "S" + std::to_string(i);
            p->name = "N";
            out.push_back(p);
        }
        return out;
    }
    // A missing button counts as disabled, so a true result proves that the button exists as well.
    bool enabled(int tag) { return editor->panelButton(tag) != nullptr && editor->panelButton(tag)->isEnabled(); }
    // 1 presses button 0, the yes, and another value presses button 1, the no.
    void answer(int value) { CQueryMissionUI::getInstance()->pressButton(value == 1 ? 0 : 1); }

    CEditorGeneralUI* editor = nullptr;
    std::vector<TInputBoxInfo> requests;
    std::function<void(const TInputBoxInfo&)> keptSingle;
};

// With no person to show, the value texts fall back to dashes and the checked buttons stay off.
TEST_F(GeneralEditorTest, OpeningOnAnEmptyFolderShowsTheResetState)
{
    TempFolder home("editor-empty");
    WritableFolder folder(home.path(""));
    CEditorGeneralUI::openFromLaunchMenu();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->getPersons().empty());
    EXPECT_EQ(editor->getCurrentPerson(), nullptr);
    EXPECT_EQ(editor->getShownTab(), 0);
    EXPECT_FALSE(enabled(14));
    EXPECT_FALSE(enabled(16));
    EXPECT_EQ(editor->basicValue(0), "---");
    EXPECT_EQ(editor->basicValue(3), "--");
}

TEST_F(GeneralEditorTest, ApplyAndRevertFollowTheDirtyFlag)
{
    auto persons = makePersons(2);
    // Toggling gives only 0 and 1 here, so 7 can come back only from the values kept when the
    // person was opened.
    persons[0]->officialtype = 7;
    editor->open(persons, persons[0], 0);
    editor->onRevertClicked();
    EXPECT_FALSE(CQueryMissionUI::getInstance()->isVisible()) << "nothing to revert asks nothing";

    // The first toggle turns 7 into 0, the second turns 0 into 1. While changes are pending,
    // button 4 is on and buttons 16 and 1395 are off; applying turns this round.
    editor->onOfficialTypeToggled();
    EXPECT_EQ(persons[0]->officialtype, 0);
    EXPECT_EQ(editor->basicValue(8), CLanguageManager::getInstance()->getText(5710));
    EXPECT_TRUE(enabled(4));
    EXPECT_FALSE(enabled(16));
    EXPECT_FALSE(enabled(1395));
    editor->onOfficialTypeToggled();
    EXPECT_EQ(persons[0]->officialtype, 1);

    EXPECT_EQ(editor->basicValue(8), CLanguageManager::getInstance()->getText(5711));

    // Now that there is a change, reverting asks first, and the values come back only after the
    // yes.
    editor->onRevertClicked();
    answer(1);
    EXPECT_EQ(persons[0]->officialtype, 7);
    EXPECT_EQ(editor->basicValue(8), CLanguageManager::getInstance()->getText(0));
    EXPECT_EQ(editor->isDirty(), 0);

    editor->onVoiceTypeStep(2);
    // Applying asks nothing and takes the current values into the snapshot, so the voice type
    // there must equal the person's.
    editor->onApplyClicked();
    EXPECT_FALSE(enabled(4));
    EXPECT_TRUE(enabled(16));
    EXPECT_TRUE(enabled(1395));
    EXPECT_EQ(editor->getSnapshot().soundtype, persons[0]->soundtype);
}

TEST_F(GeneralEditorTest, RevertingASexToggleRestoresTheMarriageOnBothSides)
{
    auto persons = makePersons(2);
    persons[0]->sex = 1;
    persons[1]->sex = 0;
    // The marriage is stored in both records, so both lists have to be filled for a consistent
    // start.
    persons[0]->wife.push_back(persons[1]);
    persons[1]->wife.push_back(persons[0]);
    editor->open(persons, persons[0], 0);
    // The toggle also changes a record that is not the one being edited: it removes the marriage
    // from the partner. A revert that restored only the current person would leave the relation
    // one-sided.
    editor->onSexToggled();
    EXPECT_TRUE(persons[1]->wife.empty());
    editor->onRevertClicked();
    answer(1);
    ASSERT_EQ(persons[1]->wife.size(), 1u);
    EXPECT_EQ(persons[1]->wife[0], persons[0]);
    // Goes through the whole table, so a one-sided link left on some other person would be noticed
    // too.
    EXPECT_TRUE(general_edit::relationsSymmetric(CPeopleDatabase::getInstance()->getPersonTable(),
                                                 CPeopleDatabase::kTableSize));
}

TEST_F(GeneralEditorTest, LeavingAsksTwice)
{
    TempFolder home("editor-leave");
    WritableFolder folder(home.path(""));
    // Asked for after the folder is switched, because the path follows XDG_DATA_HOME.
    const std::string file = CPeopleDatabase::personListPath();
    auto persons = makePersons(1);
    editor->open(persons, persons[0], 0);

    // The first question decides about saving, the second about leaving, and each answer counts
    // for its own question. No and no leaves neither a file nor a closed editor; yes and yes below
    // gives both.
    editor->onCloseClicked();
    answer(0);
    EXPECT_FALSE(std::filesystem::exists(file)) << "no to the first question writes nothing";
    answer(0);
    EXPECT_TRUE(editor->isVisible()) << "no to the second keeps the editor open";

    editor->onCloseClicked();
    answer(1);
    EXPECT_TRUE(std::filesystem::exists(file));
    answer(1);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(CPeopleDatabase::getInstance()->countCustomPersons(), 0) << "the database was destroyed";
}

TEST_F(GeneralEditorTest, ANameTypedForAnotherPersonChangesNeither)
{
    auto persons = makePersons(2);
    editor->open(persons, persons[0], 0);
    editor->openNameInput(0);
    ASSERT_EQ(requests.size(), 1u);
    // The request for S0 is still unanswered when S1 becomes current, so its late result belongs
    // to a person no longer shown.
    editor->onPersonSelected(persons[1]);
    requests[0].onResult("Zed");
    EXPECT_EQ(persons[0]->surname, "S0");
    EXPECT_EQ(persons[1]->surname, "S1");
    EXPECT_EQ(editor->isDirty(), 0);

    // Typed for the current one it lands; a pair forming a banned word turns both into "**".
    persons[1]->name = "bc";
    editor->openNameInput(0);
    // "a" and "bc" each pass the filter, but joined they read "abc", which contains "ab". The
    // check therefore has to cover surname and name together, and both are replaced.
    requests.back().onResult("a");
    EXPECT_EQ(persons[1]->surname, "**");
    EXPECT_EQ(persons[1]->name, "**");
    EXPECT_EQ(editor->isDirty(), 1);
}

TEST_F(GeneralEditorTest, LongWritablePathOpensAndSavesTheSameFile)
{
    TempFolder home("editor-long");
    std::string deep = home.path("");
    // Each round adds 26 characters, so the loop ends between 320 and 345 while each single folder
    // name stays short.
    while (deep.size() < 320)
        deep += "/a-rather-long-folder-name";
    WritableFolder folder(deep);
    {
        CPeopleRecord* p = CPeopleDatabase::getInstance()->createCustomPerson();
        p->surname = "Kept";
        ASSERT_EQ(CPeopleDatabase::getInstance()->savePersonList(CPeopleDatabase::personListPath()), 1);
        // Without the database in memory, the person found after opening can only have been read
        // from the file.
        CPeopleDatabase::destroyInstance();
    }
    ASSERT_GT(CPeopleDatabase::personListPath().size(), 300u);
    CEditorGeneralUI::openFromLaunchMenu();
    ASSERT_EQ(editor->getPersons().size(), 1u);
    EXPECT_EQ(editor->getCurrentPerson()->surname, "Kept");
    editor->onSaveClicked();
    // This text number marks a save that worked; the failed save in the next test leaves 0.
    EXPECT_EQ(editor->lastSaveText(), 8924);
    EXPECT_NE(TempFolder::read(CPeopleDatabase::personListPath()).find("Kept"), std::string::npos);
}

TEST_F(GeneralEditorTest, AFailedSaveShowsTheFailureNotTheSavedText)
{
    TempFolder home("editor-fail");
    WritableFolder folder(home.path(""));
    auto persons = makePersons(3);
    // Three descriptions of 300 characters make at least 900, far over the limit of 64, so the
    // write cannot complete.
    for (CPeopleRecord* p : persons)
        p->desc0 = std::string(300, 'd');
    editor->open(persons, persons[0], 0);
    int boxes = 0;
    auto oldBox = platform::setMessageBoxHandler([&boxes](const char*, const char*) { ++boxes; });
    {
        // The limit lives only in this block, so it covers the save and nothing that is written
        // later.
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        editor->onSaveClicked();
    }
    // The handler refers to the local counter, so it must be replaced before the test returns.
    platform::setMessageBoxHandler(std::move(oldBox));
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(editor->lastSaveText(), 0);
}

TEST_F(GeneralEditorTest, ThePortraitButtonPicksFromThePersonsSexAndDropsALateChoice)
{
    CEditorSelecticonUI::TIconSources sources;
    // The two lists share no icon, so the first id alone shows which sex was asked for: 7 for
    // female, 8 for male.
    sources.portraits = [](bool female) { return female ? std::vector<int>{7, 9} : std::vector<int>{8}; };
    CEditorSelecticonUI::setIconSources(sources);
    auto persons = makePersons(2);
    persons[0]->sex = 0;
    // 9 is the second female portrait, so the picker must take the person's icon and not simply
    // the first in the list.
    persons[0]->icon = 9;
    editor->open(persons, persons[0], 0);
    step();
    ASSERT_NE(findByTagPath(editor->getPanel(), "200/3/1"), nullptr) << "the portrait button";
    editor->openIconPicker();
    CEditorSelecticonUI* picker = CEditorSelecticonUI::getInstance();
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->getCurrentIcon(), 9);
    ASSERT_GE(picker->getIconIds().size(), 2u);
    EXPECT_EQ(picker->getIconIds()[0], 7) << "the female portraits";
    picker->resultCallback(7);
    EXPECT_EQ(persons[0]->icon, 7);
    EXPECT_EQ(editor->basicValue(3), "7");
    EXPECT_EQ(editor->isDirty(), 1);

    // A choice that arrives after another person became current changes neither.
    editor->openIconPicker();
    editor->onPersonSelected(persons[1]);
    // The icon is noted after the switch, and the late 8 differs from the 7 already chosen, so a
    // write to the first person would show.
    const int before = persons[1]->icon;
    picker->resultCallback(8);
    EXPECT_EQ(persons[0]->icon, 7);
    EXPECT_EQ(persons[1]->icon, before);
    picker->closeWithoutChoice();
    // The sources are static and would otherwise stay in place for later tests.
    CEditorSelecticonUI::setIconSources({});
}

TEST(GeneralEditorScreens, TheScreenFileHoldsTheTagsTheEditorUses)
{
    Node* root = CSLoader::createNode("res/layers/editor_general.csb");
    ASSERT_NE(root, nullptr);
    // Each path is a chain of child tags starting below the root. The paths are gathered first and
    // checked with EXPECT, so one run names every missing node.
    std::vector<std::string> paths = {"1000",      "4000",      "4000/3",      "4000/8/2",   "4000/8/3",
                                      "4000/8/5",  "4000/8/10", "4000/8/2542", "4000/207/3", "4000/207/2013",
                                      "4000/1395", "4000/1397", "4000/3230"};
    for (int tag : {4, 5, 6, 7, 14, 15, 16, 17})
        paths.push_back("4000/" + std::to_string(tag));
    for (int k = 0; k < 7; ++k) {
        paths.push_back("4000/" + std::to_string(100 + k));
        paths.push_back("4000/" + std::to_string(200 + k));
    }
    // The checked cell has tag 3 in rows 7 to 9 and tag 5 in the others, for example 4000/200/7/3
    // but 4000/200/6/5.
    for (int row = 0; row < 14; ++row)
        paths.push_back("4000/200/" + std::to_string(row) + (row >= 7 && row <= 9 ? "/3" : "/5"));
    for (const char* p : {"4000/200/0/1", "4000/200/7/1", "4000/200/7/2", "4000/200/9/4", "4000/200/10/2",
                          "4000/200/11/2", "4000/200/14/644", "4000/205/1000/1", "4000/205/1000/4"})
        paths.push_back(p);
    for (int t : {10, 11, 12, 13, 20, 21, 100, 107, 200, 207})
        paths.push_back("4000/1397/" + std::to_string(t));
    for (const std::string& path : paths)
        EXPECT_NE(findByTagPath(root, path), nullptr) << path;
}

} // namespace
