/*
 * Runs the animated walkers of the city scene, from their table to the clicks on them.
 * loadWalkerTable fills the records, setUpWalkers ties them to the nodes of the built scene, and
 * update restarts the walkers that play once and then pause. Touches are told apart from drags by
 * how far the scene's container moved, and a click on a walker starts its mission. The records are
 * shared by all these steps, and timeline callbacks point into them, so they may only be replaced
 * once the scene is cleared.
 */
#include "city/CCityScence.h"
#include "city/CFGLayoutDrawer.h"

#include "city/CitySceneServices.h"
#include "common/DebugLog.h"
#include "system/SetInfo.h"

#include "2d/CCActionManager.h"
#include "base/CCConsole.h"
#include "base/CCScheduler.h"
#include "cocostudio/CCActionTimeline.h"
#include "platform/CCFileUtils.h"

#include <cstdio>

namespace {

using namespace cocos2d;
using cocostudio::timeline::ActionTimeline;

// The view moved further than this while the finger was down: a drag, not a click.
constexpr float kDragDistance = 1.0f;

void play(ActionTimeline* timeline, bool loop)
{
    timeline->gotoFrameAndPlay(-1, timeline->getDuration(), loop);
}

} // namespace

void CCityScence::loadWalkerTable()
{
    const std::string text = FileUtils::getInstance()->getStringFromFile(kWalkerTableFile);
    // The shown scene's timelines call back into the walker records: they go before the records are replaced.
    if (m_sceneRoot)
        clearScene();
    std::string why;
    const WalkerTableRead read = readWalkerTable(text, m_walkers, &why);
    // Text that is not JSON is reported as a fatal file error; any other failed read just leaves
    // the tags below unset.
    fatalFileError(read == WalkerTableRead::NotJson, kWalkerTableFile, why);
    if (read != WalkerTableRead::Read)
        return;
    for (int i = 0; i < kGroups; ++i) {
        m_npcSprites[i].tag = kFirstFigure + i;
        m_taskBubbles[i].tag = kFirstBubble + i;
    }
    m_hiddenNode.tag = kHiddenNode;
}

// Needs the built scene, and first drops the old node pointers so that a walker missing from this
// scene keeps none from the last one.
void CCityScence::setUpWalkers()
{
    const bool on = theSetInfo().isShowCityAnimation != 0;
    for (auto& [id, walker] : m_walkers) {
        walker.node = nullptr;
        walker.timeline = nullptr;
        walker.sprite = nullptr;
        Node* node = findTagged(m_sceneRoot, id);
        // Nodes hidden at this point take no part: their records stay without a node and cannot be
        // clicked or played.
        if (!node || !node->isVisible())
            continue;
        node->setVisible(on);
        auto* action = dynamic_cast<ActionTimeline*>(node->getActionByTag(id));
        walker.node = node;
        // The clickable sprite is the first grandchild. A node without one can still play its
        // timeline below, but gets no entry for update or the click test.
        if (node->getChildrenCount() > 0 && node->getChildren().front()->getChildrenCount() > 0) {
            walker.sprite = node->getChildren().front()->getChildren().front();
            walker.timeline = action;
            pinTimelineTextures(node);
            walker.sprite->setVisible(on);
        }
        if (!on || !action)
            continue;
        if (walker.Loop == 0) {
            TCitySceneInfoItem* item = &walker;
            // The callback keeps a pointer to the record, so the record must stay at its address
            // as long as the timeline can run.
            action->setLastFrameCallFunc([item] { item->onCycleEnd(); });
        }
        play(action, walker.Loop != 0);
    }
}

namespace {

// Only the animations rest: the plates and figures keep hearing presses, since the press that ends the rest
// is delivered before the scene is told to wake.
void pauseTree(Node* node, bool paused)
{
    if (paused) {
        node->getScheduler()->pauseTarget(node);
        node->getActionManager()->pauseTarget(node);
    } else {
        node->getScheduler()->resumeTarget(node);
        node->getActionManager()->resumeTarget(node);
    }
    for (Node* child : node->getChildren())
        pauseTree(child, paused);
}

} // namespace

// The early return makes repeated calls harmless, and the foreground drawer is told separately
// because its weather is not part of the paused node tree.
void CCityScence::setResting(bool resting)
{
    if (resting == m_resting)
        return;
    m_resting = resting;
    if (m_sceneRoot)
        pauseTree(m_sceneRoot, resting);
    if (CFGLayoutDrawer* fg = CFGLayoutDrawer::getInstance())
        fg->setStill(resting);
}

// Counts down each positive wait and plays the walker once when it falls below 0. With a wait of
// 1.0 and steps of 0.4 it goes through 0.6 and 0.2 to -0.2 and plays; the test above the
// subtraction then keeps it from starting again.
void CCityScence::update(float seconds)
{
    if (m_resting)
        return;
    for (auto& [id, walker] : m_walkers) {
        // A drawn pause of exactly 0 is never counted: the walker waits for the next build.
        if (walker.wait <= 0)
            continue;
        walker.wait -= seconds;
        if (walker.wait < 0 && walker.timeline) {
            if (walker.sprite)
                walker.sprite->setVisible(true);
            play(walker.timeline, false);
        }
    }
}

// Remembers where the container stands when the finger goes down, for touchEndedAt to compare.
// Moved and cancelled touches are ignored.
void CCityScence::onSceneTouch(Ref* sender, ui::Widget::TouchEventType type)
{
    Node* container = m_sceneRoot ? m_sceneRoot->getParent() : nullptr;
    if (type == ui::Widget::TouchEventType::BEGAN) {
        m_touchStartPos = container ? container->getPosition() : Vec2::ZERO;
        return;
    }
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    if (auto* layer = dynamic_cast<ui::Widget*>(sender))
        touchEndedAt(layer->getTouchEndPosition());
}

// True means a walker took the touch. A container that moved 3 units makes it a drag and returns
// false before any walker is tested; where walkers overlap, the first in the table's order wins.
bool CCityScence::touchEndedAt(const Vec2& point)
{
    Node* container = m_sceneRoot ? m_sceneRoot->getParent() : nullptr;
    const Vec2 now = container ? container->getPosition() : Vec2::ZERO;
    if (m_touchStartPos.distance(now) > kDragDistance)
        return false;
    for (auto& [id, walker] : m_walkers) {
        if (!walker.node || !walker.sprite || !walker.sprite->isVisible() || !hitTest(walker.sprite, point))
            continue;
        // A MissionTalk beginning with '?' marks a walker that takes the touch but starts no
        // mission and makes no click.
        if (walker.MissionTalk[0] != '?') {
            onWalkerClicked(walker);
            cityscene::services().playClickSound();
        }
        return true;
    }
    return false;
}

bool CCityScence::hitTest(const Node* node, const Vec2& point)
{
    if (!node)
        return false;
    // The unscaled content size at the world origin: the scene's own scale does not widen the target.
    const Vec2 origin = node->convertToWorldSpace(Vec2::ZERO);
    const Size size = node->getContentSize();
    // The edges count as hits: with the origin at (100, 200) and a size of 50 by 80, the point
    // (150, 280) is still inside.
    return point.x >= origin.x && point.x <= origin.x + size.width && point.y >= origin.y &&
           point.y <= origin.y + size.height;
}

// Hands the walker's GeneralID to the mission as its only value, written as decimal text. An
// unknown mission name does nothing.
void CCityScence::onWalkerClicked(const TCitySceneInfoItem& walker)
{
    char general[512];
    std::snprintf(general, sizeof general, "%d", walker.GeneralID);
    const std::vector<std::string> values{general};
    cityscene::ISceneServices& missions = cityscene::services();
    if (TMissionInfo* mission = missions.findMission(walker.MissionTalk))
        missions.startMission(mission, &values);
}
