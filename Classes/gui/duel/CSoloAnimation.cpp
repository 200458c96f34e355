/*
 * Turns both sides of a decided duel into cocos2d nodes and timelines that run by themselves once
 * started. The calls build on each other: build makes the nodes, triggers, paths and picture
 * lists, startLoading reads those lists to find the sheets, placeSides puts the nodes on a stage,
 * and play starts picture animation and timeline together. While a timeline runs it calls the
 * triggers, which are given the sink passed to build. The triggers are raw pointers owned here and
 * captured by the timelines' callbacks, so teardown clears the callbacks before it deletes the
 * triggers.
 */
#include "gui/duel/CSoloAnimation.h"

#include "common/AnchoredAnimation.h"
#include "common/TaskManager.h"
#include "duel/TSoloSide.h"
#include "gui/duel/CSoloFrameTigger.h"
#include "gui/duel/CSoloResLoadTask.h"
#include "gui/duel/SoloMovement.h"

#include "2d/CCActionAnimate.h"
#include "2d/CCAnimation.h"
#include "2d/CCNode.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCConsole.h"
#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/CCComExtensionData.h"
#include "cocostudio/CCFrame.h"
#include "cocostudio/CCTimeLine.h"
#include "platform/CCFileUtils.h"

#include <algorithm>
#include <cstdio>
#include <set>

std::function<void(ITask*)> soloTaskStartHook;

namespace {

constexpr float kFramesPerSecond = 26.0f;
// The studio timeline counts 60 frames a second; 26/60 makes its frames the animation's.
constexpr float kTimeSpeed = 0.43333334f;
constexpr int kMaxSheets = 20;
constexpr int kLeftTag = 1;
constexpr int kRightTag = 2;
const cocos2d::Vec2 kStagePosition(323.0f, 205.0f);
const cocos2d::Vec2 kLeftStart(147.34f, 102.17f);
const cocos2d::Vec2 kRightStart(1154.29f, 553.34f);

std::string modelFile(const std::string& folder, const char* name)
{
    return "res/generalactionimage/" + folder + "/" + name;
}

bool complete(const CSoloAnimation::Side& side)
{
    return side.node && side.timeline && side.sprite;
}

} // namespace

// The deleter does nothing because m_self does not own the object. It exists so that weakHandle
// can give out handles that expire; with the default deleter, resetting it in the destructor would
// delete the object a second time.
CSoloAnimation::CSoloAnimation() : m_self(this, [](CSoloAnimation*) {}) {}

CSoloAnimation::~CSoloAnimation()
{
    // A loading task still running sees the handle expire and ends without callbacks.
    m_self.reset();
    releaseSide(m_left);
    releaseSide(m_right);
    unloadFrames();
    for (CSoloFrameTigger* trigger : m_triggers)
        delete trigger;
    m_triggers.clear();
    progressCallback = nullptr;
    completionCallback = nullptr;
}

void CSoloAnimation::createSide(Side& side, int actionTag)
{
    // create() returns autoreleased objects, so the node and the timeline are retained here and
    // stay alive before they have a parent or run. releaseSide gives both references back; calling
    // it first lets a side be built again.
    releaseSide(side);
    side.node = cocos2d::Node::create();
    side.node->retain();
    auto* data = cocostudio::ComExtensionData::create();
    data->setActionTag(actionTag);
    side.node->addComponent(data);
    side.sprite = cocos2d::Sprite::create();
    side.sprite->setScale(1.3333f);
    side.sprite->setBlendFunc(cocos2d::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    side.node->addChild(side.sprite);
    side.timeline = cocostudio::timeline::ActionTimeline::create();
    side.timeline->retain();
    side.timeline->setTimeSpeed(kTimeSpeed);
}

void CSoloAnimation::releaseSide(Side& side)
{
    if (side.timeline) {
        // Whoever else still holds the timeline must not reach the triggers once they are gone.
        side.timeline->clearFrameEndCallFuncs();
        side.timeline->release();
        side.timeline = nullptr;
    }
    if (side.node) {
        side.node->stopAllActions();
        if (side.sprite)
            side.sprite->stopAllActions();
        if (side.node->getParent())
            side.node->removeFromParent();
        side.node->release();
        side.node = nullptr;
    }
    side.sprite = nullptr;
    side.frames.clear();
    side.totalFrames = 0;
}

void CSoloAnimation::build(ISoloFrameEventSink* screen, const TSoloSide& left, const TSoloSide& right)
{
    // Cleared here, so the caller has to set it after build, as startDuel does.
    completionCallback = nullptr;
    createSide(m_left, kLeftTag);
    createSide(m_right, kRightTag);
    // One counter runs through both sides, so no two triggers get the same name: with three events
    // on the left, they are 0 to 2 and the right side starts at 3.
    int key = 0;
    // The sides are numbered two ways: triggers carry 1 for left and 0 for right, while the
    // movement takes 0 for left and 1 for right.
    addTriggers(m_left, left, screen, 1, key);
    addTriggers(m_right, right, screen, 0, key);
    addMovement(m_left, left.outcomes, 0);
    addMovement(m_right, right.outcomes, 1);
    loadFrames(m_left, left.modelName, 'r', left.clips);
    loadFrames(m_right, right.modelName, 'b', right.clips);
}

void CSoloAnimation::addTriggers(Side& side, const TSoloSide& rules, ISoloFrameEventSink* screen, int tableSide,
                                 int& key)
{
    for (const TSoloEvent& event : rules.events) {
        auto* trigger = new CSoloFrameTigger(event, side.node, side.sprite, screen, tableSide);
        // The timeline keeps its callbacks by frame and name; a second event on the same frame
        // under a used name would not get a callback of its own.
        char name[16];
        std::snprintf(name, sizeof name, "%d", key);
        side.timeline->addFrameEndCallFunc(event.frame, name, [trigger] { trigger->fire(); });
        m_triggers.push_back(trigger);
        ++key;
    }
}

void CSoloAnimation::addMovement(Side& side, const std::vector<int>& outcomes, int startSide)
{
    std::vector<SoloKeyframe> keyframes;
    side.totalFrames = buildSoloMovement(outcomes, startSide, keyframes);
    auto* timeline = cocostudio::timeline::Timeline::create();
    for (const SoloKeyframe& k : keyframes) {
        auto* frame = cocostudio::timeline::PositionFrame::create();
        // The index is unsigned, so a negative frame is raised to 0 first; -1 would otherwise
        // become a huge frame number.
        frame->setFrameIndex(static_cast<unsigned int>(std::max(0, k.frame)));
        frame->setPosition(cocos2d::Vec2(static_cast<float>(k.x), static_cast<float>(k.y)));
        frame->setTween(true);
        frame->setTweenType(cocos2d::tweenfunc::Linear);
        timeline->addFrame(frame);
    }
    auto* data = static_cast<cocostudio::ComExtensionData*>(
        side.node->getComponent(cocostudio::ComExtensionData::COMPONENT_NAME));
    timeline->setActionTag(data ? data->getActionTag() : 0);
    timeline->setNode(side.node);
    side.timeline->addTimeline(timeline);
}

void CSoloAnimation::loadFrames(Side& side, const std::string& folder, char letter, const std::vector<int>& clips)
{
    if (!isPlainSoloModelFolder(folder)) {
        // Outside input: a folder name that could leave the model folders loads nothing.
        if (!folder.empty())
            cocos2d::log("Duel model folder \"%.64s\" is not a plain name: no action pictures", folder.c_str());
        return;
    }
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    SoloFrameSheets names;
    // The sheets must be numbered without a gap: when solo_00 and solo_03 exist but solo_01 does
    // not, only solo_00 is read.
    for (int i = 0; i < kMaxSheets; ++i) {
        char sheet[32];
        std::snprintf(sheet, sizeof sheet, "solo_%02d.plist", i);
        const std::string path = modelFile(folder, sheet);
        if (!files->isFileExist(path))
            break;
        readPlistFrameNames(path, names);
    }
    // Without the anchor file side.frames stays empty; playSide then runs the path and triggers
    // without a picture animation.
    const std::string anchors = modelFile(folder, "maodian.xml");
    if (!files->isFileExist(anchors))
        return;
    side.frames = readSoloAnchors(files->getStringFromFile(anchors), folder, letter, clips, names);
}

void CSoloAnimation::startLoading()
{
    // The set drops duplicates, so a sheet used by many frames or by both generals is listed once.
    std::set<std::string> files;
    for (const Side* side : {&m_left, &m_right})
        for (const SoloFrameRecord& record : side->frames)
            files.insert(record.plistFile);
    plistFiles.assign(files.begin(), files.end());
    fileCount = static_cast<int>(plistFiles.size());
    loadedIndex = 0;
    auto* task = new CSoloResLoadTask(weakHandle());
    if (soloTaskStartHook) {
        // The hook is moved out and cleared before the call, so it serves one task and may itself
        // set a new hook for the next.
        auto hook = std::move(soloTaskStartHook);
        soloTaskStartHook = nullptr;
        hook(task);
    } else {
        CTaskManager::getInstance()->addTask(task);
    }
}

void CSoloAnimation::placeSide(Side& side, cocos2d::Node* stage, float x, float y)
{
    if (!complete(side))
        return;
    if (!side.node->getParent())
        stage->addChild(side.node, 5);
    side.node->setPosition(x, y);
}

void CSoloAnimation::placeSides(cocos2d::Node* stage)
{
    if (!stage)
        return;
    stage->setPosition(kStagePosition);
    placeSide(m_left, stage, kLeftStart.x, kLeftStart.y);
    placeSide(m_right, stage, kRightStart.x, kRightStart.y);
    m_length = 1.0f / kFramesPerSecond;
}

int CSoloAnimation::playSide(Side& side)
{
    // -1 marks a side that does not play, which keeps it apart from a path of 0 frames.
    if (!complete(side))
        return -1;
    if (!side.frames.empty())
        side.sprite->runAction(makeAnimate(side.frames));
    side.timeline->setDuration(side.totalFrames);
    // From frame -1, so that the events of frame 0 fire on the first step.
    side.timeline->gotoFrameAndPlay(-1, side.totalFrames, false);
    side.node->runAction(side.timeline);
    return side.totalFrames;
}

void CSoloAnimation::play(cocos2d::Node* stage)
{
    if (stage)
        stage->setPosition(kStagePosition);
    // The left side starts first, so that of two triggers on one frame the left one fires first; as the two
    // arguments of one call their order would be each compiler's own.
    const int leftFrames = playSide(m_left);
    const int rightFrames = playSide(m_right);
    // The longer side decides: 260 and 312 frames give 312 / 26 = 12 seconds. An incomplete side's
    // -1 loses against a length of 0 or more, and if both are -1 the length is one frame.
    const int frames = std::max(leftFrames, rightFrames);
    m_length = frames >= 0 ? static_cast<float>(frames) / kFramesPerSecond : 1.0f / kFramesPerSecond;
}

cocos2d::Animate* CSoloAnimation::makeAnimate(const std::vector<SoloFrameRecord>& frames)
{
    std::vector<AnchoredFrame> anchored;
    anchored.reserve(frames.size());
    for (const SoloFrameRecord& record : frames)
        anchored.push_back({record.frameName, cocos2d::Vec2(record.anchorX, record.anchorY)});
    return cocos2d::Animate::create(makeAnchoredAnimation(anchored, 1.0f / kFramesPerSecond));
}

CSoloFrameTigger* CSoloAnimation::findEndTrigger() const
{
    for (CSoloFrameTigger* trigger : m_triggers)
        if (trigger->kind == kSoloResult)
            return trigger;
    return nullptr;
}

void CSoloAnimation::unloadFrames()
{
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    for (const std::string& file : plistFiles)
        cache->removeSpriteFramesFromFile(file);
    // Emptying the list makes a second call do nothing.
    plistFiles.clear();
    fileCount = 0;
}
