/*
 * Plays the logos as timed actions, all queued during init, and then waits for the platform before
 * leaving. When the last logo has stood its time, onLogosShown loads the tables and calls the
 * platform's onLoginDone; the platform's logoHandOver callback leads to SetCanEnter, which fades
 * the remaining logo and changes the section. s_current ties that callback to the live screen,
 * while m_ready and m_fadeNode keep the hand-over from running early or twice.
 */
#include "launch/CLogoUI.h"

#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/WindowFit.h"
#include "launch/CSection.h"
#include "launch/StartupTables.h"
#include "platform/CPlatformSdk.h"

#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCConsole.h"

namespace {

using namespace cocos2d;

CLogoUI* s_current = nullptr;
StartupTableLoader s_tableLoader = &loadStartupTables;

} // namespace

// Null brings back loadStartupTables, so the stored pointer can be called unchecked; the returned
// loader lets the caller put the earlier one back.
StartupTableLoader setStartupTableLoader(StartupTableLoader loader)
{
    StartupTableLoader previous = s_tableLoader;
    s_tableLoader = loader ? loader : &loadStartupTables;
    return previous;
}

Scene* CLogoUI::createScene()
{
    Scene* scene = Scene::create();
    if (CLogoUI* screen = CLogoUI::create()) {
        screen->setVisible(true);
        scene->addChild(screen);
    }
    CPublicLayer::getInstance()->moveToScene(scene);
    return scene;
}

CLogoUI* CLogoUI::create()
{
    auto* screen = new CLogoUI();
    if (screen->init()) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

CLogoUI* CLogoUI::getCurrent()
{
    return s_current;
}

// If a newer screen has already taken over s_current and the callback, both are left alone.
CLogoUI::~CLogoUI()
{
    // The platform must never hand over to a screen that is gone.
    if (s_current == this) {
        s_current = nullptr;
        CPlatformSdk::getInstance()->logoHandOver = nullptr;
    }
}

bool CLogoUI::init()
{
    if (!Layer::init())
        return false;
    m_ready = false;
    s_current = this;
    // Captures nothing and looks s_current up at the time of the call, so it reaches the newest
    // screen.
    CPlatformSdk::getInstance()->logoHandOver = [] {
        if (s_current != nullptr)
            s_current->SetCanEnter();
    };
    m_fadeNode = nullptr;
    m_root = loadScreenLayout(this, "logoui.csb");
    if (m_root != nullptr) {
        m_logoPanel = m_root->getChildByTag(kBackdropTag);
        m_picturePanel = m_root->getChildByTag(kPanelTag);
    }
    // Without its screen file the logos still play, straight on the screen.
    if (m_picturePanel == nullptr)
        m_picturePanel = this;
    playLogoSequence();
    if (m_logoPanel != nullptr)
        centerOnScreen(m_logoPanel, false);
    if (m_picturePanel != this)
        centerOnScreen(m_picturePanel, false);
    return true;
}

Node* CLogoUI::createLogoSprite(const std::string& picture) const
{
    // A name containing "platform" is loaded as a picture file. Other names are frames in the
    // sprite frame cache, so their sheets must be added before the screen is created, as
    // CLogo::enter does.
    if (picture.find("platform") != std::string::npos)
        return Sprite::create(picture);
    return Sprite::createWithSpriteFrameName(picture);
}

void CLogoUI::playLogoSequence()
{
    std::vector<LogoEntry> entries;
    CPlatformSdk* platform = CPlatformSdk::getInstance();
    if (const char* first = platform->getLogoImage())
        entries.push_back({first});
    if (const char* second = platform->getSecondLogoImage())
        entries.push_back({second});
    entries.push_back({kGameLogo});

    // Every logo's action starts with a wait for the logos before it, so they play strictly one after another
    // and the end of the sequence comes when the last logo has faded in and stood its time.
    float start = 0.f;
    // With two platform logos, start is 0, then 3.8 (0.4 + 3.0 + 0.4), then 7.6 s; the game's logo
    // adds 3.4, so onLogosShown runs at 11.0 s. With the game's logo alone it runs at 3.4 s.
    for (size_t i = 0; i < entries.size(); ++i) {
        const LogoEntry& entry = entries[i];
        m_shown.push_back(entry.picture);
        Node* sprite = createLogoSprite(entry.picture);
        if (sprite == nullptr) {
            // Nothing to fade: the entry is skipped, its time with it.
            log("CLogoUI: no picture \"%s\"", entry.picture.c_str());
            continue;
        }
        // Transparent from the start, or the logo would show during its leading wait.
        sprite->setOpacity(0);
        sprite->setCascadeOpacityEnabled(true);
        sprite->setPosition(Vec2::ZERO);
        m_picturePanel->addChild(sprite);
        // The last entry gets no fade-out and no RemoveSelf: it stays up for SetCanEnter to fade.
        if (i + 1 == entries.size()) {
            sprite->runAction(Sequence::create(DelayTime::create(start), FadeIn::create(kFadeSeconds),
                                               DelayTime::create(entry.seconds), nullptr));
            m_fadeNode = sprite;
            start += kFadeSeconds + entry.seconds;
        } else {
            sprite->runAction(Sequence::create(DelayTime::create(start), FadeIn::create(kFadeSeconds),
                                               DelayTime::create(entry.seconds), FadeOut::create(kFadeSeconds),
                                               RemoveSelf::create(), nullptr));
            start += 2 * kFadeSeconds + entry.seconds;
        }
    }
    runAction(Sequence::create(DelayTime::create(start), CallFunc::create([this] { onLogosShown(); }), nullptr));
}

void CLogoUI::onLogosShown()
{
    // Set before onLoginDone, so a hand-over made from within that call already passes the check
    // in SetCanEnter.
    m_ready = true;
    s_tableLoader();
    CPlatformSdk::getInstance()->onLoginDone();
    auto* frames = SpriteFrameCache::getInstance();
    for (const std::string& picture : m_shown)
        if (picture != kGameLogo)
            frames->removeSpriteFrameByName(picture);
    m_shown.clear();
}

void CLogoUI::SetCanEnter()
{
    log("SetCanEnter ===%d %d", m_fadeNode != nullptr ? 1 : 0, m_ready ? 1 : 0);
    if (m_fadeNode == nullptr || !m_ready)
        return;
    // The section changes only after the 0.4 s fade, so this screen outlives the call to
    // SetCanEnter.
    m_fadeNode->runAction(Sequence::create(FadeOut::create(kFadeSeconds),
                                           CallFunc::create([] { changeSection(CSection::kCaching); }), nullptr));
    // Clearing both fields makes a repeated call return at the check above.
    m_fadeNode = nullptr;
    m_ready = false;
}
