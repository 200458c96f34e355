// The store-backed platform over the stand-in client: the language table, start-up, and the workshop jobs
// with their codes, each heard once with the item's 64-bit id.
#include "PlatformFixture.h"

#include "launch/LaunchLanguage.h"
#include "platform/CPlatformSdk_Steam.h"
#include "platform/CStoreClientStandIn.h"
#include "system/SetInfo.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The upper 32 bits are in use, so an id cut to 32 bits anywhere on the way would come back as
// 0x90abcdef and fail the comparisons.
constexpr std::uint64_t kBigId = 0x1234567890abcdefull;

// The tests set the answers on store, start a job on steam and run the pump; what the job reports
// collects in results, while store->calls shows what the client was asked to do.
class StorePlatform : public PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        installRoot = (root / "content").string();
        fs::create_directories(installRoot);
        store = std::make_unique<CStoreClientStandIn>(installRoot);
        steam = std::make_unique<CPlatformSdk_Steam>(*store);
        // initPlatform gives 0 on success. A fatal failure here makes GoogleTest skip the test
        // body, but TearDown still runs.
        ASSERT_EQ(steam->initPlatform(), 0);
        // The platform empties this hook when a job ends, so a test that starts another job and
        // wants its result has to set the hook again.
        steam->workshopResultHook = [this](int code, std::uint64_t id) { results.emplace_back(code, id); };
        steam->pendingItem.title = "My stage";
        steam->pendingItem.description = "A stage";
        fs::create_directories(root / "up" / "stage");
    }
    void TearDown() override
    {
        // The platform works on the client it was given by reference, so it has to go before the
        // client does.
        steam.reset();
        store.reset();
        PlatformFixture::TearDown();
    }
    // One run of the callback pump (its scheduling is the plain platform's, tested there).
    void pump(int times = 1)
    {
        // An upload needs two runs, one for the answer to the create call and one for the answer
        // to the submit. Tests that ask for more leave room for a late answer.
        for (int i = 0; i < times; ++i)
            steam->runCallbacks();
    }
    std::string upFolder() const { return (root / "up").string(); }
    // An item counts as installed through its folder on disk and as subscribed through its id in
    // the list. Pushing just the id therefore gives an item that is subscribed but not installed.
    void installItem(std::uint64_t id, std::initializer_list<const char*> folders, const char* file = nullptr)
    {
        const fs::path at = fs::path(store->installFolder(id));
        fs::create_directories(at);
        for (const char* f : folders)
            fs::create_directories(at / f);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the item is subscribed.
        if (file)
            std::ofstream(at / file) << "x";
        store->subscribed.push_back(id);
    }

    std::string installRoot;
    std::unique_ptr<CStoreClientStandIn> store;
    std::unique_ptr<CPlatformSdk_Steam> steam;
    // Code and item id in order of arrival; the size tells how often the hook was called.
    std::vector<std::pair<int, std::uint64_t>> results;
};

} // namespace

TEST_F(StorePlatform, LanguageNamesGiveTheirNumbersAndCodes)
{
    struct Case {
        const char* name;
        int id;
        const char* code;
    };
    for (const Case& c : {Case{"latam", 5, "sp"}, Case{"spanish", 5, "sp"}, Case{"brazilian", 11, "po"},
                          Case{"portuguese", 11, "po"}, Case{"vietnamese", 27, "vi"}, Case{"schinese", 6, "cn"},
                          Case{"English", 0, "en"}, Case{"klingon", 0, "en"}}) {
        store->language = c.name;
        EXPECT_EQ(steam->getLanguageId(), c.id) << c.name;
        // The getLanguageId call above is the one step since the name changed, so it must also
        // have stored the number in the shared settings: "latam" leaves 5 there.
        EXPECT_EQ(theSetInfo().language, c.id) << c.name;
        EXPECT_EQ(platform.getLanguageId(), c.id) << c.name;
        EXPECT_STREQ(languageCodeForNumber(steam->getLanguageId()), c.code) << c.name;
    }
    // The settings outlive this test, so the language goes back to 0 whichever row ran last.
    theSetInfo().language = 0;
}

TEST_F(StorePlatform, StartUpAndTheUserComeFromTheClient)
{
    EXPECT_TRUE(store->notificationsTopLeft);
    EXPECT_TRUE(steam->isCallbackPumpRunning());
    EXPECT_EQ(steam->getLogoImage(), nullptr);
    EXPECT_EQ(steam->getUserId(), store->user);
    // Without a user the id falls back to the plain platform's constant.
    store->userPresent = false;
    EXPECT_EQ(steam->getUserId(), CPlatformSdk::kPlainUserId);
    steam->unlockAchievement("first");
    // The whole list is compared, so the order counts and start-up itself may not have recorded a
    // call.
    EXPECT_EQ(store->calls, (std::vector<std::string>{"set first", "store", "request"}));

    CStoreClientStandIn broken;
    broken.startsUp = false;
    CPlatformSdk_Steam failing(broken);
    EXPECT_EQ(failing.initPlatform(), 1);
    EXPECT_FALSE(failing.isCallbackPumpRunning());
}

TEST_F(StorePlatform, CreateAndSubmitResultsEndTheUploadWithTheirCodes)
{
    using Created = CStoreClientStandIn::Created;
    using Submitted = CStoreClientStandIn::Submitted;
    struct Case {
        const char* what;
        Created created;
        Submitted submitted;
        bool refuseContent;
        int code;
    };
    // A created entry holds result code, item id and agreement flag, then whether the call was
    // lost; a submitted entry is the same without the id. With {{1, kBigId, true}, false} the item
    // was created but the agreement stops the job, giving 778888 with no submit.
    const Case cases[] = {
        {"published", {{1, kBigId, false}, false}, {{1, false}, false}, false, 1},
        {"published, agreement to accept", {{1, kBigId, false}, false}, {{1, true}, false}, false, 2},
        {"agreement blocks", {{1, kBigId, true}, false}, {}, false, 778888},
        {"content refused", {{1, kBigId, false}, false}, {}, true, 8},
        {"create refused", {{9, 0, false}, false}, {}, false, 9},
        {"create lost on the way", {{1, kBigId, false}, true}, {}, false, kStoreResultIoFailure},
        {"submit lost on the way", {{1, kBigId, false}, false}, {{1, false}, true}, false, kStoreResultIoFailure},
        {"submit refused", {{1, kBigId, false}, false}, {{16, false}, false}, false, 16},
    };
    for (const Case& c : cases) {
        // All rows share one client and one platform. A row that left its upload running would
        // make the next uploadWorkshopItem return 1 instead of 0.
        results.clear();
        store->calls.clear();
        store->createResults = {c.created};
        store->submitResults = {c.submitted};
        store->refuseContent = c.refuseContent;
        steam->workshopResultHook = [this](int code, std::uint64_t id) { results.emplace_back(code, id); };
        ASSERT_EQ(steam->uploadWorkshopItem(upFolder(), "stage"), 0) << c.what;
        EXPECT_TRUE(results.empty()) << c.what << ": answered before the pump";
        pump(3);
        ASSERT_EQ(results.size(), 1u) << c.what;
        EXPECT_EQ(results[0].first, c.code) << c.what;
        // The id is known once the item exists and may be filled.
        const bool created = c.created.result.result == 1 && !c.created.ioFailure && !c.created.result.agreementNeeded;
        // "content refused" ends with 8 but still reports kBigId, since the item exists by then.
        // "create lost on the way" reports 0 although its answer carries kBigId, because a lost
        // answer is not used.
        EXPECT_EQ(results[0].second, created ? kBigId : 0u) << c.what;
        // The count becomes a bool, so this tells whether a submit was made, not how many.
        const bool submitted = std::count_if(store->calls.begin(), store->calls.end(),
                                             [](const std::string& s) { return s.rfind("submit", 0) == 0; });
        // Both lost calls end with kStoreResultIoFailure, so the code alone cannot tell whether a
        // submit was reached; the row's submit failure flag decides it.
        EXPECT_EQ(submitted, c.code == 1 || c.code == 2 || c.submitted.ioFailure || c.code == 16) << c.what;
        EXPECT_FALSE(steam->workshopResultHook) << c.what;
        std::uint64_t processed = 0;
        std::uint64_t total = 0;
        EXPECT_EQ(steam->getUploadProgress(processed, total), -1) << c.what;
        EXPECT_EQ(store->pendingCalls(), 0u) << c.what;
    }
}

TEST_F(StorePlatform, TheItemIsFilledAndAMissingPreviewStillSubmits)
{
    ASSERT_EQ(steam->uploadWorkshopItem(upFolder(), "stage"), 0);
    pump(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, 1);
    // The stage folder has no preview.jpg yet, and the upload still ended with 1.
    EXPECT_TRUE(store->previews.empty());
    EXPECT_NE(std::find(store->calls.begin(), store->calls.end(), "title My stage"), store->calls.end());
    EXPECT_NE(std::find(store->calls.begin(), store->calls.end(), "visibility 0"), store->calls.end());
    // The content is the parent folder, so the item will hold "stage" as its single folder, the
    // shape the listing looks for.
    EXPECT_NE(std::find(store->calls.begin(), store->calls.end(), "content " + upFolder()), store->calls.end());

    std::ofstream(root / "up" / "stage" / "preview.jpg") << "jpg";
    results.clear();
    steam->workshopResultHook = [this](int code, std::uint64_t id) { results.emplace_back(code, id); };
    ASSERT_EQ(steam->uploadWorkshopItem(upFolder(), "stage"), 0);
    pump(2);
    ASSERT_EQ(store->previews.size(), 1u);
    EXPECT_EQ(store->previews.begin()->second, upFolder() + "/stage/preview.jpg");
}

TEST_F(StorePlatform, OneUploadAndOneUpdateRunTogetherButNotTwoUploads)
{
    store->createResults = {{{1, kBigId, false}, false}};
    std::uint64_t processed = 0;
    std::uint64_t total = 0;
    EXPECT_EQ(steam->getUploadProgress(processed, total), -1);
    ASSERT_EQ(steam->uploadWorkshopItem(upFolder(), "stage"), 0);
    // Before the item exists the upload reports the status of the invalid handle.
    store->invalidHandleStatus = 0;
    EXPECT_EQ(steam->getUploadProgress(processed, total), 0);
    // The refusal depends on an upload being under way, not on the folder, so another name is
    // refused too.
    EXPECT_EQ(steam->uploadWorkshopItem(upFolder(), "other"), 1);
    // An update has its own slot beside the upload; the next line shows that this slot also takes
    // one job at a time.
    EXPECT_EQ(steam->updateWorkshopItem(upFolder(), "stage", kBigId + 1), 0);
    EXPECT_EQ(steam->updateWorkshopItem(upFolder(), "stage", kBigId + 2), 1);
    pump(3);
    ASSERT_EQ(results.size(), 1u);
    // The hook was emptied by the first end; the screen sets it again for the next job.
    EXPECT_EQ(results[0].first, 1);
    EXPECT_EQ(steam->getUploadProgress(processed, total), -1);
}

TEST_F(StorePlatform, AnUpdateKeepsTheWhole64BitIdAndIsHeardOnce)
{
    // The top bit is set, so the id would turn negative as a signed 64-bit number and its decimal
    // text in the recorded call would not match.
    const std::uint64_t id = 0xfedcba9876543210ull;
    ASSERT_EQ(steam->updateWorkshopItem(upFolder(), "stage", id), 0);
    // An update has no item to create, so the client is asked at once, before the pump has run.
    EXPECT_NE(std::find(store->calls.begin(), store->calls.end(), "update " + std::to_string(id)),
              store->calls.end());
    pump(4);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(1, id));
}

// Items 11 and 14 pass, as a dot folder does not count. Item 12 has two folders, 13 has a file but
// no folder, and 15 has no install folder.
TEST_F(StorePlatform, OnlyItemsHoldingOneFolderAreListed)
{
    installItem(11, {"stage"});
    installItem(12, {"one", "two"});
    installItem(13, {}, "file.txt");
    installItem(14, {"stage", ".hidden"});
    store->subscribed.push_back(15); // subscribed but not installed
    // The vector starts with one entry, so a listing that appended instead of replacing would end
    // with three.
    std::vector<TWorkshopItemInfo> items(1);
    EXPECT_EQ(steam->listSubscribedItems(items), 2);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].publishedFileId, 11u);
    EXPECT_EQ(items[0].itemName, "stage");
    EXPECT_EQ(items[0].contentFolder, store->installFolder(11));
    EXPECT_EQ(items[1].publishedFileId, 14u);
    // The store-backed listing ends, so the next one lists again.
    EXPECT_EQ(steam->listSubscribedItems(items), 2);
}

TEST_F(StorePlatform, TheWorkshopFolderIsTheInstallFolderUpToItsLastSlash)
{
    EXPECT_EQ(steam->getWorkshopFolder(), "");
    installItem(123, {"stage"});
    // The path ends in "/123"; cutting at the last slash leaves installRoot.
    EXPECT_EQ(steam->getWorkshopFolder(), installRoot);
    EXPECT_EQ(store->installFolder(123), installRoot + "/123");
}

TEST_F(StorePlatform, TheRefreshMakesARecordPerInstalledItemAndEachGetsItsDetails)
{
    installItem(21, {"stage"});
    store->subscribed.push_back(22);
    installItem(23, {"stage"});
    steam->refreshSubscribedItems();
    ASSERT_EQ(steam->itemCount, 2);
    EXPECT_EQ(steam->firstPendingItem(), 0);
    pump();
    // The index of the first pending item equals itemCount once no item waits for its details.
    EXPECT_EQ(steam->firstPendingItem(), 2);
    // Item 23 is third in the subscribed list but second among the records, since 22 is not
    // installed and takes no slot.
    EXPECT_EQ(steam->items[1]->details.title, "item 23");
    EXPECT_EQ(steam->items[1]->details.publishedFileId, 23u);
    steam->refreshSubscribedItems();
    EXPECT_EQ(steam->itemCount, 2);
    steam->refreshSubscribedItems();
    // Two refreshes without a pump between them leave two calls waiting, one per record, not four.
    EXPECT_EQ(store->pendingCalls(), 2u);
}

TEST_F(StorePlatform, TheGetterMakesTheStoreBackedPlatformOnlyWithAClientInstalled)
{
    // The shared instance is kept aside and put back at the end, so other tests find what they
    // had.
    CPlatformSdk* replaced = CPlatformSdk::setInstance(nullptr);
    CPlatformSdk* plain = CPlatformSdk::getInstance();
    EXPECT_EQ(dynamic_cast<CPlatformSdk_Steam*>(plain), nullptr);
    CStoreClientStandIn client;
    CPlatformSdk::setStoreClient(&client);
    auto* backed = dynamic_cast<CPlatformSdk_Steam*>(CPlatformSdk::getInstance());
    ASSERT_NE(backed, nullptr);
    EXPECT_EQ(&backed->store(), &client);
    // The client is a local object, so it must be taken out before the test ends. The getter then
    // gives the same plain object as before.
    CPlatformSdk::setStoreClient(nullptr);
    EXPECT_EQ(CPlatformSdk::getInstance(), plain);
    CPlatformSdk::setInstance(replaced);
}
