/*
 * Drives the general editor panel by calling its handlers and checks what they leave in the person
 * records, the widgets, the dirty flag and the saved list. Most tests make persons in an emptied
 * database, open the editor on one, trigger a handler, answer the dialog or captured input
 * request, and read the result back. The editor, the database and the dialogs are singletons, so
 * state must be put back between tests. Two tests need no fixture: one covers the scroll
 * arithmetic, the other the tags in the screen file. The last two compare world-space boxes for
 * overlaps.
 */
#include "../GuiFixture.h"
#include "../WritableFolder.h"

#include "../../common/CommonTestFiles.h"
#include "gui/framework/CPublicLayer.h"
#include "cocostudio/CSLoader.h"
#include "platform/FileIO.h"
#include "common/ElementColumns.h"
#include "common/LanguageManager.h"
#include "editor/CPeopleDatabase.h"
#include "editor/GeneralEditRules.h"
#include "gui/battle/BattleHudTags.h"
#include "gui/editors/CEditorGeneralUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/editors/CEditorSelecticonUI.h"
#include "common/MyDrawNode.h"
#include "ui/UIText.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "platform/InputBoxInfo.h"
#include "platform/Platform.h"
#include "ui/UIButton.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

// GoogleTest builds a new fixture object for each test, so the members below start fresh every
// time; only the singletons they work on carry over from one test to the next.
class GeneralEditorTest : public GuiTest {
protected:
    // The base set-up comes first because the public layer is moved into its scene. The database
    // is destroyed before a test makes persons, so that records of an earlier test cannot turn up
    // in the list. A failed assertion in here makes GoogleTest skip the test body.
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        CPeopleDatabase::destroyInstance();
        editor = CEditorGeneralUI::getInstance();
        ASSERT_NE(editor, nullptr);
        // The editor outlives the fixture, while the replacement handler captures this fixture
        // object. The old handler is therefore kept here and must be put back in TearDown, or a
        // later request would reach a dead object.
        keptSingle = editor->singleLineInput;
        // The fake platform input keeps the request; the test answers it when it likes.
        editor->singleLineInput = [this](const TInputBoxInfo& info) { requests.push_back(info); };
        editor->textFilter = [](const std::string& text, std::string& masked) {
            masked = text;
            return text.find("ab") == std::string::npos;
        };
    }
    void TearDown() override
    {
        // A test may already have closed the editor, as the one about leaving does, so it is
        // closed only when it still shows.
        if (editor->isVisible())
            editor->close();
        editor->singleLineInput = keptSingle;
        CQueryMissionUI::getInstance()->closeQuery();
        // The database goes after the editor is closed, because the editor works on pointers to
        // records that come from it.
        CPeopleDatabase::destroyInstance();
        GuiTest::TearDown();
    }
    // The surnames S0, S1 and so on tell the persons apart, and both names are filled because a
    // list with an unnamed general is refused on saving. The pointers are good only until the
    // database is destroyed. n must fit the free places, since creating returns null once none is
    // left.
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
    // A missing button counts as not enabled, so only an expectation of true also proves that the
    // tag exists.
    bool enabled(int tag) { return editor->panelButton(tag) != nullptr && editor->panelButton(tag)->isEnabled(); }
    // Turns an answer into a button index: 1 means yes and presses button 0, while 0 means no and
    // presses button 1. It acts on whichever question is open at the moment, so two calls in a row
    // can answer two different questions.
    void answer(int value) { CQueryMissionUI::getInstance()->pressButton(value == 1 ? 0 : 1); }

    CEditorGeneralUI* editor = nullptr;
    // Copies of the input requests in the order they were made. Each keeps its onResult callback,
    // which lets a test deliver the text after the editor has moved on.
    std::vector<TInputBoxInfo> requests;
    std::function<void(const TInputBoxInfo&)> keptSingle;
};

TEST_F(GeneralEditorTest, OpeningOnAnEmptyFolderShowsTheResetState)
{
    // The temporary folder must be declared before the writable one: locals end in reverse order,
    // so the object that was given the path is gone before the folder itself.
    TempFolder home("editor-empty");
    WritableFolder folder(home.path(""));
    // Most tests hand their persons to open; this call goes the way of the launch menu, which
    // finds the persons itself. With no saved list the editor still opens, only without a current
    // person.
    CEditorGeneralUI::openFromLaunchMenu();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->getPersons().empty());
    EXPECT_EQ(editor->getCurrentPerson(), nullptr);
    EXPECT_EQ(editor->getShownTab(), 0);
    EXPECT_FALSE(enabled(14));
    EXPECT_FALSE(enabled(16));
    // The placeholders differ by row: the name row shows three dashes and the portrait number in
    // row 3 shows two.
    EXPECT_EQ(editor->basicValue(0), "---");
    EXPECT_EQ(editor->basicValue(3), "--");
}

// Every row of the basic page says what it holds, and a named general shows a value in each of them: his office
// or aptitude class too, whatever type he was made with (a new person is of type 11).
TEST_F(GeneralEditorTest, EveryBasicRowNamesWhatItShowsAndShowsIt)
{
    // Each pair is an official type and the id of the text that row 8 must show for it. Types 0
    // and 1 have texts of their own; for the others listed the id is 9040 plus the type, so type 7
    // gives 9047.
    const std::pair<int, int> types[] = {{0, 5710}, {1, 5711}, {2, 9042}, {7, 9047}, {11, 9051}};
    auto persons = makePersons(1);
    CPeopleRecord& p = *persons[0];
    // The word is set by hand because the loop below accepts neither an empty value nor "---" in a
    // row, and makePersons fills only the two names.
    p.word = "Oak";
    for (const auto& [type, textId] : types) {
        // The type is written straight into the record, past the editor's handlers, so the editor
        // is opened again in each round to fill the rows from it.
        p.officialtype = type;
        editor->open(persons, &p, 0);
        EXPECT_EQ(editor->basicValue(8), CLanguageManager::getInstance()->getText(textId)) << "type " << type;
        Node* page = editor->getPanel()->getChildByTag(200);
        ASSERT_NE(page, nullptr);
        for (Node* row : page->getChildren()) {
            if (row->getTag() == 14)
                continue; // the reference years, each its own caption
            // A row's caption is its child 0, while the value is fetched through basicValue with
            // the row's own tag. Adding a row to the page without a caption text at tag 0
            // therefore fails here.
            auto* caption = dynamic_cast<ui::Text*>(row->getChildByTag(0));
            ASSERT_NE(caption, nullptr) << "row " << row->getTag();
            EXPECT_FALSE(caption->getString().empty()) << "row " << row->getTag() << " has no caption";
            const std::string value = editor->basicValue(row->getTag());
            EXPECT_FALSE(value.empty() || value == "---") << "row " << row->getTag() << " type " << type;
        }
    }
}

// The person table opens beside the aptitude chart: its six aptitude columns, in the table's order, are captioned
// with the chart's own words.
TEST_F(GeneralEditorTest, ThePersonTableCaptionsTheAptitudesAsTheChartDoes)
{
    // Each pair is a table column and the text id of the matching chart caption. The two orders
    // differ, so a fixed offset would not do: column 613 goes with 8412, but 614 goes with 8416
    // and 617 with 8414.
    const std::pair<int, int> columns[] = {{612, 8411}, {613, 8412}, {614, 8416},
                                           {615, 8413}, {616, 8415}, {617, 8414}};
    loadElementColumnTable(); // the column captions, which the start-up reads
    for (const auto& [column, chartText] : columns) {
        char caption[128] = {};
        EXPECT_EQ(std::string(getColumnCaption(column, caption, sizeof caption)),
                  CLanguageManager::getInstance()->getText(chartText))
            << "column " << column;
    }
}

// The traits page's value buttons (prestige, notoriety, manner, duel model) are pale: their values are written
// dark on them, as the other buttons' titles are.
TEST_F(GeneralEditorTest, TheTraitButtonsValuesReadDarkOnTheirPaleButtons)
{
    auto persons = makePersons(1);
    editor->open(persons, persons[0], 0);
    // The widgets are reached by tag: page 204, its content node 1000, then the row, the button at
    // 0 and the value text at 0 inside the button.
    Node* content = editor->getPanel()->getChildByTag(204)->getChildByTag(1000);
    ASSERT_NE(content, nullptr);
    for (int row : {3, 4, 5, 7}) {
        Node* button = content->getChildByTag(row) ? content->getChildByTag(row)->getChildByTag(0) : nullptr;
        ASSERT_NE(button, nullptr) << row;
        auto* value = dynamic_cast<ui::Text*>(button->getChildByTag(0));
        ASSERT_NE(value, nullptr) << row;
        const Color4B colour = value->getTextColor();
        // The channels are bytes that add up as an int, from 0 to 765. Staying below 200 means an
        // average under 67 per channel; a middle grey of 128 would give 384 and fail.
        EXPECT_LT(colour.r + colour.g + colour.b, 200) << "row " << row << " " << value->getString();
    }
}

TEST_F(GeneralEditorTest, ApplyAndRevertFollowTheDirtyFlag)
{
    auto persons = makePersons(2);
    // The toggle goes from 7 to 0 and then to 1, so it never leads back to 7 here. Finding 7 again
    // after the revert proves that it came from the state kept when the editor was opened.
    persons[0]->officialtype = 7;
    editor->open(persons, persons[0], 0);
    editor->onRevertClicked();
    EXPECT_FALSE(CQueryMissionUI::getInstance()->isVisible()) << "nothing to revert asks nothing";

    editor->onOfficialTypeToggled();
    EXPECT_EQ(persons[0]->officialtype, 0);
    EXPECT_EQ(editor->basicValue(8), CLanguageManager::getInstance()->getText(5710));
    // While there are unsaved edits button 4 is enabled and buttons 16 and 1395 are not; applying
    // swaps them round, as checked further down.
    EXPECT_TRUE(enabled(4));
    EXPECT_FALSE(enabled(16));
    EXPECT_FALSE(enabled(1395));
    editor->onOfficialTypeToggled();
    EXPECT_EQ(persons[0]->officialtype, 1);

    EXPECT_EQ(editor->basicValue(8), CLanguageManager::getInstance()->getText(5711));

    // Clicking revert only puts the question. The record changes back when it is answered with
    // yes, so the expectations must come after the answer.
    editor->onRevertClicked();
    answer(1);
    EXPECT_EQ(persons[0]->officialtype, 7);
    EXPECT_EQ(editor->basicValue(8), CLanguageManager::getInstance()->getText(9047)) << "the class the type names";
    EXPECT_EQ(editor->isDirty(), 0);

    editor->onVoiceTypeStep(2);
    editor->onApplyClicked();
    EXPECT_FALSE(enabled(4));
    EXPECT_TRUE(enabled(16));
    EXPECT_TRUE(enabled(1395));
    // Applying renews the snapshot, so a later revert would return to this voice type and not to
    // the one the person was opened with.
    EXPECT_EQ(editor->getSnapshot().soundtype, persons[0]->soundtype);
}

// The toggle also edits the spouse, who is not the current person: her list is emptied too. A
// revert that restored only the current record would leave a marriage known to one side.
TEST_F(GeneralEditorTest, RevertingASexToggleRestoresTheMarriageOnBothSides)
{
    auto persons = makePersons(2);
    persons[0]->sex = 1;
    persons[1]->sex = 0;
    // The marriage has to be entered in both lists by hand, because the closing check wants
    // relations to match on both sides throughout the table.
    persons[0]->wife.push_back(persons[1]);
    persons[1]->wife.push_back(persons[0]);
    editor->open(persons, persons[0], 0);
    editor->onSexToggled();
    EXPECT_TRUE(persons[1]->wife.empty());
    editor->onRevertClicked();
    answer(1);
    ASSERT_EQ(persons[1]->wife.size(), 1u);
    EXPECT_EQ(persons[1]->wife[0], persons[0]);
    EXPECT_TRUE(general_edit::relationsSymmetric(CPeopleDatabase::getInstance()->getPersonTable(),
                                                 CPeopleDatabase::kTableSize));
}

TEST_F(GeneralEditorTest, LeavingAsksTwice)
{
    TempFolder home("editor-leave");
    WritableFolder folder(home.path(""));
    // The path depends on the writable folder, so it is asked for only after that folder is in
    // place.
    const std::string file = CPeopleDatabase::personListPath();
    auto persons = makePersons(1);
    editor->open(persons, persons[0], 0);

    // Closing asks two questions in turn, first about saving and then about leaving. The first
    // round answers no to both, the second yes to both, and each answer is checked before the next
    // one is given.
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
    // The records behind persons belonged to the destroyed database, so they must not be read from
    // here on. getInstance is asked again for the same reason.
    EXPECT_EQ(CPeopleDatabase::getInstance()->countCustomPersons(), 0) << "the database was destroyed";
}

TEST_F(GeneralEditorTest, ANameTypedForAnotherPersonChangesNeither)
{
    auto persons = makePersons(2);
    editor->open(persons, persons[0], 0);
    editor->openNameInput(0);
    ASSERT_EQ(requests.size(), 1u);
    // The request was made for persons[0], and the current person changes before its answer
    // arrives. The text must then be dropped, not written to the old person or to the new one.
    editor->onPersonSelected(persons[1]);
    requests[0].onResult("Zed");
    EXPECT_EQ(persons[0]->surname, "S0");
    EXPECT_EQ(persons[1]->surname, "S1");
    EXPECT_EQ(editor->isDirty(), 0);

    // Typed for the current one it lands; a pair forming a banned word turns both into "**".
    persons[1]->name = "bc";
    // Each part passes the filter alone: "a" as the surname and "bc" as the name. Joined they read
    // "abc", which contains "ab", so the check has to cover the full name. The first request is
    // still in the list, hence back() for the new one.
    editor->openNameInput(0);
    requests.back().onResult("a");
    EXPECT_EQ(persons[1]->surname, "**");
    EXPECT_EQ(persons[1]->name, "**");
    EXPECT_EQ(editor->isDirty(), 1);
}

TEST_F(GeneralEditorTest, LongWritablePathOpensAndSavesTheSameFile)
{
    TempFolder home("editor-long");
    std::string deep = home.path("");
    // Each round adds 26 characters, so the length ends between 320 and 345 unless the folder was
    // longer already. Many short folders are used because file systems limit the length of a
    // single name.
    while (deep.size() < 320)
        deep += "/a-rather-long-folder-name";
    WritableFolder folder(deep);
    {
        // One person is saved and the database is then destroyed, so the launch below can find him
        // only by reading the file at the long path.
        CPeopleRecord* p = CPeopleDatabase::getInstance()->createCustomPerson();
        p->surname = "Kept";
        p->name = "Gale";
        ASSERT_EQ(CPeopleDatabase::getInstance()->savePersonList(CPeopleDatabase::personListPath()), 1);
        CPeopleDatabase::destroyInstance();
    }
    ASSERT_GT(CPeopleDatabase::personListPath().size(), 300u);
    CEditorGeneralUI::openFromLaunchMenu();
    ASSERT_EQ(editor->getPersons().size(), 1u);
    EXPECT_EQ(editor->getCurrentPerson()->surname, "Kept");
    editor->onSaveClicked();
    // 8924 is the text id after a save that worked. Other tests here expect 8926 for a refused
    // save and 0 for a failed one.
    EXPECT_EQ(editor->lastSaveText(), 8924);
    EXPECT_NE(TempFolder::read(CPeopleDatabase::personListPath()).find("Kept"), std::string::npos);
}

// A general without a surname or a given name would enter the campaign as "---": saving, and the save asked on
// leaving, show him on the basic page with the reason and write nothing; the editor stays open.
TEST_F(GeneralEditorTest, AListHoldingAnUnnamedGeneralIsNotSaved)
{
    // The placeholder "---" and the empty string both count as unnamed, and one missing half is
    // enough to refuse the list.
    const std::pair<std::string, std::string> unnamed[] = {{"---", "---"}, {"Harl", "---"}, {"---", "Ostin"},
                                                           {"", "Ostin"}, {"Harl", ""}};
    for (const auto& [surname, name] : unnamed) {
        // A new folder in every round keeps the check for the missing file honest: a list written
        // in one round would otherwise still be there in the next.
        TempFolder home("editor-unnamed");
        WritableFolder folder(home.path(""));
        auto persons = makePersons(3);
        // The unnamed person is the second of three and not the current one, so the save has to
        // look through the whole list and then make him current.
        persons[1]->surname = surname;
        persons[1]->name = name;
        editor->open(persons, persons[0], 0);
        // Another tab is chosen first, so that finding tab 0 afterwards shows that the refused
        // save switched to it. The same is done again before closing.
        editor->selectTab(4);
        editor->onSaveClicked();
        const std::string label = "\"" + surname + "\" \"" + name + "\"";
        EXPECT_EQ(editor->lastSaveText(), 8926) << label;
        EXPECT_FALSE(std::filesystem::exists(CPeopleDatabase::personListPath())) << label;
        EXPECT_EQ(editor->getCurrentPerson(), persons[1]) << label;
        EXPECT_EQ(editor->getShownTab(), 0) << label;

        editor->selectTab(4);
        editor->onCloseClicked();
        answer(1);
        EXPECT_FALSE(CQueryMissionUI::getInstance()->isVisible()) << "no leave question after a refused save " << label;
        EXPECT_TRUE(editor->isVisible()) << label;
        EXPECT_FALSE(std::filesystem::exists(CPeopleDatabase::personListPath())) << label;
        EXPECT_EQ(editor->getShownTab(), 0) << label;
        // TearDown runs only once, after all rounds, so each round closes the editor and drops the
        // database itself, in the same order as TearDown.
        editor->close();
        CPeopleDatabase::destroyInstance();
    }
    // The counterpart to the rounds above: with both persons named, the same click writes the
    // file.
    TempFolder home("editor-named");
    WritableFolder folder(home.path(""));
    auto persons = makePersons(2);
    editor->open(persons, persons[0], 0);
    editor->onSaveClicked();
    EXPECT_EQ(editor->lastSaveText(), 8924);
    EXPECT_TRUE(std::filesystem::exists(CPeopleDatabase::personListPath()));
}

TEST_F(GeneralEditorTest, AFailedSaveShowsTheFailureNotTheSavedText)
{
    TempFolder home("editor-fail");
    WritableFolder folder(home.path(""));
    auto persons = makePersons(3);
    // Three descriptions of 300 characters make the list far longer than the 64 set as the limit
    // below, so the write cannot fit.
    for (CPeopleRecord* p : persons)
        p->desc0 = std::string(300, 'd');
    editor->open(persons, persons[0], 0);
    int boxes = 0;
    // The replacement counts the boxes, and the call returns the handler that was set before,
    // which is needed to restore it.
    auto oldBox = platform::setMessageBoxHandler([&boxes](const char*, const char*) { ++boxes; });
    {
        // The limit lives only in this block, so it covers the save and has ended before anything
        // later writes a file. If it could not be set, the save would succeed and the test would
        // prove nothing, hence the assertion.
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        editor->onSaveClicked();
    }
    // The counting handler refers to the local variable boxes, so it must not stay installed after
    // this function returns.
    platform::setMessageBoxHandler(std::move(oldBox));
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(editor->lastSaveText(), 0);
}

TEST_F(GeneralEditorTest, ThePortraitButtonPicksFromThePersonsSexAndDropsALateChoice)
{
    CEditorSelecticonUI::TIconSources sources;
    // For a female person the list is 7 and 9, otherwise just 8. Sex 0 is female here, so finding
    // 7 in front shows that the right list was asked for.
    sources.portraits = [](bool female) { return female ? std::vector<int>{7, 9} : std::vector<int>{8}; };
    CEditorSelecticonUI::setIconSources(sources);
    auto persons = makePersons(2);
    persons[0]->sex = 0;
    // 9 stands second in the female list, so the picker showing 9 proves that it starts from the
    // person's own portrait and not from the first entry.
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
    // The picker is left open while the person changes, and its callback is then called directly,
    // as a late click would do.
    editor->onPersonSelected(persons[1]);
    const int before = persons[1]->icon;
    picker->resultCallback(8);
    EXPECT_EQ(persons[0]->icon, 7);
    EXPECT_EQ(persons[1]->icon, before);
    picker->closeWithoutChoice();
    // The sources are set on the class, not on one picker, so the lists of this test would
    // otherwise remain for the tests after it.
    CEditorSelecticonUI::setIconSources({});
}

TEST_F(GeneralEditorTest, TheRadarChartIsEighteenTrianglesFadingOutward)
{
    auto persons = makePersons(1);
    for (int k = 0; k < 30; ++k)
        persons[0]->ability[k] = 150; // clamped to a full axis
    editor->open(persons, persons[0], 0);
    CMyDrawNode* chart = editor->radarChart();
    ASSERT_NE(chart, nullptr);
    // The chart has six sectors of three triangles. One triangle runs from the centre to a middle
    // ring, and two more fill the band from that ring to the rim, which makes 18 triangles and 54
    // corners.
    ASSERT_EQ(chart->getVertexCount(), 18 * 3);
    int alphas[3] = {}; // 191, 127, 0 out of 255
    for (int v = 0; v < chart->getVertexCount(); ++v) {
        const Color4B c = chart->getBuffer()[v].colors;
        EXPECT_EQ(c.r, 192);
        EXPECT_EQ(c.g, 166);
        EXPECT_EQ(c.b, 98);
        // Each comparison adds 1 or 0 to its counter. The ranges leave room for rounding, since
        // half of 255 is 127.5 and may end as 127 or 128.
        alphas[0] += c.a >= 190 && c.a <= 192;
        alphas[1] += c.a >= 127 && c.a <= 128;
        alphas[2] += c.a == 0;
    }
    EXPECT_EQ(alphas[0], 6) << "one centre corner per sector";
    // Each sector has five corners on the middle ring, two from the inner triangle and three from
    // the band, and three on the rim. That gives 6 + 30 + 18 = 54, so no corner is left uncounted.
    EXPECT_EQ(alphas[1], 30);
    EXPECT_EQ(alphas[2], 18);
    auto* caption = dynamic_cast<ui::Text*>(findByTagPath(editor->getPanel(), "8/7/1"));
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(caption->getString().find('('), std::string::npos);
    // Another person is drawn afresh, not on top.
    editor->onPersonSelected(persons[0]);
    EXPECT_EQ(editor->radarChart()->getVertexCount(), 18 * 3);
}

TEST_F(GeneralEditorTest, TheFamilyPageShowsRelativesAndKeepsTheClan)
{
    auto persons = makePersons(3);
    CPeopleRecord& man = *persons[0];
    CPeopleRecord& woman = *persons[1];
    CPeopleRecord& child = *persons[2];
    man.sex = 1;
    woman.sex = 0;
    man.wife.push_back(&woman);
    woman.wife.push_back(&man);
    child.father = &man;
    man.child.push_back(&child);
    editor->open(persons, &man, 0);
    EXPECT_EQ(man.ancestors, &man) << "no father: his own founder";
    EXPECT_EQ(man.loaded, 1) << "the header marks a shown person";
    // Reads the name text at child 2 of a slot. A slot without such a text gives "?", which fails
    // the comparison instead of dereferencing null.
    auto name = [&](int group, int slot) {
        auto* text = dynamic_cast<ui::Text*>(editor->familySlot(group, slot)->getChildByTag(2));
        return text == nullptr ? std::string("?") : text->getString();
    };
    // One buffer serves all lookups: getPeopleFullName is given it anew in each expectation, and
    // the comparison is over before the next call.
    char expected[256];
    EXPECT_EQ(name(3, 0), getPeopleFullName(&woman, expected, sizeof expected));
    EXPECT_EQ(name(4, 0), getPeopleFullName(&child, expected, sizeof expected));
    EXPECT_EQ(name(1, 0), "---");
    EXPECT_TRUE(editor->familySlot(3, 2)->isVisible()) << "a man shows three spouse slots";

    editor->onPersonSelected(&woman);
    EXPECT_EQ(woman.ancestors1, &man) << "a married woman's clan is her first spouse";
    EXPECT_FALSE(editor->familySlot(3, 1)->isVisible()) << "a woman shows one spouse slot";
    // The child was entered under the man alone, so the woman's first child slot stays empty
    // although they are married.
    EXPECT_EQ(name(4, 0), "---");

    editor->onPersonSelected(&child);
    EXPECT_EQ(name(1, 0), getPeopleFullName(&man, expected, sizeof expected));
    EXPECT_EQ(child.ancestors, &man);
}

TEST_F(GeneralEditorTest, TheAgeTableShiftsTheComparedPersonsTogether)
{
    auto persons = makePersons(3);
    const int births[3] = {5, 190, 170};
    for (int k = 0; k < 3; ++k) {
        persons[k]->birth = births[k];
        persons[k]->deathyear = births[k] + 60;
        persons[k]->debutyear = births[k] + 16;
    }
    editor->open(persons, persons[0], 0);
    editor->onComparePicked({});
    EXPECT_FALSE(editor->getAgeTablePanel()->isVisible()) << "nothing picked opens nothing";
    editor->onComparePicked({persons[0], persons[1]});
    EXPECT_TRUE(editor->getAgeTablePanel()->isVisible());
    auto cell = [&](int tag) {
        return dynamic_cast<ui::Text*>(editor->getAgeTablePanel()->getChildByTag(tag))->getString();
    };
    const std::string born = CLanguageManager::getInstance()->getText(8905);
    // The picks were given as births 5 and 190, yet the first row is the one still unborn in 184.
    // It therefore belongs to persons[1], and the table puts the later born first.
    EXPECT_NE(cell(100).find(born), std::string::npos) << "the youngest is not born in 184";
    EXPECT_EQ(cell(200).find(born), std::string::npos) << "the oldest is";

    // Shift 11 goes ten years back. persons[1] moves from 190 to 180 and his death from 250 to
    // 240. persons[0] can give only five years before his birth reaches 0, so his debut moves by
    // the same five, from 21 to 16.
    editor->onAgeShift(11);
    EXPECT_EQ(persons[0]->birth, 0);
    EXPECT_EQ(persons[0]->debutyear, 16);
    EXPECT_EQ(persons[0]->deathyear, 65) << "the death year stays at the floor";
    EXPECT_EQ(persons[1]->birth, 180);
    EXPECT_EQ(persons[1]->deathyear, 240);
    EXPECT_EQ(persons[2]->birth, 170) << "not compared";
    EXPECT_EQ(editor->isDirty(), 1);
    EXPECT_TRUE(enabled(4));
    EXPECT_FALSE(enabled(1395));

    // Accepting does for the table what apply does for the panel: it clears the dirty flag and
    // gives button 1395 back. Closing is a separate step, which also empties the list of compared
    // persons.
    editor->onAgeTableAccept();
    EXPECT_EQ(editor->isDirty(), 0);
    EXPECT_TRUE(enabled(1395));
    EXPECT_TRUE(editor->getAgeTablePanel()->isVisible()) << "accepting keeps the table open";
    editor->onAgeTableClose();
    EXPECT_FALSE(editor->getAgeTablePanel()->isVisible());
    EXPECT_TRUE(editor->getAgeTablePersons().empty());
}

TEST_F(GeneralEditorTest, TheCompareButtonOffersEveryListedPersonWithTheCurrentOneSelected)
{
    auto persons = makePersons(5);
    editor->open(persons, persons[2], 0);
    editor->onCompareClicked();
    CGameElementList* table = CGameElementList::getEditorList();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isOpen());
    ASSERT_EQ(table->getSelectedCount(), 1);
    EXPECT_EQ(table->getSelected(0), persons[2]);
    // In the open table mark 0 stands for the person already chosen and mark 1 for one who can be
    // chosen.
    EXPECT_EQ(persons[2]->mark, 0);
    EXPECT_EQ(persons[0]->mark, 1);
    // Confirming without touching the selection passes on the current person alone, so the age
    // table opens with a single entry.
    table->confirm(false);
    EXPECT_FALSE(table->isOpen());
    EXPECT_TRUE(editor->getAgeTablePanel()->isVisible());
    ASSERT_EQ(editor->getAgeTablePersons().size(), 1u);
    EXPECT_EQ(editor->getAgeTablePersons()[0], persons[2]);
}

TEST_F(GeneralEditorTest, TheYearPadsSetTheBirthAndTheLifespan)
{
    auto persons = makePersons(1);
    CPeopleRecord& p = *persons[0];
    p.birth = 180;
    p.deathyear = 240;
    p.debutyear = 196;
    editor->open(persons, &p, 0);
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    ASSERT_NE(pad, nullptr);
    editor->onBirthButton();
    EXPECT_EQ(pad->getValue(), 180);
    ASSERT_TRUE(pad->hasResultDelegate());
    // The first digit replaces the value shown, and key 100 appends two zeros, so 2 and then 100
    // read as 200. The birth moves from 180 by 20 years, and the death and debut years move with
    // it.
    for (int key : {2, 100, CNumberInputdlgUI::kOkKey})
        pad->pressKey(key);
    EXPECT_EQ(p.birth, 200);
    EXPECT_EQ(p.deathyear, 260) << "the lifespan is kept";
    EXPECT_EQ(p.debutyear, 216);
    editor->onLifespanButton();
    // The lifespan is the death year less the birth year, 260 - 200 = 60. Entering 100 keeps the
    // birth and moves the death to 300.
    EXPECT_EQ(pad->getValue(), 60);
    for (int key : {1, 100, CNumberInputdlgUI::kOkKey})
        pad->pressKey(key);
    EXPECT_EQ(p.deathyear, 300);
    EXPECT_EQ(editor->basicValue(11), "100");
    EXPECT_EQ(editor->isDirty(), 1);
    pad->hide();
}

TEST_F(GeneralEditorTest, TheDescriptionBoxShowsTheCurrentPersonsText)
{
    auto persons = makePersons(2);
    persons[0]->desc0 = "A quiet archer from the hills.";
    editor->open(persons, persons[0], 0);
    MyRichScrollView2* view = editor->descriptionView();
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->lines().lineCount(), 0);
    editor->onPersonSelected(persons[1]);
    // The same view is filled again for each person, so a count of 0 shows that the lines of the
    // person before were cleared.
    EXPECT_EQ(view->lines().lineCount(), 0) << "no description, no text";
}

TEST_F(GeneralEditorTest, TheSocialPageShowsBrothersFriendsHatedAndTheEnemy)
{
    auto persons = makePersons(4);
    CPeopleRecord& p = *persons[0];
    // Brotherhood is entered on both sides, while the friend and the hated person are known only
    // to p. persons[3] is hated and the enemy at once, so his name is expected in groups 4 and 5.
    p.brother.push_back(persons[1]);
    persons[1]->brother.push_back(&p);
    p.friend_.push_back(persons[2]);
    p.hategeneral.push_back(persons[3]);
    p.enemy = persons[3];
    editor->open(persons, &p, 0);
    auto name = [&](int group, int slot) {
        auto* text = dynamic_cast<ui::Text*>(editor->relationSlot(6, group, slot)->getChildByTag(2));
        return text == nullptr ? std::string("?") : text->getString();
    };
    char expected[256];
    EXPECT_EQ(name(2, 0), getPeopleFullName(persons[1], expected, sizeof expected));
    EXPECT_EQ(name(2, 1), "---");
    EXPECT_EQ(name(3, 0), getPeopleFullName(persons[2], expected, sizeof expected));
    EXPECT_EQ(name(4, 0), getPeopleFullName(persons[3], expected, sizeof expected));
    EXPECT_EQ(name(5, 0), getPeopleFullName(persons[3], expected, sizeof expected));
    auto* profile = dynamic_cast<ui::Button*>(findByTagPath(editor->getPanel(), "206/1000/0/0"));
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(profile->isEnabled());
    editor->onPersonSelected(persons[2]);
    // persons[2] is a friend in the list of persons[0] only and has no relations of his own, so
    // the slots must go back to dashes.
    EXPECT_EQ(name(2, 0), "---");
    EXPECT_EQ(name(5, 0), "---");
}

TEST_F(GeneralEditorTest, TheVoicePreviewPlaysTheCurrentVoiceTypesSample)
{
    auto persons = makePersons(1);
    persons[0]->soundtype = 2;
    editor->open(persons, persons[0], 0);
    editor->onVoicePreview();
    EXPECT_EQ(editor->lastVoicePreview(), "sound/generalsound/nwu/23.ogg");
    // Voice type 9 has no sample, so nothing new is recorded and the path of the preview before it
    // stays.
    persons[0]->soundtype = 9;
    editor->onVoicePreview();
    EXPECT_EQ(editor->lastVoicePreview(), "sound/generalsound/nwu/23.ogg") << "no sample for an unknown voice";
}

TEST(GeneralEditorWheel, AWheelStepMovesAPageBySixteenPoints)
{
    // The expected numbers follow from a scroll range of innerHeight - viewHeight, here 100.
    // Halfway at -50 the view stands at 50 percent, and 16 points more give 66. In the last case
    // the range counts as 1, so (1 + 0 + 16) / 1 is 1700 percent.
    struct Case {
        float innerY, innerHeight, viewHeight, scrollY, percent;
    } cases[] = {
        {-100, 300, 200, 1, 16}, // at the top, a step down
        {-100, 300, 200, -1, 0}, // at the top, up stops at 0
        {-50, 300, 200, 1, 66},  // halfway, the integer part of 66
        {0, 200, 300, 1, 1700},  // nothing to scroll: the range counts as 1 and the view clamps
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CEditorGeneralUI::wheelScrollPercent(c.innerY, c.innerHeight, c.viewHeight, c.scrollY),
                        c.percent)
            << c.innerY << " " << c.scrollY;
}

TEST(GeneralEditorScreens, TheScreenFileHoldsTheTagsTheEditorUses)
{
    Node* root = CSLoader::createNode("res/layers/editor_general.csb");
    ASSERT_NE(root, nullptr);
    // The paths start at the root of the screen, where 4000 is the editor's panel. Paths used by
    // the other tests start at the panel and so leave that number out.
    std::vector<std::string> paths = {"1000",      "4000",      "4000/3",      "4000/8/2",   "4000/8/3",
                                      "4000/8/5",  "4000/8/10", "4000/8/2542", "4000/207/3", "4000/207/2013",
                                      "4000/1395", "4000/1397", "4000/3230"};
    for (int tag : {4, 5, 6, 7, 14, 15, 16, 17})
        paths.push_back("4000/" + std::to_string(tag));
    for (int k = 0; k < 7; ++k) {
        paths.push_back("4000/" + std::to_string(100 + k));
        paths.push_back("4000/" + std::to_string(200 + k));
    }
    // The value sits at child 3 in rows 7 to 9 and at child 5 in the other rows listed: row 8
    // gives 4000/200/8/3 and row 10 gives 4000/200/10/5.
    for (int row : {0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13})
        paths.push_back("4000/200/" + std::to_string(row) + (row >= 7 && row <= 9 ? "/3" : "/5"));
    for (const char* p : {"4000/200/0/1", "4000/200/7/1", "4000/200/7/2", "4000/200/9/4", "4000/200/10/2",
                          "4000/200/11/2", "4000/200/14/644", "4000/205/1000/1", "4000/205/1000/4"})
        paths.push_back(p);
    for (int t : {10, 11, 12, 13, 20, 21, 100, 107, 200, 207})
        paths.push_back("4000/1397/" + std::to_string(t));
    // EXPECT is used and not ASSERT, so one run names every missing path.
    for (const std::string& path : paths)
        EXPECT_NE(findByTagPath(root, path), nullptr) << path;
}

} // namespace

namespace {

// A bounding box is in the coordinates of the parent, so the parent does the conversion and node
// must have one. Two opposite corners are converted so that scaling counts: under a parent with
// its origin at (100, 0) and scale 2, a box at (10, 10) of 30 by 20 becomes (120, 20) of 60 by 40.
// Rotation is not covered.
Rect worldBox(Node* node)
{
    const Rect box = node->getBoundingBox();
    const Vec2 corner = node->getParent()->convertToWorldSpace(box.origin);
    const Vec2 far = node->getParent()->convertToWorldSpace(box.origin + Vec2(box.size.width, box.size.height));
    return Rect(corner.x, corner.y, far.x - corner.x, far.y - corner.y);
}

} // namespace

// The seven reference years under the debut, each as long as "184: Unborn" or "207: Age 57", read apart from one
// another and above the buttons at the foot of the screen.
TEST_F(GeneralEditorTest, TheReferenceYearsReadApartAboveTheButtons)
{
    auto persons = makePersons(1);
    CPeopleRecord& p = *persons[0];
    p.birth = 150;
    p.deathyear = 205;
    editor->open(persons, &p, 0);
    Node* basic = editor->getPanel()->getChildByTag(200);
    ASSERT_NE(basic, nullptr);
    Node* row = basic->getChildByTag(14);
    ASSERT_NE(row, nullptr);
    Node* texts = row->getChildByTag(644);
    ASSERT_NE(texts, nullptr);
    std::vector<Rect> boxes;
    for (int k = 0; k < 7; ++k) {
        auto* year = dynamic_cast<ui::Text*>(texts->getChildByTag(k));
        ASSERT_NE(year, nullptr) << k;
        EXPECT_NE(year->getString(), "---") << k;
        boxes.push_back(worldBox(year));
    }
    // Starting b after a compares each pair once and no box with itself, which is 21 pairs for
    // seven years. intersectsRect counts touching edges as an overlap, so a gap is required.
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b)
            EXPECT_FALSE(boxes[a].intersectsRect(boxes[b])) << "years " << a << " and " << b;
    for (int tag : {4, 5, 7, 14, 15, 16, 17, 1395}) {
        ui::Button* button = editor->panelButton(tag);
        ASSERT_NE(button, nullptr) << tag;
        for (std::size_t k = 0; k < boxes.size(); ++k)
            EXPECT_FALSE(boxes[k].intersectsRect(worldBox(button))) << "year " << k << " under button " << tag;
    }
    Node* debut = basic->getChildByTag(13);
    ASSERT_NE(debut, nullptr);
    const Rect debutValue = worldBox(debut->getChildByTag(5));
    // The y axis points up, so a year lies below the debut value when its top edge is lower than
    // the bottom edge of that value.
    for (std::size_t k = 0; k < boxes.size(); ++k)
        EXPECT_LT(boxes[k].getMaxY(), debutValue.getMinY()) << "year " << k << " below the debut";
}

// The six aptitude captions round the chart, each with its value on a second line, and the surname's badge stay
// inside the header's card, apart from one another, from the portrait and from the names above them, which stay
// inside the card too however long they are.
TEST_F(GeneralEditorTest, TheAptitudeCaptionsStayInsideTheHeaderCard)
{
    auto persons = makePersons(2);
    persons[0]->surname = "Harl";
    persons[0]->word = "Oak";
    // Twelve wide letters in each name and in the word put the fitting of long texts to the test,
    // after the short names of the first person.
    persons[1]->surname = "Wwwwwwwwwwww";
    persons[1]->name = "Wwwwwwwwwwww";
    persons[1]->word = "Wwwwwwwwwwww";
    for (CPeopleRecord* shown : persons) {
        editor->open(persons, shown, 0);
        Node* header = editor->getPanel()->getChildByTag(8);
        ASSERT_NE(header, nullptr);
        Node* radar = header->getChildByTag(7);
        ASSERT_NE(radar, nullptr);
        const Rect card = worldBox(header);
        std::vector<Rect> boxes;
        for (int k = 1; k <= 7; ++k) {
            // Tags 1 to 6 are the captions on the chart; the seventh round takes the surname's
            // badge from the header instead, so that it goes through the same checks.
            auto* caption = dynamic_cast<ui::Text*>(k == 7 ? header->getChildByTag(4) : radar->getChildByTag(k));
            ASSERT_NE(caption, nullptr) << k;
            boxes.push_back(worldBox(caption));
            // The boxes are upright, so two opposite corners inside the card mean that the whole
            // box is inside.
            EXPECT_TRUE(card.containsPoint(boxes.back().origin) &&
                        card.containsPoint(Vec2(boxes.back().getMaxX(), boxes.back().getMaxY())))
                << "caption " << k << " " << caption->getString();
        }
        boxes.push_back(worldBox(header->getChildByTag(10))); // the portrait
        for (int name : {2, 3}) {
            boxes.push_back(worldBox(header->getChildByTag(name)));
            EXPECT_TRUE(card.containsPoint(boxes.back().origin) &&
                        card.containsPoint(Vec2(boxes.back().getMaxX(), boxes.back().getMaxY())))
                << "name " << name << " of " << shown->surname;
        }
        // The ten boxes stand in a fixed order, which helps to read a failure: 0 to 5 are the
        // captions, 6 the badge, 7 the portrait, 8 and 9 the names.
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(boxes[a].intersectsRect(boxes[b])) << "texts " << a << " and " << b;
    }
}
