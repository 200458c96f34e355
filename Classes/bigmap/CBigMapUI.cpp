/*
 * Builds the campaign's map screen from its layout file and keeps its controls in step with the
 * turn loop. init binds the nodes by tag and name, loadMapResources loads the map and adds the day
 * listener, and openMapUI and closeMapUI then show and hide the screen together with the drawer's
 * input. From there the turn loop drives it: onTurnDay writes the date and the day, while
 * focusCamp and showStatusText choose what the status panel shows. The buttons pass the player's
 * clicks on to CTurnBased and the desk. Nodes missing from the layout stay null, which is why the
 * methods test them before use.
 */
#include "bigmap/CBigMapUI.h"

#include "bigmap/BigMapTurnCalls.h"
#include "bigmap/BigMapUINodes.h"
#include "bigmap/BigMapWorldScreen.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapMiniMap.h"
#include "bigmap/CBigMapPopmenu.h"
#include "bigmap/CBigMapTipsInfo.h"
#include "bigmap/CMapCitySpriteList.h"
#include "bigmap/CWorldMessageInfo.h"
#include "bigmap/CWorkDrawerPool.h"
#include "bigmap/WorldDesk.h"
#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/CCampTurnController.h"
#include "game/CManualAffairs.h"
#include "game/CTurnBased.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/framework/DateLine.h"
#include "gui/framework/OpenScreenStack.h"
#include "general/CGeneral.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "world/CCity.h"
#include "world/CCampManager.h"

#include "2d/CCActionManager.h"
#include "2d/CCActionAnimate.h"
#include "base/CCDirector.h"
#include "2d/CCActionInterval.h"
#include "2d/CCAnimation.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "renderer/CCTexture2D.h"
#include "cocostudio/CCActionTimeline.h"
#include "platform/CCFileUtils.h"
#include "cocostudio/CSLoader.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "gui/framework/ScreenSingleton.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

using namespace cocos2d;

// A node counts as shown when it and its whole chain of parents are visible and it hangs under
// some parent. Null gives false, since the loop does not run and the last test fails.
bool shownOnScreen(const Node* node)
{
    for (const Node* n = node; n != nullptr; n = n->getParent())
        if (!n->isVisible())
            return false;
    return node != nullptr && node->getParent() != nullptr;
}

// The part of the window a node takes, as shares of the window's width and height (y downwards).
BigMapRect windowShare(Node* node)
{
    const Size window = Director::getInstance()->getWinSize();
    const Size size = node->getContentSize();
    // Two opposite corners are converted, and the smaller and larger values are picked below, so a
    // node mirrored by a negative scale still gives a rectangle in the right order.
    const Vec2 low = node->convertToWorldSpace(Vec2::ZERO);
    const Vec2 high = node->convertToWorldSpace(Vec2(size.width, size.height));
    if (window.width <= 0 || window.height <= 0)
        return {};
    // Left, top, right, bottom, with y turned over. In a window of 1000 by 500, a node from (100,
    // 50) to (300, 150) gives 0.1, 0.7, 0.3 and 0.9.
    return {std::min(low.x, high.x) / window.width, 1.f - std::max(low.y, high.y) / window.height,
            std::max(low.x, high.x) / window.width, 1.f - std::min(low.y, high.y) / window.height};
}

CBigMapUI* s_instance = nullptr;

constexpr int kPanelTag = 2000;
constexpr int kTurnAreaTag = 3;
constexpr int kDayText = 164;
const cocos2d::Color4B kStatusInk(50, 36, 24, 255);
constexpr const char* kProgressFrames = "progressbar/progressbar/progressbar1.plist";
// Indexed by the speed step less one, so there must be a picture for each of the steps 1 to 3 that
// onSpeedButton goes through.
constexpr const char* kSpeedPictures[] = {"elements/a1/big_map_4.png", "elements/a1/big_map_4_1.png",
                                          "elements/a1/big_map_4_2.png"};
// The marker turns on three pictures, holding the last a little longer so the turn reads as a step.
constexpr int kMarkerFrames[] = {0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 10, 10, 10, 10, 10, 10};

using bigmapui::childAs;
using bigmapui::namedAs;

void playConfirm(Ref* sender)
{
    if (sender)
        bigmapui::playSound(bigmapui::kConfirmSound);
}

CCampFlagIcon* addFlag(Node* holder)
{
    CCampFlagIcon* flag = CCampFlagIcon::create();
    if (holder && flag)
        holder->addChild(flag);
    return flag;
}

void setShown(Node* node, bool shown)
{
    if (node)
        node->setVisible(shown);
}

} // namespace

CBigMapUI* CBigMapUI::getInstance()
{
    return screenSingleton(
        s_instance, [] { return new (std::nothrow) CBigMapUI(); }, [](CBigMapUI* screen) { return screen->init(); });
}

CBigMapUI* CBigMapUI::existing()
{
    return s_instance;
}

CBigMapUI::CBigMapUI() = default;

// The resources go back while existing() still finds the screen. The pointer is cleared next, so
// code reached during the rest of the teardown gets null instead of a screen that is going away.
// closeMapUI is called here too, because a screen that never loaded its resources skips the
// release above. The last release drops the reference held since creation, after the parent's has
// gone.
void CBigMapUI::destroyInstance()
{
    if (s_instance == nullptr)
        return;
    CBigMapUI* screen = s_instance;
    if (screen->m_loaded)
        screen->releaseMapResources();
    s_instance = nullptr;
    screen->closeMapUI();
    screen->removeFromParentAndCleanup(true);
    screen->release();
}

// The control-area callback captures this screen and the turn loop's listener points at it, so
// both must be taken out before the object is gone.
CBigMapUI::~CBigMapUI()
{
    CMapCitySpriteList::getInstance()->setControlAreas(nullptr);
    if (CTurnBased* turn = CTurnBased::getInstance()) {
        // A delegate built on the stack is enough for the removal: it names the same object and
        // method as the one loadMapResources added.
        galehold::CMethodDelegate<CBigMapUI, unsigned, unsigned, unsigned> mine(this, &CBigMapUI::onTurnDay);
        turn->dayBeginListeners.remove(&mine);
    }
    // These two releases match the retains in bindTurnArea.
    if (m_dialTimeline)
        m_dialTimeline->release();
    if (m_dayDial)
        m_dayDial->release();
}

// The screen starts hidden, and openMapUI shows it. The tips and the world messages look up their
// nodes under the same panel, so the panel must be found first. The turn button and the date text
// are the two controls whose absence makes init fail at the end; the other controls may be
// missing.
bool CBigMapUI::init()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    CBigMapPopmenu::getInstance()->init();
    m_root = CSLoader::createNode(kScreenFile);
    if (m_root == nullptr)
        return false;
    addChild(m_root, 0);
    Node* panel = m_root->getChildByTag(kPanelTag);
    if (panel == nullptr)
        return false;
    applyExtensionStyles(m_root);
    fitChildrenToWindow(panel);
    bindChooser(panel);
    bindSideList(panel);
    bindRightPanel(panel);
    bindTurnArea(panel);
    m_messages = std::make_unique<CWorldMessageInfo>();
    m_messages->init(panel, this);
    m_tips = std::make_unique<CBigMapTipsInfo>();
    m_tips->init(panel, this);
    bindSatrapPanel(panel);
    bindMenuBar(panel);
    bindStatusPanel(panel);
    listenForTheWheel();
    return m_turnButton != nullptr && m_dateText != nullptr;
}

void CBigMapUI::bindTurnArea(Node* panel)
{
    Node* area = panel->getChildByTag(kTurnAreaTag);
    m_turnButton = childAs<ui::Button>(area, 0);
    if (m_turnButton)
        m_turnButton->addClickEventListener([this](Ref* sender) { onTurnButton(sender); });
    setShown(childAs<Node>(area, 777), false);
    m_dayDial = childAs<Node>(area, 10);
    if (m_dayDial) {
        m_dayDial->retain();
        m_dayDial->setVisible(false);
        // The animated dial sits two levels down, as child 0 of child 0, and its timeline is the
        // action with tag 0 on that node.
        Node* dial = m_dayDial->getChildByTag(0) ? m_dayDial->getChildByTag(0)->getChildByTag(0) : nullptr;
        m_dialTimeline = dial ? dynamic_cast<cocostudio::timeline::ActionTimeline*>(dial->getActionByTag(0)) : nullptr;
        if (m_dialTimeline) {
            // The node's action manager drops an action when the node is cleaned up; the retain
            // keeps the timeline valid for setDate until the destructor. It is held on frame 0 and
            // moves by setDate's jumps, not by playing.
            m_dialTimeline->retain();
            m_dialTimeline->gotoFrameAndPause(0);
        }
    }
    m_markerHost = childAs<Node>(area, 66);
    m_dateText = namedAs<ui::Text>(namedAs<Node>(area, "turnbased"), "year");
    setShown(m_dateText, true);
    m_speedButton = childAs<ui::Button>(panel, 16);
    if (m_speedButton)
        m_speedButton->addClickEventListener([this](Ref* sender) { onSpeedButton(sender); });
    m_speedPicture = childAs<ui::ImageView>(m_speedButton, 0);
    m_backButton = childAs<ui::Button>(panel, 17);
    if (m_backButton)
        m_backButton->addClickEventListener([this](Ref* sender) { onBackButton(sender); });
    // The turn button, its date, the speed button, the right panel with its buttons, the button back to the city
    // and the menu bar's buttons stand over the map: the town plates the view brings under them step aside.
    CMapCitySpriteList::getInstance()->setControlAreas([this] {
        // The list is made afresh at each call, from the members as they are then. A hidden or
        // folded control therefore claims no area, and with the whole screen hidden the list is
        // empty.
        std::vector<BigMapRect> areas;
        // The casts give the entries one common type, which a braced list in a range loop needs.
        for (Node* control :
             {static_cast<Node*>(m_turnButton), static_cast<Node*>(m_dateText), static_cast<Node*>(m_speedButton),
              static_cast<Node*>(m_rightBody), static_cast<Node*>(m_rightExpand), static_cast<Node*>(m_rightCollapse),
              static_cast<Node*>(m_backButton), static_cast<Node*>(m_infoMenuButton),
              static_cast<Node*>(m_systemMenuButton), static_cast<Node*>(m_openListButton)})
            if (shownOnScreen(control))
                areas.push_back(windowShare(control));
        return areas;
    });
}

void CBigMapUI::bindStatusPanel(Node* panel)
{
    Node* status = panel->getChildByTag(12);
    setShown(status, true);
    setShown(childAs<Node>(status, 0), true);
    m_statusFlag = addFlag(childAs<Node>(status, 10));
    m_statusText = childAs<ui::Text>(status, 1);
    m_dayText = childAs<ui::Text>(status, 5);
    // The panel's picture is pale: its day and its "held" line are written in dark ink to be read on it.
    for (ui::Text* line : {m_statusText, m_dayText})
        if (line)
            line->setTextColor(kStatusInk);
    setShown(m_statusText, false);
    if (m_dayText) {
        m_dayText->setVisible(false);
        m_dayText->setContentSize(Size(37, 32));
    }
    // No camp is in focus yet, so the first focusCamp with a camp passes its equality test and
    // shows the flag.
    m_focusedCamp = nullptr;
}

void CBigMapUI::bindSatrapPanel(Node* panel)
{
    Node* satrap = panel->getChildByName("satrap_node");
    m_portraitFrame = childAs<ui::ImageView>(satrap, 2);
    if (m_portraitFrame) {
        m_portraitFrame->setTouchEnabled(true);
        // The same page as the desk's satrap portrait: the leader's details.
        m_portraitFrame->addClickEventListener([](Ref*) {
            if (worlddesk::IDesk* desk = worlddesk::desk())
                desk->onSatrapIcon(nullptr);
        });
        // The sprite is empty until showSatrapPortrait gives it a texture, a rectangle and a
        // scale.
        m_portrait = Sprite::create();
        m_portraitFrame->addChild(m_portrait);
    }
    m_satrapFlag = addFlag(childAs<Node>(satrap, 15));
    m_prestige = namedAs<ui::Text>(satrap, "prestige_num");
    m_notoriety = namedAs<ui::Text>(satrap, "notoriety_num");
    m_prestigeCaption = satrap ? satrap->getChildByName("cap_prestige") : nullptr;
    m_notorietyCaption = satrap ? satrap->getChildByName("cap_notoriety") : nullptr;
    if (m_prestige)
        m_prestige->setString("");
    if (m_notoriety) {
        m_notoriety->setString("");
        m_notoriety->setTextColor(Color4B(255, 0, 0, 255));
    }
}

// Can run again for another loaded game: the resources are guarded by m_loaded and the listener by
// the contains test, so neither is doubled.
void CBigMapUI::loadMapResources()
{
    reloadMapResources();
    CTurnBased* turn = CTurnBased::getInstance();
    auto* listener = galehold::newDelegate(this, &CBigMapUI::onTurnDay);
    // The search matches a delegate by its object and method, not by its address. When an equal
    // one is already listed the new one is deleted here, otherwise the list takes it.
    if (turn->dayBeginListeners.contains(listener))
        delete listener;
    else
        turn->dayBeginListeners.add(listener);
    // From 0 the handler steps to 1, which sets the turn loop's speed and the button's picture in
    // one go. The null sender keeps it silent.
    m_speedStep = 0;
    onSpeedButton(nullptr);
    if (CBigMapDrawer* drawer = CBigMapDrawer::existingInstance())
        drawer->centreOnPlayerCapital();
}

void CBigMapUI::reloadMapResources()
{
    // A second load while loaded would put a second set of sprites and quads over the first.
    if (!m_loaded)
        bigmapworld::loadResources();
    m_loaded = 1;
}

void CBigMapUI::releaseMapResources()
{
    // Closing comes first, so that the drawer's input is stopped and the screen hidden before the
    // pictures are given back.
    closeMapUI();
    bigmapworld::releaseResources();
    m_loaded = 0;
}

void CBigMapUI::purgeFrameLists()
{
    CWorkDrawerPool::getInstance()->purgeUnusedFrameLists();
}

void CBigMapUI::refreshSprites()
{
    CMapCitySpriteList::getInstance()->refreshAll();
}

void CBigMapUI::openMapUI()
{
    // The side list is brought up to date even when the map is not loaded; the steps after the
    // test need the loaded map.
    m_sideCamp = CCampManager::getInstance()->getPlayerCamp();
    refreshSideList();
    if (!m_loaded)
        return;
    // The popup menu's bars; a campaign without the sheet shows them as plain stand-ins.
    if (FileUtils::getInstance()->isFileExist(kProgressFrames))
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kProgressFrames);
    if (worlddesk::IDesk* desk = worlddesk::desk())
        desk->hideForWorld();
    // The world screen carries the drawer; without it there is no map to take input.
    if (CBigMapDrawer* drawer = CBigMapDrawer::existingInstance())
        drawer->startInput();
    setVisible(true);
    // Paired with removeOpenScreen in closeMapUI; the two must stay matched, or a hidden screen
    // would remain among the open ones.
    pushOpenScreen(this, nullptr);
}

// Hides the button's parent, so whatever else lies under that node goes with it. closeMapUI shows
// it again.
void CBigMapUI::hideTurnPanel()
{
    if (m_turnButton && m_turnButton->getParent())
        m_turnButton->getParent()->setVisible(false);
}

// Also runs on a screen that is already closed: releaseMapResources and destroyInstance call it
// without asking. Each step must therefore bear being repeated, and a missing drawer must be
// allowed for.
void CBigMapUI::closeMapUI()
{
    // The turn controls a visit from the desk hid are there for the next month's days.
    if (m_turnButton && m_turnButton->getParent())
        m_turnButton->getParent()->setVisible(true);
    // Closing at the end of the run must not make a drawer that is already gone.
    CBigMapDrawer* drawer = CBigMapDrawer::existingInstance();
    if (drawer) {
        CBigMapMiniMap::getInstance()->clearDisasterMarks();
        drawer->stopInput();
    }
    emptyRowPool();
    setShown(m_sidePanel, false);
    // The next opening starts again in city mode with the side list folded and both menu buttons
    // usable.
    m_sideMode = kCityMode;
    m_sideShown = 0;
    selectModeBoxes(false, false);
    setMenuButtonsEnabled(true);
    if (drawer)
        drawer->setPendingAction(CBigMapDrawer::kClosed);
    removeOpenScreen(m_sidePanel);
    setVisible(false);
    removeOpenScreen(this);
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kProgressFrames);
}

// Counterpart of disableBackButton, limited to day 1 of the month: on any other day the call
// changes nothing and the button stays as it was.
void CBigMapUI::enableBackButtonOnFirstDay()
{
    CTurnBased* turn = CTurnBased::getInstance();
    if (m_backButton && turn && turn->day == 1)
        m_backButton->setEnabled(true);
}

void CBigMapUI::disableBackButton()
{
    if (m_backButton)
        m_backButton->setEnabled(false);
}

void CBigMapUI::showSatrapPortrait(CCity* city)
{
    CGeneral* satrap = city ? city->getSatrap() : nullptr;
    Texture2D* texture = satrap ? satrap->getPortraitTexture() : nullptr;
    // The size test also protects the scales below, which divide by the picture's width and
    // height.
    if (!m_portrait || !m_portraitFrame || !texture || texture->getContentSize().width <= 0 ||
        texture->getContentSize().height <= 0)
        return;
    const Size frame = m_portraitFrame->getContentSize();
    const Size picture = texture->getContentSize();
    m_portrait->setTexture(texture);
    // Setting a texture leaves a sprite's rectangle as it was, so the rectangle has to be set to
    // the whole picture as well.
    m_portrait->setTextureRect(Rect(Vec2::ZERO, picture));
    m_portrait->setPosition(Vec2(frame.width / 2, frame.height / 2));
    // A square of the frame's width, as on the desk's city panel.
    m_portrait->setScaleX(frame.width / picture.width);
    // Both scales use the frame's width. With a frame 120 wide and a picture of 60 by 80 the
    // scales are 2 and 1.5, and the portrait becomes 120 by 120.
    m_portrait->setScaleY(frame.width / picture.height);
}

// Null clears the panel: the flag gets no camp, the figures become empty and the captions are
// hidden. It also opens the way back to the city when the month is on its first day. A city
// without a satrap keeps its owner's flag but shows no figures.
void CBigMapUI::setSatrapPanel(CCity* city)
{
    CGeneral* satrap = city ? city->getSatrap() : nullptr;
    if (!city)
        enableBackButtonOnFirstDay();
    showSatrapPortrait(city);
    if (m_satrapFlag)
        m_satrapFlag->setCamp(city ? city->getCityOwner() : nullptr);
    // One buffer serves both figures, so prestige must be written to its text before notoriety
    // overwrites it. Starting empty, it blanks both texts when there is no satrap.
    char number[32] = "";
    if (satrap)
        std::snprintf(number, sizeof number, "%d", satrap->getTotalPrestige());
    if (m_prestige)
        m_prestige->setString(number);
    if (satrap)
        std::snprintf(number, sizeof number, "%d", satrap->getTotalNotoriety());
    if (m_notoriety)
        m_notoriety->setString(number);
    // The figures are the satrap's: without one their captions would name nothing.
    for (Node* caption : {m_prestigeCaption, m_notorietyCaption})
        if (caption)
            caption->setVisible(satrap != nullptr);
}

// The panel is set before the lock because the null case may enable the button, while a real city
// disables it whatever the day is.
void CBigMapUI::setSatrapPanelLockBack(CCity* city)
{
    setSatrapPanel(city);
    if (city)
        disableBackButton();
}

void CBigMapUI::setContinueMarker(bool shown)
{
    if (m_markerHost == nullptr)
        return;
    // The old marker goes first in either case, so repeated calls with true leave a single marker
    // and false just removes it.
    m_markerHost->removeChildByTag(kMarkerTag, true);
    if (!shown)
        return;
    Sprite* marker = Sprite::create();
    marker->setTag(kMarkerTag);
    marker->setScale(0.75f);
    m_markerHost->addChild(marker, 99);
    // The marker's pictures are in the desk's effect sheet, which the end of the turn may have dropped from the
    // cache as unused.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(worlddesk::kEffectSheet);
    Vector<SpriteFrame*> frames;
    char name[64];
    for (int number : kMarkerFrames) {
        std::snprintf(name, sizeof name, "cityscene/continueaction/%d.png", number);
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
            frames.pushBack(frame);
    }
    // Without the marker's pictures the sprite stays as a still mark: the animation needs frames.
    if (frames.empty())
        return;
    // Sixteen entries at 0.1 seconds make a round of 1.6 seconds: the first two pictures hold for
    // 0.5 each and the last for 0.6. A frame missing from the sheet is left out and shortens the
    // round.
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.1f);
    animation->setRestoreOriginalFrame(true);
    marker->runAction(RepeatForever::create(Animate::create(animation)));
    // restMarks can pause just a marker that exists, so one made while the marks rest has to be
    // paused here.
    if (m_marksResting)
        marker->getActionManager()->pauseTarget(marker);
}

void CBigMapUI::restMarks(bool resting)
{
    // Kept even when there is no marker at the moment, since setContinueMarker reads it for the
    // next one.
    m_marksResting = resting;
    Node* marker = m_markerHost ? m_markerHost->getChildByTag(kMarkerTag) : nullptr;
    if (!marker)
        return;
    if (resting)
        marker->getActionManager()->pauseTarget(marker);
    else
        marker->getActionManager()->resumeTarget(marker);
}

void CBigMapUI::setTurnButtonEnabled(bool enabled)
{
    // The turn button goes on answering after the player's turn: through a computer camp's turn and the days it
    // pauses and resumes them. What the end of the player's turn locks is the way back to the city, until the
    // main screen opens it again on the first day.
    if (!enabled)
        disableBackButton();
}

void CBigMapUI::markEventCity(CCity* city)
{
    bigMapTurnCalls().markEventCity(city);
}

void CBigMapUI::clearCityMarks()
{
    bigMapTurnCalls().clearCityMarks();
}

// The status panel shows one thing at a time: the held line, the day or the acting camp's flag.
// focusCamp, showStatusText and onTurnDay first clear all three here and then show their own.
void CBigMapUI::hideStatusParts()
{
    setShown(m_statusText, false);
    setShown(m_dayText, false);
    setShown(m_statusFlag, false);
}

void CBigMapUI::focusCamp(CCamp* camp)
{
    // A repeated call for the same camp leaves the panel alone, so a held line that showStatusText
    // has put up is not replaced by the flag.
    if (camp == m_focusedCamp)
        return;
    m_focusedCamp = camp;
    hideStatusParts();
    if (m_statusFlag) {
        m_statusFlag->setCamp(camp);
        m_statusFlag->setVisible(true);
    }
}

void CBigMapUI::showStatusText()
{
    // Nothing to do when the line is already up, which makes it cheap to call again and again.
    if (m_statusText == nullptr || m_statusText->isVisible())
        return;
    hideStatusParts();
    m_statusText->setVisible(true);
}

void CBigMapUI::setDate(unsigned year, unsigned month, unsigned day)
{
    char line[128];
    formatDateLine(static_cast<int>(year), static_cast<int>(month), line, sizeof line);
    if (m_dateText)
        m_dateText->setString(line);
    // The dial moves one and a half frames a day with the fraction cut off: day 1 goes to frame 1,
    // day 2 to frame 3, day 3 to frame 4 and day 30 to frame 45.
    if (m_dialTimeline)
        m_dialTimeline->gotoFrameAndPause(static_cast<int>(day * 1.5));
}

void CBigMapUI::onTurnDay(unsigned year, unsigned month, unsigned day)
{
    setDate(year, month, day);
    // This must come before the day text is shown, since it hides that text too. Clearing the
    // focused camp afterwards lets the same camp bring its flag back the next time it acts.
    hideStatusParts();
    // The status panel now shows the day: the acting camp's flag is no longer the one shown.
    m_focusedCamp = nullptr;
    char text[128];
    // The language text serves as the format string and takes the day as its one integer argument,
    // so a translation must keep a matching placeholder.
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kDayText), static_cast<int>(day));
    if (m_dayText) {
        m_dayText->setString(text);
        m_dayText->setVisible(true);
    }
}

// What a click does depends on the turn's phase. In phase 1 it ends the player's turn through the
// camp's affairs, in phase 3 it switches between paused and running, and in other phases it just
// shows the dial and sets the map to browsing.
void CBigMapUI::onTurnButton(Ref*)
{
    bigmapui::playSound(bigmapui::kConfirmSound);
    setShown(m_dayDial, true);
    CBigMapDrawer::getInstance()->setPendingAction(CBigMapDrawer::kBrowsing);
    CTurnBased* turn = CTurnBased::getInstance();
    if (turn == nullptr)
        return;
    if (turn->phase == 1) {
        CCampTurnController* player = turn->playerController;
        // The cast picks out affairs handled by hand, the kind that takes an end-of-turn click;
        // with another kind or no controller the click ends nothing.
        if (auto* affairs = player ? dynamic_cast<CManualAffairs*>(player->getAffairs()) : nullptr)
            affairs->onEndTurnClicked();
    } else if (turn->phase == 3) {
        turn->setPaused(turn->isPaused() ? 0 : 1);
    }
}

void CBigMapUI::onSpeedButton(Ref* sender)
{
    playConfirm(sender);
    // The step runs 1, 2, 3 and back to 1. It is 0 just between the reset in loadMapResources and
    // this line, so the picture index below stays within 0 to 2.
    m_speedStep = m_speedStep + 1 >= 4 ? 1 : m_speedStep + 1;
    if (CTurnBased* turn = CTurnBased::getInstance())
        turn->setSpeed(static_cast<unsigned>(m_speedStep));
    if (m_speedPicture)
        m_speedPicture->loadTexture(kSpeedPictures[m_speedStep - 1], ui::Widget::TextureResType::PLIST);
}

void CBigMapUI::onBackButton(Ref*)
{
    bigmapui::playSound(bigmapui::kConfirmSound);
    // Without a player camp the map stays open. Otherwise it is closed before the desk is asked
    // for, so the screen goes away even when there is no desk to return to.
    if (CCampManager::getInstance()->getPlayerCamp() == nullptr)
        return;
    closeMapUI();
    worlddesk::IDesk* desk = worlddesk::desk();
    if (desk == nullptr)
        return;
    desk->backToMainScreen();
    const TCampaignInPlay& calendar = campaignInPlay();
    desk->playSeasonMusic(calendar.year, calendar.month);
}
