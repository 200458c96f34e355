#pragma once

#include <functional>
#include <map>
#include <string>

#include "2d/CCAction.h"
#include "base/CCVector.h"
#include "cocostudio/CCTimeLine.h"

namespace cocostudio::timeline {

// A named range of frames of an animation, with what to call when its end frame is reached.
struct AnimationInfo {
    AnimationInfo() = default;
    AnimationInfo(const std::string& otherName, int otherStart, int otherEnd)
        : name(otherName), startIndex(otherStart), endIndex(otherEnd)
    {
    }

    std::string name;
    int startIndex = 0;
    int endIndex = 0;
    std::function<void()> clipEndCallBack;
};

// A screen file's animation: timelines of node properties played at 60 frames a second times the time speed.
// Run it on the screen's root (node->runAction); it binds each timeline to the node of its action tag and is
// then stepped by the action manager. It never finishes by itself: a stopped animation stays on its node.
//
// Every frame the animation passes is reached once, in order, even when one step spans several frames or the
// time speed makes several steps fall on one frame: its frame-end callbacks run once, the last-frame callback
// runs once per arrival at the end frame.
class ActionTimeline : public cocos2d::Action {
public:
    static ActionTimeline* create();
    ~ActionTimeline() override;

    // Plays from startIndex to the end of the animation (looped by default), or to endIndex.
    virtual void gotoFrameAndPlay(int startIndex);
    virtual void gotoFrameAndPlay(int startIndex, bool loop);
    virtual void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    virtual void gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop);
    virtual void gotoFrameAndPause(int startIndex);
    // Plays a named range; an unknown name is logged and changes nothing.
    virtual void play(const std::string& animationName, bool loop);

    virtual void pause() { _playing = false; }
    virtual void resume() { _playing = true; }
    virtual bool isPlaying() const { return _playing; }

    // Jumps to a frame between the start and end frame; any other frame is logged and ignored.
    virtual void setCurrentFrame(int frameIndex);
    virtual int getCurrentFrame() const { return _currentFrame; }
    virtual int getStartFrame() const { return _startFrame; }
    virtual int getEndFrame() const { return _endFrame; }
    virtual void setTimeSpeed(float speed);
    virtual float getTimeSpeed() const { return _timeSpeed; }
    virtual void setDuration(int duration) { _duration = duration; }
    virtual int getDuration() const { return _duration; }

    virtual void addTimeline(Timeline* timeline);
    virtual void removeTimeline(Timeline* timeline);
    virtual const cocos2d::Vector<Timeline*>& getTimelines() const { return _timelines; }

    void addAnimationInfo(const AnimationInfo& animationInfo);
    void removeAnimationInfo(const std::string& animationName);
    bool IsAnimationInfoExists(const std::string& animationName) const;
    // An unknown name is logged and gives an empty range.
    const AnimationInfo& getAnimationInfo(const std::string& animationName) const;
    void setAnimationEndCallFunc(const std::string& animationName, std::function<void()> func);

    void setFrameEventCallFunc(std::function<void(Frame*)> listener) { _frameEventListener = std::move(listener); }
    void clearFrameEventCallFunc() { _frameEventListener = nullptr; }
    void setLastFrameCallFunc(std::function<void()> listener) { _lastFrameListener = std::move(listener); }
    void clearLastFrameCallFunc() { _lastFrameListener = nullptr; }
    // Calls func when the animation reaches the frame; a second callback with the same key replaces the first.
    void addFrameEndCallFunc(int frameIndex, const std::string& funcKey, std::function<void()> func);
    void removeFrameEndCallFunc(int frameIndex, const std::string& funcKey);
    void removeFrameEndCallFuncs(int frameIndex);
    void clearFrameEndCallFuncs() { _frameEndCallFuncs.clear(); }

    // Called by event frames.
    void emitFrameEvent(Frame* frame);

    ActionTimeline* clone() const override;
    ActionTimeline* reverse() const override { return nullptr; }
    bool isDone() const override { return false; }
    void startWithTarget(cocos2d::Node* target) override;
    void step(float delta) override;

protected:
    ActionTimeline() = default;
    void gotoFrame(int frameIndex);
    void arriveAt(int frameIndex);
    bool stillRunning(unsigned int generation) const;

    cocos2d::Vector<Timeline*> _timelines;
    std::map<std::string, AnimationInfo> _animationInfos;
    std::map<int, std::map<std::string, std::function<void()>>> _frameEndCallFuncs;
    std::function<void()> _lastFrameListener;
    std::function<void(Frame*)> _frameEventListener;

    int _duration = 0;
    // Time in frames since frame 0.
    double _time = 0.0;
    float _timeSpeed = 1.f;
    bool _playing = false;
    bool _loop = false;
    int _currentFrame = 0;
    int _startFrame = 0;
    int _endFrame = 0;
    // Bumped by every jump, so a step notices when a callback moved the animation elsewhere.
    unsigned int _generation = 0;
};

} // namespace cocostudio::timeline
