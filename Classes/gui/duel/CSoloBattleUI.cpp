/*
 * Shows a duel from the loading screen to the result picture. startDuel lets the rules decide the
 * whole fight first, then builds an animation from their two sides and loads its sheets; onLoaded
 * and, a second later, startPlay set it going. From then on triggers drive the screen:
 * onFrameEvent turns them into effects, sounds, health and anger changes, round banners and the
 * result, with m_health and m_anger as the playback's own running values. Index 0 of the paired
 * arrays belongs to the first general. Both onConfirm in mode 0 and onCloseButton leave through
 * close.
 */
#include "gui/duel/CSoloBattleUI.h"
#include "gui/framework/ScreenSingleton.h"

#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCDirector.h"
#include "gui/framework/CPublicLayer.h"
#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/CSLoader.h"
#include "common/BgMusicConfigManager.h"
#include "common/GameFont.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "common/LoadingTips.h"
#include "common/PresenceConnection.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "duel/CSoloDuel.h"
#include "duel/DuelInjuries.h"
#include "general/CGeneral.h"
#include "gui/duel/CSoloAnimation.h"
#include "gui/duel/CSoloReadyUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "gui/pages/TabFrameMenus.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UILoadingBar.h"
#include "ui/UIText.h"

#include <cstdio>

using namespace cocos2d;

namespace {

constexpr int kBackdropNode = 463;
constexpr int kMainPanelNode = 1307;
constexpr int kStagePanelNode = 1308;
constexpr int kSidePanelsNode = 1200;
constexpr int kCloseButtonTag = 4;
constexpr int kEffectLayerTag = 100;
constexpr int kLeftHealthTag = 500;
constexpr int kRightHealthTag = 501;
constexpr int kRoundGroupTag = 2;
constexpr int kRoundBannerTag = 5;
constexpr int kRoundYTag = 427;
constexpr int kResultPanelTag = 6;
constexpr int kStageHolderTag = 100;
constexpr int kStageTag = 1000;
constexpr int kBarTag = 15;
constexpr int kFirstAttributeTag = 30;
constexpr int kPortraitFrameTag = 11;
constexpr int kNameTag = 12;
constexpr int kMoveTag = 20;
constexpr int kExchangeTag = 21;
constexpr int kFirstIconTag = 22;
constexpr int kBadgeTag = 100;
constexpr int kFirstAnchorTag = 700;
// Lifts the tags of looping panel effects clear of the panel's own children. Effect 1 gets 10001;
// as plain 1 it would share its tag with the first pip.
constexpr int kPanelEffectTagBase = 10000;
constexpr int kOverlayZOrder = 1000;
constexpr int kOverlayTag = 1000;
// Must equal the stage position set in CSoloAnimation: damage numbers and one-shot effects at a
// general hang on the effect layer, not the stage, so this is added to his position to land on
// him.
const Vec2 kStageOffset(323.0f, 205.0f);
constexpr const char* kDrumLoop = "sound/solo/dtbj.ogg";

const int kAttributeAbility[6] = {8, 9, 10, 11, 12, 15};
const int kAttributeText[6] = {6020, 6021, 6022, 6023, 6024, 6026};
const char* const kFightSoundFiles[CSoloBattleUI::kFightSounds] = {
    "sound/solo/zj.ogg", "sound/solo/aq.ogg", "sound/solo/bpk.ogg", "sound/solo/ds.ogg",
    "sound/solo/lqm.ogg", "sound/solo/bq.ogg", "sound/solo/sw.ogg", "sound/solo/td.ogg",
    "sound/solo/wqxz.ogg", "sound/solo/dtsl.ogg", "sound/solo/dtsb.ogg"};

// The number is at once the value of an effect event and the index into kEffectNames and
// kEffectOffsets, so the tables must keep the same order. The panel functions use 0 to 3 only and
// take their place from an anchor instead of the offsets.
constexpr int kEffectCount = 19;
const char* const kEffectNames[kEffectCount] = {
    "angerbarstart", "angerbarmax", "angerframelast", "angerremove", "angermax", "arrow", "arrowhit",
    "attack0", "attack1", "attack1", "burstlast", "burststart", "drag", "rotate", "smoke", "turnroundarrow",
    "turnroundhit", "generalfell", "weaponfell"};
// Offsets at a general of the r and the b variant.
const Vec2 kEffectOffsets[kEffectCount][2] = {
    {{1389.31f, 80.29f}, {531.43f, 1010.67f}}, {{1580.47f, 75.48f}, {347.86f, 1008.68f}},
    {{1085.78f, 73.21f}, {838.22f, 1005.66f}}, {{1085.78f, 73.21f}, {838.22f, 1005.66f}},
    {{-5, 45}, {-4, 51}}, {{-140, 7}, {116, 121}}, {{-5, 50}, {-4, 50}}, {{-5, 50}, {-4, 50}},
    {{-5, 50}, {-4, 50}}, {{-5, 50}, {-4, 50}}, {{-4, 50}, {0, 49}}, {{-4, 85}, {-4, 82}},
    {{102, 59}, {-99, -51}}, {{-4.66f, 81.82f}, {2, 74}}, {{0, 0}, {-5, 2}}, {{107, 119}, {-133, -10}},
    {{-3.5f, 46}, {-5, 48}}, {{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}};
constexpr int kGeneralFell = 17;
constexpr int kWeaponFell = 18;

// The move exchange table: T[a][b] = 1 when move a takes the exchange against move b.
bool takesExchange(int a, int b)
{
    if (a < 0 || a > 12 || b < 0 || b > 12)
        return false;
    switch (a) {
    case 1:
        return b <= 7;
    case 2:
        return b >= 4 && b <= 6;
    case 3:
        return b == 2 || (b >= 4 && b <= 6);
    // Moves 4, 5 and 6 form a ring: 4 takes 5, 5 takes 6 and 6 takes 4. Moves 2 and 3 take all
    // three.
    case 4:
        return b == 5;
    case 5:
        return b == 6;
    case 6:
        return b == 4;
    default:
        return false;
    }
}

CSoloBattleUI* s_soloBattleUI = nullptr;

const char* battleText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

void setFrame(ui::ImageView* image, const std::string& frame)
{
    if (image != nullptr)
        image->loadTexture(frame, ui::Widget::TextureResType::PLIST);
}

std::string languageFrame(const char* format)
{
    char name[128];
    std::snprintf(name, sizeof name, format, languageCode());
    return name;
}

std::string roundLanguageCode()
{
    return languageId() == 27 ? "en" : languageCode();
}

// Variant b or r of an effect file.
std::string effectFile(int id, bool variantB, const CGeneral* general)
{
    // Effect 5 in variant b gives res/effectanimation/solo/b_arrow.csb. Effect 17 in variant r for
    // a general whose solores is x gives
    // res/effectanimation/solo/r_generalfell/x/r_generalfell.csb.
    const char letter = variantB ? 'b' : 'r';
    char path[512];
    if ((id == kGeneralFell || id == kWeaponFell) && general != nullptr) {
        std::snprintf(path, sizeof path, "res/effectanimation/solo/%c_%s/%s/%c_%s.csb", letter, kEffectNames[id],
                      general->solores.c_str(), letter, kEffectNames[id]);
    } else {
        std::snprintf(path, sizeof path, "res/effectanimation/solo/%c_%s.csb", letter, kEffectNames[id]);
    }
    return path;
}

// Creates the effect node with its timeline running; null when the file is missing.
Node* createEffect(const std::string& file, int startFrame, bool loop, bool removeAtEnd)
{
    Node* node = CSLoader::createNode(file);
    if (node == nullptr)
        return nullptr;
    cocostudio::timeline::ActionTimeline* timeline = CSLoader::createTimeline(file);
    if (timeline == nullptr)
        return node;
    timeline->gotoFrameAndPlay(startFrame, timeline->getDuration(), loop);
    // The callback may keep the bare pointer because the timeline runs on this very node and goes
    // when the node is cleaned up. It suits only a timeline that does not loop; the looping
    // effects are created without it and stay until a stop event finds them by their tag.
    if (removeAtEnd)
        timeline->setLastFrameCallFunc([node] { node->removeFromParentAndCleanup(true); });
    node->runAction(timeline);
    return node;
}

} // namespace

CSoloBattleUI* CSoloBattleUI::getInstance()
{
    return screenSingleton(
        s_soloBattleUI, [] { return new (std::nothrow) CSoloBattleUI(); },
        [](CSoloBattleUI* screen) {
            // Only a screen whose init succeeded is autoreleased. By then init has added it to the
            // public layer, whose reference keeps it alive afterwards.
            if (!screen->init())
                return false;
            screen->autorelease();
            return true;
        });
}

CSoloBattleUI* CSoloBattleUI::existing()
{
    return s_soloBattleUI;
}

CSoloBattleUI::~CSoloBattleUI()
{
    // The animation goes first, as its destructor takes its frames out of the cache and gives up
    // its nodes; the two calls at the end can then drop the pictures nothing else holds.
    delete m_animation;
    delete m_rules;
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();
}

const char* CSoloBattleUI::healthBarFrame(int health)
{
    // The steps are 76 and above, 21 to 75, and 20 and below: a fall from 76 to 75 already changes
    // the picture.
    if (health >= 76)
        return "elements/a1/new_solo_08_2.png";
    if (health >= 21)
        return "elements/a1/new_solo_08_1.png";
    return "elements/a1/new_solo_08_3.png";
}

const char* CSoloBattleUI::fightSound(int index)
{
    return index >= 0 && index < kFightSounds ? kFightSoundFiles[index] : nullptr;
}

bool CSoloBattleUI::init()
{
    if (!Layer::init())
        return false;
    m_animation = nullptr;
    CLanguageManager::getInstance();
    setVisible(false);
    Node* root = loadScreenLayout(this, "solobattle.csb");
    if (root == nullptr)
        return false;
    m_backdrop = root->getChildByTag(kBackdropNode);
    m_mainPanel = root->getChildByTag(kMainPanelNode);
    m_stagePanel = root->getChildByTag(kStagePanelNode);
    m_sidePanels = root->getChildByTag(kSidePanelsNode);
    // The code below uses these without asking again, so a layout lacking one of them fails init.
    // Numbers and pictures that may be absent are tested where they are used instead.
    if (m_backdrop == nullptr || m_mainPanel == nullptr || m_stagePanel == nullptr || m_sidePanels == nullptr)
        return false;
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_mainPanel, false);
    centerOnScreen(m_stagePanel, false);
    fitChildrenToWindow(m_sidePanels);
    char path[512];
    if (auto* timeline = CSLoader::createTimeline(layerFilePath("solobattle.csb", path, sizeof path))) {
        timeline->gotoFrameAndPlay(0, timeline->getDuration(), true);
        m_mainPanel->runAction(timeline);
    }
    Node* holder = m_stagePanel->getChildByTag(kStageHolderTag);
    m_stage = holder ? holder->getChildByTag(kStageTag) : nullptr;
    m_closeButton = frameChild<ui::Button>(m_mainPanel, kCloseButtonTag);
    m_effectLayer = m_mainPanel->getChildByTag(kEffectLayerTag);
    m_healthNumbers[0] = frameChild<ui::Text>(m_mainPanel, kLeftHealthTag);
    m_healthNumbers[1] = frameChild<ui::Text>(m_mainPanel, kRightHealthTag);
    if (m_stage == nullptr || m_closeButton == nullptr || m_effectLayer == nullptr)
        return false;
    m_closeButton->addClickEventListener([this](Ref*) { onCloseButton(); });
    m_effectLayer->setLocalZOrder(100);
    if (!bindSide(m_sides[0], m_sidePanels->getChildByTag(0)) || !bindSide(m_sides[1], m_sidePanels->getChildByTag(1)))
        return false;
    m_roundGroup = m_mainPanel->getChildByTag(kRoundGroupTag);
    if (m_roundGroup == nullptr)
        return false;
    m_roundGroup->setVisible(false);
    m_roundBanner = frameChild<ui::ImageView>(m_roundGroup, kRoundBannerTag);
    m_roundMoves[0] = frameChild<ui::ImageView>(m_roundGroup, 1);
    m_roundMoves[1] = frameChild<ui::ImageView>(m_roundGroup, 2);
    m_roundY = m_roundGroup->getChildByTag(kRoundYTag);
    if (auto* picture = dynamic_cast<ui::ImageView*>(m_roundY)) {
        applyPictureStyle(picture, languageId() == 6 ? 188 : 187);
        picture->ignoreContentAdaptWithSize(true);
    }
    m_resultPanel = frameChild<ui::Layout>(m_mainPanel, kResultPanelTag);
    if (m_resultPanel == nullptr)
        return false;
    m_resultPanel->setVisible(false);
    m_resultImage = frameChild<ui::ImageView>(m_resultPanel, 1);
    m_confirmButton = frameChild<ui::Button>(m_resultPanel, 0);
    if (m_confirmButton != nullptr)
        m_confirmButton->addClickEventListener([this](Ref*) { onConfirm(); });
    // Comes after the last check, so a screen that fails init is never left in the public layer.
    CPublicLayer::getInstance()->addChild(this);
    m_result = 0;
    return true;
}

bool CSoloBattleUI::bindSide(SidePanel& side, Node* root)
{
    if (root == nullptr)
        return false;
    side.root = root;
    side.bar = frameChild<ui::LoadingBar>(root, kBarTag);
    for (int i = 0; i < 6; ++i)
        side.attributes[i] = frameChild<ui::Text>(root->getChildByTag(kFirstAttributeTag + i), 0);
    for (int pip = 1; pip <= 10; ++pip)
        side.pips[pip - 1] = frameChild<ui::ImageView>(root, pip);
    for (int i = 0; i < 3; ++i)
        side.icons[i] = frameChild<ui::ImageView>(root, kFirstIconTag + i);
    side.move = frameChild<ui::ImageView>(root, kMoveTag);
    side.frame = frameChild<ui::ImageView>(root, kPortraitFrameTag);
    // The portrait is a child of the frame, centred in it, and exists only when there is a frame.
    // setupSide relies on that and does not test it.
    if (side.frame != nullptr) {
        side.portrait = Sprite::create();
        side.portrait->setPosition(side.frame->getContentSize() / 2);
        side.frame->addChild(side.portrait);
    }
    side.name = frameChild<ui::Text>(root, kNameTag);
    side.exchange = frameChild<ui::ImageView>(root, kExchangeTag);
    side.badge = frameChild<ui::ImageView>(root, kBadgeTag);
    // Bar, move picture and frame are used without a test afterwards, so they are required; the
    // other fields may stay null.
    return side.bar != nullptr && side.move != nullptr && side.frame != nullptr;
}

void CSoloBattleUI::showLoadingOverlay()
{
    removeLoadingOverlay();
    char path[512];
    Node* overlay = CSLoader::createNode(layerFilePath("loading.csb", path, sizeof path));
    if (overlay == nullptr)
        return;
    applyExtensionStyles(overlay);
    Node* backdrop = overlay->getChildByTag(1000);
    Node* panel = overlay->getChildByTag(2000);
    if (backdrop != nullptr) {
        centerOnScreen(backdrop, true);
        applyPictureStyle(backdrop, languageId() == 6 ? 186 : 185);
    }
    if (panel != nullptr) {
        fitChildrenToWindow(panel);
        m_loadingFrame = panel->getChildByTag(3);
        m_loadingBar = panel->getChildByTag(4);
        m_loadingHead = m_loadingBar ? m_loadingBar->getChildByTag(0) : nullptr;
        m_loadingTip = frameChild<ui::Text>(panel, 270);
        if (m_loadingFrame != nullptr)
            applyPictureStyle(m_loadingFrame, languageId() == 6 ? 199 : 197);
        if (m_loadingHead != nullptr)
            applyPictureStyle(m_loadingHead, languageId() == 6 ? 200 : 198);
    }
    addChild(overlay, kOverlayZOrder, kOverlayTag);
    if (auto* timeline = CSLoader::createTimeline(path)) {
        timeline->gotoFrameAndPlay(0, timeline->getDuration(), true);
        overlay->runAction(timeline);
    }
    m_loading = overlay;
}

void CSoloBattleUI::removeLoadingOverlay()
{
    m_loadingTip = nullptr;
    if (m_loading != nullptr)
        m_loading->removeFromParentAndCleanup(true);
    m_loading = nullptr;
    m_loadingFrame = nullptr;
    m_loadingBar = nullptr;
    m_loadingHead = nullptr;
}

void CSoloBattleUI::startDuel(int mode, int side, CGeneral* first, CGeneral* second, const int firstMoves[5],
                              const int secondMoves[5], int secondMayCaptureFirst, int firstMayCaptureSecond,
                              int heavyInjury, int decisive)
{
    m_mode = mode;
    m_decisive = decisive;
    m_first = first;
    m_second = second;
    m_mayCapture[0] = secondMayCaptureFirst;
    m_mayCapture[1] = firstMayCaptureSecond;
    for (int i = 0; i < 5; ++i) {
        m_firstMoves[i] = firstMoves[i];
        m_secondMoves[i] = secondMoves[i];
    }
    // A global that onConfirm reads again when it applies the injuries, so it is set even though
    // the run below does not receive it as an argument.
    soloHeavyInjury = heavyInjury;
    m_result = 0;
    delete m_rules;
    m_rules = nullptr;
    m_drumSound = 0;
    m_resultShown = 0;
    m_resultFills = 0;
    m_fired.clear();
    showLoadingOverlay();
    m_rules = new CSoloDuel();
    // For side 1 the rules run with the second general in first place, along with his moves and
    // capture flag. swapSides has to come before side(0) and side(1) are read below, where the
    // first general belongs on the left.
    if (side == 1) {
        m_result = m_rules->run(second, m_secondMoves, first, m_firstMoves, firstMayCaptureSecond,
                                secondMayCaptureFirst, 0);
        m_rules->swapSides();
        // The result must be seen from the first general again: 1 and 3 trade places, as do 4 and
        // 5, while 0 and 2 stay. A 1, which showResult draws as a defeat, becomes 3, a victory.
        // Values outside 0 to 5 pass unchanged.
        static const int kMirror[6] = {0, 3, 2, 1, 5, 4};
        if (m_result >= 0 && m_result <= 5)
            m_result = kMirror[m_result];
    } else {
        m_result = m_rules->run(first, m_firstMoves, second, m_secondMoves, secondMayCaptureFirst,
                                firstMayCaptureSecond, decisive);
    }
    // Deleting the old animation lets its weak handle expire, so a loading task left from an
    // earlier duel cannot call back into this one.
    delete m_animation;
    m_animation = new CSoloAnimation();
    m_animation->build(this, m_rules->side(0), m_rules->side(1));
    // build clears completionCallback and startLoading sends the task off, so both callbacks must
    // be set between the two.
    m_animation->progressCallback = [this](int index, int total) { onLoadProgress(index, total); };
    m_animation->completionCallback = [this] { onLoaded(); };
    m_animation->startLoading();
    setupPanels();
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    if (m_loadingTip != nullptr) {
        char tip[1024];
        m_loadingTip->setString(CToast::getInstance()->nextTipText(tip, sizeof tip));
    }
}

void CSoloBattleUI::setupPanels()
{
    m_health[0] = m_health[1] = 100;
    m_anger[0] = m_anger[1] = 0;
    CGeneral* const generals[2] = {m_first, m_second};
    for (int i = 0; i < 2; ++i) {
        // The playback's health, not the general's: the rules have already taken his down to the duel's end,
        // which the numbers would give away before the first blow.
        if (m_healthNumbers[i] != nullptr)
            m_healthNumbers[i]->setString(std::to_string(m_health[i]));
        setupSide(m_sides[i], generals[i]);
    }
}

void CSoloBattleUI::setupSide(SidePanel& side, CGeneral* general)
{
    side.move->setVisible(false);
    side.bar->setPercent(100);
    side.barPicture = healthBarFrame(100);
    side.bar->loadTexture(side.barPicture, ui::Widget::TextureResType::PLIST);
    for (ui::ImageView* pip : side.pips)
        if (pip != nullptr)
            pip->setVisible(false);
    setFrame(side.exchange, "elements/a1/solo_22.png");
    if (general == nullptr)
        return;
    if (Texture2D* texture = general->getPortraitTexture()) {
        // setTexture leaves the sprite's old rectangle as it is, so the rectangle has to be set to
        // the new picture's size as well.
        side.portrait->setTexture(texture);
        side.portrait->setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
        const Size frame = side.frame->getContentSize();
        const Size size = texture->getContentSize();
        // Each axis gets its own factor, so the portrait fills the frame exactly: a picture 200
        // wide and 100 high in a frame of 100 by 100 is scaled by 0.5 across and 1 down. The test
        // keeps an empty texture from dividing by zero.
        if (size.width > 0 && size.height > 0) {
            side.portrait->setScaleX(frame.width / size.width);
            side.portrait->setScaleY(frame.height / size.height);
        }
    }
    static const char* const kBadges[3] = {"elements/a1/solo_15_%s.png", "elements/a1/solo_14_%s.png",
                                           "elements/a1/solo_18_%s.png"};
    // Rows are the general's type, columns the icons for moves 4 to 6. In each row the icon in the
    // type's own column is the badge picture from kBadges: type 1 has solo_14 in the middle and as
    // its badge.
    static const char* const kIcons[3][3] = {
        {"elements/a1/solo_15_%s.png", "elements/a1/solo_6_%s.png", "elements/a1/solo_10_%s.png"},
        {"elements/a1/solo_7_%s.png", "elements/a1/solo_14_%s.png", "elements/a1/solo_10_%s.png"},
        {"elements/a1/solo_7_%s.png", "elements/a1/solo_6_%s.png", "elements/a1/solo_18_%s.png"}};
    const int type = general->getSoloType();
    if (side.badge != nullptr) {
        if (type >= 0 && type < 3)
            setFrame(side.badge, languageFrame(kBadges[type]));
        else
            side.badge->loadTexture("solo_22.png");
    }
    char buffer[256];
    if (side.name != nullptr)
        side.name->setString(general->getFullName(buffer, sizeof buffer));
    for (int i = 0; i < 6; ++i)
        if (side.attributes[i] != nullptr) {
            std::snprintf(buffer, sizeof buffer, "%s %d", battleText(kAttributeText[i]),
                          general->getAbility(kAttributeAbility[i]));
            side.attributes[i]->setString(buffer);
        }
    if (type >= 0 && type < 3)
        for (int i = 0; i < 3; ++i)
            if (side.icons[i] != nullptr) {
                setFrame(side.icons[i], languageFrame(kIcons[type][i]));
                side.icons[i]->ignoreContentAdaptWithSize(true);
            }
}

void CSoloBattleUI::onLoadProgress(int index, int total)
{
    if (m_loading == nullptr || m_loadingBar == nullptr || m_loadingFrame == nullptr || total <= 0)
        return;
    const Size frame = m_loadingFrame->getContentSize();
    const float width = static_cast<float>(total - index) / static_cast<float>(total) * frame.width;
    m_loadingBar->setContentSize(Size(width, frame.height));
    if (m_loadingHead != nullptr)
        m_loadingHead->setPosition(width, 0);
}

void CSoloBattleUI::onLoaded()
{
    // The generals stand at their start points during this one-second wait. close unschedules it,
    // so startPlay does not run on a closed screen.
    scheduleOnce([this](float dt) { startPlay(dt); }, 1.0f, "soloStartPlay");
    m_resultShown = 0;
    if (m_animation != nullptr)
        m_animation->placeSides(m_stage);
    // The handle is kept for stopDrum, as the loop would not end by itself.
    m_drumSound = SoundManager::getInstance()->playEffect(kDrumLoop, true);
    removeLoadingOverlay();
}

void CSoloBattleUI::startPlay(float)
{
    std::string music;
    CBgMusicConfigManager::getInstance()->getRandomMusic("soloBg", music);
    if (!music.empty())
        SoundManager::getInstance()->playMusic(music, true);
    if (m_animation == nullptr)
        return;
    m_animation->play(m_stage);
    // A fallback in case no result event fires: 312 frames last 12 seconds, so it runs after 15.
    // If the trigger was quicker, showResult returns at once.
    scheduleOnce([this](float dt) { onPlayEnd(dt); }, m_animation->length() + 3.0f, "soloPlayEnd");
}

void CSoloBattleUI::onPlayEnd(float)
{
    if (m_animation != nullptr)
        showResult(m_animation->findEndTrigger());
}

void CSoloBattleUI::stopDrum()
{
    // 0 stands for no drum, so a second call, for example from close after showResult, does
    // nothing.
    if (m_drumSound != 0)
        SoundManager::getInstance()->stopSound(m_drumSound);
    m_drumSound = 0;
}

void CSoloBattleUI::showResult(const CSoloFrameTigger* trigger)
{
    // The result trigger and the timer both lead here; the first to arrive fills the panel and the
    // other is ignored. startDuel and onLoaded set the flag back for the next duel.
    if (m_resultShown == 1)
        return;
    m_resultShown = 1;
    ++m_resultFills;
    const std::string defeat = languageFrame("elements/a1/new_solo_24_%s.png");
    const std::string draw = languageFrame("elements/a1/new_solo_23_%s.png");
    const std::string victory = languageFrame("elements/a1/new_solo_25_%s.png");
    auto byResult = [&](int result) -> std::string {
        if (result == 1 || result == 4)
            return defeat;
        if (result == 2)
            return draw;
        if (result == 3 || result == 5)
            return victory;
        return "";
    };
    std::string picture;
    if (trigger != nullptr) {
        // In mode 0 the trigger's value picks the picture, in mode 1 the stored m_result does.
        // Without a trigger m_result decides in either mode.
        if (m_mode == 0) {
            switch (trigger->value) {
            case 1001:
            case 1004:
                picture = defeat;
                break;
            case 1003:
            case 1005:
                picture = victory;
                break;
            case 1002:
                // A draw in a decisive duel is settled by the health left: 20 against 35 is a
                // defeat, while 30 against 30 counts as a victory.
                picture = m_decisive != 0 ? (m_health[0] < m_health[1] ? defeat : victory) : draw;
                break;
            default:
                break;
            }
        } else if (m_mode == 1) {
            picture = byResult(m_result);
        }
    } else {
        picture = byResult(m_result);
    }
    if (!picture.empty() && m_resultImage != nullptr) {
        setFrame(m_resultImage, picture);
        m_resultPicture = picture;
    }
    if (m_resultImage != nullptr)
        m_resultImage->ignoreContentAdaptWithSize(true);
    if (trigger != nullptr) {
        stopDrum();
        // Clears a looping effect from each panel, told apart by tags from 10000 up. The inner
        // loop has to stop after a removal, because that changes the child list being walked.
        for (SidePanel& side : m_sides)
            for (Node* child : side.root->getChildren())
                if (child->getTag() >= kPanelEffectTagBase) {
                    child->removeFromParentAndCleanup(true);
                    break;
                }
    }
    m_resultPanel->setVisible(true);
}

void CSoloBattleUI::onConfirm()
{
    if (m_mode == 0) {
        CSoloReadyUI* ready = CSoloReadyUI::existing();
        CGeneral* first = m_first;
        CGeneral* second = m_second;
        const int result = m_result;
        SoundManager::getInstance()->playPreviousMusic();
        m_resultPanel->setVisible(false);
        // The screen is gone after close; the result is handed on from the copies.
        close();
        if (ready != nullptr && ready->hasResultCallback()) {
            applyDuelInjuries(first, second, result, soloHeavyInjury);
            ready->resetAfterDuel();
            ready->deliverResult(result);
        } else if (ready != nullptr) {
            ready->resetAfterDuel();
        }
        return;
    }
    // Mode 1 only asks to leave the room; neither the result nor the injuries are handled here and
    // the screen is not closed.
    if (m_mode == 1) {
        char parameters[128];
        std::snprintf(parameters, sizeof parameters, "pid=%s", presenceConnection()->playerId());
        presenceConnection()->queueRequest("leavesologameroom", parameters);
    }
}

void CSoloBattleUI::onCloseButton()
{
    // No result is reported and the preparation opens again: the rules already took both duel healths down,
    // and a duel confirmed once more must start from full health.
    if (m_first != nullptr)
        m_first->setHp(100);
    if (m_second != nullptr)
        m_second->setHp(100);
    // The generals are reached through members, so their health is restored before close; after it
    // only singletons are used, since the screen may be gone.
    close();
    SoundManager::getInstance()->stopMusic();
    SoundManager::getInstance()->playUISound(1);
}

void CSoloBattleUI::close()
{
    m_loadingTip = nullptr;
    stopDrum();
    // Stops startPlay, onPlayEnd and hideRound, which would otherwise come due on a closed screen.
    unscheduleAllCallbacks();
    delete m_animation;
    m_animation = nullptr;
    delete m_rules;
    m_rules = nullptr;
    m_health[0] = m_health[1] = 0;
    m_anger[0] = m_anger[1] = 0;
    setVisible(false);
    // The pointer is cleared first, so existing() already gives null while the node is being
    // removed. The removal can destroy this object and is therefore the last step.
    if (s_soloBattleUI == this) {
        s_soloBattleUI = nullptr;
        removeFromParentAndCleanup(true);
    }
}

void CSoloBattleUI::setHealth(int index, int health)
{
    // Health stops at 0: 15 less a blow of 20 shows 0, not -5. Number, bar and bar picture are all
    // set from the clamped value.
    m_health[index] = health < 0 ? 0 : health;
    if (m_healthNumbers[index] != nullptr)
        m_healthNumbers[index]->setString(std::to_string(m_health[index]));
    SidePanel& side = m_sides[index];
    side.bar->setPercent(static_cast<float>(m_health[index]));
    side.barPicture = healthBarFrame(m_health[index]);
    side.bar->loadTexture(side.barPicture, ui::Widget::TextureResType::PLIST);
}

void CSoloBattleUI::onFrameEvent(CSoloFrameTigger* trigger)
{
    if (trigger == nullptr)
        return;
    m_fired.push_back({trigger->side, trigger->frame, trigger->kind, trigger->value});
    switch (trigger->kind) {
    case kSoloEffect:
        playGeneralEffect(trigger);
        break;
    case kSoloLoopEffect:
        attachGeneralEffect(trigger);
        break;
    case kSoloStopLoopEffect:
        // attachGeneralEffect tagged the effect with its id, and the stop event's value is matched
        // against that tag. The break is needed because the removal changes the list the loop
        // walks.
        if (trigger->node != nullptr)
            for (Node* child : trigger->node->getChildren())
                if (child->getTag() == trigger->value) {
                    child->removeFromParentAndCleanup(true);
                    break;
                }
        break;
    case kSoloDamage:
        showDamage(trigger);
        break;
    case kSoloAnger:
        addAnger(trigger);
        break;
    case kSoloRoundStart:
        // placeSide added the general at 5; an odd value puts him at 7 and an even one at 3, so
        // round 3 brings him forward and round 4 back.
        if (trigger->node != nullptr)
            trigger->node->setLocalZOrder(trigger->value % 2 != 0 ? 7 : 3);
        showRound(trigger);
        break;
    case kSoloResult:
        showResult(trigger);
        break;
    case kSoloPanelLoopEffect:
        attachPanelEffect(trigger);
        break;
    case kSoloStopPanelLoopEffect:
        for (Node* child : ownPanel(trigger)->getChildren())
            if (child->getTag() == trigger->value + kPanelEffectTagBase) {
                child->removeFromParentAndCleanup(true);
                break;
            }
        break;
    case kSoloPanelEffect:
        playPanelEffect(trigger);
        break;
    case kSoloSound:
        if (const char* sound = fightSound(trigger->value))
            SoundManager::getInstance()->playEffect(sound, false);
        break;
    default:
        break;
    }
}

namespace {

// Variant b at a general when the side is left in an even round or right in an odd one.
bool generalVariantB(const CSoloFrameTigger* trigger)
{
    // Exactly one general has variant b in a round: in round 1 the right one, in round 2 the left
    // one, where side 1 is left.
    const bool even = trigger->round % 2 == 0;
    return (trigger->side == 1 && even) || (trigger->side == 0 && !even);
}

int effectId(const CSoloFrameTigger* trigger)
{
    return trigger->value >= 0 && trigger->value < kEffectCount ? trigger->value : -1;
}

CGeneral* generalOfSide(CSoloDuel* rules, int side)
{
    // Triggers number the left side 1, the rules number it 0, hence the exchange.
    return rules != nullptr ? rules->side(side == 1 ? 0 : 1).general : nullptr;
}

} // namespace

void CSoloBattleUI::playGeneralEffect(CSoloFrameTigger* trigger)
{
    const int id = effectId(trigger);
    if (id < 0 || trigger->node == nullptr)
        return;
    const bool variantB = generalVariantB(trigger);
    Node* effect = createEffect(effectFile(id, variantB, generalOfSide(m_rules, trigger->side)), -1, false, true);
    if (effect == nullptr)
        return;
    // The effect hangs on the effect layer, so the general's place on the stage and the stage's
    // own position are added to the offset. Effect 7 in variant r, with the general at (100, 100),
    // lands at (100 - 5 + 323, 100 + 50 + 205) = (418, 355).
    effect->setPosition(trigger->node->getPosition() + kEffectOffsets[id][variantB ? 1 : 0] + kStageOffset);
    Node* stage = trigger->node->getParent();
    if (stage != nullptr)
        stage->setLocalZOrder(getLocalZOrder() + 2);
    m_effectLayer->addChild(effect);
    const int stageZ = stage != nullptr ? stage->getLocalZOrder() : 0;
    // The layer follows the stage's new order: with the screen at 10 the stage gets 12 and the
    // layer 13. Effect 18 in variant r is the exception and puts the layer at 11, one below the
    // stage.
    m_effectLayer->setLocalZOrder(id == kWeaponFell && !variantB ? stageZ - 1 : stageZ + 1);
}

void CSoloBattleUI::attachGeneralEffect(CSoloFrameTigger* trigger)
{
    const int id = effectId(trigger);
    if (id < 0 || trigger->node == nullptr)
        return;
    const bool variantB = generalVariantB(trigger);
    Node* effect = createEffect(effectFile(id, variantB, nullptr), 0, true, false);
    if (effect == nullptr)
        return;
    // No stage offset here: the effect becomes a child of the general and walks with him.
    effect->setPosition(kEffectOffsets[id][variantB ? 1 : 0]);
    effect->setTag(id);
    trigger->node->addChild(effect, 100);
}

void CSoloBattleUI::attachPanelEffect(CSoloFrameTigger* trigger)
{
    const int id = trigger->value;
    if (id < 0 || id > 3)
        return;
    Node* panel = ownPanel(trigger);
    Node* anchor = panel->getChildByTag(kFirstAnchorTag + id);
    Node* effect = createEffect(effectFile(id, trigger->side == 1, nullptr), -1, true, false);
    if (effect == nullptr)
        return;
    if (anchor != nullptr)
        effect->setPosition(anchor->getPosition());
    effect->setTag(id + kPanelEffectTagBase);
    Node* exchange = panel->getChildByTag(kExchangeTag);
    Node* pips = panel->getChildByTag(10);
    // Effect 2 goes just behind the exchange picture, the others just in front of pip 10. If that
    // child is missing the order is 0.
    const int z = id == 2 ? (exchange ? exchange->getLocalZOrder() - 1 : 0) : (pips ? pips->getLocalZOrder() + 1 : 0);
    panel->addChild(effect, z);
}

void CSoloBattleUI::playPanelEffect(CSoloFrameTigger* trigger)
{
    const int id = trigger->value;
    if (id < 0 || id > 3)
        return;
    Node* panel = ownPanel(trigger);
    Node* anchor = panel->getChildByTag(kFirstAnchorTag + id);
    Node* effect = createEffect(effectFile(id, trigger->side == 1, nullptr), -1, false, true);
    if (effect == nullptr)
        return;
    if (anchor != nullptr)
        effect->setPosition(anchor->getPosition());
    // Exchange and move picture are raised to 2 so that the effect, added at 2 - 1 = 1, lies
    // behind both.
    if (id == 0 || id == 3) {
        Node* exchange = panel->getChildByTag(kExchangeTag);
        if (exchange != nullptr)
            exchange->setLocalZOrder(2);
        if (Node* move = panel->getChildByTag(kMoveTag))
            move->setLocalZOrder(2);
        panel->addChild(effect, exchange ? exchange->getLocalZOrder() - 1 : 0);
    } else {
        if (Node* exchange = m_sides[1].root->getChildByTag(kExchangeTag))
            exchange->setLocalZOrder(0);
        m_sidePanels->addChild(effect);
    }
}

void CSoloBattleUI::showDamage(CSoloFrameTigger* trigger)
{
    const int damage = trigger->value;
    if (trigger->node != nullptr) {
        auto* number = ui::Text::create(std::to_string(damage), getGameFontPath(), 30);
        number->setPosition(trigger->node->getPosition() + kStageOffset);
        number->setOpacity(255);
        number->enableOutline(Color4B::BLACK, 1);
        number->setTextColor(Color4B::RED);
        number->setVisible(true);
        number->setTag(kDamageNumberTag);
        m_effectLayer->addChild(number);
        // The spawn lasts as long as its longest part, so the number rises 200 points in 2
        // seconds, is fully faded after 3, and then removes itself.
        number->runAction(Sequence::create(
            Spawn::create(MoveTo::create(2.0f, Vec2(number->getPositionX(), number->getPositionY() + 200)),
                          FadeOut::create(3.0f), nullptr),
            RemoveSelf::create(), nullptr));
    }
    const int index = sideIndex(trigger);
    setHealth(index, m_health[index] - damage);
}

void CSoloBattleUI::addAnger(CSoloFrameTigger* trigger)
{
    SidePanel& side = m_sides[sideIndex(trigger)];
    int& anger = m_anger[sideIndex(trigger)];
    anger += trigger->value;
    // Below 10 as many pips are lit as there is anger: 7 plus 2 lights nine of them.
    if (anger < 10) {
        for (int pip = 1; pip <= 10; ++pip)
            if (side.pips[pip - 1] != nullptr)
                side.pips[pip - 1]->setVisible(anger >= pip);
        return;
    }
    // At 10 or more the event's flag decides: set, the anger goes back to 0 and all pips go dark;
    // not set, the value stays, even above 10, and all ten are lit.
    const bool reset = trigger->flag != 0;
    if (reset)
        anger = 0;
    for (ui::ImageView* pip : side.pips)
        if (pip != nullptr)
            pip->setVisible(!reset);
}

void CSoloBattleUI::showRound(CSoloFrameTigger* trigger)
{
    const int round = trigger->value;
    const int moves[2] = {static_cast<int>(trigger->a), static_cast<int>(trigger->b)};
    const std::string code = roundLanguageCode();
    char name[160];
    std::snprintf(name, sizeof name, "elements/a1/new_solo_27_%d_%s.png", round, code.c_str());
    setFrame(m_roundBanner, name);
    Size design;
    getDesignSize(design);
    const float targetY = m_roundY != nullptr ? m_roundY->getPositionY() : 0.0f;
    for (int i = 0; i < 2; ++i) {
        m_sides[i].move->setVisible(true);
        ui::ImageView* picture = m_roundMoves[i];
        if (picture == nullptr)
            continue;
        std::snprintf(name, sizeof name, "elements/a1/new_solo_skill%d_%s.png", moves[i], languageCode());
        setFrame(picture, name);
        // The size must follow the new picture before the width is read, as the place is worked
        // out from it.
        picture->ignoreContentAdaptWithSize(true);
        const float width = picture->getContentSize().width;
        // The pair stands around the centre: with a design width of 1920 and pictures 400 wide,
        // the left goes to 960 - 200 = 760 and the right to 960 + 200 + 80 = 1240.
        const float x = i == 0 ? design.width / 2 - width / 2 : design.width / 2 + width / 2 + 80;
        picture->runAction(MoveTo::create(1.0f, Vec2(x, targetY)));
    }
    for (int i = 0; i < 2; ++i) {
        SidePanel& side = m_sides[i];
        const int own = moves[i];
        const int other = moves[1 - i];
        ui::ImageView* move = side.move;
        // Read before the picture is put elsewhere, as it is the point where the flights below
        // end.
        const Vec2 home = move->getPosition();
        move->stopAllActions();
        // Moves 4 to 6 fly out of their icon, so move 5 starts at tag 22 + 5 - 4 = 23. Against
        // move 7 they take the last branch instead, which shows picture 10.
        if (own >= 4 && own <= 6 && other != 7) {
            if (Node* icon = side.root->getChildByTag(kFirstIconTag + own - 4))
                move->setPosition(icon->getPosition());
            std::snprintf(name, sizeof name, "elements/a1/solo_23_%d_%s.png", own, languageCode());
            setFrame(move, name);
            move->runAction(Spawn::create(MoveTo::create(1.0f, home),
                                          Sequence::create(ScaleTo::create(0.5f, 2.0f), ScaleTo::create(0.5f, 1.0f),
                                                           nullptr),
                                          nullptr));
        } else if (own == 11) {
            const Size window = Director::getInstance()->getWinSize();
            // The window centre is turned into the panel's own coordinates, because the picture's
            // position counts from there. It starts at 40 times its size and shrinks into place
            // within a second.
            move->setPosition(side.root->convertToNodeSpace(Vec2(window.width / 2, window.height / 2)));
            move->setScale(40.0f);
            std::snprintf(name, sizeof name, "elements/a1/solo_23_11_%s.png", languageCode());
            setFrame(move, name);
            move->runAction(Spawn::create(MoveTo::create(1.0f, home), ScaleTo::create(1.0f, 1.0f), nullptr));
        } else {
            // Move 7 on the other side is tested first, so it replaces the picture of whichever
            // own move reaches this branch; own move 11 was dealt with above and keeps its
            // picture. Move 12 against 11 borrows picture 4.
            if (other == 7)
                std::snprintf(name, sizeof name, "elements/a1/solo_23_10_%s.png", languageCode());
            else if (own == 12 && other == 11)
                std::snprintf(name, sizeof name, "elements/a1/solo_23_4_%s.png", languageCode());
            else
                std::snprintf(name, sizeof name, "elements/a1/solo_23_%d_%s.png", own, languageCode());
            setFrame(move, name);
            move->setScale(0.0f);
            move->runAction(Spawn::create(RotateBy::create(1.0f, 720.0f),
                                          Sequence::create(ScaleTo::create(0.6f, 2.0f), ScaleTo::create(0.4f, 1.0f),
                                                           nullptr),
                                          nullptr));
        }
        // Each side is judged from its own move: 4 against 5 gives solo_22 on the first side and
        // solo_21 on the second.
        setFrame(side.exchange, takesExchange(own, other) ? "elements/a1/solo_22.png" : "elements/a1/solo_21.png");
    }
    m_roundGroup->setVisible(true);
    // The slide takes 1 second, so the banner stands still for another 1.5 before it goes.
    scheduleOnce([this](float dt) { hideRound(dt); }, 2.5f, "soloHideRound");
}

void CSoloBattleUI::hideRound(float)
{
    m_roundGroup->setVisible(false);
    // Puts the pictures far out to the left and right, from where the next round's slide starts.
    if (m_roundMoves[0] != nullptr)
        m_roundMoves[0]->setPositionX(-400.0f);
    if (m_roundMoves[1] != nullptr)
        m_roundMoves[1]->setPositionX(2300.0f);
}
