/*
 * Plays a stage's opening story, a series of pictures with text, and then hands over to the world.
 * playOpeningOrEnterWorld() is the way in: it either shows the screen or goes straight to the
 * world, and clears newGameStarted in both cases. While the story runs, nextEntry() keeps itself
 * going through timers, with m_index as its place in m_entries. It ends through finish() after the
 * last entry or through onSkip(), and both pass closeStory() before the world section is entered
 * and the capital selected.
 */
#include "gui/flow/CGameStartUI.h"

#include "2d/CCLabel.h"
#include "2d/CCScene.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCDirector.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/FormatText.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "editor/CustomGenerals.h"
#include "gui/flow/GameFlowSections.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "renderer/CCTextureCache.h"
#include "story/CStoryManager.h"
#include "system/SetInfo.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"
#include "world/CampaignInPlay.h"

#include <new>

using namespace cocos2d;

namespace {

constexpr int kBackdropPanel = 1000;
constexpr int kStoryPanel = 2000;
constexpr int kButtonPanel = 3000;
constexpr int kFrameTag = 500;
constexpr int kPictureTag = 0;
constexpr int kTextTag = 1;
constexpr int kSkipTag = 3;
constexpr int kSimplifiedChinese = 6;
constexpr int kTopZOrder = 9999999;
constexpr std::uint64_t kOfficialLocation = 1;

CGameStartUI* s_gameStartUI = nullptr;

const CStory* storyInPlay()
{
    const TStageInPlay& stage = stageInPlay();
    // A stage from any other location has no story here, even if its name matches one, and so gets
    // no opening.
    return stage.location == kOfficialLocation ? CStoryManager::getInstance()->findStory(stage.name) : nullptr;
}

void selectCapital()
{
    const CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    // A camp without a capital selects nothing.
    CCityManager::getInstance()->setSelectedCity(camp ? camp->getCapital() : nullptr);
}

} // namespace

CGameStartUI* CGameStartUI::getInstance()
{
    return screenSingleton(
        s_gameStartUI, [] { return new (std::nothrow) CGameStartUI(); },
        [](CGameStartUI* screen) { return screen->init(); });
}

void CGameStartUI::destroyInstance()
{
    CGameStartUI* screen = s_gameStartUI;
    if (screen == nullptr)
        return;
    // The pointer is cleared first, so nothing reached during the teardown can find the dying
    // screen. The release() at the end gives up the reference held since new.
    s_gameStartUI = nullptr;
    screen->unscheduleAllCallbacks();
    screen->removeFromParentAndCleanup(true);
    screen->release();
}

bool CGameStartUI::openingStoryPending()
{
    if (theSetInfo().newGameStarted != 1)
        return false;
    const CStory* story = storyInPlay();
    return story != nullptr && story->cinematics != 0;
}

void CGameStartUI::playOpeningOrEnterWorld()
{
    // A stage without an opening story never shows this screen: its new games are tested here as well.
    if (theSetInfo().newGameStarted == 1)
        custom_generals::markGameEditedIfUsed();
    // Must be asked before newGameStarted is cleared, as the answer depends on it. If the screen
    // cannot be made, the game enters the world as if there were no story.
    CGameStartUI* screen = openingStoryPending() ? getInstance() : nullptr;
    if (screen == nullptr) {
        theSetInfo().newGameStarted = 0;
        // A screen left from before is closed through onSkip(), which also stops the sounds and
        // cancels its timers; the null sender keeps it from playing the click.
        if (CGameStartUI* quiet = s_gameStartUI)
            quiet->onSkip(nullptr);
        else
            enterWorld();
        return;
    }
    theSetInfo().newGameStarted = 0;
    screen->show();
}

bool CGameStartUI::init()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, "gameStart.csb");
    if (m_root == nullptr)
        return false;
    Node* backdrop = m_root->getChildByTag(kBackdropPanel);
    m_storyPanel = m_root->getChildByTag(kStoryPanel);
    Node* buttons = m_root->getChildByTag(kButtonPanel);
    if (backdrop == nullptr || m_storyPanel == nullptr || buttons == nullptr)
        return false;
    if (Node* frame = backdrop->getChildByTag(kFrameTag))
        applyPictureStyle(frame, languageId() == kSimplifiedChinese ? 186 : 185);
    m_skip = dynamic_cast<ui::Button*>(buttons->getChildByTag(kSkipTag));
    if (m_skip != nullptr)
        m_skip->addClickEventListener([this](Ref* sender) { onSkip(sender); });
    auto* text = dynamic_cast<ui::Text*>(m_storyPanel->getChildByTag(kTextTag));
    if (text == nullptr)
        return false;
    text->setAnchorPoint(Vec2(0.f, 1.f));
    text->setString("");
    // The layout's text widget only supplies the place, width and font size; the story itself is
    // drawn by this label inside it.
    m_label = createGameLabel(static_cast<int>(text->getContentSize().width), static_cast<int>(text->getFontSize()));
    if (m_label == nullptr)
        return false;
    // The story keeps its lines closer than the game label: 5 units between them instead of 10.
    m_label->setLineHeight(m_label->getLineHeight() - 5.f);
    m_label->setAnchorPoint(Vec2(0.f, 1.f));
    m_label->setAlignment(TextHAlignment::LEFT, TextVAlignment::TOP);
    // With the anchor at the top left, this puts the label's top edge at the top of the widget,
    // and longer texts grow downwards.
    m_label->setPositionY(text->getContentSize().height);
    text->addChild(m_label);
    centerOnScreen(backdrop, true);
    centerOnScreen(m_storyPanel, false);
    fitChildrenToWindow(buttons);
    setVisible(false);
    return true;
}

void CGameStartUI::show()
{
    // Before the world opens: a campaign with custom generals taking part records no achievement.
    custom_generals::markGameEditedIfUsed();
    if (m_skip != nullptr)
        m_skip->setVisible(true);
    loadStoryEntries();
    setVisible(true);
    // Above everything of the scene that runs; without one it stays where it is.
    if (Scene* scene = Director::getInstance()->getRunningScene()) {
        // Holds the screen across the move, since leaving the old parent drops that parent's
        // reference.
        retain();
        removeFromParent();
        scene->addChild(this, kTopZOrder);
        release();
    }
    std::string music;
    if (const CStory* story = storyInPlay()) {
        char path[256];
        music = formatText(path, sizeof path, "sound/%s", story->bgm);
    }
    SoundManager* sound = SoundManager::getInstance();
    sound->stopMusic();
    // The track plays once, without looping.
    sound->playMusic(music, false);
    // Has to come before nextEntry(): with no entries that call finishes at once, and closeStory()
    // must find the screen on the stack to take it off.
    pushOpenScreen(this, nullptr);
    nextEntry();
}

void CGameStartUI::loadStoryEntries()
{
    m_entries.clear();
    // nextEntry() counts up before it reads, so -1 makes entry 0 the first.
    m_index = -1;
    const std::string text = readResourceText(kConfigPath);
    fatalLoadError(!readGameStartRows(text, stageInPlay().guid, m_entries), 0, kConfigPath);
}

void CGameStartUI::nextEntry()
{
    ++m_index;
    // With three entries the calls show 0, 1 and 2, and the fourth finds 3 and finishes. An empty
    // list finishes on the first call.
    if (m_index >= static_cast<int>(m_entries.size())) {
        finish();
        return;
    }
    const GameStartEntry& entry = m_entries[m_index];
    if (auto* picture = dynamic_cast<ui::ImageView*>(m_storyPanel->getChildByTag(kPictureTag)))
        picture->loadTexture(entry.picture);
    m_label->setString(CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(entry.textId)));
    // The entry stays for its own seconds and then for kStepDelay more before the next one. The
    // two timers have separate keys, so the second is a new timer and does not alter the one that
    // is just firing.
    scheduleOnce([this](float) { scheduleOnce([this](float) { nextEntry(); }, kStepDelay, kStepTimer); },
                 entry.seconds, kEntryTimer);
}

void CGameStartUI::closeStory()
{
    // Cancels whichever of the two timers is pending; otherwise nextEntry() would run on a closed
    // story and enter the world a second time.
    unscheduleAllCallbacks();
    setVisible(false);
    releasePictures();
    removeOpenScreen(this);
}

void CGameStartUI::finish()
{
    closeStory();
    enterWorld();
}

void CGameStartUI::onSkip(Ref* sender)
{
    // Stops the sounds before the click is played further down, which would otherwise be cut off
    // too.
    SoundManager::getInstance()->stopAllSounds();
    closeStory();
    enterWorldSection();
    if (sender != nullptr)
        SoundManager::getInstance()->playUISound(0);
    selectCapital();
}

void CGameStartUI::enterWorld()
{
    enterWorldSection();
    selectCapital();
}

void CGameStartUI::releasePictures()
{
    for (const GameStartEntry& entry : m_entries) {
        // The picture's path serves as both frame name and texture key. Removing it only drops the
        // cache's reference, so a picture still held by the image widget stays valid. m_entries
        // must still be filled at this point.
        SpriteFrameCache::getInstance()->removeSpriteFrameByName(entry.picture);
        TextureCache::getInstance()->removeTextureForKey(entry.picture);
    }
}
