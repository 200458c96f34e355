#include "RenderHarness.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "2d/CCNode.h"
#include "gui/elements/CGameListVertical2.h"
#include "2d/CCScene.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "RenderAssets.h"
#include "base/CCDirector.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "launch/StageGame.h"
#include "common/StagePaths.h"
#include "launch/StartupTables.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "platform/CCFileUtils.h"
#include "platform/CCGLViewImpl.h"
#include "platform/CCImage.h"
#include "renderer/CCCaptureScreen.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTextureCache.h"
#include "BuildPaths.h"

// The leak checker stops every thread at exit to scan memory; Mesa's threads can still be going away
// then, and the scan has crashed after a passing test. Leaks are checked by the headless unit tests.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace renderharness {

using namespace cocos2d;

namespace {

// The shared view; it stays open until the process ends (closing it unloads the GL driver, whose memory then
// looks leaked to the leak checker), except while a test opens the game's own window.
GLViewImpl* g_view = nullptr;

void openSharedView(int width = kWidth, int height = kHeight)
{
    g_view = GLViewImpl::createWithRect("render tests", Rect(0, 0, float(width), float(height)));
    ASSERT_NE(g_view, nullptr) << "no offscreen OpenGL context";
    g_view->retain();
    g_view->setDesignResolutionSize(float(width), float(height), ResolutionPolicy::EXACT_FIT);
    Director::getInstance()->setOpenGLView(g_view);
}

class RenderEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // ctest sets these; a run by hand gets the same.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The software rasteriser draws on the calling thread: no worker threads are left winding down
        // when the process ends (see __asan_default_options below).
        setenv("LP_NUM_THREADS", "0", 0);
        std::filesystem::create_directories(VARKELM_SCREENSHOT_DIR);
        openSharedView();
    }
    void TearDown() override {}
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new RenderEnvironment);

} // namespace

Image* renderScene(Scene* scene, const std::string& name)
{
    Director* director = Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    return captureFrame(name);
}

namespace {

// The shots are for reading, by a person and by the checks, not for keeping small: the fastest compression
// that still keeps them a few hundred kilobytes. Writing them at the library's default level took a good
// part of a journey's time.
bool writeShot(Image& image, const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(image.getWidth()), png_uint_32(image.getHeight()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    const std::size_t row = std::size_t(image.getWidth()) * 4;
    for (int y = 0; y < image.getHeight(); ++y)
        png_write_row(png, image.getData() + std::size_t(y) * row);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

} // namespace

Image* captureFrame(const std::string& name)
{
    const std::string path = std::string(VARKELM_SCREENSHOT_DIR) + "/" + name + ".png";
    // The frame buffer is read at the end of a demanded frame, as the engine's screen capture reads it; the
    // picture read is the one handed back, and the file is written from it.
    static CustomCommand command;
    command.init(FLT_MAX);
    Image* image = nullptr;
    command.func = [&image] { image = utils::captureFrameBuffer(); };
    Director::getInstance()->demandFrame();
    Director::getInstance()->getRenderer()->addCommand(&command);
    Director::getInstance()->mainLoop(1.0f / 60);
    command.func = nullptr;
    if (!image)
        return nullptr;
    if (!writeShot(*image, path)) {
        image->release();
        return nullptr;
    }
    // As the file reads back, which is how every picture the checks compare (the stored references too) is read.
    if (Image::isPNGPremultipliedAlphaEnabled())
        image->premultiplyAlpha();
    return image;
}

void compareWithReference(Image* shot, const std::string& name, int tolerance, double allowedShare)
{
    const std::string stored = std::string(VARKELM_SOURCE_DIR) + "/tests/render/reference/" + name + ".png";
    const std::string taken = std::string(VARKELM_SCREENSHOT_DIR) + "/" + name + ".png";
    if (std::getenv("VARKELM_UPDATE_REFERENCES")) {
        std::filesystem::copy_file(taken, stored, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    Image reference;
    ASSERT_TRUE(reference.initWithImageFile(stored)) << "no stored picture " << stored;
    ASSERT_EQ(reference.getWidth(), shot->getWidth());
    ASSERT_EQ(reference.getHeight(), shot->getHeight());
    int off = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            off += near(pixelAt(shot, x, y), pixelAt(&reference, x, y), tolerance) ? 0 : 1;
    EXPECT_LE(off, static_cast<int>(allowedShare * kWidth * kHeight)) << name << ": pixels off the stored picture";
}

Color4B pixelAt(Image* image, int x, int y)
{
    int row = image->getHeight() - 1 - y;
    const unsigned char* p = image->getData() + (size_t(row) * image->getWidth() + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

bool near(const Color4B& a, const Color4B& e, int tolerance)
{
    return std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance && std::abs(a.b - e.b) <= tolerance;
}

int drawnOverCorner(Image* shot)
{
    const Color4B corner = pixelAt(shot, 1, 1);
    int drawn = 0;
    for (int y = 0; y < shot->getHeight(); y += 2)
        for (int x = 0; x < shot->getWidth(); x += 2)
            drawn += !near(pixelAt(shot, x, y), corner, 12);
    return drawn;
}

const Color4B kFrameColour(70, 56, 40, 255);

int drawnOverFrame(Image* image, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += near(pixelAt(image, x, y), kFrameColour, 20) ? 0 : 1;
    return n;
}

void borrowElementFrame(const std::string& name, const std::string& from)
{
    auto* cache = SpriteFrameCache::getInstance();
    if (cocos2d::SpriteFrame* f = cache->getSpriteFrameByName("elements/a1/" + from + ".png"))
        cache->addSpriteFrame(f->clone(), name);
}

std::string describe(const Color4B& c)
{
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

GameSizedWindow::GameSizedWindow()
{
    // The offscreen surface keeps the size it was made with: the window is made anew at the game's size.
    closeSharedView();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    openSharedView(1280, 720);
}

GameSizedWindow::~GameSizedWindow()
{
    closeSharedView();
    reopenSharedView();
}

SizedWindow::SizedWindow(int width, int height)
{
    closeSharedView();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    openSharedView(width, height);
}

SizedWindow::~SizedWindow()
{
    closeSharedView();
    reopenSharedView();
}

void closeSharedView()
{
    if (!g_view)
        return;
    Director::getInstance()->setOpenGLView(nullptr);
    g_view->end();
    g_view->release();
    g_view = nullptr;
}

void reopenSharedView()
{
    if (g_view)
        return;
    // Textures and frames of the closed context name nothing in the new one.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    openSharedView();
}

std::string assetPath(const std::string& name)
{
    return testassets::scratchDir("render") + "/" + name;
}

void prepareScreens()
{
    setLanguageId(0);
    setLanguageCode("en");
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
    loadStyleTables();
    resetOpenScreenStack();
}

bool startSampleCampaign()
{
    prepareScreens();
    loadStartupTables();
    platform::LocalTime time;
    time.year = 2000;
    time.month = 1;
    time.day = 1;
    if (startStageGameAt("varkelm_first", kOfficialStage, time) != kLoadDone)
        return false;
    CCampManager* camps = CCampManager::getInstance();
    if (camps->getCampsInPlay().empty())
        return false;
    camps->setPlayerCamp(camps->getCampsInPlay().front()->id, true);
    return true;
}

cocos2d::Rect worldBox(const cocos2d::Node* node)
{
    const cocos2d::Vec2 low = node->convertToWorldSpace(cocos2d::Vec2::ZERO);
    const cocos2d::Vec2 high =
        node->convertToWorldSpace(cocos2d::Vec2(node->getContentSize().width, node->getContentSize().height));
    return cocos2d::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                         std::abs(high.y - low.y));
}

bool clickShownRow(CGameListVertical2* list, int index)
{
    if (list == nullptr || index >= list->getItemCount())
        return false;
    for (cocos2d::Node* row : list->getRowPool())
        if (row->isVisible() && row->getTag() == index) {
            list->onItemClicked(row, index);
            return true;
        }
    return false;
}

void expectPageDrawn(cocos2d::Scene* scene, const std::string& name)
{
    cocos2d::Image* shot = renderScene(scene, name);
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40) << "the page drew almost nothing";
    shot->release();
}

} // namespace renderharness
