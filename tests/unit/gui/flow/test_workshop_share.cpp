// The sharing screen over the store-backed platform on the stand-in client, and over the plain platform: what
// each upload asks for, what config.json then holds, and the status the player reads.
#include <gtest/gtest.h>

#include "../GuiFixture.h"
#include "gui/flow/CSteamWorkShopUI.h"
#include "gui/flow/NewGameSteps.h"
#include "gui/framework/CPublicLayer.h"
#include "platform/CPlatformSdk_Steam.h"
#include "platform/CStoreClientStandIn.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class WorkshopShare : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep runs side by side out of each other's folders. The
        // removal that follows clears what a broken-off run with the same id may have left.
        root = fs::temp_directory_path() / ("varkelm-share-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(root);
        fs::create_directories(root / "temp");
        fs::create_directories(root / "content");
        for (const char* name : {"first", "second"}) {
            fs::create_directories(root / "home" / name);
            // The unnamed stream closes at the end of the statement, so the file is complete
            // before anything copies it.
            std::ofstream(root / "home" / name / "stage.xml") << "<stage/>";
        }
        CSteamWorkShopUI::setTempFolder((root / "temp").string() + "/");
        CPublicLayer::getInstance()->moveToScene(scene);
        store = std::make_unique<CStoreClientStandIn>((root / "content").string());
        // The platform works on this very store object: answers set later through store reach it.
        // The store must therefore be made first and released last.
        steam = std::make_unique<CPlatformSdk_Steam>(*store);
        ASSERT_EQ(steam->initPlatform(), 0);
        CPlatformSdk::setInstance(steam.get());
        screen = CSteamWorkShopUI::getInstance();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        // The order matters: the screen goes while its platform still exists, then the shared
        // pointer is cleared, and only then are the platform and the store it uses released.
        CSteamWorkShopUI::destroyInstance();
        CSteamWorkShopUI::setTempFolder("");
        CPlatformSdk::setInstance(nullptr);
        steam.reset();
        store.reset();
        std::error_code ignored;
        // The form with an error code does not throw, so a folder that cannot be removed does not
        // fail the test.
        fs::remove_all(root, ignored);
        GuiTest::TearDown();
    }
    std::string folder(const char* name) const { return (root / "home" / name).string(); }
    // A missing config.json reads as an empty string, so a comparison with an expected record
    // simply fails.
    std::string record(const char* name) const
    {
        std::ifstream in(root / "home" / name / "config.json", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writeRecord(const char* name, const std::string& text) const
    {
        std::ofstream(root / "home" / name / "config.json", std::ios::binary) << text;
    }
    // The tests compare the whole file with this text, so the order of the members and the absence
    // of spaces are part of what is checked.
    std::string recordOf(int id, std::int32_t author) const
    {
        return "{\"WorkInfo\":{\"publishedfileid\":" + std::to_string(id) +
               ",\"fileType\":0,\"authorID\":" + std::to_string(author) + "}}";
    }
    // The record keeps the low 32 bits of the store's user id as a signed number, so an id whose
    // low bits are 4294967295 is written as -1.
    std::int32_t author() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(store->user)); }
    // One answer can lead to the next call, as when a created item is then given its content, so a
    // single round may not finish a job. Three rounds are enough for the uploads here.
    void pump(int times = 3)
    {
        for (int i = 0; i < times; ++i)
            steam->runCallbacks();
    }
    // Compares whole entries of the log: "update 424" would not find "update 4242".
    bool called(const std::string& what) const
    {
        return std::find(store->calls.begin(), store->calls.end(), what) != store->calls.end();
    }
    std::string status() const { return screen->statusText()->getString(); }
    bool stagingEmpty() const { return fs::is_empty(root / "temp"); }
    // Replaces the prepared answers with one. The first number is the result code: 1 lets the
    // upload succeed, while the 9 in the failure test comes back as the error code.
    void created(std::uint64_t id) { store->createResults = {{{1, id, false}, false}}; }

    fs::path root;
    std::unique_ptr<CStoreClientStandIn> store;
    // Declared after the store, so that it is also destroyed before it if a reset in TearDown is
    // never reached.
    std::unique_ptr<CPlatformSdk_Steam> steam;
    CSteamWorkShopUI* screen = nullptr;
};

} // namespace

TEST_F(WorkshopShare, TheShareSeamOpensTheScreenOnTheRowsFolder)
{
    // The seam is installed just for the one call and taken out at once, so later tests do not
    // find this screen behind openScenarioShare.
    CSteamWorkShopUI::install(true);
    openScenarioShare("My stage", "About it", folder("first"));
    CSteamWorkShopUI::install(false);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->pathText()->getString(), folder("first"));
    EXPECT_EQ(status(), "---");
    EXPECT_EQ(steam->pendingItem.title, "My stage");
    EXPECT_EQ(steam->pendingItem.description, "About it");
    EXPECT_TRUE(screen->uploadButton()->isEnabled());
    // With no open screen the comparison gets a null pointer and fails, instead of reading through
    // one.
    EXPECT_EQ(topOpenScreen() ? topOpenScreen()->screen : nullptr, screen);
}

TEST_F(WorkshopShare, AFirstUploadRecordsTheItemAndTheNextIsAnUpdate)
{
    created(4242);
    screen->showForScenario("My stage", "", folder("first"));
    screen->uploadScenario();
    // No callback has run yet, so the job must stop here: the close button is locked and the copy
    // still lies in the staging folder.
    EXPECT_EQ(screen->state(), CSteamWorkShopUI::kRunning);
    EXPECT_FALSE(screen->closeButton()->isEnabled());
    EXPECT_FALSE(stagingEmpty());
    // Kept before the callbacks run, because the finished job empties the staging folder and the
    // call log is checked against this path afterwards.
    const std::string staged = screen->jobStagingFolder();
    // The content is the dated folder, which holds the copy named like the scenario.
    EXPECT_TRUE(fs::exists(fs::path(staged) / "first" / "stage.xml"));
    pump();
    EXPECT_TRUE(called("content " + staged));
    EXPECT_EQ(screen->state(), CSteamWorkShopUI::kSucceeded);
    EXPECT_EQ(status(), std::string(CLanguageManager::getInstance()->getText(CSteamWorkShopUI::kSharedText)));
    EXPECT_EQ(record("first"), recordOf(4242, author()));
    EXPECT_TRUE(stagingEmpty());

    // Clearing the log leaves the second upload's calls alone in it. The update is expected before
    // any callback: the record now holds item 4242 and this user, so no item has to be created
    // first.
    store->calls.clear();
    screen->uploadScenario();
    EXPECT_FALSE(called("create type 0"));
    EXPECT_TRUE(called("update 4242"));
    pump();
    EXPECT_EQ(screen->state(), CSteamWorkShopUI::kSucceeded);
    EXPECT_EQ(record("first"), recordOf(4242, author()));
}

TEST_F(WorkshopShare, AnotherUsersOrAnEmptyRecordMakesAFirstUpload)
{
    // An update needs both an item id and the same author. The first record has id 77 but an
    // author one higher, the second has the right author but id 0; each must start with a create
    // and end up replaced by item 5151.
    for (const std::string& old : {recordOf(77, author() + 1), recordOf(0, author())}) {
        writeRecord("first", old);
        created(5151);
        store->calls.clear();
        screen->showForScenario("My stage", "", folder("first"));
        screen->uploadScenario();
        EXPECT_TRUE(called("create type 0")) << old;
        EXPECT_FALSE(called("update 77")) << old;
        // The record the scenario carries is never uploaded.
        EXPECT_FALSE(fs::exists(fs::path(screen->jobStagingFolder()) / "first" / "config.json")) << old;
        pump();
        EXPECT_EQ(record("first"), recordOf(5151, author())) << old;
    }
}

TEST_F(WorkshopShare, AFailureShowsItsCodeAndBlocksUploadUntilReopened)
{
    store->createResults = {{{9, 0, false}, false}};
    screen->showForScenario("My stage", "", folder("first"));
    screen->uploadScenario();
    pump();
    EXPECT_EQ(screen->state(), CSteamWorkShopUI::kFailed);
    EXPECT_EQ(status(), std::string(CLanguageManager::getInstance()->getText(CSteamWorkShopUI::kFailedText)) +
                            " ( ErrorCode = 9 )");
    EXPECT_FALSE(screen->uploadButton()->isEnabled());
    EXPECT_TRUE(screen->closeButton()->isEnabled());
    // A failed first upload still records the folder, with no item.
    EXPECT_EQ(record("first"), recordOf(0, author()));
    EXPECT_TRUE(stagingEmpty());
    // Opening the screen afresh, even on the same folder, clears the failed state that kept the
    // button off.
    screen->showForScenario("My stage", "", folder("first"));
    EXPECT_TRUE(screen->uploadButton()->isEnabled());
}

TEST_F(WorkshopShare, AScenarioThatCannotBeStagedSendsNothing)
{
    screen->showForScenario("Gone", "", folder("missing"));
    screen->uploadScenario();
    // The failure is known before uploadScenario returns, so no callbacks are run. Nothing may be
    // left waiting for an answer that will not come: no hook, no held job and no staged files. The
    // missing folder must not be created by an attempt to record the result either.
    EXPECT_EQ(screen->state(), CSteamWorkShopUI::kFailed);
    EXPECT_EQ(screen->lastResult(), workshop::kStagingCopyFailed);
    EXPECT_NE(status().find("( ErrorCode = -5 )"), std::string::npos);
    EXPECT_FALSE(called("create type 0"));
    EXPECT_FALSE(steam->workshopResultHook);
    EXPECT_FALSE(screen->jobHeld());
    EXPECT_TRUE(stagingEmpty());
    EXPECT_FALSE(fs::exists(root / "home" / "missing"));
}

TEST_F(WorkshopShare, ClosingOrOpeningAnotherScenarioDuringAJobKeepsItsFolder)
{
    created(888);
    screen->showForScenario("First", "", folder("first"));
    screen->uploadScenario();
    // A right click hides the screen although the close button is locked during a job; the job
    // itself goes on.
    screen->onMouseRightUp(nullptr, 0);
    EXPECT_FALSE(screen->isVisible());
    screen->showForScenario("Second", "", folder("second"));
    EXPECT_EQ(screen->pathText()->getString(), folder("second"));
    // The first upload has already logged its calls. Once they are cleared, an empty log proves
    // that the second upload sent nothing.
    store->calls.clear();
    screen->uploadScenario();
    EXPECT_EQ(screen->state(), CSteamWorkShopUI::kFailed);
    EXPECT_EQ(screen->lastResult(), CSteamWorkShopUI::kJobHeld);
    EXPECT_TRUE(store->calls.empty());
    screen->close();
    pump();
    // The result goes to the folder the job was started with, not to the one the screen shows now:
    // item 888 lands in "first" and "second" gets no record.
    EXPECT_EQ(record("first"), recordOf(888, author()));
    EXPECT_FALSE(fs::exists(root / "home" / "second" / "config.json"));
    EXPECT_TRUE(stagingEmpty());
    EXPECT_FALSE(screen->jobHeld());
}

TEST_F(WorkshopShare, PollingCyclesTheDotsWhileAJobRuns)
{
    created(31);
    screen->showForScenario("First", "", folder("first"));
    screen->uploadScenario();
    const std::string busy = CLanguageManager::getInstance()->getText(CSteamWorkShopUI::kBusyText);
    EXPECT_EQ(status(), busy + ".");
    std::vector<std::string> seen;
    for (int n = 0; n < 4; ++n) {
        // The text starts with one dot and the first poll writes one dot again, so four polls give
        // 1, 2, 3 and 1 dots. The fourth is needed to see the count wrap.
        screen->pollUploadProgress(0.1f);
        seen.push_back(status());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{busy + ".", busy + "..", busy + "...", busy + "."}));
    pump();
    EXPECT_EQ(screen->state(), CSteamWorkShopUI::kSucceeded);
}

TEST_F(WorkshopShare, ThePlainPlatformAnswersAFailureAndNothingIsRecorded)
{
    CPlatformSdk plain;
    CPlatformSdk::setInstance(&plain);
    screen->showForScenario("First", "", folder("first"));
    screen->uploadScenario();
    EXPECT_EQ(screen->state(), CSteamWorkShopUI::kRunning);
    // The plain platform also answers through its callbacks and not inside the upload call, which
    // is why the state was still running before this line. One round is enough.
    plain.runCallbacks();
    EXPECT_EQ(screen->state(), CSteamWorkShopUI::kFailed);
    EXPECT_EQ(screen->lastResult(), CPlatformSdk::kNoStoreResult);
    EXPECT_FALSE(plain.workshopResultHook);
    EXPECT_FALSE(fs::exists(root / "home" / "first" / "config.json"));
    EXPECT_TRUE(stagingEmpty());
    // The plain platform is a local object, so the shared pointer must leave it before the test
    // returns. TearDown then destroys the screen with a live platform in place.
    CPlatformSdk::setInstance(steam.get());
}
