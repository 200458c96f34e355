// The plain platform, the one that runs on Linux: its start-up answers, the hooks it calls only when they are
// set, the listing, the callback pump, the lite files and the delayed delivery of a typed text.
#include "PlatformFixture.h"

#include "common/InputDialogs.h"
#include "launch/PlatformServices.h"
#include "platform/CPlatformSdk_Steam.h"
#include "platform/CStoreClientStandIn.h"
#include "platform/PictureFolders.h"
#include "platform/Platform.h"
#include "system/SetInfo.h"

#include <memory>

namespace {

class CountingPlatform : public HomePlatform {
public:
    int pumps = 0;
    void runCallbacks() override { ++pumps; }
};

class PlainPlatform : public PlatformFixture {};

} // namespace

TEST_F(PlainPlatform, StartsWithItsLogoAndAFixedUser)
{
    EXPECT_EQ(platform.initPlatform(), 0);
    EXPECT_STREQ(platform.getLogoImage(), "elements/a1/logo_1.png");
    EXPECT_EQ(platform.getSecondLogoImage(), nullptr);
    EXPECT_NE(platform.getUserId(), 0u);
    EXPECT_EQ(platform.getUserId(), HomePlatform().getUserId());
    std::uint64_t processed = 1;
    std::uint64_t total = 1;
    EXPECT_EQ(platform.getUploadProgress(processed, total), -1);
    EXPECT_EQ(platform.uploadWorkshopItem("a", "b"), 0);
}

TEST_F(PlainPlatform, HooksLeftEmptyAreNotCalledAndSetOnesAre)
{
    platform.reserved180();
    EXPECT_EQ(platform.initDataCenter(), 0);
    platform.loginDataCenter();
    platform.saveScreenHookA();
    platform.reserved202("a", "b");

    int reserved = -1;
    int init = -1;
    std::string user;
    platform.reservedHook = [&](int v) { reserved = v; };
    platform.dataCenterInitHook = [&](int v) { init = v; };
    platform.dataCenterLoginHook = [&](const std::string& id, const std::string& name, int result) {
        user = id + "|" + name + "|" + std::to_string(result);
    };
    platform.reserved180();
    platform.initDataCenter();
    platform.loginDataCenter();
    EXPECT_EQ(reserved, 1);
    EXPECT_EQ(init, 0);
    const std::string name = platform::computerName();
    EXPECT_EQ(user, name + "|" + name + "|0");
}

TEST_F(PlainPlatform, OnlyTheFirstListingEmptiesTheList)
{
    std::vector<TWorkshopItemInfo> items(2);
    EXPECT_EQ(platform.listSubscribedItems(items), 1);
    EXPECT_TRUE(items.empty());
    items.resize(3);
    EXPECT_EQ(platform.listSubscribedItems(items), 0);
    EXPECT_EQ(items.size(), 3u);
}

TEST_F(PlainPlatform, TheCallbackPumpIsScheduledOnce)
{
    CountingPlatform counting;
    counting.startCallbackPump();
    counting.startCallbackPump();
    EXPECT_TRUE(counting.isCallbackPumpRunning());
    // A third of a second at sixty frames: about six runs of a pump every 0.05 s.
    step(20, 1.f / 60.f);
    EXPECT_GE(counting.pumps, 5);
    EXPECT_LE(counting.pumps, 7);
}

TEST_F(PlainPlatform, LiteFilesStayInTheWritableFolder)
{
    struct Case {
        const char* user;
        const char* file;
    };
    for (const Case& c : {Case{"ann", "ann_zv_auto.xml"}, Case{"../x", "x_zv_auto.xml"},
                          Case{"a/b/../../..", "_zv_auto.xml"}, Case{"..\\y", "y_zv_auto.xml"}}) {
        bool failed = true;
        platform.liteAutoSaveWrittenHook = [&](bool f) { failed = f; };
        platform.writeLiteAutoSave(c.user, "<a/>", 4);
        EXPECT_FALSE(failed) << c.user;
        EXPECT_EQ(fileText(c.file), "<a/>") << c.user;
        EXPECT_EQ(platform.liteFilePath(c.user, "zv_auto.xml"), platform.folder + c.file);
    }
    EXPECT_FALSE(std::filesystem::exists(root / "x_zv_auto.xml"));
}

TEST_F(PlainPlatform, LiteFilesReadBackAndTheCheckLeavesTheFile)
{
    std::pair<int, int> checked{-1, -1};
    platform.liteAutoSaveCheckedHook = [&](int exists, int missing) { checked = {exists, missing}; };
    platform.checkLiteAutoSave("ann");
    EXPECT_EQ(checked, std::make_pair(0, 1));

    std::string read = "unset";
    bool failed = false;
    platform.liteAchievementsReadHook = [&](const std::string& text, bool f) {
        read = text;
        failed = f;
    };
    platform.readLiteAchievements("ann");
    EXPECT_TRUE(failed);
    platform.writeLiteAchievements("ann", "12345", 5);
    platform.readLiteAchievements("ann");
    EXPECT_FALSE(failed);
    EXPECT_EQ(read, "12345");

    platform.writeLiteAutoSave("ann", "save", 4);
    platform.checkLiteAutoSave("ann");
    EXPECT_EQ(checked, std::make_pair(1, 0));
    EXPECT_EQ(fileText("ann_zv_auto.xml"), "save");
}

TEST_F(PlainPlatform, AFailedLiteWriteIsReported)
{
    platform.folder = (root / "missing" / "deeper").string() + "/";
    bool failed = false;
    platform.liteAutoSaveWrittenHook = [&](bool f) { failed = f; };
    platform.writeLiteAutoSave("ann", "x", 1);
    EXPECT_TRUE(failed);
}

TEST_F(PlainPlatform, AWindowedBoxDeliversItsTextAMomentLaterAndANewBoxCancelsTheOldDelivery)
{
    auto scripted = std::make_unique<CScriptedInputDialogs>();
    scripted->push({CScriptedInputDialogs::Step::Action::kOk, "first", true});
    scripted->push({CScriptedInputDialogs::Step::Action::kOk, "second", true});
    scripted->push({CScriptedInputDialogs::Step::Action::kOk, "third", true});
    CScriptedInputDialogs* dialogs = scripted.get();
    setInputDialogRunner(std::move(scripted));
    platform::setFullScreenFlag(false);
    constexpr float kFrame = 1.f / 60.f;
    // The time from the call to the delivery, in frames of kFrame; -1 when nothing came in a second.
    auto framesUntilHeard = [this](const std::vector<std::string>& heard, std::size_t count) {
        for (int frame = 1; frame <= 60; ++frame) {
            step(1, kFrame);
            if (heard.size() >= count)
                return frame;
        }
        return -1;
    };

    std::vector<std::string> heard;
    TInputBoxInfo request;
    request.title = "Name";
    request.onResult = [&](const std::string& text) { heard.push_back("1:" + text); };
    platform.showSingleLineInput(request);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(dialogs->lastPrompt, "Name");
    EXPECT_EQ(dialogs->lastOkCaption, platform.inputRequest.okCaption);
    EXPECT_EQ(platform.inputResultText, "first");
    const int frames = framesUntilHeard(heard, 1);
    // 0.05 s is three frames; the scheduler's first frame of a new timer counts nothing.
    EXPECT_GE(frames, 3);
    EXPECT_LE(frames, 5);
    EXPECT_EQ(heard, std::vector<std::string>{"1:first"});

    heard.clear();
    platform.showSingleLineInput(request);
    step(1, kFrame);
    request.onResult = [&](const std::string& text) { heard.push_back("2:" + text); };
    platform.showSingleLineInput(request);
    EXPECT_GT(framesUntilHeard(heard, 1), 0);
    step(30, kFrame);
    EXPECT_EQ(heard, std::vector<std::string>{"2:third"});
    EXPECT_TRUE(platform.isCallbackPumpRunning());
    setInputDialogRunner(nullptr);
}

// Before start-up links the platform to the game, a box has blank captions and a windowed one answers its
// initial text, as a cancelled dialog does; the language reads English and a store's answer is kept nowhere.
TEST_F(PlainPlatform, WithoutTheGameLinksABoxAnswersItsInitialTextAndTheLanguageIsEnglish)
{
    CPlatformSdk::setInputBoxServices({}, {});
    CPlatformSdk::setLanguageSetting({});
    theSetInfo().language = 6;
    EXPECT_EQ(platform.getLanguageId(), 0);
    CStoreClientStandIn store("");
    store.language = "vietnamese";
    CPlatformSdk_Steam steam(store);
    EXPECT_EQ(steam.getLanguageId(), 27);
    EXPECT_EQ(theSetInfo().language, 6);

    platform::setFullScreenFlag(false);
    std::vector<std::string> heard;
    TInputBoxInfo request;
    request.initialText = "Old name";
    request.onResult = [&](const std::string& text) { heard.push_back(text); };
    platform.showSingleLineInput(request);
    EXPECT_EQ(platform.inputRequest.okCaption, "");
    EXPECT_EQ(platform.inputRequest.cancelCaption, "");
    step(10, 1.f / 60.f);
    EXPECT_EQ(heard, std::vector<std::string>{"Old name"});

    theSetInfo().language = 0;
    installPlatformLinks();
}

TEST_F(PlainPlatform, AFullScreenBoxOpensTheGameScreenWithTheRequest)
{
    std::string opened;
    CPlatformSdk::setInGameInputOpener([&](const TInputBoxInfo& request, bool multiLine) {
        opened = request.title + (multiLine ? " multi" : " single");
        request.onResult("typed");
    });
    platform::setFullScreenFlag(true);
    std::string heard;
    TInputBoxInfo request;
    request.title = "Story";
    request.onResult = [&](const std::string& text) { heard = text; };
    platform.showMultiLineInput(request);
    EXPECT_EQ(opened, "Story multi");
    EXPECT_EQ(heard, "typed");
    EXPECT_FALSE(platform.isCallbackPumpRunning());
    platform::setFullScreenFlag(false);
    CPlatformSdk::setInGameInputOpener(nullptr);
}

TEST_F(PlainPlatform, PictureFoldersAreSetByTheSettingsCall)
{
    platform.setPictureFolders();
    const TPictureFolders& folders = pictureFolders();
    EXPECT_EQ(folders.cityScene, "cityscence");
    EXPECT_EQ(folders.battleSprite, "battlesprite");
    EXPECT_EQ(folders.mapItem, "mapitem");
    EXPECT_EQ(folders.worldMap, "worldmap/bigmapbk2");
}

TEST_F(PlainPlatform, TheVersionLabelFitsItsBuffer)
{
    char text[CPlatformSdk::kVersionTextSize];
    CPlatformSdk::getVersionText(text, sizeof text);
    EXPECT_STREQ(text, "V 1.0.1.4019");
    EXPECT_STREQ(CPlatformSdk::getVersion(), "1.0.1.4019");
    char small[5];
    CPlatformSdk::getVersionText(small, sizeof small);
    EXPECT_STREQ(small, "V 1.");
}
