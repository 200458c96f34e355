/*
 * Builds, refreshes and tears down the animated picture of the player's capital. buildScene()
 * compares the capital's id, level and landscape and the season with the scene on show, and if one
 * differs it drops the old tree, loads a scene file and fits it with drawers, touch layer, plates,
 * walkers, figures and bubbles. The records of those nodes are plain pointers into the tree, so
 * dropScene() clears them together with it. Textures used by the figures' animations are retained
 * during the build and released on the drop. Calls about the weather and about being shown or
 * hidden pass on to the drawers.
 */
#include "city/CCityScence.h"

#include "city/CBKLayoutDrawer.h"
#include "city/CFGLayoutDrawer.h"
#include "city/CitySceneDrawing.h"
#include "common/FormatText.h"
#include "world/CampaignInPlay.h"
#include "gui/framework/StyleCodes.h"
#include "system/SetInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCActionManager.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/CCFrame.h"
#include "cocostudio/CCTimeLine.h"
#include "cocostudio/CSLoader.h"
#include "cocostudio/ScreenLoader.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"

#include <algorithm>

namespace {

using namespace cocos2d;
using cocostudio::timeline::ActionTimeline;

constexpr int kFirstRequiredMarker = 4000;
constexpr int kLastRequiredMarker = 4011;
constexpr int kPlateStyleBase = 1854;
constexpr int kHorsePlateStyle = 209;
constexpr int kHallPlateStyle = 314;

bool animationsOn()
{
    return theSetInfo().isShowCityAnimation != 0;
}

// The first child of the node's first child: the figure that is drawn and clicked.
Node* figureOf(Node* node)
{
    if (!node || node->getChildrenCount() == 0)
        return nullptr;
    Node* first = node->getChildren().front();
    // Two levels are needed: a node whose first child has no children yields null, which
    // setUpFigures() reports.
    return first->getChildrenCount() > 0 ? first->getChildren().front() : nullptr;
}

} // namespace

Node* CCityScence::findTagged(Node* root, int tag)
{
    if (!root)
        return nullptr;
    // Direct children are tested before anything deeper, so a later sibling with the tag wins over
    // a match nested under an earlier child. The root's own tag is never looked at.
    for (Node* child : root->getChildren())
        if (child->getTag() == tag)
            return child;
    for (Node* child : root->getChildren())
        if (Node* deep = findTagged(child, tag))
            return deep;
    return nullptr;
}

CCityScence::CCityScence()
{
    loadPlatePositions();
}

CCityScence::~CCityScence() = default;

void CCityScence::resetKey()
{
    // No capital has this key, and the month of -1 also opens the once-a-month gate in
    // buildScene().
    m_cityId = -1;
    m_cityDim = -1;
    m_areaSurface = 10;
    m_season = -1;
    m_month = -1;
}

void CCityScence::buildScene(Node* parent, CCity* city)
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    // The city passed in only has to be non-null: the scene shows the capital of the player's
    // camp, which may be another city.
    CCity* capital = city && camp ? camp->getCapital() : nullptr;
    int month = campaignInPlay().month;
    if (month == 0)
        month = 1;
    // Integer division makes quarters from 0 to 3: months 1 to 3 give 0, month 7 gives 2 and month
    // 12 gives 3. A month of 0 has been raised to 1 above.
    const int season = (month - 1) / 3;
    // At most one build a month: a move of the capital or a take-over shows from the next month on.
    if (month == m_month)
        return;
    // Stored before the build is tried, so a build that fails is not repeated within the month
    // unless clearScene() resets the key.
    m_month = month;
    // The new scene moves; the main screen rests it again while nobody is at the game.
    setResting(false);
    if (capital) {
        // With the same key the standing tree is kept and only its weather is renewed.
        if (capital->getId() == m_cityId && capital->dim == m_cityDim && capital->AreaSurface == m_areaSurface &&
            season == m_season) {
            if (CFGLayoutDrawer* fg = CFGLayoutDrawer::getInstance())
                fg->refreshWeather(season);
            return;
        }
        m_cityId = capital->getId();
        m_cityDim = capital->dim;
        m_areaSurface = capital->AreaSurface;
        m_season = season;
    } else {
        // Without a capital the scene of level 0 is used. This branch has no early return, so that
        // scene is built anew in each new month.
        m_cityId = -1;
        m_cityDim = 0;
        m_areaSurface = 0;
        m_season = 0;
    }
    // The old tree has to go before loadSceneFile() overwrites m_sceneRoot, the pointer through
    // which it is removed.
    if (m_sceneRoot)
        dropScene();
    if (!parent) {
        logWarning("city scene: no scene view to build into");
        return;
    }
    if (!loadSceneFile())
        return;
    placeDrawers();
    bindTouchLayer();
    applyPlatePositions();
    styleBuildingPlates();
    setUpWalkers();
    setUpFigures();
    hideBubbles();
    const Size win = Director::getInstance()->getWinSize();
    // The larger ratio makes the scene cover the window and run over its edge on one axis. A scene
    // of 1920 x 1080 in a window of 2400 x 1080 is scaled by 1.25, not by 1.
    m_sceneRoot->setScale(std::max(win.width / kSceneWidth, win.height / kSceneHeight));
    // The scene root is not retained by this class, so from here on the parent's reference keeps
    // the tree alive. The order of -1 puts it beneath siblings of order 0.
    parent->addChild(m_sceneRoot, -1);
}

bool CCityScence::loadSceneFile()
{
    char path[512];
    // Level 2 tries MainScene2_1.csb first and falls back to MainScene2.csb when upgraded pictures
    // are off or the file is not there.
    formatText(path, sizeof path, "res/cityscene/MainScene%d_1.csb", m_cityDim);
    // A world that ships no upgraded scene of the level shows its plain one rather than none.
    if (!upgradedCityPicturesOn() ||
        !FileUtils::getInstance()->isFileExist(cocostudio::screenfile::screenFilePath(path)))
        formatText(path, sizeof path, "res/cityscene/MainScene%d.csb", m_cityDim);
    m_sceneFile = path;
    m_sceneRoot = CSLoader::createNode(path);
    if (!m_sceneRoot) {
        logWarning("city scene: scene file %s cannot be loaded; no scene is shown", path);
        return false;
    }
    applyExtensionStyles(m_sceneRoot);
    // A missing node is logged and does not stop the build; the steps that follow look their nodes
    // up again and skip those they cannot find.
    const auto require = [this](int tag) {
        if (!findTagged(m_sceneRoot, tag))
            logWarning("city scene: scene file %s has no node %d; it is left out", m_sceneFile.c_str(), tag);
    };
    for (int tag : {kBackgroundHolder, kForegroundHolder, kTouchLayer})
        require(tag);
    // These are the marker holders of the plates 2000 to 2011, each at its plate's tag plus
    // kMarkerOffset. The last two plates are not checked for one.
    for (int tag = kFirstRequiredMarker; tag <= kLastRequiredMarker; ++tag)
        require(tag);
    return true;
}

void CCityScence::placeDrawers()
{
    const auto place = [this](CCityLayerDrawer* drawer, int holderTag) {
        Node* holder = findTagged(m_sceneRoot, holderTag);
        // A holder that already has a child is left as it is, so a drawer is not added twice.
        if (!drawer || !holder || holder->getChildrenCount() > 0)
            return;
        // The drawer outlives single scenes and may still hang in another tree. The extra
        // reference keeps it alive between leaving the old parent and joining the new one.
        drawer->retain();
        drawer->removeFromParent();
        holder->addChild(drawer);
        drawer->release();
    };
    if (CBKLayoutDrawer* bk = CBKLayoutDrawer::getInstance()) {
        bk->setScene(m_cityDim, m_areaSurface, m_season);
        place(bk, kBackgroundHolder);
    }
    if (CFGLayoutDrawer* fg = CFGLayoutDrawer::getInstance()) {
        fg->setScene(m_cityDim, m_areaSurface, m_season);
        place(fg, kForegroundHolder);
    }
}

void CCityScence::bindTouchLayer()
{
    auto* layer = dynamic_cast<ui::Layout*>(findTagged(m_sceneRoot, kTouchLayer));
    if (!layer)
        return;
    layer->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type) { onSceneTouch(sender, type); });
    layer->setTouchEnabled(true);
    // The layer listens without consuming the touch, so other widgets beneath it can still receive
    // it.
    layer->setSwallowTouches(false);
}

void CCityScence::applyPlatePositions()
{
    // Four modes for the levels 0 to 3: a capital of another level keeps the scene file's positions.
    if (m_cityDim < 0 || m_cityDim >= kPlateModes || !m_plateModes[m_cityDim].hasPositions)
        return;
    const PlateMode& mode = m_plateModes[m_cityDim];
    for (int point = 0; point < PlateMode::kPoints; ++point) {
        // A point the file cannot name would put its plate in the scene's corner.
        if (!platePointHasKey(point))
            continue;
        // The plate and its marker holder are moved to the same point: plate 2003 goes together
        // with holder 4003.
        const int tag = platePointTag(point);
        const Vec2 at(mode.positions[point].x, mode.positions[point].y);
        if (Node* plate = findTagged(m_sceneRoot, tag))
            plate->setPosition(at);
        if (Node* holder = findTagged(m_sceneRoot, tag + kMarkerOffset))
            holder->setPosition(at);
    }
}

void CCityScence::styleBuildingPlates()
{
    for (int tag = kFirstPlate; tag <= kLastPlate; ++tag) {
        auto* plate = dynamic_cast<ui::Button*>(findTagged(m_sceneRoot, tag));
        if (!plate)
            continue;
        // The style follows from the tag: plate 2000 gets style 146 and plate 2011 gets 157.
        // Plates 2012 and 2013 get 158 and 159 here, which the fixed styles below replace at once.
        applyButtonStyle(plate, tag - kPlateStyleBase);
        if (tag == 2012)
            applyButtonStyle(plate, kHorsePlateStyle);
        if (tag == 2013)
            applyButtonStyle(plate, kHallPlateStyle);
        // The button takes its size from its picture again, which matters once the style has been
        // applied.
        plate->ignoreContentAdaptWithSize(true);
        plate->addClickEventListener([this](Ref* sender) { onBuildingClicked(sender); });
    }
}

void CCityScence::setUpFigures()
{
    const bool on = animationsOn();
    for (SceneNodeRecord& record : m_npcSprites) {
        // Cleared before the lookup, so a figure that this scene lacks keeps no pointer into an
        // earlier tree.
        record.node = nullptr;
        record.timeline = nullptr;
        record.sprite = nullptr;
        if (record.tag < 0)
            continue;
        Node* node = findTagged(m_sceneRoot, record.tag);
        if (!node) {
            logWarning("city scene: scene file %s has no figure %d", m_sceneFile.c_str(), record.tag);
            continue;
        }
        // A figure hidden in the scene file stays hidden and its record stays empty, whatever the
        // animation setting says.
        if (!node->isVisible())
            continue;
        // With animations off the figure is hidden, but its record is still filled and its
        // textures are still pinned.
        node->setVisible(on);
        record.node = node;
        // The animation is found as the action that bears the same tag as its node.
        record.timeline = dynamic_cast<ActionTimeline*>(node->getActionByTag(record.tag));
        record.sprite = figureOf(node);
        if (!record.sprite || !record.timeline)
            logWarning("city scene: figure %d of %s has no %s", record.tag, m_sceneFile.c_str(),
                       record.sprite ? "animation" : "figure below it");
        if (record.sprite) {
            record.sprite->setVisible(on);
            pinTimelineTextures(node);
        }
        if (on && record.timeline)
            record.timeline->gotoFrameAndPlay(-1, record.timeline->getDuration(), true);
    }
}

void CCityScence::hideBubbles()
{
    // The hidden node goes through the same steps as the six bubbles, in the seventh place.
    std::array<SceneNodeRecord*, kGroups + 1> records{};
    for (int i = 0; i < kGroups; ++i)
        records[i] = &m_taskBubbles[i];
    records[kGroups] = &m_hiddenNode;
    for (SceneNodeRecord* record : records) {
        record->node = nullptr;
        record->timeline = nullptr;
        record->sprite = nullptr;
        Node* node = record->tag >= 0 ? findTagged(m_sceneRoot, record->tag) : nullptr;
        if (!node) {
            // Only bubble tags, from 5100 up, are reported as missing; a lower tag such as 440 is
            // passed over silently.
            if (record->tag >= kFirstBubble)
                logWarning("city scene: scene file %s has no bubble %d", m_sceneFile.c_str(), record->tag);
            continue;
        }
        if (node->isVisible())
            node->setVisible(false);
        record->node = node;
    }
}

void CCityScence::pinTimelineTextures(Node* node)
{
    if (!node)
        return;
    // Only the node and its direct children are searched for animations, not deeper levels.
    std::vector<Node*> owners{node};
    for (Node* child : node->getChildren())
        owners.push_back(child);
    TextureCache* cache = TextureCache::getInstance();
    for (Node* owner : owners) {
        auto* timeline = dynamic_cast<ActionTimeline*>(owner->getActionByTag(owner->getTag()));
        if (!timeline || owner->getTag() < 0)
            continue;
        for (cocostudio::timeline::Timeline* track : timeline->getTimelines())
            for (cocostudio::timeline::Frame* frame : track->getFrames()) {
                auto* texture = dynamic_cast<cocostudio::timeline::TextureFrame*>(frame);
                // Only textures already in the cache are pinned; none is loaded here.
                Texture2D* cached = texture ? cache->getTextureForKey(texture->getTextureName()) : nullptr;
                if (!cached)
                    continue;
                // The extra reference keeps the cache's purge of unused textures from dropping a
                // picture that a later frame will show. It is taken once per frame: a texture used
                // by five frames is retained and listed five times, and dropScene() releases it
                // five times.
                cached->retain();
                m_pinned.push_back(cached);
            }
    }
}

void CCityScence::dropScene()
{
    // Exactly the references the build took: a texture the cache dropped meanwhile is still ours to give back.
    for (Texture2D* texture : m_pinned)
        texture->release();
    // Emptied at once, so a second dropScene() releases nothing again.
    m_pinned.clear();
    setResting(false);
    if (!m_sceneRoot)
        return;
    m_sceneRoot->removeAllChildren();
    m_sceneRoot->removeFromParent();
    // Removal may have freed the root, as no reference was held here, so the pointer must not be
    // used after this.
    m_sceneRoot = nullptr;
    // The walkers stay in the map and lose only their pointers into the tree.
    for (auto& [id, walker] : m_walkers) {
        walker.node = nullptr;
        walker.timeline = nullptr;
        walker.sprite = nullptr;
    }
    // Building the record from its tag alone sets its three pointers back to null, while the tag
    // stays for the next lookup.
    for (SceneNodeRecord& record : m_npcSprites)
        record = SceneNodeRecord{record.tag};
    for (SceneNodeRecord& record : m_taskBubbles)
        record = SceneNodeRecord{record.tag};
    m_hiddenNode = SceneNodeRecord{m_hiddenNode.tag};
}

void CCityScence::clearScene()
{
    // Without this, the next buildScene() in the same month would return at the month gate and
    // leave the view empty.
    resetKey();
    dropScene();
}

void CCityScence::onTurnStart()
{
    // Without a scene the whole step is skipped, the rumours of the tavern included.
    if (!m_sceneRoot)
        return;
    prepareRumours(0);
    refreshTaskMarkers(m_sceneRoot);
    refreshNpcSprites(m_sceneRoot);
}

void CCityScence::onHidden()
{
    if (CBKLayoutDrawer* bk = CBKLayoutDrawer::getInstance())
        bk->onHidden();
    if (CFGLayoutDrawer* fg = CFGLayoutDrawer::getInstance())
        fg->onHidden();
}

void CCityScence::onShown()
{
    if (CBKLayoutDrawer* bk = CBKLayoutDrawer::getInstance())
        bk->onShown();
    if (CFGLayoutDrawer* fg = CFGLayoutDrawer::getInstance())
        fg->onShown();
}

bool CCityScence::hasWeather()
{
    CFGLayoutDrawer* fg = CFGLayoutDrawer::getInstance();
    // Weather belongs to the foreground drawer alone; if that cannot be had, the answer is false.
    return fg && fg->weather();
}

void CCityScence::pauseWeather()
{
    if (CFGLayoutDrawer* fg = CFGLayoutDrawer::getInstance())
        fg->pauseWeather();
}

void CCityScence::resumeWeather()
{
    if (CFGLayoutDrawer* fg = CFGLayoutDrawer::getInstance())
        fg->resumeWeather();
}

void CCityScence::loadPlatePositions()
{
    // Reset first, so that a missing file leaves the default modes rather than positions read
    // earlier.
    m_plateModes = PlateModes{};
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(kPlatePositionFile))
        return;
    readPlatePositions(files->getStringFromFile(kPlatePositionFile), m_plateModes);
}
