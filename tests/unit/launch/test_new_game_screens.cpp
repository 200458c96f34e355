// The new game's screens headless, driven through their handlers as the clicks reach them: the scenario
// selection over a made-up scenario tree, its help, the camp selection over the sample stage, and the
// ordered start into the loading section.
#include "SectionFixture.h"

#include "common/DebugLog.h"
#include "common/OfficialManager.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/flow/CCampSelectUI.h"
#include "gui/flow/CScriptHelpUI.h"
#include "gui/flow/CScriptList.h"
#include "gui/flow/CScriptselectUI.h"
#include "gui/flow/CSelDLCUI.h"
#include "gui/flow/NewGameSteps.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleCodes.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "gui/setsystemui/DifficultyOptions.h"
#include "gui/elements/ElementCellText.h"
#include "gui/elements/CGameElementList.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "launch/CSection.h"
#include "launch/StageGame.h"
#include "platform/CPlatformSdk_Steam.h"
#include "platform/CStoreClientStandIn.h"
#include "story/CStoryManager.h"
#include "system/SetInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CityTable.h"

#include "2d/CCLabel.h"
#include "platform/CCFileUtils.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr std::uint64_t kWorkshopItem = 0x1234567890abcdefull;

// The story table of the tree: two main stories sharing a time (the second the sample stage), one of them
// historical; a chronicle, a custom scenario of the story folder, and two legends.
constexpr const char* kStoryTable = R"(<storys>
  <story><time>5</time><name>96950</name><name2>96951</name2><storyType>0</storyType><history>1</history><path>alpha</path><icon>story_varkelm</icon><description>96952</description></story>
  <story><time>5</time><name>96950</name><name2>96951</name2><storyType>0</storyType><history>0</history><path>varkelm_first</path><icon>story_varkelm</icon><description>96952</description></story>
  <story><time>9</time><name>96950</name><name2>96951</name2><storyType>2</storyType><history>0</history><path>chronicle</path><icon>story_varkelm</icon><description>96952</description></story>
  <story><time>9</time><name>96950</name><name2>96951</name2><storyType>1</storyType><history>0</history><path>lettered</path><icon>story_varkelm</icon><description>96952</description></story>
  <story><time>9</time><name>96950</name><name2>96951</name2><storyType>3</storyType><history>0</history><path>legend_two</path><icon>story_varkelm</icon><description>96952</description></story>
  <story><time>9</time><name>96950</name><name2>96951</name2><storyType>3</storyType><history>0</history><path>legend_plain</path><icon>story_varkelm</icon><description>96952</description></story>
</storys>)";

std::string summary(const std::string& attributes)
{
    return "<?xml version=\"1.0\"?><kestrumqeltstage><header " + attributes + "/></kestrumqeltstage>";
}

// The store-backed platform over the stand-in client, with the test's writable folder.
class WritableStorePlatform : public CPlatformSdk_Steam {
public:
    using CPlatformSdk_Steam::CPlatformSdk_Steam;
    std::string writable;
    std::string getWritablePath() const override { return writable; }
};

std::string joined(const RichLogLine& line)
{
    std::string text;
    for (const RichLogRun& run : line)
        text += run.style.text;
    return text;
}

cocos2d::Rect worldBox(const cocos2d::Node* node)
{
    return RectApplyTransform(cocos2d::Rect(cocos2d::Vec2::ZERO, node->getContentSize()),
                              node->getNodeToWorldTransform());
}

// The gold ornament underlines the list's title on every tab, between the title and the rows: placed at the
// window's top right it was a stray bar above the legends' language button.
void expectOrnamentUnderTheListTitle(CScriptselectUI& screen)
{
    const cocos2d::ui::ImageView* ornament = screen.ornament();
    ASSERT_NE(ornament, nullptr);
    EXPECT_TRUE(ornament->isVisible());
    const cocos2d::Rect line = worldBox(ornament);
    const cocos2d::Rect area = worldBox(screen.listArea());
    EXPECT_TRUE(area.containsPoint(line.origin) && area.containsPoint(cocos2d::Vec2(line.getMaxX(), line.getMaxY())))
        << "the ornament lies outside the list's frame";
    EXPECT_GE(line.getMinY(), worldBox(screen.list()).getMaxY()) << "the ornament runs over the rows";
    const cocos2d::Node* controls[] = {screen.helpButton(), screen.languagePanel()};
    for (const cocos2d::Node* control : controls)
        EXPECT_FALSE(control->isVisible() && line.intersectsRect(worldBox(control)));
}

} // namespace

class NewGameScreens : public SectionFixture {
protected:
    void SetUp() override
    {
        SectionFixture::SetUp();
        setLanguageCode("en");
        loadCityTables();
        m_shippedTable = cocos2d::FileUtils::getInstance()->getStringFromFile("story/storyconfig.xml");
        ASSERT_TRUE(CStoryManager::getInstance()->readTable(kStoryTable));
        // The story folder: the scenarios of the table, but for the sample stage, which is the shipped one.
        data.write("story/chronicle/stage.xml", "<stage/>");
        data.write("story/chronicle/summary.xml", summary("storyname=\"Annals\" languagetype=\"en\""));
        data.write("story/lettered/stage.xml", "<stage/>");
        data.write("story/lettered/summary.xml",
                   summary("storyname=\"Lettered\" author=\"a&lt;b&gt; &amp; &lt;code ts=&quot;9&quot;&gt;\""));
        data.write("story/legend_two/stage.xml", "<stage/>");
        data.write("story/legend_two/summary.xml", summary("storyname=\"Two tongues\" languagetype=\"cn,en\""));
        data.write("story/legend_plain/stage.xml", "<stage/>");
        data.write("story/legend_plain/summary.xml", summary("storyname=\"No tongue given\""));
        // The writable folder: a scenario without a summary, a folder without a stage, a broken summary.
        folder.write("user/mine/stage.xml", "<stage/>");
        std::filesystem::create_directories(folder.path("user/no_stage"));
        folder.write("user/no_stage/summary.xml", summary("storyname=\"Never listed\""));
        folder.write("user/broken/stage.xml", "<stage/>");
        folder.write("user/broken/summary.xml", "<kestrumqeltstage><header storyname=\"x\"");
        // One installed workshop item holding a copy of a scenario.
        store = std::make_unique<CStoreClientStandIn>(folder.path("content"));
        store->subscribed.push_back(kWorkshopItem);
        folder.write("content/" + std::to_string(kWorkshopItem) + "/shared/stage.xml", "<stage/>");
        folder.write("content/" + std::to_string(kWorkshopItem) + "/shared/summary.xml",
                     summary("storyname=\"From afar\""));
        steam = std::make_unique<WritableStorePlatform>(*store);
        ASSERT_EQ(steam->initPlatform(), 0);
        steam->writable = platform.writable;
        CPlatformSdk::setInstance(steam.get());
        cocos2d::FileUtils::getInstance()->purgeCachedEntries();
        newGameHookCalls().clear();
        m_set = theSetInfo();
        m_beside = theSetInfoBeside();
        m_bits = CCampManager::getInstance()->dlcinfo;
        changeSection(CSection::kStageSelect);
        screen = CScriptselectUI::shown();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        endCurrentSection();
        CCampSelectUI::destroyInstance();
        CScriptHelpUI::destroyInstance();
        CSelDLCUI::destroyInstance();
        setFatalExitHandler(nullptr);
        CPlatformSdk::setInstance(&platform);
        steam.reset();
        store.reset();
        CStoryManager::getInstance()->readTable(m_shippedTable);
        CCampManager::getInstance()->dlcinfo = m_bits;
        theSetInfo() = m_set;
        theSetInfoBeside() = m_beside;
        resetWorldState();
        CCityManager::getInstance()->removeAllCities();
        *CTurnBased::getInstance() = CTurnBased{};
        campaignInPlay().startAfresh();
        stageInPlay() = TStageInPlay{};
        cocos2d::FileUtils::getInstance()->purgeCachedEntries();
        SectionFixture::TearDown();
    }

    // The rows of a tab as the list holds them.
    const std::vector<CampScriptInfo>& tabRows(int tab)
    {
        screen->onTabClicked(screen->tab(tab));
        return screen->list()->rows();
    }
    static const CampScriptInfo* rowNamed(const std::vector<CampScriptInfo>& rows, const std::string& folder)
    {
        for (const CampScriptInfo& row : rows)
            if (row.folder == folder)
                return &row;
        return nullptr;
    }
    std::vector<std::string> detailTexts() const
    {
        std::vector<std::string> texts;
        for (const RichLogLine& line : screen->detailView()->lines().lines())
            texts.push_back(joined(line));
        return texts;
    }
    // From the official tab's second main story (the sample stage) to the camp selection.
    CCampSelectUI* startSample()
    {
        tabRows(0);
        const std::vector<CampScriptInfo> rows = screen->list()->rows();
        if (rows.size() != 2)
            return nullptr;
        screen->showScenarioDetails(rows[1]);
        screen->onStartClicked(screen->startButton());
        return CCampSelectUI::existing();
    }
    // A custom selection kept beside the settings record, as the difficulty page leaves it: one option at a
    // level, the others at 0.
    static void storeCustomDifficulty(int option, int level)
    {
        for (int n = 1; n <= 32; ++n)
            CSetSystemUI::setDifficultyItem(n, 0);
        CSetSystemUI::setDifficultyItem(option, static_cast<std::uint8_t>(level));
        CSetSystemUI::setDifficultyItem(31, static_cast<std::uint8_t>(kCustomPreset));
    }
    // The sample world has no camp 0: its first camp takes that id, so that the selection's default finds it.
    static CCamp* makeFirstCampCampZero()
    {
        CCamp* camp = CCampManager::getInstance()->getCampsInPlay().front();
        camp->id = 0;
        return camp;
    }

    FrontDataFolder data{"new-game-data"};
    std::unique_ptr<CStoreClientStandIn> store;
    std::unique_ptr<WritableStorePlatform> steam;
    CScriptselectUI* screen = nullptr;

private:
    std::string m_shippedTable;
    SetInfo m_set;
    SetInfoBeside m_beside;
    int m_bits = -1;
};

TEST_F(NewGameScreens, TheTabsListTheTreeByStoryTypeAndLeaveOutWhatCannotStart)
{
    // Tab 0: the main stories from the table, read from no folder ("alpha" has none).
    ASSERT_EQ(screen->currentTab(), 0);
    const std::vector<CampScriptInfo> official = screen->list()->rows();
    ASSERT_EQ(official.size(), 2u);
    EXPECT_EQ(official[0].story->path, "alpha");
    EXPECT_NE(CScriptList::formatCategoryBadge(official[0]), CScriptList::formatCategoryBadge(official[1]))
        << "the historical story's badge";
    EXPECT_TRUE(screen->startButton()->isEnabled());
    EXPECT_EQ(screen->officialTitle()->getString(),
              std::string(CLanguageManager::getInstance()->getText(96950)) + " " +
                  CLanguageManager::getInstance()->getText(96951));

    // Tab 2 lists story type 1: the story folder's, the writable folder's and the workshop's scenarios.
    const std::vector<CampScriptInfo> custom = tabRows(2);
    ASSERT_EQ(custom.size(), 3u);
    const CampScriptInfo* lettered = rowNamed(custom, "lettered");
    const CampScriptInfo* mine = rowNamed(custom, "mine");
    const CampScriptInfo* shared = rowNamed(custom, "shared");
    ASSERT_TRUE(lettered && mine && shared);
    EXPECT_EQ(lettered->source, 1u);
    EXPECT_EQ(mine->source, 0u);
    EXPECT_TRUE(mine->storyname.empty() && mine->author.empty() && mine->descript.empty());
    EXPECT_EQ(shared->source, kWorkshopItem);
    EXPECT_EQ(shared->storyname, "From afar");
    EXPECT_FALSE(CScriptList::offersShare(*lettered));
    EXPECT_TRUE(CScriptList::offersShare(*mine));
    EXPECT_FALSE(CScriptList::offersShare(*shared)) << "the workshop copy";
    EXPECT_FALSE(rowNamed(custom, "no_stage") || rowNamed(custom, "broken"));
    EXPECT_TRUE(screen->helpButton()->isVisible());
    EXPECT_FALSE(screen->languagePanel()->isVisible());
    expectOrnamentUnderTheListTitle(*screen);
    EXPECT_FALSE(screen->editorButton()->isVisible());
    EXPECT_FALSE(screen->optionBox()->isVisible());

    // The author's "<" and the codes it spells show as text in the detail panel, on a line of their own.
    screen->showScenarioDetails(*lettered);
    const std::vector<std::string> lines = detailTexts();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[1].find("a<b> & <code ts=\"9\">"), std::string::npos) << lines[1];
    EXPECT_NE(lines[0].find("Lettered"), std::string::npos);

    // Tab 1 (type 2) reads its folder and keeps its story; tab 3 shows the language filter.
    const std::vector<CampScriptInfo> chronicles = tabRows(1);
    ASSERT_EQ(chronicles.size(), 1u);
    EXPECT_NE(chronicles[0].story, nullptr);
    tabRows(3);
    EXPECT_TRUE(screen->languagePanel()->isVisible());
    expectOrnamentUnderTheListTitle(*screen);
    EXPECT_FALSE(screen->helpButton()->isVisible());
}

TEST_F(NewGameScreens, TheLanguageFilterPassesEachCodeAndKeepsItsValueAcrossTabs)
{
    struct Case {
        const char* languages;
        int index;
        bool passes;
    };
    const Case cases[] = {{"cn,en", 1, true}, {"cn,en", 4, true}, {"cn,en", 2, false}, {"cn", 0, true},
                          {"cn", 1, true},    {"cn", 4, false},   {"en", -3, true},   {"en", 13, false}};
    for (const Case& c : cases) {
        CampScriptInfo row;
        row.languagetype = c.languages;
        EXPECT_EQ(scenariorows::matchesLanguageFilter(row, c.index), c.passes) << c.languages << " " << c.index;
    }
    // A legend naming no language counts as "cn".
    EXPECT_EQ(tabRows(3).size(), 2u);
    const CampScriptInfo* plain = rowNamed(screen->list()->rows(), "legend_plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->languagetype, "cn");
    ASSERT_EQ(screen->languageChoices().size(), 13u);
    EXPECT_EQ(screen->languageChoices()[0].back(), ':');

    screen->onLanguageChosen(4);
    ASSERT_EQ(screen->list()->rows().size(), 1u);
    EXPECT_EQ(screen->list()->rows()[0].folder, "legend_two");
    tabRows(0);
    EXPECT_EQ(screen->languageFilter(), 4);
    EXPECT_EQ(tabRows(3).size(), 1u) << "the filter kept its value on the way back";

    // The current tab clicked again lists anew and makes the first row current again.
    screen->onLanguageChosen(0);
    const std::vector<CampScriptInfo> legends = screen->list()->rows();
    ASSERT_EQ(legends.size(), 2u);
    screen->showScenarioDetails(legends[1]);
    tabRows(3);
    EXPECT_EQ(screen->currentScenario().folder, legends[0].folder);

    // A tab left without a row leaves nothing to start.
    screen->onLanguageChosen(3);
    EXPECT_TRUE(screen->list()->rows().empty());
    EXPECT_EQ(screen->currentScenario().category, -1);
    EXPECT_FALSE(screen->startButton()->isEnabled());
    screen->onStartClicked(screen->startButton());
    EXPECT_EQ(currentSection()->kind, CSection::kStageSelect);
    EXPECT_EQ(CCampSelectUI::existing(), nullptr);
}

TEST_F(NewGameScreens, AShareButtonReportsItsOwnRowAfterTheListScrolled)
{
    for (int n = 0; n < 12; ++n)
        folder.write("user/own_" + std::to_string(n) + "/stage.xml", "<stage/>");
    std::vector<std::string> shared;
    setScenarioShareOpener([&](const std::string&, const std::string&, const std::string& path) { shared.push_back(path); });
    const std::vector<CampScriptInfo> rows = tabRows(2);
    ASSERT_GE(rows.size(), 14u);
    CCommonCellList* list = screen->list()->innerList();
    list->scrollToEnd();
    list->updateRows(true);
    int pressed = 0;
    for (cocos2d::Node* cell : list->getRowsNode()->getChildren()) {
        auto* share = dynamic_cast<cocos2d::ui::Button*>(cell->getChildByTag(CScriptList::kShareButtonTag));
        if (share == nullptr || !share->isVisible() || !cell->isVisible())
            continue;
        const int index = cell->getTag();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, static_cast<int>(rows.size()));
        shared.clear();
        screen->list()->onShareClicked(share);
        ASSERT_EQ(shared.size(), 1u);
        EXPECT_EQ(shared[0], cocos2d::FileUtils::getInstance()->getWritablePath() + rows[index].folder);
        ++pressed;
    }
    EXPECT_GT(pressed, 0) << "no share button in view after the scroll";
    setScenarioShareOpener(nullptr);
}

TEST_F(NewGameScreens, TheHelpIsOneScreenStackedOnceAndClosesAlone)
{
    tabRows(2);
    screen->onHelpClicked(screen->helpButton());
    CScriptHelpUI* help = CScriptHelpUI::getInstance();
    ASSERT_NE(help, nullptr);
    screen->onHelpClicked(screen->helpButton());
    EXPECT_EQ(CScriptHelpUI::getInstance(), help);
    int entries = 0;
    for (int n = 0; n < openScreenCount(); ++n)
        entries += openScreenAt(n)->screen == help;
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(topOpenScreen()->screen, help);

    // Each paragraph wraps at 1500 and the next stands its height plus 30 lower.
    const std::vector<cocos2d::Label*>& paragraphs = help->paragraphs();
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_FLOAT_EQ(paragraphs[0]->getMaxLineWidth(), 1500.f);
    EXPECT_LE(paragraphs[0]->getContentSize().width, 1500.f);
    EXPECT_GT(paragraphs[0]->getContentSize().height, paragraphs[2]->getContentSize().height)
        << "the first paragraph is the long one and wraps";
    for (std::size_t k = 1; k < paragraphs.size(); ++k)
        EXPECT_FLOAT_EQ(paragraphs[k]->getPositionY(),
                        paragraphs[k - 1]->getPositionY() - paragraphs[k - 1]->getContentSize().height - 30.f);

    // The right button goes to the top screen: the help closes, the selection stays.
    forwardRightUpToTop(nullptr, 0);
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(topOpenScreen()->screen, screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(currentSection()->kind, CSection::kStageSelect);
}

TEST_F(NewGameScreens, TheCampSelectionSummarisesTheChosenCamp)
{
    CCampSelectUI* camps = startSample();
    ASSERT_NE(camps, nullptr);
    EXPECT_EQ(topOpenScreen()->screen, camps);
    EXPECT_FALSE(screen->isVisible());
    // The sample stage has no camp 0: nothing is chosen and there is nothing to start.
    EXPECT_EQ(camps->candidate(), nullptr);
    EXPECT_FALSE(camps->button(CCampSelectUI::kStartTag)->isEnabled());
    EXPECT_TRUE(camps->button(CCampSelectUI::kContentTag)->isVisible()) << "a scenario of the story folder";
    for (int id = 0; id <= CCityManager::kLastBaseCityId; ++id)
        if (const CCity* city = CCityManager::getInstance()->findCity(id)) {
            ASSERT_EQ(city->intellige, 4000) << "city " << id;
        }

    CCamp* camp = makeFirstCampCampZero();
    // The summary previews the levels the new game's settings page opens with: a stored custom selection
    // whose level 4 of the player's money and food gives 1.5 shows 1,001 as 1,501, whatever the settings
    // record holds.
    theSetInfo().gameOptions[kPlayerInitialFoodMoney - kAiInitialFoodMoney] = 0;
    storeCustomDifficulty(kPlayerInitialFoodMoney - kAiInitialFoodMoney + 1, 4);
    std::vector<CCity*> cities;
    CCampManager::getInstance()->copyCampCities(camp, cities);
    ASSERT_FALSE(cities.empty());
    for (CCity* city : cities)
        city->money = 0;
    cities.front()->money = 1001;
    struct Stars {
        int campStart;
        int filled;
    };
    // The settings closed without confirming show the selection again, on camp 0 whatever was chosen.
    camps->selectCamp(CCampManager::getInstance()->getCampsInPlay()[1]);
    camps->onStart(nullptr);
    ASSERT_NE(CSetSystemUI::existingInstance(), nullptr);
    CSetSystemUI::existingInstance()->onClose(nullptr);
    EXPECT_EQ(camps->candidate(), camp);
    EXPECT_EQ(topOpenScreen()->screen, camps);
    EXPECT_EQ(currentSection()->kind, CSection::kStageSelect);
    for (const Stars s : {Stars{7, 5}, Stars{0, 0}, Stars{3, 3}, Stars{-2, 0}}) {
        camp->campStart = s.campStart;
        camps->onSettingsCancelled();
        ASSERT_EQ(camps->candidate(), camp) << "the cancel shows camp 0 again";
        int filled = 0;
        for (int n = 0; n < 5; ++n)
            filled += camps->star(n)->getTextureFile() == CCampSelectUI::kFilledStar;
        EXPECT_EQ(filled, s.filled) << "campStart " << s.campStart;
    }
    EXPECT_EQ(camps->summaryText(11)->getString(), "1501");
    EXPECT_TRUE(camps->button(CCampSelectUI::kStartTag)->isEnabled());
    // The camps' table compares the camps as the summary shows the chosen one, and reads the records again
    // once it is answered.
    camps->onCampList(nullptr);
    char cell[64];
    EXPECT_EQ(std::string(getElementCellText(camp, 292, cell, sizeof cell, nullptr)), "1501");
    CGameElementList::getCampList()->cancel();
    EXPECT_EQ(std::string(getElementCellText(camp, 292, cell, sizeof cell, nullptr)), "1001");
    EXPECT_EQ(camps->candidate(), camp);
    // Nothing stored: the page opens at preset 1, whose level 5 gives 2.8.
    for (int n = 1; n <= 32; ++n)
        CSetSystemUI::setDifficultyItem(n, 0);
    camps->selectCamp(camp);
    EXPECT_EQ(camps->summaryText(11)->getString(), "2802");

    // The city list: positions 1 on, ids below 58, the camp's own.
    CCity* far = CCityManager::getInstance()->findCity(60);
    ASSERT_NE(far, nullptr);
    far->setCamp(camp);
    const std::vector<void*> listed = CCampSelectUI::campCityElements(camp);
    EXPECT_FALSE(listed.empty());
    for (void* element : listed) {
        const auto* city = static_cast<const CCity*>(element);
        EXPECT_GT(city->id, 0);
        EXPECT_LT(city->id, 58);
        EXPECT_EQ(city->getCityOwner(), camp);
    }

    // Special camps are not taken; another camp clicked becomes the candidate and the player's for now.
    CCamp* other = CCampManager::getInstance()->getCampsInPlay()[1];
    camps->selectCamp(other);
    EXPECT_EQ(camps->candidate(), other);
    EXPECT_EQ(CCampManager::getInstance()->getPlayerCamp(), other);
    CCamp special;
    special.id = 1002;
    camps->selectCamp(&special);
    EXPECT_EQ(camps->candidate(), other);
}

// The new-general editor stands alone over the window: "Custom generals" hides the selection, a city pick
// shows it with the editor's hint and only the way back, and after the pick (or the editor closed) it hides or
// shows again with the camp hint.
TEST_F(NewGameScreens, TheSelectionMakesWayForTheGeneralEditorAndItsHintFollowsThePick)
{
    CCampSelectUI* camps = startSample();
    ASSERT_NE(camps, nullptr);
    ASSERT_NE(camps->hint(), nullptr);
    const auto hint = [camps] {
        std::string name;
        getExtensionData(camps->hint(), name);
        return name;
    };
    const auto picture = [camps] { return dynamic_cast<cocos2d::ui::ImageView*>(camps->hint())->getTextureFile(); };
    EXPECT_EQ(hint(), CCampSelectUI::kCampPickHint);
    EXPECT_EQ(picture(), std::string("elements/a1/") + CCampSelectUI::kCampPickHint + ".png");
    camps->onGeneralEditor(nullptr);
    EXPECT_FALSE(camps->isVisible()) << "the editor opens over the window, not over the selection";
    camps->showForEditorPick(true);
    EXPECT_TRUE(camps->isVisible());
    EXPECT_EQ(hint(), CCampSelectUI::kEditorPickHint);
    EXPECT_EQ(picture(), std::string("elements/a1/") + CCampSelectUI::kEditorPickHint + ".png");
    EXPECT_FALSE(camps->button(CCampSelectUI::kStartTag)->isVisible());
    EXPECT_TRUE(camps->button(CCampSelectUI::kReturnToEditorTag)->isVisible());
    camps->hideAfterEditorPick();
    EXPECT_FALSE(camps->isVisible()) << "a handled city click leaves the editor alone";
    camps->showForEditorPick(false);
    EXPECT_TRUE(camps->isVisible());
    EXPECT_EQ(hint(), CCampSelectUI::kCampPickHint);
    EXPECT_TRUE(camps->button(CCampSelectUI::kStartTag)->isVisible());
    EXPECT_FALSE(camps->button(CCampSelectUI::kReturnToEditorTag)->isVisible());
}

TEST_F(NewGameScreens, ConfirmingTheSettingsRunsTheStepsInOrderIntoTheLoadingOnce)
{
    CCampSelectUI* camps = startSample();
    ASSERT_NE(camps, nullptr);
    EXPECT_EQ(CStoryManager::getInstance()->currentIndex, 0) << "the second story of a shared time counts as the first";
    CCamp* chosen = CCampManager::getInstance()->getCampsInPlay()[2];
    camps->selectCamp(chosen);
    // What the player's cities hold before the factors.
    std::vector<CCity*> own;
    CCampManager::getInstance()->copyCampCities(chosen, own);
    ASSERT_FALSE(own.empty());
    std::vector<std::pair<int, int>> before;
    for (const CCity* city : own)
        before.emplace_back(city->money, city->food);

    camps->onStart(camps->button(CCampSelectUI::kStartTag));
    CSetSystemUI* settings = CSetSystemUI::existingInstance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->tabMask(), CSetSystemUI::kNewGameMask);
    EXPECT_EQ(topOpenScreen()->screen, settings);
    settings->working().gameOptions[kPlayerInitialFoodMoney - kAiInitialFoodMoney] = 4;
    settings->working().difficultyScore = 137;
    settings->onConfirm(nullptr);
    EXPECT_EQ(currentSection()->kind, CSection::kLoadingGame);
    EXPECT_EQ(CCampManager::getInstance()->getPlayerCamp(), chosen);

    const std::vector<std::string> expected = {
        "applyImports", "figurehead", "contentGenerals", "hall",
        "settings", "factors", "closeSelection", "clearImports", "npcs", "campClick", "loading",
        "achievement " + std::to_string(chosen->getLeader() ? chosen->getLeader()->id : -1), "editorReset"};
    EXPECT_EQ(newGameHookCalls(), expected);

    // The campaign holds the settings' 30 levels, the preset and the score.
    const CCampManager* manager = CCampManager::getInstance();
    const SetInfo& set = theSetInfo();
    for (int n = 0; n < 26; ++n)
        EXPECT_EQ(manager->getSetting(kAiInitialFoodMoney + n), set.gameOptions[n]) << "option " << n + 1;
    EXPECT_EQ(manager->getSetting(kAiMarryRate), set.gameOptions[26]);
    EXPECT_EQ(manager->getSetting(kDisasterRate), set.gameOptions[29]);
    EXPECT_EQ(manager->getSetting(kGameDifficulty), set.difficultyPreset);
    EXPECT_EQ(manager->getSetting(kAllDifficulty), 137);
    EXPECT_NE(manager->getSetting(kAiInitialFoodMoney), -1);
    // Money and food times 1.5, truncated; intelligence only in the player's cities.
    for (std::size_t k = 0; k < own.size(); ++k) {
        EXPECT_EQ(own[k]->money, static_cast<int>(before[k].first * 1.5f)) << own[k]->id;
        EXPECT_EQ(own[k]->food, static_cast<int>(before[k].second * 1.5f)) << own[k]->id;
    }
    for (int id = 0; id <= CCityManager::kLastBaseCityId; ++id)
        if (const CCity* city = CCityManager::getInstance()->findCity(id)) {
            EXPECT_EQ(city->intellige, city->getCityOwner() == chosen ? 4000 : 0) << "city " << id;
        }
    EXPECT_EQ(theSetInfo().newGameStarted, 1);
    EXPECT_FALSE(camps->isVisible());
    EXPECT_EQ(camps->editorResetPending, 1);
}

TEST_F(NewGameScreens, BackAbandonsTheNewGameAndTheNextOneStartsWithoutTheSentinel)
{
    CCampSelectUI* camps = startSample();
    ASSERT_NE(camps, nullptr);
    CGeneralManager* generals = CGeneralManager::getInstance();
    CGeneral* hero = generals->getPooledGeneral(1410);
    generals->getSlots()[1410] = hero;
    camps->onBack(camps->button(CCampSelectUI::kBackTag));
    EXPECT_EQ(currentSection()->kind, CSection::kLaunch);
    EXPECT_EQ(theSetInfo().newGameStarted, 0);
    EXPECT_EQ(theSetInfo().gameOptions[0], -1);
    EXPECT_EQ(generals->getSlots()[1410], nullptr) << "the content heroes' slots are emptied";
    EXPECT_FALSE(camps->isVisible());

    // The next new game: the settings screen on the new game's tabs sets option 1 again before the start.
    changeSection(CSection::kStageSelect);
    screen = CScriptselectUI::shown();
    ASSERT_NE(screen, nullptr);
    camps = startSample();
    ASSERT_NE(camps, nullptr);
    camps->selectCamp(CCampManager::getInstance()->getCampsInPlay().front());
    camps->onStart(nullptr);
    ASSERT_NE(CSetSystemUI::existingInstance(), nullptr);
    CSetSystemUI::existingInstance()->onConfirm(nullptr);
    EXPECT_EQ(currentSection()->kind, CSection::kLoadingGame);
    EXPECT_GE(CCampManager::getInstance()->getSetting(kAiInitialFoodMoney), 0)
        << "a new game started with the back path's -1";
}

TEST_F(NewGameScreens, TheFigureheadLeavesTheLeadersCityButTheCitysListsStay)
{
    CCampSelectUI* camps = startSample();
    ASSERT_NE(camps, nullptr);
    CCamp* chosen = CCampManager::getInstance()->getCampsInPlay().front();
    camps->selectCamp(chosen);
    CGeneral* leader = chosen->getLeader();
    ASSERT_NE(leader, nullptr);
    ASSERT_NE(leader->getCity(), nullptr);
    COfficial* ruler = nullptr;
    COfficialManager* offices = COfficialManager::getInstance();
    for (int n = 0; n < offices->count() && ruler == nullptr; ++n)
        if (offices->getOfficial(n)->ID == 337)
            ruler = offices->getOfficial(n);
    ASSERT_NE(ruler, nullptr);
    leader->setOfficial(ruler);
    CGeneralManager* generals = CGeneralManager::getInstance();
    CGeneral* figurehead = generals->getPooledGeneral(CGeneralManager::kFigureheadId);
    generals->getSlots()[CGeneralManager::kFigureheadId] = figurehead;
    CCity* city = leader->getCity();
    city->addOfficer(figurehead);
    const std::vector<CGeneral*> officers = city->getOfficerList();
    camps->beginNewGame();
    EXPECT_EQ(figurehead->getCity(), nullptr);
    EXPECT_EQ(city->getOfficerList(), officers);
}

TEST_F(NewGameScreens, ThePlacementFileMovesGeneralsAndSkipsWhatItCannotUse)
{
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {R"({"a":[{"ID":12,"state":3,"city":4},{"ID":13,"state":2,"city":5}]})", {12, 13}},
        {R"({"first":[{"ID":12,"state":3,"city":4}],"second":[{"ID":13,"state":3,"city":4}]})", {12}},
        {R"({"a":[{"ID":"12","state":3,"city":4},{"ID":14,"state":[3],"city":4},{"ID":15,"state":3,"city":4.5}]})", {}},
        {R"({"a":[7,"x",null,{"ID":16,"state":3,"city":4}]})", {16}},
        {R"({"a":[{"ID":0,"state":3,"city":4},{"ID":10000,"state":3,"city":4},{"ID":9999,"city":4}]})", {9999}},
        {R"([{"ID":12,"state":3,"city":4}])", {}},
        {R"({"a":{"ID":12}})", {}},
        {R"({})", {}},
    };
    for (const Case& c : cases) {
        std::vector<TGeneralPlacement> entries;
        ASSERT_TRUE(parseGeneralPlacements(c.text, entries)) << c.text;
        std::vector<int> ids;
        for (const TGeneralPlacement& e : entries)
            ids.push_back(e.id);
        EXPECT_EQ(ids, c.ids) << c.text;
    }
    std::vector<TGeneralPlacement> entries;
    for (const char* broken : {"", "{", "{\"a\":[}", "nul"})
        EXPECT_FALSE(parseGeneralPlacements(broken, entries)) << broken;

    // Over the sample world: an officer, a free general, a state that places nowhere, a city that is not.
    ASSERT_EQ(startStageGame("varkelm_first", 1), kLoadDone);
    CCampManager::getInstance()->dlcinfo = 1;
    CCity* target = CCityManager::getInstance()->findCity(4);
    ASSERT_NE(target, nullptr);
    data.write("dlc/drellmoor/varkelm_first/generalstate.txt",
               R"({"g":[{"ID":21,"state":3,"city":4},{"ID":22,"state":2,"city":4},{"ID":23,"state":6,"city":4},)"
               R"({"ID":24,"state":3,"city":4000}]})");
    cocos2d::FileUtils::getInstance()->purgeCachedEntries();
    CGeneralManager* generals = CGeneralManager::getInstance();
    CCity* before24 = generals->getPooledGeneral(24)->getCity();
    applyContentGeneralStates("varkelm_first");
    const std::vector<CGeneral*>& officers = target->getOfficerList();
    EXPECT_NE(std::find(officers.begin(), officers.end(), generals->getPooledGeneral(21)), officers.end());
    EXPECT_EQ(generals->getPooledGeneral(22)->getCity(), target);
    EXPECT_EQ(generals->getPooledGeneral(23)->getCity(), nullptr) << "state 6 leaves him in no city";
    EXPECT_EQ(generals->getPooledGeneral(24)->getCity(), before24) << "a city that is not: skipped";

    // An authored file that is not JSON stops the program.
    data.write("dlc/drellmoor/varkelm_first/generalstate.txt", "{\"g\":[");
    cocos2d::FileUtils::getInstance()->purgeCachedEntries();
    setFatalExitHandler([](int status) { throw std::runtime_error("stop " + std::to_string(status)); });
    EXPECT_THROW(applyContentGeneralStates("varkelm_first"), std::runtime_error);
}

// The start runs the custom generals' real steps: an unplaced free one joins a city of table index 1..66, a
// child stays without one, and the placed one's links toward a reserved general are dropped.
TEST_F(NewGameScreens, StartingScattersUnplacedCustomGeneralsAndDropsLinksTowardReservedOnes)
{
    CCampSelectUI* camps = startSample();
    ASSERT_NE(camps, nullptr);
    CGeneralManager* generals = CGeneralManager::getInstance();
    auto custom = [generals](int id, int state) {
        CGeneral* g = generals->getPooledGeneral(id);
        g->setPersonalState(state);
        g->setCity(nullptr);
        generals->getSlots()[static_cast<std::size_t>(id)] = g;
        return g;
    };
    CGeneral* adult = custom(2600, CGeneral::kFree);
    CGeneral* child = custom(2601, CGeneral::kChild);
    CGeneral* reserved = custom(2602, CGeneral::kNotInPlay);
    adult->wife = {reserved};
    adult->cof = {{2602, 40}};
    camps->selectCamp(CCampManager::getInstance()->getCampsInPlay()[1]);
    camps->onStart(camps->button(CCampSelectUI::kStartTag));
    CSetSystemUI* settings = CSetSystemUI::existingInstance();
    ASSERT_NE(settings, nullptr);
    settings->onConfirm(nullptr);

    const std::vector<std::string>& calls = newGameHookCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "placeFreeGenerals"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "linkGeneralRelations"), 0);
    CCity* home = adult->getCity();
    ASSERT_NE(home, nullptr);
    EXPECT_GE(home->id, 1);
    EXPECT_LE(home->id, 66);
    const std::vector<CGeneral*>& free = home->getFreeGeneralList();
    EXPECT_EQ(std::count(free.begin(), free.end(), adult), 1);
    EXPECT_EQ(child->getCity(), nullptr);
    EXPECT_EQ(reserved->getCity(), nullptr);
    EXPECT_TRUE(adult->wife.empty());
    EXPECT_TRUE(adult->cof.empty());
    home->removeGeneral(adult, true);
    for (CGeneral* g : {adult, child, reserved}) {
        generals->getSlots()[static_cast<std::size_t>(g->id)] = nullptr;
        g->reset();
        g->setCity(nullptr);
    }
}
