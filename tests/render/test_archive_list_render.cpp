#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "2d/CCSpriteFrameCache.h"
#include "RenderHarness.h"
#include "gui/framework/CPublicLayer.h"
#include "platform/FileIO.h"
#include "common/Hash.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "gui/flow/CArchiveFileUI.h"
#include "gui/flow/CSelDLCUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "platform/CCImage.h"
#include "platform/CPlatformSdk.h"
#include "world/CCampManager.h"

#include <cstdio>
#include <filesystem>
#include <string>

// Names of the engine by using-declarations, not the whole namespace: its SpriteFrame would meet the game's.
using cocos2d::Color4B;
using cocos2d::Image;
using cocos2d::Scene;
using cocos2d::SpriteFrameCache;
using renderharness::near;
using renderharness::pixelAt;

namespace {

class FolderPlatform : public CPlatformSdk {
public:
    std::string folder;
    std::string getWritablePath() const override { return folder; }
};

// A save of the sample stage for the slot, with the given save time, altered flag and content bits.
std::string sampleSave(int slot, int minute, int altered, int contents)
{
    char header[1024];
    std::snprintf(header, sizeof header,
                  "<header TYPE=\"QELT\"version=\"10\"time0=\"26\"time1=\"3\"time2=\"9\"time3=\"12\"time4=\"%d\""
                  "time5=\"0\"index=\"%d\"year=\"19%d\"month=\"4\"startyear=\"190\"startmonth=\"1\"campcolor=\"%d\""
                  "leadericon=\"1\"leadernameicon=\"0\"leadersurnamestr=\"Iskar\"leadernamestr=\"Ulric\""
                  "citynamestr=\"Nys&lt;ford&gt;\"storename=\"varkelm_first\"stageguid=\"7A3C19E05B2D4F81\""
                  "stageversion=\"1\"isofficialstage=\"1\"iswidow=\"%d\"/>\n",
                  minute, slot, 90 + slot, slot, altered);
    std::string body = header;
    body += "<playerconfiginfo dlcinfo=\"" + std::to_string(contents) + "\"/>\n<!--" + std::string(1024, ' ') + "-->\n";
    char tail[68];
    std::snprintf(tail, sizeof tail, "<tail TYPE=\"QELT\"version=\"%08x\"hash=\"%08x\"size=\"%08x\"/>", 3u,
                  bufferHash(body.data(), static_cast<long long>(body.size())),
                  static_cast<unsigned>(body.size() + 67));
    return body + tail;
}

// The number of pixels of the box within tolerance of the colour.
int countNear(Image* image, const Color4B& colour, int x0, int y0, int x1, int y1, int tolerance = 14)
{
    int count = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            count += near(pixelAt(image, x, y), colour, tolerance) ? 1 : 0;
    return count;
}

class ArchiveListRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        setLanguageId(0);
        setLanguageCode("en");
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
        loadStyleTables();
        resetOpenScreenStack();
        platform.folder = renderharness::assetPath("archive-saves") + "/";
        std::filesystem::remove_all(platform.folder);
        std::filesystem::create_directories(platform.folder);
        m_previous = CPlatformSdk::setInstance(&platform);
    }
    void TearDown() override
    {
        CArchiveFileUI::destroyInstance();
        CSelDLCUI::destroyInstance();
        CPlatformSdk::setInstance(m_previous);
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
    void writeSave(int slot, int minute, int altered, int contents)
    {
        const std::string text = sampleSave(slot, minute, altered, contents);
        writeWholeFile(platform.folder + "zv_" + std::to_string(slot) + ".xml", text.data(), text.size());
    }
    Scene* scene()
    {
        Scene* s = Scene::create();
        CPublicLayer::getInstance()->moveToScene(s);
        return s;
    }

    FolderPlatform platform;

private:
    CPlatformSdk* m_previous = nullptr;
};

} // namespace

TEST_F(ArchiveListRender, ThreeSavesWithTheNewestAlteredAndContentMarks)
{
    writeSave(1, 30, 0, 0); // the newest
    writeSave(2, 10, 1, 0); // altered
    writeSave(3, 20, 0, 1); // with the content
    Scene* s = scene();
    CArchiveFileUI* list = CArchiveFileUI::getInstance();
    ASSERT_NE(list, nullptr);
    list->isLoadMode = 1;
    list->showSaveList();
    ASSERT_EQ(list->newestSlot(), 1);
    Image* image = renderharness::renderScene(s, "archive_load_list");
    ASSERT_NE(image, nullptr);
    // The 1920 x 1080 layout is fitted at a sixth (320 x 180, 30 pixels from the bottom); the marks stand at the
    // right of the rows, which start at the list's left edge (x 233): one newest mark (red), one content mark
    // (green) and one altered mark (grey).
    const int x0 = (233 + 1250) / 6, x1 = (233 + 1500) / 6, y0 = 30, y1 = 210;
    const int newest = countNear(image, Color4B(200, 60, 40, 255), x0, y0, x1, y1);
    const int content = countNear(image, Color4B(60, 140, 60, 255), x0, y0, x1, y1);
    const int altered = countNear(image, Color4B(150, 150, 150, 255), x0, y0, x1, y1);
    EXPECT_GT(newest, 10) << "the newest mark";
    EXPECT_LT(newest, 120) << "one newest mark only";
    EXPECT_GT(content, 5) << "the content mark";
    EXPECT_LT(content, 80);
    EXPECT_GT(altered, 5) << "the altered mark";
    EXPECT_LT(altered, 80);
    // Three filled rows show the leader's text left of the marks; the empty rows only their slot labels.
    EXPECT_GT(countNear(image, Color4B(52, 74, 110, 255), 233 / 6, y0, (233 + 130) / 6, y1, 10), 40) << "slot labels";
    image->release();
}

TEST_F(ArchiveListRender, TheContentListWithTwoContentsOn)
{
    const int previous = CCampManager::getInstance()->dlcinfo;
    CCampManager::getInstance()->dlcinfo = (1 << 0) | (1 << 5);
    Scene* s = scene();
    CSelDLCUI* contents = CSelDLCUI::getInstance();
    ASSERT_NE(contents, nullptr);
    contents->showContentList();
    Image* image = renderharness::renderScene(s, "content_list");
    ASSERT_NE(image, nullptr);
    // The panel (700 x 640 in the middle) in its colour, and the backdrop darker around it.
    EXPECT_TRUE(near(pixelAt(image, 160, 120 + 280 / 6), Color4B(52, 74, 110, 255), 14));
    EXPECT_LT(pixelAt(image, 10, 10).r, 60);
    image->release();
    CCampManager::getInstance()->dlcinfo = previous;
}
