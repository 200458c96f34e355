/*
 * Plays a set of timelines as one cocos2d action. startWithTarget first binds each timeline to the
 * node that carries its action tag. After that the frame moves in two ways: a jump sets the frame
 * and time and repositions the timelines at once, while step adds elapsed time and walks through
 * arriveAt frame by frame, running callbacks. Those callbacks may jump or pause in the middle of a
 * step, so step checks _playing and _generation before each frame.
 */
#include "cocostudio/CCActionTimeline.h"

#include <cmath>
#include <limits>
#include <new>
#include <unordered_map>
#include <vector>

#include "2d/CCNode.h"
#include "base/CCConsole.h"
#include "cocostudio/CCComExtensionData.h"

namespace cocostudio::timeline {

namespace {

// The first node of the tree (the root first, then its children depth first) with each action tag.
void collectActionTags(cocos2d::Node* node, std::unordered_map<int, cocos2d::Node*>& byTag)
{
    // A node without this component adds no tag, but its children are still searched. emplace
    // keeps the first entry, so a later node with the same tag is ignored.
    auto* data = dynamic_cast<ComExtensionData*>(node->getComponent(ComExtensionData::COMPONENT_NAME));
    if (data != nullptr)
        byTag.emplace(data->getActionTag(), node);
    for (cocos2d::Node* child : node->getChildren())
        collectActionTags(child, byTag);
}

// Frames are whole numbers well inside int; the clamp keeps a runaway time from overflowing.
int wholeFrame(double time)
{
    constexpr double kLimit = static_cast<double>(std::numeric_limits<int>::max() - 1);
    // The small bias absorbs rounding in the summed time: 2.9999995 counts as frame 3. floor,
    // unlike a plain cast, turns -0.5 into -1 and not 0.
    return static_cast<int>(std::floor(std::clamp(time, -kLimit, kLimit) + 1e-6));
}

} // namespace

ActionTimeline* ActionTimeline::create()
{
    auto* action = new (std::nothrow) ActionTimeline();
    if (action != nullptr)
        action->autorelease();
    return action;
}

ActionTimeline::~ActionTimeline()
{
    for (Timeline* timeline : _timelines)
        timeline->setActionTimeline(nullptr);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex)
{
    gotoFrameAndPlay(startIndex, true);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, bool loop)
{
    gotoFrameAndPlay(startIndex, _duration, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop)
{
    gotoFrameAndPlay(startIndex, endIndex, startIndex, loop);
}

// The shorter overloads end here. currentFrameIndex lets playback begin inside the range: 0, 30,
// 12 shows frame 12 first, and a loop later returns to 0.
void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop)
{
    _startFrame = startIndex;
    _endFrame = endIndex;
    _currentFrame = currentFrameIndex;
    _loop = loop;
    _time = currentFrameIndex;
    // Set before the jump, because entering an event frame can call a listener that pauses;
    // setting it afterwards would undo that pause.
    _playing = true;
    gotoFrame(currentFrameIndex);
}

void ActionTimeline::gotoFrameAndPause(int startIndex)
{
    _startFrame = _currentFrame = startIndex;
    _time = startIndex;
    _playing = false;
    gotoFrame(startIndex);
}

void ActionTimeline::play(const std::string& animationName, bool loop)
{
    auto it = _animationInfos.find(animationName);
    if (it == _animationInfos.end()) {
        cocos2d::log("ActionTimeline: no animation named \"%s\"", animationName.c_str());
        return;
    }
    gotoFrameAndPlay(it->second.startIndex, it->second.endIndex, loop);
}

void ActionTimeline::setCurrentFrame(int frameIndex)
{
    if (frameIndex < _startFrame || frameIndex > _endFrame) {
        cocos2d::log("ActionTimeline: frame %d is outside %d..%d", frameIndex, _startFrame, _endFrame);
        return;
    }
    _currentFrame = frameIndex;
    _time = frameIndex;
    gotoFrame(frameIndex);
}

void ActionTimeline::setTimeSpeed(float speed)
{
    // Time only runs forward; a negative or NaN speed stops it instead.
    _timeSpeed = speed > 0.f ? speed : 0.f;
}

void ActionTimeline::gotoFrame(int frameIndex)
{
    // Raised on a jump to the same frame too, so a step in progress always notices. Frame-end and
    // last-frame callbacks don't run here, only in arriveAt.
    ++_generation;
    for (Timeline* timeline : _timelines)
        timeline->gotoFrame(frameIndex);
}

void ActionTimeline::addTimeline(Timeline* timeline)
{
    if (timeline == nullptr || _timelines.contains(timeline))
        return;
    _timelines.pushBack(timeline);
    timeline->setActionTimeline(this);
}

void ActionTimeline::removeTimeline(Timeline* timeline)
{
    if (timeline == nullptr || !_timelines.contains(timeline))
        return;
    // Both links are cut before eraseObject, whose release may destroy the timeline.
    timeline->setActionTimeline(nullptr);
    timeline->setNode(nullptr);
    _timelines.eraseObject(timeline);
}

void ActionTimeline::addAnimationInfo(const AnimationInfo& animationInfo)
{
    if (!_animationInfos.emplace(animationInfo.name, animationInfo).second) {
        cocos2d::log("ActionTimeline: animation \"%s\" already exists", animationInfo.name.c_str());
        return;
    }
    // The name is the callback's key, so animations that end on the same frame keep separate
    // callbacks.
    if (animationInfo.clipEndCallBack)
        addFrameEndCallFunc(animationInfo.endIndex, animationInfo.name, animationInfo.clipEndCallBack);
}

void ActionTimeline::removeAnimationInfo(const std::string& animationName)
{
    auto it = _animationInfos.find(animationName);
    if (it == _animationInfos.end())
        return;
    removeFrameEndCallFunc(it->second.endIndex, animationName);
    _animationInfos.erase(it);
}

bool ActionTimeline::IsAnimationInfoExists(const std::string& animationName) const
{
    return _animationInfos.count(animationName) != 0;
}

const AnimationInfo& ActionTimeline::getAnimationInfo(const std::string& animationName) const
{
    static const AnimationInfo kNone;
    auto it = _animationInfos.find(animationName);
    if (it != _animationInfos.end())
        return it->second;
    cocos2d::log("ActionTimeline: no animation named \"%s\"", animationName.c_str());
    return kNone;
}

void ActionTimeline::setAnimationEndCallFunc(const std::string& animationName, std::function<void()> func)
{
    auto it = _animationInfos.find(animationName);
    if (it == _animationInfos.end()) {
        cocos2d::log("ActionTimeline: no animation named \"%s\"", animationName.c_str());
        return;
    }
    // Kept in the info as well as in the frame table, because clone copies the infos and registers
    // their callbacks from there.
    it->second.clipEndCallBack = func;
    if (func)
        addFrameEndCallFunc(it->second.endIndex, animationName, std::move(func));
    else
        removeFrameEndCallFunc(it->second.endIndex, animationName);
}

void ActionTimeline::addFrameEndCallFunc(int frameIndex, const std::string& funcKey, std::function<void()> func)
{
    if (funcKey.empty() || !func)
        return;
    _frameEndCallFuncs[frameIndex][funcKey] = std::move(func);
}

void ActionTimeline::removeFrameEndCallFunc(int frameIndex, const std::string& funcKey)
{
    auto it = _frameEndCallFuncs.find(frameIndex);
    if (it == _frameEndCallFuncs.end())
        return;
    it->second.erase(funcKey);
    if (it->second.empty())
        _frameEndCallFuncs.erase(it);
}

void ActionTimeline::removeFrameEndCallFuncs(int frameIndex)
{
    _frameEndCallFuncs.erase(frameIndex);
}

void ActionTimeline::emitFrameEvent(Frame* frame)
{
    if (!_frameEventListener)
        return;
    // The copy keeps the function alive if the listener replaces or clears itself while it runs.
    auto listener = _frameEventListener;
    listener(frame);
}

// The copy is stopped at frame 0 and bound to no node. Callbacks held in the animation infos come
// along; the two listeners and callbacks added directly by frame don't.
ActionTimeline* ActionTimeline::clone() const
{
    ActionTimeline* copy = create();
    copy->_duration = _duration;
    copy->_timeSpeed = _timeSpeed;
    copy->_startFrame = _startFrame;
    copy->_endFrame = _endFrame;
    copy->setTag(getTag());
    for (Timeline* timeline : _timelines)
        copy->addTimeline(timeline->clone());
    for (const auto& entry : _animationInfos)
        copy->addAnimationInfo(entry.second);
    return copy;
}

void ActionTimeline::startWithTarget(cocos2d::Node* target)
{
    Action::startWithTarget(target);
    std::unordered_map<int, cocos2d::Node*> byTag;
    if (target != nullptr)
        collectActionTags(target, byTag);
    for (Timeline* timeline : _timelines) {
        auto it = byTag.find(timeline->getActionTag());
        // A tag without a node unbinds the timeline, which also drops a node left from an earlier
        // target.
        timeline->setNode(it == byTag.end() ? nullptr : it->second);
    }
}

// The frame number and the node properties change first, so callbacks see the new frame; the
// last-frame listener runs after the frame-end callbacks.
void ActionTimeline::arriveAt(int frameIndex)
{
    _currentFrame = frameIndex;
    for (Timeline* timeline : _timelines)
        timeline->stepToFrame(frameIndex);
    auto callbacks = _frameEndCallFuncs.find(frameIndex);
    if (callbacks != _frameEndCallFuncs.end()) {
        std::vector<std::string> keys;
        for (const auto& entry : callbacks->second)
            keys.push_back(entry.first);
        // A callback may add or remove others: each key is looked up again just before its call.
        for (const std::string& key : keys) {
            auto frame = _frameEndCallFuncs.find(frameIndex);
            if (frame == _frameEndCallFuncs.end())
                break;
            auto entry = frame->second.find(key);
            if (entry == frame->second.end())
                continue;
            // Copied, since the callback may remove its own entry.
            auto func = entry->second;
            func();
        }
    }
    if (frameIndex == _endFrame && _lastFrameListener) {
        auto listener = _lastFrameListener;
        listener();
    }
}

bool ActionTimeline::stillRunning(unsigned int generation) const
{
    return _playing && generation == _generation;
}

void ActionTimeline::step(float delta)
{
    if (!_playing || !(delta > 0.f))
        return;
    // Fractions of a frame are kept, so slow speeds add up: at speed 0.5 a step of 1/60 s adds
    // half a frame, and two such steps move one frame.
    _time += static_cast<double>(delta) * _timeSpeed * 60.0;
    const int target = wholeFrame(_time);
    // A callback may drop the last other reference to this animation.
    retain();
    const unsigned int generation = _generation;
    while (stillRunning(generation) && _currentFrame < target) {
        // Time has to reach the frame after the end before this happens, so the end frame is shown
        // for its full length: in 0..10, time 10.5 stays on 10 and time 11 wraps or stops.
        if (_currentFrame >= _endFrame) {
            if (_loop) {
                // The jump resets the time to the start frame, so surplus time isn't carried into
                // the next round.
                gotoFrameAndPlay(_startFrame, _endFrame, _loop);
            } else {
                _playing = false;
                _time = _endFrame;
            }
            break;
        }
        arriveAt(_currentFrame + 1);
    }
    // Balances the retain above and may destroy this object, so no member may be used after it.
    release();
}

} // namespace cocostudio::timeline
