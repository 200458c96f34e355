/*
 * Exercises the campaign's save and load list against real files in a per-test folder. A test
 * writes saves, opens the list for saving (0) or loading (1), selects rows and answers the
 * question panel, then compares the files, the row records and the section in play. Message boxes
 * and departures from the world are recorded, so a refused load shows as a box without a
 * departure. Some tests edit a save by hand and seal it again, so that the loader meets the edit
 * and not a broken hash.
 */
#include "SectionFixture.h"

#include "../engine/FailingFileCalls.h"
#include "gui/framework/CPublicLayer.h"
#include "platform/FileIO.h"
#include "common/LanguageManager.h"
#include "common/Hash.h"
#include "game/CTurnBased.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/flow/CArchiveFileUI.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/widgets/MyRichText.h"
#include "launch/CampaignWindowScreens.h"
#include "gui/pages/TabPages.h"
#include "launch/CLaunch.h"
#include "launch/CLaunchUI.h"
#include "launch/CSection.h"
#include "launch/StageGame.h"
#include "system/SetInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"
#include "world/CityTable.h"
#include "world/GameSettings.h"

#include "2d/CCLabel.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventTouch.h"
#include "base/CCTouch.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <fstream>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Rows count from 0 and the first two hold automatic saves, so slot N stands at row N + 1: slot 3
// at row 4, slot 2 at row 3.
constexpr int kSlot3Row = 4;

// A file that cannot be read gives the same empty text as an empty file.
std::string fileText(const std::string& path)
{
    std::string text;
    return readWholeFile(path, text) == 0 ? text : std::string();
}

// A file's text with its tail line made anew for its body.
std::string resealed(const std::string& body)
{
    // The extra byte is for the terminator that snprintf writes.
    char tail[kSaveTailBytes + 1];
    // Each number is padded to eight hex digits, so the tail has a fixed width and callers can cut
    // exactly kSaveTailBytes to get the body back. The hash covers the body alone, but the size
    // counts the tail too: a 1000-byte body is stamped with 1000 + kSaveTailBytes.
    std::snprintf(tail, sizeof tail, "<tail TYPE=\"QELT\"version=\"%08x\"hash=\"%08x\"size=\"%08x\"/>", 3u,
                  bufferHash(body.data(), static_cast<long long>(body.size())),
                  static_cast<unsigned>(body.size() + kSaveTailBytes));
    return body + tail;
}

// A press and release of the left button at the middle of the node as the window sends them: one touch,
// from the point where the node is drawn.
void tapOn(cocos2d::Node* node)
{
    // Touches carry window coordinates with y running down, while node positions have y running
    // up, so the middle of the node goes through world space and then convertToUI.
    cocos2d::Director* director = cocos2d::Director::getInstance();
    const cocos2d::Size size = node->getContentSize();
    const cocos2d::Vec2 view = director->convertToUI(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    cocos2d::Touch touch;
    touch.setTouchInfo(0, view.x, view.y);
    // Both events carry the same Touch object, because the dispatcher hands an ended touch only to
    // the listener that claimed that very object at its beginning.
    for (auto code : {cocos2d::EventTouch::EventCode::BEGAN, cocos2d::EventTouch::EventCode::ENDED}) {
        cocos2d::EventTouch event;
        event.setEventCode(code);
        event.setTouches({&touch});
        director->getEventDispatcher()->dispatchEvent(&event);
    }
}

} // namespace

// The sample campaign running, its saves in a per-test writable folder, the message boxes and the leaving of
// the world recorded.
class ArchiveList : public SectionFixture {
protected:
    void SetUp() override
    {
        SectionFixture::SetUp();
        const char* old = std::getenv("XDG_DATA_HOME");
        // An unset variable is kept apart from one set to an empty value, so TearDown can unset it
        // again instead of leaving it empty.
        m_oldHome = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("XDG_DATA_HOME", folder.path("home").c_str(), 1);
        platform.writable = writablePath(); // the writer and the list see one folder
        fs::create_directories(platform.writable);
        setLanguageCode("en");
        loadCityTables();
        ASSERT_EQ(startStageGame("varkelm_first", 1), kLoadDone);
        CCampManager::getInstance()->setPlayerCamp(1, false);
        m_oldBox = platform::setMessageBoxHandler([this](const char* text, const char*) { boxes.push_back(text); });
        m_oldLeave = CArchiveFileUI::setLeaveWorld([this] { ++leftWorld; });
        screen = CArchiveFileUI::getInstance();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        // The screen goes first, then the handlers that capture this fixture are put back, then
        // the world is emptied. The base class comes last because it takes down the platform and
        // the director that the steps above may still need.
        CArchiveFileUI::destroyInstance();
        CArchiveFileUI::setLeaveWorld(m_oldLeave);
        platform::setMessageBoxHandler(m_oldBox);
        resetWorldState();
        CCityManager::getInstance()->removeAllCities();
        *CTurnBased::getInstance() = CTurnBased{};
        campaignInPlay().startAfresh();
        stageInPlay() = TStageInPlay{};
        if (m_oldHome)
            setenv("XDG_DATA_HOME", m_oldHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        SectionFixture::TearDown();
    }

    std::string path(const std::string& name) const { return platform.writable + name; }
    void open(int loadMode)
    {
        screen->isLoadMode = loadMode;
        screen->showSaveList();
    }
    // A row node as the list makes it, filled for the row.
    cocos2d::Node* rowNode(int index)
    {
        cocos2d::Node* node = cocos2d::Node::create();
        // onRowCreated receives the node alone, so the index has to be on it as its tag before the
        // call.
        node->setTag(index);
        screen->onRowCreated(node);
        screen->fillRow(index, node);
        // create() returns an autoreleased node; the vector retains it, so a row stays valid for
        // the test even when frames are stepped.
        keep.pushBack(node);
        return node;
    }
    // The tag must belong to a child of the row. Only the child's own visibility flag is read, not
    // whether a parent hides it.
    static bool shown(cocos2d::Node* row, int tag) { return row->getChildByTag(tag)->isVisible(); }

    CArchiveFileUI* screen = nullptr;
    std::vector<std::string> boxes;
    int leftWorld = 0;
    cocos2d::Vector<cocos2d::Node*> keep;

private:
    std::optional<std::string> m_oldHome;
    platform::MessageBoxHandler m_oldBox;
    std::function<void()> m_oldLeave;
};

// Covers the one save that runs later: choosing an empty slot only notes the slot, and a scheduled
// step writes the file.
TEST_F(ArchiveList, AnEmptySlotSavesAfterTheDeferredStepWithoutAQuestion)
{
    CPublicLayer::getInstance()->moveToScene(scene); // the running scene steps the scheduled save
    open(1);
    for (int row = 0; row < kSaveListRows; ++row) {
        EXPECT_TRUE(screen->row(row).fileName.empty()) << row;
        screen->onRowSelected(row); // load mode: empty rows ignore clicks
    }
    EXPECT_FALSE(screen->confirmPanel()->isVisible());
    cocos2d::Node* empty = rowNode(kSlot3Row);
    EXPECT_TRUE(shown(empty, 0)) << "the slot label";
    for (int tag : {1, 2, 3, 9, 10, 110, 172, 714, CArchiveFileUI::kDeleteButtonTag})
        EXPECT_FALSE(shown(empty, tag)) << tag;

    open(0);
    EXPECT_TRUE(screen->list()->isIndexMarked(0));
    EXPECT_TRUE(screen->list()->isIndexMarked(1));
    EXPECT_FALSE(screen->list()->isIndexMarked(2));
    screen->onRowSelected(0); // the automatic rows do nothing in save mode
    screen->onRowSelected(1);
    screen->onRowSelected(kSlot3Row);
    EXPECT_FALSE(screen->confirmPanel()->isVisible());
    EXPECT_EQ(screen->pendingSlot(), 3);
    EXPECT_FALSE(fs::exists(path("zv_3.xml"))) << "not before the step";
    // Frames are 0.01 s long, so a result under 0.1 means the file came within about ten frames; a
    // save that never came would return about 0.2 and fail.
    EXPECT_LT(stepUntil([&] { return fs::exists(path("zv_3.xml")); }, 0.2f, 0.01f), 0.1f);
    const std::string saved = fileText(path("zv_3.xml"));
    ASSERT_GT(saved.size(), std::size_t(kSaveTailBytes));
    EXPECT_EQ(fs::directory_iterator(platform.writable)->path().filename(), "zv_3.xml");
    const std::string tail = saved.substr(saved.size() - kSaveTailBytes);
    char expected[kSaveTailBytes + 1];
    // The size in the tail is that of the whole file, while the hash stops where the tail begins.
    std::snprintf(expected, sizeof expected, "hash=\"%08x\"size=\"%08x\"/>",
                  bufferHash(saved.data(), static_cast<long long>(saved.size() - kSaveTailBytes)),
                  static_cast<unsigned>(saved.size()));
    EXPECT_NE(tail.find(expected), std::string::npos) << tail;
    // rfind from position 0 can match only at the very start, so 0 means that the last
    // kSaveTailBytes bytes begin exactly with the tail element.
    EXPECT_EQ(tail.rfind("<tail TYPE=\"QELT\"", 0), 0u) << tail;
    EXPECT_EQ(screen->row(kSlot3Row).fileName, "zv_3.xml");
    EXPECT_EQ(screen->newestSlot(), 3);
    cocos2d::Node* full = rowNode(kSlot3Row);
    EXPECT_TRUE(shown(full, 10)) << "the newest mark";
    EXPECT_TRUE(shown(full, CArchiveFileUI::kDeleteButtonTag));
    EXPECT_FALSE(shown(full, 9)) << "the automatic-save label is for row 0";
    EXPECT_FALSE(shown(full, 172));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ArchiveList, ACampaignThatDoesNotAllowSavingAnswersEveryRowAndAutosavesToTheHardSlot)
{
    CArchiveFileUI::autoSave();
    EXPECT_TRUE(fs::exists(path("zv_auto.xml")));
    // Removed so that its absence further down proves the second automatic save went to the other
    // file.
    fs::remove(path("zv_auto.xml"));

    CCampManager::getInstance()->setSetting(kGameIsSave, 0);
    open(0);
    for (int row : {0, 1, 2, kSlot3Row, 20}) {
        screen->onRowSelected(row);
        EXPECT_TRUE(screen->confirmPanel()->isVisible()) << row;
        EXPECT_EQ(screen->confirmTextId(), 71473) << row;
        screen->onConfirmButton(0);
        EXPECT_FALSE(screen->confirmPanel()->isVisible()) << row;
    }
    step(10, 0.1f);
    for (const auto& entry : fs::directory_iterator(platform.writable))
        EXPECT_NE(entry.path().filename().string().rfind("zv_", 0), 0u) << "OK only closes the panel";
    // The same call as at the start of the test; only the kGameIsSave setting has changed, and it
    // alone picks the file name.
    CArchiveFileUI::autoSave();
    EXPECT_TRUE(fs::exists(path("zv_hard_auto.xml")));
    EXPECT_FALSE(fs::exists(path("zv_auto.xml")));
    screen->reloadSaveRows();
    // This save has a record of its own, read by its own getter and not by a row index.
    EXPECT_EQ(screen->getHardAutoRow().fileName, "zv_hard_auto.xml");
}

// The question stands between the click and the write, so the disk can be made to fail for just
// the write.
TEST_F(ArchiveList, AFailedOverwriteKeepsTheOldSaveByteForByte)
{
    ASSERT_EQ(CArchiveFileUI::saveToSlot(nullptr, 3), 0);
    const std::string before = fileText(path("zv_3.xml"));
    open(0);
    screen->onRowSelected(kSlot3Row);
    ASSERT_TRUE(screen->confirmPanel()->isVisible());
    EXPECT_EQ(screen->confirmTextId(), 8128);
    campaignInPlay().year += 1; // the new save would differ
    {
        // The failure lasts only to the closing brace, so the comparison below reads the real file
        // and the second attempt can succeed.
        FailingFileCalls full(FailingFileCalls::kFullDisk);
        screen->onConfirmButton(0);
    }
    EXPECT_EQ(boxes.size(), 1u) << "the writer's error box";
    EXPECT_EQ(fileText(path("zv_3.xml")), before);
    EXPECT_EQ(screen->row(kSlot3Row).fileName, "zv_3.xml") << "still listed";

    // No frame is stepped after this press: an overwrite is written inside the button call, unlike
    // the scheduled save of an empty slot.
    screen->onRowSelected(kSlot3Row);
    screen->onConfirmButton(0);
    EXPECT_NE(fileText(path("zv_3.xml")), before);
    EXPECT_EQ(screen->row(kSlot3Row).year, campaignInPlay().year);
}

// A slot's file that does not read as a save holds its slot: the row names it as damaged, loading it is not
// offered, and a save goes over it only after the player's yes.
TEST_F(ArchiveList, ADamagedSaveIsShownByItsFileNameAndOverwrittenOnlyAfterAQuestion)
{
    CPublicLayer::getInstance()->moveToScene(scene);
    ASSERT_EQ(CArchiveFileUI::saveToSlot(nullptr, 3), 0);
    const std::string whole = fileText(path("zv_3.xml"));
    // Half of the text has lost the tail, so there is no hash or size left to check it against.
    const std::string cut = whole.substr(0, whole.size() / 2);
    std::ofstream(path("zv_3.xml"), std::ios::binary | std::ios::trunc) << cut;

    open(1);
    EXPECT_EQ(screen->row(kSlot3Row).fileName, "zv_3.xml");
    EXPECT_EQ(screen->row(kSlot3Row).damaged, 1);
    cocos2d::Node* row = rowNode(kSlot3Row);
    ASSERT_TRUE(shown(row, 3));
    auto* label = dynamic_cast<cocos2d::ui::Text*>(row->getChildByTag(3));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Damaged save: zv_3.xml");
    for (int tag : {1, 2, 5, 10})
        EXPECT_FALSE(shown(row, tag)) << tag;
    screen->onRowSelected(kSlot3Row);
    EXPECT_FALSE(screen->confirmPanel()->isVisible()) << "a damaged file is not offered for loading";
    // A damaged file is listed but does not count as the newest save; with no other file the
    // answer is -1.
    EXPECT_EQ(screen->newestSlot(), -1);

    open(0);
    screen->onRowSelected(kSlot3Row);
    ASSERT_TRUE(screen->confirmPanel()->isVisible()) << "asked first";
    // The text differs from the 8128 asked over a readable save, so the player is told which kind
    // of file he would replace.
    EXPECT_EQ(screen->confirmTextId(), 102507);
    EXPECT_EQ(screen->pendingSlot(), -1);
    screen->onConfirmButton(1); // no
    // Ten frames make a full second, well past the delay of a scheduled save, so a write wrongly
    // left pending by "no" would show here.
    step(10, 0.1f);
    EXPECT_EQ(fileText(path("zv_3.xml")), cut) << "kept on no";
    screen->onRowSelected(kSlot3Row);
    screen->onConfirmButton(0); // yes
    EXPECT_GT(fileText(path("zv_3.xml")).size(), cut.size());
    EXPECT_EQ(screen->row(kSlot3Row).damaged, 0);
    EXPECT_EQ(screen->row(kSlot3Row).year, campaignInPlay().year);
}

// Two neighbouring slots are filled so that the test can see that only the chosen one goes.
TEST_F(ArchiveList, DeleteAsksAndRemovesOnlyOnYes)
{
    ASSERT_EQ(CArchiveFileUI::saveToSlot(nullptr, 5), 0);
    ASSERT_EQ(CArchiveFileUI::saveToSlot(nullptr, 6), 0);
    open(1);
    cocos2d::Node* row = rowNode(6); // slot 5
    auto* button = dynamic_cast<cocos2d::ui::Button*>(row->getChildByTag(CArchiveFileUI::kDeleteButtonTag));
    ASSERT_NE(button, nullptr);
    screen->onDeleteButton(button);
    EXPECT_TRUE(CQueryMissionUI::getInstance()->isVisible());
    CQueryMissionUI::getInstance()->pressButton(CQueryMissionUI::kCancelTag);
    EXPECT_TRUE(fs::exists(path("zv_5.xml")));
    EXPECT_FALSE(CQueryMissionUI::getInstance()->isVisible());

    // Cancelling changed no row, so the same button still stands for slot 5.
    screen->onDeleteButton(button);
    CQueryMissionUI::getInstance()->pressButton(CQueryMissionUI::kOkTag);
    EXPECT_FALSE(fs::exists(path("zv_5.xml")));
    EXPECT_TRUE(fs::exists(path("zv_6.xml")));
    EXPECT_TRUE(screen->row(6).fileName.empty());
    // Rows do not close up after a deletion: slot 6 stays at row 7 and row 6 is left empty.
    EXPECT_EQ(screen->row(7).fileName, "zv_6.xml");

    fs::remove(path("zv_6.xml")); // gone already: only the list changes
    // The row is still listed because nothing has reread the folder since the file went, so the
    // deletion meets a missing file and must still empty the row without an error.
    screen->onDeleteButton(rowNode(7)->getChildByTag(CArchiveFileUI::kDeleteButtonTag));
    CQueryMissionUI::getInstance()->pressButton(CQueryMissionUI::kOkTag);
    EXPECT_TRUE(screen->row(7).fileName.empty());
}

TEST_F(ArchiveList, LoadingClearsTheNewGameFlagRestoresAndGoesToTheLoading)
{
    ASSERT_EQ(CArchiveFileUI::saveToSlot(nullptr, 2), 0);
    // Starting from the launch section makes the later change to kLoadingGame visible; the flag is
    // set for the same reason, to be seen cleared.
    changeSection(CSection::kLaunch);
    theSetInfo().newGameStarted = 1;
    open(1);
    screen->onRowSelected(3);
    EXPECT_EQ(screen->confirmTextId(), 8546);
    screen->onConfirmButton(0);
    EXPECT_EQ(leftWorld, 1);
    EXPECT_EQ(theSetInfo().newGameStarted, 0);
    EXPECT_EQ(currentSection()->kind, CSection::kLoadingGame);
    // The save has already been restored by the time the section changes, so the player's camp is
    // there without stepping a frame.
    EXPECT_NE(CCampManager::getInstance()->getPlayerCamp(), nullptr);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ArchiveList, AFileDamagedAfterListingIsNotLoadedAndTheTitleMenuReturns)
{
    ASSERT_EQ(CArchiveFileUI::saveToSlot(nullptr, 2), 0);
    changeSection(CSection::kLaunch);
    open(1);
    // Counted before the attempt, to show that a refused load leaves the camps in play as they
    // were.
    const std::size_t camps = CCampManager::getInstance()->getCampsInPlay().size();
    std::string text = fileText(path("zv_2.xml"));
    // Flips one bit in the middle, as 'a' (0x61) would become 'A' (0x41). The length stays the
    // same, so only the hash can tell. The list was read while the file was whole, so the row is
    // still offered and the load itself must check again.
    text[text.size() / 2] ^= 0x20;
    ASSERT_EQ(writeWholeFile(path("zv_2.xml"), text.data(), text.size()), 0);
    screen->onRowSelected(3);
    screen->onConfirmButton(0);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(leftWorld, 0) << "the world is not left for a file that will not load";
    EXPECT_EQ(currentSection()->kind, CSection::kLaunch);
    EXPECT_EQ(CCampManager::getInstance()->getCampsInPlay().size(), camps);
}

TEST_F(ArchiveList, ASaveWithAGeneralOutsideThePoolAsksAndStillLoads)
{
    ASSERT_EQ(CArchiveFileUI::saveToSlot(nullptr, 2), 0);
    std::string body = fileText(path("zv_2.xml"));
    // Without its tail the text can be edited; resealed() then makes a tail that fits the new
    // body, so the file passes as undamaged.
    body.resize(body.size() - kSaveTailBytes);
    const std::size_t at = body.find("<generalinfo");
    ASSERT_NE(at, std::string::npos);
    // The extra general goes directly behind the opening tag as its first child. Its id is one
    // above the pool's last, 9999.
    body.insert(body.find('>', at) + 1, "<general id=\"10000\" name=\"x\"/>");
    const std::string text = resealed(body);
    ASSERT_EQ(writeWholeFile(path("zv_2.xml"), text.data(), text.size()), 0);
    changeSection(CSection::kLaunch);
    open(1);
    screen->onRowSelected(3);
    // A different question from the 8546 of an ordinary load; agreeing to it skips the one general
    // and loads the rest.
    EXPECT_EQ(screen->confirmTextId(), 71883);
    screen->onConfirmButton(0);
    EXPECT_EQ(currentSection()->kind, CSection::kLoadingGame);
    EXPECT_TRUE(log->contains("general id 10000 is outside 1..9999; skipped"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ArchiveList, TheTitleMenusLoadButtonOpensTheLoadList)
{
    installCampaignWindowScreens();
    cocos2d::Node* page = nullptr;
    CComboProtocol* pageInterface = nullptr;
    createTabPage(38, page, pageInterface);
    // The page is the list's single instance, not a new one, so the title menu and this test work
    // on the same screen.
    EXPECT_EQ(page, screen);
    ASSERT_EQ(CArchiveFileUI::saveToSlot(nullptr, 4), 0);
    changeSection(CSection::kLaunch);
    auto* launch = dynamic_cast<CLaunch*>(currentSection());
    ASSERT_NE(launch, nullptr);
    launch->screen()->onLoadGame(nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->isLoadMode, 1);
    EXPECT_EQ(screen->row(5).fileName, "zv_4.xml");
    removeCampaignWindowScreens();
    // Cleared because it still points to the screen from the first call; null afterwards then
    // shows that nothing is made for page 38 once the screens are removed.
    page = nullptr;
    createTabPage(38, page, pageInterface);
    EXPECT_EQ(page, nullptr);
}

TEST_F(ArchiveList, NamesFromTheSaveStayTextInTheRowsMarkup)
{
    ASSERT_EQ(CArchiveFileUI::saveToSlot(nullptr, 2), 0);
    std::string body = fileText(path("zv_2.xml"));
    body.resize(body.size() - kSaveTailBytes);
    const std::size_t at = body.find("citynamestr=\"");
    ASSERT_NE(at, std::string::npos);
    // The 13 characters are citynamestr=" itself, so start is the first character of the value,
    // and the replacement runs up to the closing quote.
    const std::size_t start = at + 13;
    // Escaped once for the XML, so the loader reads back a name holding a closing and an opening
    // code tag and an ampersand. The row must escape it again when it builds its own markup.
    body.replace(start, body.find('"', start) - start, "&lt;/code&gt;&lt;code size=&quot;200&quot;&gt;&amp;");
    const std::string text = resealed(body);
    ASSERT_EQ(writeWholeFile(path("zv_2.xml"), text.data(), text.size()), 0);
    open(1);
    ASSERT_EQ(screen->row(3).cityName, "</code><code size=\"200\">&");
    cocos2d::Node* row = rowNode(3);
    auto* rich = dynamic_cast<MyRichText*>(row->getChildByTag(5)->getChildByTag(0));
    ASSERT_NE(rich, nullptr);
    ASSERT_EQ(rich->getRunLabels().size(), 1u) << "one run: the name did not open a run of its own";
    EXPECT_NE(rich->getRunLabels()[0]->getString().find("</code><code size=\"200\">&"), std::string::npos)
        << rich->getRunLabels()[0]->getString();
    EXPECT_EQ(rich->getRunLabels()[0]->getString().find("codelist"), std::string::npos) << "parsed as markup";
}

TEST_F(ArchiveList, TheDateAndTimeLinesLeaveTheMarksAndTheDeleteButtonClear)
{
    ASSERT_EQ(CArchiveFileUI::saveToSlot(nullptr, 2), 0);
    open(1);
    cocos2d::Node* row = rowNode(3);
    // Any row may show the automatic-save, newest, content and altered marks at once, beside its two lines.
    const int lines[] = {5, 7};
    const int marks[] = {9, 10, 110, 172, 11};
    for (int line : lines)
        for (int mark : marks) {
            ASSERT_NE(row->getChildByTag(line), nullptr);
            ASSERT_NE(row->getChildByTag(mark), nullptr);
            // Both boxes are in the row's coordinates and are compared whether or not the children
            // are visible. Edges that touch already count as intersecting, so a gap is needed.
            EXPECT_FALSE(row->getChildByTag(line)->getBoundingBox().intersectsRect(
                row->getChildByTag(mark)->getBoundingBox()))
                << "line " << line << " reaches under mark " << mark;
        }
    for (int a : marks)
        for (int b : marks)
            if (a < b) {
                EXPECT_FALSE(row->getChildByTag(a)->getBoundingBox().intersectsRect(
                    row->getChildByTag(b)->getBoundingBox()))
                    << "marks " << a << " and " << b;
            }
    // The line of the date and capital is wide enough for a long capital's name.
    auto* rich = dynamic_cast<MyRichText*>(row->getChildByTag(5)->getChildByTag(0));
    ASSERT_NE(rich, nullptr);
    EXPECT_LE(rich->getBoundingBox().size.width, row->getChildByTag(5)->getContentSize().width);
}

TEST_F(ArchiveList, EverySlotsLabelKeepsInsideItsSquare)
{
    open(1);
    // "Auto 1" and "Auto 2" at the numbers' size ran to the square's edges.
    for (int index : {0, 1, 2, 11}) {
        // Rows 0 and 1 carry the automatic labels, row 2 is slot 1 with a single digit, and row 11
        // is slot 10, the first with two.
        cocos2d::Node* slot = rowNode(index)->getChildByTag(0);
        ASSERT_NE(slot, nullptr);
        const cocos2d::Node* label = slot->getChildByTag(0);
        ASSERT_NE(label, nullptr);
        // The box is in the slot's coordinates, so in a square 60 wide the label has to lie
        // between 4 and 56.
        const cocos2d::Rect box = label->getBoundingBox();
        EXPECT_GE(box.getMinX(), 4.f) << "row " << index;
        EXPECT_LE(box.getMaxX(), slot->getContentSize().width - 4.f) << "row " << index;
    }
}

TEST_F(ArchiveList, TheLoadQuestionOfTheTitleMenusFrameAnswersTapsOnItsButtons)
{
    // The title menu's "Load game" hosts the list in its tab frame; the question's buttons were made before
    // the page moved into the frame and must still take the taps that land on them, not the rows behind.
    installCampaignWindowScreens();
    ASSERT_EQ(CArchiveFileUI::saveToSlot(nullptr, 4), 0);
    changeSection(CSection::kLaunch);
    auto* launch = dynamic_cast<CLaunch*>(currentSection());
    ASSERT_NE(launch, nullptr);
    launch->screen()->onLoadGame(nullptr);
    step(2);
    ASSERT_TRUE(screen->isVisible());
    // Cancel comes first because OK leaves for the loading section. Each round raises the question
    // anew, since either button closes it.
    for (int press : {CArchiveFileUI::kCancelTag, CArchiveFileUI::kOkTag}) {
        screen->onRowSelected(5);
        ASSERT_TRUE(screen->confirmPanel()->isVisible());
        // The tap goes through the event dispatcher and not through onConfirmButton, so it also
        // proves that the button, not something behind it, receives the touch.
        tapOn(screen->confirmPanel()->getChildByTag(press));
        EXPECT_FALSE(screen->confirmPanel()->isVisible()) << "button " << press;
        EXPECT_EQ(leftWorld, press == CArchiveFileUI::kOkTag ? 1 : 0) << "button " << press;
    }
    EXPECT_EQ(currentSection()->kind, CSection::kLoadingGame);
    removeCampaignWindowScreens();
}

TEST_F(ArchiveList, TheLeaderNameReadsAsTheCampaignWritesIt)
{
    ASSERT_EQ(CArchiveFileUI::saveToSlot(nullptr, 2), 0);
    open(1);
    CGeneral* leader = CCampManager::getInstance()->getPlayerCamp()->getLeader();
    ASSERT_NE(leader, nullptr);
    char name[128];
    leader->getFullName(name, sizeof name);
    // A name without a space could not show whether its parts are joined as the campaign joins
    // them, so the sample's leader must have one.
    ASSERT_NE(std::string(name).find(' '), std::string::npos) << name;
    // The child with tag 3 shows the leader for a readable save; for a damaged one the same label
    // holds the file name.
    auto* label = dynamic_cast<cocos2d::ui::Text*>(rowNode(3)->getChildByTag(3));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), name);
}
