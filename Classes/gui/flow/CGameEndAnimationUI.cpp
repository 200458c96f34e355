/*
 * Plays the closing animation of the game once, then returns to the title and takes itself down.
 * init loads the layout and the first pictures and holds the timeline at frame 0. play shows the
 * screen, requests the late pictures, changes the music and after a delay reaches startTimeline,
 * whose last frame leads through onTimelineEnd to releaseAll. m_alive tells picture loads that
 * finish late whether the screen is still there.
 */
#include "gui/flow/CGameEndAnimationUI.h"
#include "gui/framework/ScreenSingleton.h"

#include "2d/CCActionInterval.h"
#include "2d/CCActionInstant.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "gui/framework/CPublicLayer.h"
#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/CSLoader.h"
#include "common/BgMusicConfigManager.h"
#include "common/FormatText.h"
#include "common/TextConvert.h"
#include "common/SoundManager.h"
#include "gui/flow/GameFlowSections.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"
#include "ui/UIImageView.h"
#include "ui/UIScale9Sprite.h"

#include <new>

using namespace cocos2d;

namespace {

constexpr int kBackgroundPanel = 1000;
constexpr int kLightPanel = 36;
constexpr int kScenePanel = 4000;
constexpr int kCoverPanel = 9000;
constexpr int kRollPanel = 2000;
constexpr int kLatePanel = 3000;
constexpr int kRollTag = 100;
constexpr int kRollZOrder = 100;
constexpr const char* kBackgroundPictures[] = {"gameend/ditu.png", "gameend/icon.png", "gameend/gongsilogo.png"};

CGameEndAnimationUI* s_gameEndAnimationUI = nullptr;

std::string pictureOf(const Node* node)
{
    char path[256];
    // The node's name in the layout is the picture's file name, so a node named "abc" loads
    // gameend/abc.png. The same string later serves as the key for removing the texture.
    return formatText(path, sizeof path, "gameend/%s.png", node->getName());
}

// The file name without folder and extension.
std::string baseName(const std::string& path)
{
    // Undoes pictureOf for a loaded texture: a path ending in gameend/abc.png gives "abc", which
    // can be compared with a view's name.
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

template <class Each> void forImageViews(Node* panel, Each each)
{
    if (panel == nullptr)
        return;
    for (Node* child : panel->getChildren())
        if (auto* view = dynamic_cast<ui::ImageView*>(child))
            each(view);
}

} // namespace

CGameEndAnimationUI* CGameEndAnimationUI::getInstance()
{
    return screenSingleton(
        s_gameEndAnimationUI, [] { return new (std::nothrow) CGameEndAnimationUI(); },
        [](CGameEndAnimationUI* screen) {
            // A successful init has already added the screen to the public layer, whose reference
            // keeps it alive once the autorelease drops the one from new.
            if (!screen->init())
                return false;
            // The public layer holds it; the screen removes itself at its end.
            screen->autorelease();
            return true;
        });
}

CGameEndAnimationUI* CGameEndAnimationUI::current()
{
    return s_gameEndAnimationUI;
}

CGameEndAnimationUI::~CGameEndAnimationUI()
{
    // releaseAll clears the pointer before the object dies, so by now it may be null or belong to
    // a newer screen, which must not be wiped.
    if (s_gameEndAnimationUI == this)
        s_gameEndAnimationUI = nullptr;
    // Non-null only if startTimeline never ran; this then gives back the reference taken in init.
    if (m_timeline != nullptr)
        m_timeline->release();
    m_alive.reset();
}

bool CGameEndAnimationUI::init()
{
    if (!Layer::init())
        return false;
    m_alive = std::make_shared<CGameEndAnimationUI*>(this);
    char path[512];
    // The call also fills path, which is used again below to create the timeline from the same
    // file.
    m_root = CSLoader::createNode(layerFilePath("game_end_animition_ui.csb", path, sizeof path));
    if (m_root == nullptr)
        return false;
    applyExtensionStyles(m_root);
    Node* background = m_root->getChildByTag(kBackgroundPanel);
    Node* scenes = m_root->getChildByTag(kScenePanel);
    m_coverPanel = m_root->getChildByTag(kCoverPanel);
    m_rollPanel = m_root->getChildByTag(kRollPanel);
    Node* late = m_root->getChildByTag(kLatePanel);
    // Only these three panels are required. The light, scene and cover panels may be absent and
    // are tested where they are used.
    if (background == nullptr || m_rollPanel == nullptr || late == nullptr)
        return false;
    for (Node* panel : {background, m_root->getChildByTag(kLightPanel), scenes, m_coverPanel})
        if (panel != nullptr)
            centerOnScreen(panel, true);
    centerOnScreen(m_rollPanel, false);
    centerOnScreen(late, false);
    addChild(m_root);

    for (int tag = 0; tag < 3; ++tag)
        if (auto* view = dynamic_cast<ui::ImageView*>(background->getChildByTag(tag)))
            view->loadTexture(kBackgroundPictures[tag]);
    if (auto* glass = dynamic_cast<ui::ImageView*>(m_rollPanel->getChildByTag(0)))
        glass->loadTexture("gameend/tongjing.png");
    forImageViews(scenes, [](ui::ImageView* view) { view->loadTexture(pictureOf(view)); });
    // Only the first late picture is loaded before the animation; the others arrive while it plays.
    forImageViews(late, [this](ui::ImageView* view) {
        // The release list gets the first picture too, while m_late holds just those still to be
        // fetched: four late views give four paths and three entries in m_late.
        m_releaseList.push_back(pictureOf(view));
        if (m_releaseList.size() == 1)
            view->loadTexture(pictureOf(view));
        else
            m_late.push_back(view);
    });
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    m_timeline = CSLoader::createTimeline(path);
    if (m_timeline != nullptr) {
        m_timeline->gotoFrameAndPause(0);
        // Nothing runs the timeline yet, so without this reference it would be freed with the
        // autorelease pool before the start delay is over.
        m_timeline->retain();
    }
    return true;
}

void CGameEndAnimationUI::attachRoll(Node* roll)
{
    // When nothing is attached, the roll is left as the caller passed it.
    if (roll == nullptr || m_rollPanel == nullptr)
        return;
    m_rollPanel->addChild(roll, kRollZOrder, kRollTag);
    roll->setPosition(Vec2(-960.f, -540.f));
}

void CGameEndAnimationUI::play()
{
    // Requested before the delay begins, so the pictures have that time as well as the animation's
    // to arrive.
    loadLatePictures();
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    pushOpenScreen(this, this);
    SoundManager* sound = SoundManager::getInstance();
    sound->stopMusic();
    std::string music;
    CBgMusicConfigManager::getInstance()->getGameEndMusic(music, 1);
    sound->playMusic(music, false);
    // The action belongs to this node, and removing the node with cleanup stops it before the
    // captured pointer could go stale.
    runAction(Sequence::create(DelayTime::create(kStartDelay), CallFunc::create([this] { startTimeline(); }), nullptr));
}

void CGameEndAnimationUI::loadLatePictures()
{
    const std::weak_ptr<CGameEndAnimationUI*> alive = m_alive;
    // The cache calls back on the cocos thread, so m_late needs no lock. A picture already cached
    // calls back at once, inside this loop.
    for (const ui::ImageView* view : m_late)
        TextureCache::getInstance()->addImageAsync(pictureOf(view), [alive](Texture2D* texture) {
            // The screen may be gone by the time the picture arrives; the texture then stays unused in the cache
            // and goes with the next purge.
            if (const std::shared_ptr<CGameEndAnimationUI*> screen = alive.lock())
                (*screen)->onLatePictureLoaded(texture);
        });
}

void CGameEndAnimationUI::onLatePictureLoaded(Texture2D* texture)
{
    // A failed load arrives as null, and the view keeps what it was showing.
    if (texture == nullptr)
        return;
    const std::string name = baseName(texture->getPath());
    // The callback brings only a texture, so its views are found by name. The loop does not stop
    // at a match, and views that share a name are all updated.
    for (ui::ImageView* view : m_late) {
        if (view->getName() != name)
            continue;
        // An image view draws through its nine-slice renderer, not a plain sprite; the view then fits the new
        // picture as it fitted the one it loaded first.
        auto* renderer = dynamic_cast<ui::Scale9Sprite*>(view->getVirtualRenderer());
        if (renderer == nullptr)
            continue;
        const Size size = texture->getContentSize();
        renderer->setSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0.f, 0.f, size.width, size.height)));
        view->setContentSize(view->getCustomSize());
    }
}

void CGameEndAnimationUI::startTimeline()
{
    if (m_coverPanel != nullptr)
        m_coverPanel->setVisible(false);
    // Without a timeline the end is run directly, so the player still gets back to the title.
    if (m_timeline == nullptr) {
        onTimelineEnd();
        return;
    }
    m_root->runAction(m_timeline);
    m_timeline->gotoFrameAndPlay(0, false);
    m_timeline->setLastFrameCallFunc([this] { onTimelineEnd(); });
    // runAction holds its own reference by now, so the one from init can go. Clearing the pointer
    // keeps the destructor from releasing it twice.
    m_timeline->release();
    m_timeline = nullptr;
}

void CGameEndAnimationUI::onTimelineEnd()
{
    setVisible(false);
    removeOpenScreen(this);
    returnToTitle();
    // This comes last because it detaches the screen and gives up its references.
    releaseAll();
}

void CGameEndAnimationUI::releaseAll()
{
    for (const std::string& path : m_releaseList) {
        SpriteFrameCache::getInstance()->removeSpriteFrameByName(path);
        TextureCache::getInstance()->removeTextureForKey(path);
    }
    m_releaseList.clear();
    m_late.clear();
    // The object lives on until the pool is drained, but picture loads that finish from here on
    // already treat it as gone.
    m_alive.reset();
    // With the pointer cleared, the next getInstance builds a new screen instead of returning this
    // one.
    if (s_gameEndAnimationUI == this)
        s_gameEndAnimationUI = nullptr;
    // The running timeline keeps the screen's tree alive until this step is over.
    retain();
    removeFromParent();
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();
    autorelease();
}
