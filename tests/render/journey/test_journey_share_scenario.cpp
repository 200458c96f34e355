// A custom scenario shared as a player shares it: the title's "New game", the custom tab listing a scenario
// of the writable folder, its row's Share opening the sharing screen on that folder, and the upload. Over the
// store (the stand-in client installed before the game starts) the upload ends shared and config.json keeps
// the item; over the plain platform it ends failed with its code and nothing is recorded.
#include "JourneyHarness.h"
#include "ui/UICheckBox.h"

#include "gui/flow/CScriptList.h"
#include "gui/flow/CScriptselectUI.h"
#include "gui/flow/CSteamWorkShopUI.h"
#include "platform/CPlatformSdk.h"
#include "platform/CStoreClientStandIn.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

constexpr const char* kSharedStage = "Harbour of Reeds";
constexpr const char* kSharedFolder = "reeds";

void writeSharedScenario(const std::string& dataFolder)
{
    const std::filesystem::path folder = std::filesystem::path(dataFolder) / kSharedFolder;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "stage.xml") << "<kestrumgqeltstage/>";
    std::ofstream(folder / "summary.xml") << "<kestrumgqeltstage><header storyname=\"" << kSharedStage
                                          << "\" author=\"A player\" descript=\"Reeds and boats\"/>"
                                          << "</kestrumgqeltstage>";
}

std::string sharedRecord(const std::string& dataFolder)
{
    std::ifstream in(std::filesystem::path(dataFolder) / kSharedFolder / "config.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The share button of the row that shows the scenario's name.
cocos2d::Node* shareButtonOfRow(journey::Journey& j)
{
    for (cocos2d::Node* node = j.findText(kSharedStage); node; node = node->getParent())
        if (cocos2d::Node* share = node->getChildByTag(CScriptList::kShareButtonTag))
            return share;
    return nullptr;
}

// From the title to the sharing screen on the scenario; null when a step failed.
CSteamWorkShopUI* openSharing(journey::Journey& j)
{
    writeSharedScenario(j.dataFolder());
    if (!j.pressText("New game", "title new game"))
        return nullptr;
    CScriptselectUI* selection = CScriptselectUI::shown();
    if (selection == nullptr || !j.press(selection->tab(2), "custom tab"))
        return nullptr;
    EXPECT_NE(j.findText(kSharedStage), nullptr) << "the custom tab does not list the scenario";
    if (!j.press(shareButtonOfRow(j), "share"))
        return nullptr;
    EXPECT_EQ(j.topScreenName(), "CSteamWorkShopUI");
    return CSteamWorkShopUI::getInstance();
}

} // namespace

TEST(Journey, AScenarioSharedThroughTheStoreRecordsItsItem)
{
    const std::filesystem::path installs =
        std::filesystem::temp_directory_path() / ("varkelm-share-journey-" + std::to_string(::getpid()));
    std::filesystem::create_directories(installs);
    CStoreClientStandIn store(installs.string());
    store.createResults = {{{1, 4242, false}, false}};
    IStoreClient* before = CPlatformSdk::setStoreClient(&store);
    {
        journey::Journey j("share_scenario");
        ASSERT_TRUE(j.started());
        CSteamWorkShopUI* screen = openSharing(j);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(j.textOf(screen->pathText()), j.dataFolder() + kSharedFolder);
        EXPECT_EQ(j.textOf(screen->statusText()), "---");
        ASSERT_TRUE(j.press(screen->uploadButton(), "upload"));
        ASSERT_TRUE(j.runUntil([screen] { return screen->state() != CSteamWorkShopUI::kRunning; }, 5.f));
        EXPECT_EQ(screen->state(), CSteamWorkShopUI::kSucceeded) << j.textOf(screen->statusText());
        j.shot("shared");
        const std::int32_t author = static_cast<std::int32_t>(static_cast<std::uint32_t>(store.user));
        EXPECT_EQ(sharedRecord(j.dataFolder()),
                  "{\"WorkInfo\":{\"publishedfileid\":4242,\"fileType\":0,\"authorID\":" + std::to_string(author) +
                      "}}");
        ASSERT_TRUE(j.press(screen->closeButton(), "close"));
        EXPECT_EQ(j.topScreenName(), "CScriptselectUI");
    }
    CPlatformSdk::setStoreClient(before);
    std::error_code ignored;
    std::filesystem::remove_all(installs, ignored);
}

TEST(Journey, AScenarioSharedOverThePlainPlatformFailsWithItsCode)
{
    journey::Journey j("share_scenario_plain");
    ASSERT_TRUE(j.started());
    CSteamWorkShopUI* screen = openSharing(j);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(j.press(screen->uploadButton(), "upload"));
    ASSERT_TRUE(j.runUntil([screen] { return screen->state() != CSteamWorkShopUI::kRunning; }, 5.f));
    EXPECT_EQ(screen->state(), CSteamWorkShopUI::kFailed);
    EXPECT_NE(j.textOf(screen->statusText()).find("( ErrorCode = " + std::to_string(CPlatformSdk::kNoStoreResult) +
                                                  " )"),
              std::string::npos)
        << j.textOf(screen->statusText());
    EXPECT_FALSE(screen->uploadButton()->isEnabled());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(j.dataFolder()) / kSharedFolder / "config.json"));
    j.shot("failed");
}
