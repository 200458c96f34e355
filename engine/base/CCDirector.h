#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "base/CCRef.h"
#include "base/CCVector.h"
#include "math/CCGeometry.h"
#include "math/Mat4.h"

namespace cocos2d {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class Scheduler;

enum class MATRIX_STACK_TYPE { MATRIX_STACK_MODELVIEW, MATRIX_STACK_PROJECTION, MATRIX_STACK_TEXTURE };

// Runs the scenes and the frame. One instance, created on first use.
//
// One frame (mainLoop): take the frame time; poll the view's input events (input handlers run here); unless
// paused, call the frame hook and then the scheduler (actions first, then the per-frame updates and timers);
// switch to the next scene if one is waiting; visit the running scene into the renderer; let the renderer draw
// (only when the view reports an OpenGL context: a headless view draws nothing); swap buffers; clear the
// current autorelease pool.
//
// Tests step frames with a fixed time: mainLoop(dt) runs one frame whose delta time is dt (no clock is read).
class Director : public Ref {
public:
    enum class Projection { _2D, _3D, CUSTOM, DEFAULT = _2D };

    static Director* getInstance();

    // --- scenes ---
    Scene* getRunningScene() { return _runningScene; }
    // The first scene; the switch happens at the next frame.
    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    // Goes back to the scene below; ends the director when there is none.
    void popScene();
    void popToRootScene() { popToSceneStackLevel(1); }
    void popToSceneStackLevel(int level);
    void replaceScene(Scene* scene);
    ptrdiff_t getSceneStackSize() const { return _scenesStack.size(); }
    bool isSendCleanupToScene() const { return _sendCleanupToScene; }

    // --- frames ---
    void mainLoop();
    // One frame with a fixed delta time.
    void mainLoop(float dt);
    void drawScene();
    // Stops the scheduler and the frame hook; scenes are still drawn.
    void pause();
    // The first frame after resume has a delta time of 0.
    void resume();
    bool isPaused() const { return _paused; }
    // Ends the run at the next frame: the scenes are cleaned up and the view is told to close.
    void end();
    void restart() { _restartDirectorInNextLoop = true; }
    void startAnimation();
    void stopAnimation() { _invalid = true; }
    bool isValid() const { return !_invalid; }
    double getAnimationInterval() const { return _animationInterval; }
    void setAnimationInterval(float interval);
    float getDeltaTime() const { return _deltaTime; }
    unsigned int getTotalFrames() const { return _totalFrames; }
    // With this on, a frame whose commands would draw the same picture as the one on screen is not drawn
    // again: a screen that waits for the player costs next to nothing. Nor is a scene shown on the frame it is
    // set, before it has had one update: until then the old picture stays. The window's own loop turns it on;
    // callers that step frames and read the frame buffer back keep every frame drawn.
    void setSkipUnchangedFrames(bool skip);
    bool isSkippingUnchangedFrames() const { return _skipUnchangedFrames; }
    // For a caller that steps frames and reads back only some of them: every frame is still made (updates, the
    // scene visited into commands) and left out when unchanged as above, but of the others only those asked
    // for with demandFrame reach the GL driver; the rest count as drawn (getDrawnFrames), as the window's loop
    // would draw them. With a software GL nearly all of such a run went into pictures nobody read.
    void setDrawDemandedFramesOnly(bool only) { _drawDemandedFramesOnly = only; }
    bool isDrawingDemandedFramesOnly() const { return _drawDemandedFramesOnly; }
    // With that on and counting off, the frames not asked for are not even made: the updates run, but the
    // scene is neither visited into commands nor signed, and no frame is counted. Making and signing them was
    // a fifth of a long run that only reads its shots. Counting again, the next frame is compared with the
    // scene as it stands, as though every frame had been made meanwhile.
    void setCountUnreadFrames(bool count);
    // The next frame is drawn whatever it holds (the window was uncovered, resized or shown again).
    void requestRedraw() { _hasDrawnSignature = false; }
    // The next frame is drawn whatever it holds and whenever it comes (a capture reads it back).
    void demandFrame() { _frameDemanded = true; }
    // Frames drawn to the view, and frames left out because the picture on screen was already theirs.
    unsigned int getDrawnFrames() const { return _drawnFrames; }
    unsigned int getSkippedFrames() const { return _skippedFrames; }
    float getSecondsPerFrame() const { return _secondsPerFrame; }
    void setNextDeltaTimeZero(bool nextDeltaTimeZero) { _nextDeltaTimeZero = nextDeltaTimeZero; }
    bool isNextDeltaTimeZero() const { return _nextDeltaTimeZero; }
    void setDisplayStats(bool displayStats) { _displayStats = displayStats; }
    bool isDisplayStats() const { return _displayStats; }

    // The game's per-frame hook: called with the frame's delta time after the input events and before the
    // scheduler, while not paused. Setting a new one replaces the old; an empty function removes it.
    void setFrameHook(std::function<void(float)> hook) { _frameHook = std::move(hook); }
    const std::function<void(float)>& getFrameHook() const { return _frameHook; }

    // --- view and sizes ---
    GLView* getOpenGLView() { return _openGLView; }
    void setOpenGLView(GLView* openGLView);
    // The design size (in points).
    const Size& getWinSize() const { return _winSizeInPoints; }
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getSafeAreaRect() const;
    void setContentScaleFactor(float scaleFactor);
    float getContentScaleFactor() const { return _contentScaleFactor; }
    // Screen (y down) to node space (y up) and back.
    Vec2 convertToGL(const Vec2& point);
    Vec2 convertToUI(const Vec2& point);
    // Called by the view when the design resolution changes.
    void updateWinSize(const Size& designSize);

    void setProjection(Projection projection);
    Projection getProjection() const { return _projection; }
    void setViewport();

    // --- matrix stacks (for custom drawing) ---
    void pushMatrix(MATRIX_STACK_TYPE type);
    void popMatrix(MATRIX_STACK_TYPE type);
    void loadIdentityMatrix(MATRIX_STACK_TYPE type);
    void loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
    void multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
    const Mat4& getMatrix(MATRIX_STACK_TYPE type) const;
    void resetMatrixStack();

    // --- services ---
    Scheduler* getScheduler() const { return _scheduler; }
    void setScheduler(Scheduler* scheduler);
    ActionManager* getActionManager() const { return _actionManager; }
    void setActionManager(ActionManager* actionManager);
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    void setEventDispatcher(EventDispatcher* dispatcher);
    Renderer* getRenderer() const { return _renderer; }

    // Drops the scenes, every scheduled callback, action and queued function, and the frame hook; the director
    // is then as new (its view is kept).
    void reset();

protected:
    Director();
    ~Director() override;
    bool init();
    void setNextScene();
    void purgeDirector();
    void restartDirector();
    void calculateDeltaTime();
    void frame();
    // Whether the frame just visited would draw the picture last drawn; remembers this frame's signature.
    bool showsSamePicture();
    std::vector<Mat4>& stackFor(MATRIX_STACK_TYPE type);

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    Renderer* _renderer = nullptr;
    GLView* _openGLView = nullptr;

    std::function<void(float)> _frameHook;

    double _animationInterval = 1.0 / 60;
    double _oldAnimationInterval = 1.0 / 60;
    float _deltaTime = 0.f;
    bool _deltaTimePassedByCaller = false;
    bool _nextDeltaTimeZero = false;
    std::chrono::steady_clock::time_point _lastUpdate;
    bool _hasLastUpdate = false;
    unsigned int _totalFrames = 0;
    unsigned int _drawnFrames = 0;
    unsigned int _skippedFrames = 0;
    bool _skipUnchangedFrames = false;
    bool _hasDrawnSignature = false;
    bool _frameDemanded = false;
    bool _drawDemandedFramesOnly = false;
    bool _countUnreadFrames = true;
    // The last frame was left unmade: the signature kept is not the scene's.
    bool _signatureStale = false;
    uint64_t _drawnSignature = 0;
    float _secondsPerFrame = 0.f;
    bool _displayStats = false;

    bool _paused = false;
    bool _invalid = true;
    bool _purgeDirectorInNextLoop = false;
    bool _restartDirectorInNextLoop = false;

    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    bool _sendCleanupToScene = false;
    Vector<Scene*> _scenesStack;

    Projection _projection = Projection::DEFAULT;
    Size _winSizeInPoints;
    float _contentScaleFactor = 1.f;

    std::vector<Mat4> _modelViewStack;
    std::vector<Mat4> _projectionStack;
    std::vector<Mat4> _textureStack;
};

} // namespace cocos2d
