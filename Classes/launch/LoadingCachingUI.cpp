/*
 * Shows the logo until a hidden bar's value reaches 95, while the sprite sheets load in the
 * background. init builds the nodes and starts two timers: one queues the loads once, the other
 * moves the value. Finished loads reach the screen only through the shared TCachingLoads record:
 * onPictureLoaded raises allLoaded, and the next tickProgress lowers it again for a single jump.
 * tickProgress also ends the screen, asking for the notices and changing the section.
 */
#include "launch/LoadingCachingUI.h"

#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "gui/framework/WindowFit.h"
#include "launch/CSection.h"
#include "platform/NoticeRequest.h"
#include "system/SetInfo.h"

#include "2d/CCProgressTimer.h"
#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "renderer/CCTextureCache.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace cocos2d;

// The language number that languageCodeForNumber maps to "cn".
constexpr int kSimplifiedChinese = 6;

const char* logoPicture()
{
    return languageId() == kSimplifiedChinese ? "res/elements/gamelogo_hexie.png" : "res/elements/gamelogo.png";
}

} // namespace

Scene* LoadingCachingUI::createScene()
{
    Scene* scene = Scene::create();
    // If create fails, the scene is returned empty rather than null.
    if (LoadingCachingUI* screen = LoadingCachingUI::create()) {
        screen->m_switched = false;
        screen->setVisible(true);
        scene->addChild(screen);
    }
    return scene;
}

LoadingCachingUI* LoadingCachingUI::create()
{
    auto* screen = new LoadingCachingUI();
    // The screen joins the autorelease pool only once init has succeeded, so a failed one can be
    // deleted directly without a second release later.
    if (screen->init()) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

std::vector<std::string> LoadingCachingUI::sheetNames()
{
    std::vector<std::string> names;
    char name[64];
    for (int n = 1; n <= 9; ++n) {
        std::snprintf(name, sizeof name, "Plist00%d", n);
        names.emplace_back(name);
    }
    for (int n = 10; n <= 33; ++n) {
        // Leaves 21 names from this loop, 30 with the nine before it.
        if (n >= 26 && n <= 28)
            continue;
        std::snprintf(name, sizeof name, "Plist0%d", n);
        names.emplace_back(name);
    }
    const std::string code = languageCode();
    names.insert(names.end(), {"Plist037", "Plist038", "Plist_100_" + code, "Plist_101_" + code, "Plist_102_" + code,
                               "Plist_huapai_4", "Plist039", "Plist040"});
    // These three must stay last and in this order, because sheetDescription picks the folder by
    // position. The 30 numbered names and the eight above take 0 to 37, which is kElementSheets; a
    // sheet added before this point needs that constant raised too.
    names.insert(names.end(), {"CityArea_1", "CityArea_2", "CityLine"});
    return names;
}

std::string LoadingCachingUI::sheetDescription(const std::vector<std::string>& names, int index)
{
    const int last = static_cast<int>(names.size()) - 1;
    // Of 41 names, index 40 is the city line, 38 and 39 are city areas and the rest are element
    // sheets. The last index is tested first because it also passes the kElementSheets test.
    const char* folder = index == last             ? "res/worldmap/cityline/"
                         : index >= kElementSheets ? "res/worldmap/cityarea/"
                                                   : "res/elements/plist/";
    return std::string(folder) + names[index] + ".plist";
}

bool LoadingCachingUI::init()
{
    if (!Layer::init())
        return false;
    m_switched = false;
    Size design;
    getDesignSize(design);
    const Vec2 centre(design.width / 2, design.height / 2);

    auto* background = ui::Layout::create();
    background->setContentSize(design);
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    background->setPosition(centre);
    background->setTag(1000);
    addChild(background);

    auto* centreNode = Node::create();
    centreNode->setPosition(centre);
    centreNode->setTag(2000);
    addChild(centreNode);
    auto* inner = Node::create();
    inner->setTag(0);
    centreNode->addChild(inner);

    centreNode->addChild(ui::ImageView::create(logoPicture()));

    // The bar only carries the value: it is created hidden and stays hidden.
    m_progress = ProgressTimer::create(Sprite::create(logoPicture()));
    m_progress->setType(ProgressTimer::Type::BAR);
    m_progress->setBarChangeRate(Vec2(1, 0));
    m_progress->setMidpoint(Vec2(0, 0.5f));
    m_progress->setPosition(Vec2(0.4f * design.width, -0.5f * design.height));
    m_progress->setPercentage(0);
    m_progress->setVisible(false);
    inner->addChild(m_progress);

    // Must exist before either timer fires: startLoading and tickProgress both use it without a
    // null check.
    m_loads = std::make_shared<TCachingLoads>();

    centerOnScreen(background, false);
    centerOnScreen(centreNode, false);
    fitChildrenToWindow(inner);

    scheduleOnce([this](float dt) { startLoading(dt); }, kStartDelay, "loadimage");
    // Ticks from the start, so the value has already climbed by about 3 when the loads are queued.
    schedule([this](float dt) { tickProgress(dt); }, kTickSeconds, "tickProgress");
    return true;
}

void LoadingCachingUI::startLoading(float)
{
    const std::vector<std::string> names = sheetNames();
    m_loads->total = static_cast<int>(names.size());
    auto* textures = TextureCache::getInstance();
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        // The completion holds the loads record and the list, never the screen.
        std::shared_ptr<TCachingLoads> loads = m_loads;
        textures->addImageAsync(names[i] + ".png",
                                [loads, names, i](Texture2D* texture) { onPictureLoaded(loads, names, i, texture); });
    }
}

void LoadingCachingUI::onPictureLoaded(const std::shared_ptr<TCachingLoads>& loads,
                                       const std::vector<std::string>& names, int index, Texture2D*)
{
    // A failed load still counts, and its description is still read: a missing one adds nothing.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetDescription(names, index));
    ++loads->loaded;
    // The count decides, not the index, so the loads may complete in any order.
    if (loads->loaded == static_cast<int>(names.size()))
        loads->allLoaded = true;
}

float LoadingCachingUI::progress() const
{
    return m_progress ? m_progress->getPercentage() : 0.f;
}

void LoadingCachingUI::tickProgress(float)
{
    // The bar holds the only copy of the value between ticks.
    float value = progress();
    if (m_loads->allLoaded) {
        // Lowered at once so that the jump is given one time. A value of 30 goes to 70 on this
        // tick and then climbs by 0.6 again; one of 60 reaches 100 and switches on this same tick.
        m_loads->allLoaded = false;
        value += kBoost;
    } else {
        value += kClimb;
    }
    if (value >= kSwitchAt) {
        // Reaching the mark raises the flag itself, so the switch does not wait for the sheets.
        // Climbing alone takes 159 ticks, about 16 seconds; with the jump it takes 93.
        m_loads->allLoaded = true;
        value = 100.f;
    }
    m_progress->setPercentage(std::clamp(value, 0.f, 100.f));
    if (value >= kSwitchAt && m_loads->allLoaded && !m_switched) {
        // Set before the section changes, so a further tick cannot ask for the notices or the
        // title a second time.
        m_switched = true;
        requestNotices(theSetInfo().noticeServer, languageId());
        unschedule("tickProgress");
        changeSection(CSection::kLaunch);
    }
}
