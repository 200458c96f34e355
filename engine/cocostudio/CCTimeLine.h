#pragma once

#include "base/CCRef.h"
#include "base/CCVector.h"
#include "cocostudio/CCFrame.h"

namespace cocos2d {
class Node;
}

namespace cocostudio::timeline {

class ActionTimeline;

// The key frames of one property of one node, kept in frame order. The node is found by its action tag when
// the owning ActionTimeline starts on a tree; the timeline holds a reference to it while bound.
class Timeline : public cocos2d::Ref {
public:
    static Timeline* create();
    ~Timeline() override;

    // Jumps to a frame: the key frame in force there is entered afresh.
    virtual void gotoFrame(int frameIndex);
    // Moves forward to a frame: only a key frame not yet entered is entered.
    virtual void stepToFrame(int frameIndex);

    const cocos2d::Vector<Frame*>& getFrames() const { return _frames; }
    // Keeps the frames in order of their frame index; a frame with an index already present goes after it.
    virtual void addFrame(Frame* frame);
    virtual void insertFrame(Frame* frame, int index);
    virtual void removeFrame(Frame* frame);

    void setActionTag(int tag) { _actionTag = tag; }
    int getActionTag() const { return _actionTag; }
    virtual void setNode(cocos2d::Node* node);
    cocos2d::Node* getNode() const { return _node; }
    void setActionTimeline(ActionTimeline* action) { _actionTimeline = action; }
    ActionTimeline* getActionTimeline() const { return _actionTimeline; }

    virtual Timeline* clone();

protected:
    Timeline() = default;
    void apply(int frameIndex);

    cocos2d::Vector<Frame*> _frames;
    Frame* _currentKeyFrame = nullptr;
    bool _heldBeforeStart = false;
    int _actionTag = 0;
    cocos2d::Node* _node = nullptr;
    ActionTimeline* _actionTimeline = nullptr;
};

} // namespace cocostudio::timeline
