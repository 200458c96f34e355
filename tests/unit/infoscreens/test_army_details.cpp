// The army type details: the stars of each row, the technology row's two names, the texts a type may leave
// empty, browsing and closing; and the two tables that open it, the desk's army type table through the game's
// page opener and the battle map's army type list, whose pick now opens the details instead of nothing.
#include "../gui/PageFixture.h"
#include "../gui/ScreenFilePaths.h"

#include "gui/pages/PageOpener.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "gui/battle/BattleMenuScreens.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/military/CArmyDetailinfoUI.h"
#include "launch/CommandPageOpener.h"
#include "map/IBattleMenuScreens.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/TechnologyTable.h"

#include <string>
#include <vector>

namespace {

// Feeds hand-set army types to the one details screen and compares its widgets with the language
// manager's text for the same ids. The fixture replaces the technology table with twelve known
// rows before it takes the screen, and puts the old rows back afterwards. Most tests call
// showArmyType directly with the types to browse and the one to show, while the table test reaches
// the same screen through the page opener and the battle map's list. The last test needs no
// fixture, since it only looks up node paths in the screen file.
std::string language(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

TTechnology technology(int id, int name)
{
    TTechnology row;
    row.ID = id;
    row.Name = name;
    return row;
}

class ArmyDetails : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        savedTechnologies.clear();
        // The rows are copied rather than pointed at, because setRows replaces the table's
        // contents. Ids without a row are skipped.
        for (int id = 1; id <= CTechnologyTable::kMaxId; ++id)
            if (const TTechnology* row = CTechnologyTable::getInstance()->find(id))
                savedTechnologies.push_back(*row);
        std::vector<TTechnology> rows;
        // Ids 1 to 12 get the names 8701 to 8712, so id 12 reads as text 8712, while 0, -1, 81 and
        // 82 are not in the table.
        for (int id = 1; id <= 12; ++id)
            rows.push_back(technology(id, 8700 + id));
        CTechnologyTable::getInstance()->setRows(rows);
        screen = CArmyDetailinfoUI::getInstance();
        ASSERT_NE(screen, nullptr);
        first.Type = 3;
        first.Class = 1;
        second.Type = 14;
        second.Class = 2;
    }
    void TearDown() override
    {
        CArmyDetailinfoUI::destroyInstance();
        CTechnologyTable::getInstance()->setRows(savedTechnologies);
        // One test installs the game's opener; taking it out here keeps it from reaching the next
        // test.
        pages::setPageOpener(nullptr);
        pages::recordingOpener().clear();
        if (CGameElementList* table = CGameElementList::getArmyTypeList())
            table->closeList();
        PageTest::TearDown();
    }
    // A missing widget reads as "(none)", so a comparison with "" or "---" fails on it instead of
    // crashing.
    std::string text(cocos2d::ui::Text* widget) const { return widget ? widget->getString() : "(none)"; }

    CArmyDetailinfoUI* screen = nullptr;
    CArmyType first;
    CArmyType second;
    std::vector<TTechnology> savedTechnologies;
};

TEST_F(ArmyDetails, EachRowShowsAsManyFullStarsAsTheTypesRating)
{
    // Neighbouring rows have different ratings, so a row that read the one beside it would fail.
    // Both ends, 0 and 5, are included.
    const int stars[CArmyType::kStarCount] = {5, 0, 3, 1, 2, 4, 0, 5, 1};
    for (int row = 0; row < CArmyType::kStarCount; ++row)
        first.ArmyStar[row] = stars[row];
    screen->showArmyType({&first}, &first);
    // The row also indexes stars, so kStarRows must not exceed CArmyType::kStarCount.
    for (int row = 0; row < CArmyDetailinfoUI::kStarRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(screen->fullStars(row), stars[row]);
        EXPECT_FALSE(text(screen->starCaption(row)).empty());
    }
    EXPECT_EQ(text(screen->starCaption(0)), language(783));
    EXPECT_EQ(text(screen->starCaption(1)), language(785));
    EXPECT_EQ(text(screen->starCaption(8)), language(506));
}

TEST_F(ArmyDetails, TheTechnologyRowNamesOnlyTechnologiesOfTheTable)
{
    struct Case {
        int tech1, tech2;
        int shown0, shown1; // text ids, 0 for "---"
    };
    // The names close up to the left. With 0/12 the first id has no row, so technology 12 takes
    // the first place as 8712 and the second shows "---"; with 3/12 both are found and keep their
    // order.
    const Case cases[] = {{0, 12, 8712, 0}, {82, 0, 0, 0}, {82, 12, 8712, 0}, {3, 12, 8703, 8712},
                          {3, 0, 8703, 0},  {0, 0, 0, 0},  {-1, 81, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tech1) + "/" + std::to_string(c.tech2));
        first.MustTech1 = c.tech1;
        first.MustTech2 = c.tech2;
        screen->showArmyType({&first}, &first);
        EXPECT_EQ(text(screen->technologyText(0)), c.shown0 ? language(c.shown0) : "---");
        EXPECT_EQ(text(screen->technologyText(1)), c.shown1 ? language(c.shown1) : "---");
    }
}

TEST_F(ArmyDetails, TheStarsStartFurtherRightForEnglishCaptions)
{
    EXPECT_EQ(CArmyDetailinfoUI::starOffset(0), 160.f);
    EXPECT_EQ(CArmyDetailinfoUI::starOffset(1), 120.f);
    EXPECT_EQ(CArmyDetailinfoUI::starOffset(6), 120.f);
    // This local hides the helper function language() for the rest of the test; it keeps the id
    // that is restored at the end.
    const int language = languageId();
    for (int id : {0, 6}) {
        SCOPED_TRACE(id);
        // The stars are read straight after getInstance, with no showArmyType between, so the
        // language has to be set before the screen is built. The fixture's screen pointer is dead
        // from here on, and the loop works through built alone.
        CArmyDetailinfoUI::destroyInstance();
        setLanguageId(id);
        CArmyDetailinfoUI* built = CArmyDetailinfoUI::getInstance();
        ASSERT_NE(built, nullptr);
        ASSERT_NE(built->star(3, 0), nullptr);
        EXPECT_EQ(built->star(3, 0)->getPositionX(), CArmyDetailinfoUI::starOffset(id));
        EXPECT_GT(built->star(3, 1)->getPositionX(), built->star(3, 0)->getPositionX());
    }
    setLanguageId(language);
}

TEST_F(ArmyDetails, TextsTheTypeLeavesUnsetStayEmpty)
{
    // An unset requirement shows "---", unlike the skill, the note and the rich text, which stay
    // blank.
    first.SpecialSkill = 0;
    first.MustCityDesc = 0;
    first.textKey3.clear();
    first.AttributeNameID = 0;
    screen->showArmyType({&first}, &first);
    EXPECT_EQ(text(screen->specialSkillText()), "");
    EXPECT_EQ(text(screen->requirementText()), "---");
    EXPECT_EQ(text(screen->noteText()), "");
    EXPECT_EQ(screen->richWords(0), "");
    second.SpecialSkill = 9114;
    second.MustCityDesc = 786;
    // The three name ids fill rich texts 0, 1 and 2 in this order.
    second.AttributeNameID = 783;
    second.CounterNameID = 784;
    second.R_CounterNameID = 785;
    screen->showArmyType({&first, &second}, &second);
    EXPECT_EQ(text(screen->specialSkillText()), language(9114));
    EXPECT_EQ(text(screen->requirementText()), language(786));
    EXPECT_EQ(screen->richWords(0), language(783));
    EXPECT_EQ(screen->richWords(1), language(784));
    EXPECT_EQ(screen->richWords(2), language(785));
}

TEST_F(ArmyDetails, BrowsingRefillsTheDetailsAndClosingEmptiesTheList)
{
    // Different first ratings, 2 and 4, let fullStars(0) tell which of the two types fills the
    // screen.
    first.ArmyStar[0] = 2;
    second.ArmyStar[0] = 4;
    screen->showArmyType({&first, &second}, &second);
    EXPECT_TRUE(screen->isVisible());
    ASSERT_NE(topOpenScreen(), nullptr);
    EXPECT_EQ(topOpenScreen()->screen, screen);
    EXPECT_EQ(screen->shownType(), &second);
    EXPECT_EQ(screen->browseList()->getItemCount(), 2);
    EXPECT_EQ(screen->fullStars(0), 4);
    CGameListVertical5* browse = screen->browseList();
    // The list's order is not assumed: first is looked for in row 0, otherwise taken to be in row
    // 1, and the assertion below confirms it before the click.
    const int firstRow = browse->getItem(0) == &first ? 0 : 1;
    ASSERT_EQ(browse->getItem(firstRow), &first);
    browse->onItemClicked(browse->obtainRow(firstRow), firstRow);
    EXPECT_EQ(screen->shownType(), &first);
    EXPECT_EQ(screen->fullStars(0), 2);
    EXPECT_EQ(screen->browseList()->getItemCount(), 2) << "browsing keeps the list";
    // A right click closes it as the close button does.
    screen->onMouseRightUp(nullptr, 0);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(screen->browseList()->getItemCount(), 0);
    EXPECT_EQ(topOpenScreen() ? topOpenScreen()->screen : nullptr, nullptr);
}

TEST_F(ArmyDetails, BothArmyTypeTablesOpenTheDetailsOfThePickedRow)
{
    pages::setPageOpener(&gamePageOpener());
    // The recorder is emptied so that the loop at the end sees only calls made by this test.
    pages::recordingOpener().clear();
    // The desk's table passes the pick and the table's rows by name.
    pages::openPage("CArmyDetailinfoUI::showArmyType", {}, {&second}, {&first, &second});
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->shownType(), &second);
    EXPECT_EQ(screen->browseList()->getItemCount(), 2);
    // Closing here makes sure that the screen seen after the second pick was opened by that pick.
    screen->close(1);

    CArmyTypeManager* types = CArmyTypeManager::getInstance();
    // Types 1 to 3 are listed below, and a count above 3 makes sure the sample data holds enough
    // of them.
    ASSERT_GT(types->count(), 3) << "the sample army types are loaded";
    windowBattleMenuScreens().ShowArmyTypeList({1, 2, 3});
    CGameElementList* table = CGameElementList::getArmyTypeList();
    ASSERT_TRUE(table && table->isOpen());
    pickInTable(table, types->getArmyType(2));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->shownType(), types->getArmyType(2));
    EXPECT_EQ(screen->browseList()->getItemCount(), 3);
    EXPECT_TRUE(table->isOpen()) << "the list stays open for the next row";
    EXPECT_EQ(table->getSelectedCount(), 0);
    // A call found here was written down by the recording opener instead of opening its page, so
    // each one is reported as a failure.
    for (const pages::PageCall& call : pages::recordingOpener().calls())
        ADD_FAILURE() << "only recorded: " << call.page;
}

// Every node the screen finds in its file, by the tags it walks: the backdrop and panel, the summary's picture,
// name, class, campaign, icon and description, the nine star captions, the technology, requirement, note and
// skill rows, the rich text hosts and their captions, and both close buttons.
TEST(ArmyDetailsScreenFile, EveryNodeTheScreenReadsIsInItsFile)
{
    const int panel = 2000;
    // Each path lists tags from the file's root downwards: {panel, 1, 60, 0} is the child tagged 0
    // of the child tagged 60 of the child tagged 1 of the panel.
    std::vector<std::vector<int>> paths = {{1000}, {panel}, {panel, 1006}, {panel, 1, 2}, {panel, 1, 60, 0},
                                           {panel, 1, 4}, {panel, 1, 5}, {panel, 1, 8}, {panel, 1, 9},
                                           {panel, 2, 8, 0, 0}, {panel, 2, 8, 1, 0}, {panel, 2, 9, 0},
                                           {panel, 2, 10}, {panel, 2, 11}, {panel, 3}, {panel, 4}};
    for (int row = 0; row < CArmyDetailinfoUI::kStarRows; ++row)
        paths.push_back({panel, 2, 1, row});
    // Tags 12 + k and 15 + k stay apart only while kRichTexts is at most 3; with a fourth, 12 + 3
    // would already be 15.
    for (int k = 0; k < CArmyDetailinfoUI::kRichTexts; ++k) {
        paths.push_back({panel, 2, 12 + k});
        paths.push_back({panel, 2, 15 + k});
    }
    // Comparing with an empty list makes a failure print the missing paths themselves.
    EXPECT_EQ(pagetest::missingScreenPaths(CArmyDetailinfoUI::kScreenFile, paths), std::vector<std::string>{});
}

} // namespace
