/*
 * Keeps key frames in ascending order of frame index and drives one node with them. Both gotoFrame
 * and stepToFrame lead to apply, which finds the key frame in force, enters it if it isn't already
 * current, and then blends towards the next. A jump forgets the current key frame first, so that
 * it is entered again; a step doesn't, so each is entered once as time passes.
 */
#include "cocostudio/CCTimeLine.h"

#include <algorithm>
#include <new>

#include "2d/CCNode.h"
#include "base/ccMacros.h"

namespace cocostudio::timeline {

Timeline* Timeline::create()
{
    auto* timeline = new (std::nothrow) Timeline();
    if (timeline != nullptr)
        timeline->autorelease();
    return timeline;
}

Timeline::~Timeline()
{
    for (Frame* frame : _frames) {
        // A frame retained elsewhere may outlive the timeline, so its plain pointers are cleared.
        frame->setNode(nullptr);
        frame->setTimeline(nullptr);
    }
    CC_SAFE_RELEASE_NULL(_node);
}

void Timeline::gotoFrame(int frameIndex)
{
    _currentKeyFrame = nullptr;
    _heldBeforeStart = false;
    apply(frameIndex);
}

void Timeline::stepToFrame(int frameIndex)
{
    apply(frameIndex);
}

void Timeline::apply(int frameIndex)
{
    if (_frames.empty() || _node == nullptr)
        return;
    if (frameIndex < static_cast<int>(_frames.front()->getFrameIndex())) {
        // Before the first key frame its value holds, but the key frame is only reached later: an event
        // there fires then.
        if (!_heldBeforeStart) {
            _heldBeforeStart = true;
            _currentKeyFrame = nullptr;
            _frames.front()->onEnter(_frames.size() > 1 ? _frames.at(1) : nullptr, frameIndex);
        }
        return;
    }
    _heldBeforeStart = false;
    auto after = std::upper_bound(_frames.begin(), _frames.end(), frameIndex,
                                  [](int index, Frame* f) { return index < static_cast<int>(f->getFrameIndex()); });
    // With key frames at 0, 10 and 20, frame 10 finds 20 as the first later one and so picks 10.
    // It can't be negative, as earlier frames returned above.
    ptrdiff_t at = (after - _frames.begin()) - 1;
    Frame* from = _frames.at(at);
    Frame* to = at + 1 < _frames.size() ? _frames.at(at + 1) : nullptr;
    if (from != _currentKeyFrame) {
        _currentKeyFrame = from;
        from->onEnter(to, frameIndex);
    }
    if (to == nullptr || !from->isTween())
        return;
    float span = static_cast<float>(to->getFrameIndex()) - static_cast<float>(from->getFrameIndex());
    // Between 10 and 20, frame 15 gives 0.5.
    float percent = span > 0.f ? (frameIndex - static_cast<float>(from->getFrameIndex())) / span : 0.f;
    from->apply(std::clamp(percent, 0.f, 1.f));
}

void Timeline::addFrame(Frame* frame)
{
    if (frame == nullptr)
        return;
    // A frame with an index already present goes behind the earlier one.
    auto after = std::upper_bound(_frames.begin(), _frames.end(), frame->getFrameIndex(),
                                  [](unsigned int index, Frame* f) { return index < f->getFrameIndex(); });
    insertFrame(frame, static_cast<int>(after - _frames.begin()));
}

void Timeline::insertFrame(Frame* frame, int index)
{
    if (frame == nullptr)
        return;
    // Only the position is limited; the caller must keep the frame indexes ascending.
    index = std::clamp(index, 0, static_cast<int>(_frames.size()));
    _frames.insert(static_cast<ptrdiff_t>(index), frame);
    frame->setTimeline(this);
    frame->setNode(_node);
}

void Timeline::removeFrame(Frame* frame)
{
    if (frame == nullptr || !_frames.contains(frame))
        return;
    if (_currentKeyFrame == frame)
        _currentKeyFrame = nullptr;
    frame->setTimeline(nullptr);
    frame->setNode(nullptr);
    _frames.eraseObject(frame);
}

void Timeline::setNode(cocos2d::Node* node)
{
    if (node == _node)
        return;
    // Retained before the old node is released, since that release could otherwise destroy the new
    // one.
    CC_SAFE_RETAIN(node);
    CC_SAFE_RELEASE(_node);
    _node = node;
    _currentKeyFrame = nullptr;
    _heldBeforeStart = false;
    for (Frame* frame : _frames)
        frame->setNode(node);
}

// Copies the tag and the key frames, but not the node.
Timeline* Timeline::clone()
{
    Timeline* copy = create();
    copy->_actionTag = _actionTag;
    for (Frame* frame : _frames)
        copy->addFrame(frame->clone());
    return copy;
}

} // namespace cocostudio::timeline
