/*
 * Runs the game frame by frame and owns the scene stack, the matrix stacks and the services a
 * frame uses. Scene calls edit the stack and leave the scene to show in _nextScene; frame() makes
 * the switch through setNextScene. mainLoop first handles a pending purge or restart, otherwise
 * drawScene takes the time, runs input and updates, and hands over to frame(), which draws, skips
 * or merely counts the picture. Nothing is drawn until startAnimation has cleared _invalid.
 */
#include "base/CCDirector.h"

#include <algorithm>

#include "2d/CCActionManager.h"
#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCEventDispatcher.h"
#include "base/CCScheduler.h"
#include "base/ccMacros.h"
#include "platform/CCApplication.h"
#include "platform/CCGLView.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCRenderer.h"

namespace cocos2d {

namespace {
Director* s_sharedDirector = nullptr;
}

Director* Director::getInstance()
{
    if (s_sharedDirector == nullptr) {
        s_sharedDirector = new Director();
        // The pointer is already set here, so a getInstance() call made during init() finds this
        // director instead of building a second one.
        s_sharedDirector->init();
    }
    return s_sharedDirector;
}

Director::Director() = default;

Director::~Director()
{
    CC_SAFE_RELEASE(_openGLView);
    CC_SAFE_RELEASE(_actionManager);
    CC_SAFE_RELEASE(_scheduler);
    CC_SAFE_RELEASE(_eventDispatcher);
    // The renderer is owned outright and deleted; the other services are reference counted and
    // only lose the director's reference.
    delete _renderer;
}

bool Director::init()
{
    _scheduler = new Scheduler();
    _actionManager = new ActionManager();
    // Actions advance as a scheduled update, so they stop with the scheduler while the director is
    // paused.
    _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false);
    _eventDispatcher = new EventDispatcher();
    _renderer = new Renderer();
    // Each stack needs its one bottom matrix before use, because push, load and get all read
    // back().
    resetMatrixStack();
    return true;
}

// --- scenes ---

void Director::runWithScene(Scene* scene)
{
    CCASSERT(scene != nullptr, "runWithScene needs a scene");
    CCASSERT(_runningScene == nullptr, "a scene is already running; use replaceScene or pushScene");
    if (scene == nullptr) return;
    pushScene(scene);
    startAnimation();
}

void Director::pushScene(Scene* scene)
{
    CCASSERT(scene != nullptr, "pushScene needs a scene");
    if (scene == nullptr) return;
    // The covered scene stays on the stack and will return, so setNextScene must exit it without
    // cleaning up its timers and actions.
    _sendCleanupToScene = false;
    _scenesStack.pushBack(scene);
    _nextScene = scene;
}

void Director::popScene()
{
    CCASSERT(_runningScene != nullptr, "popScene without a running scene");
    if (_scenesStack.empty()) return;
    // The running scene outlives this pop, because setNextScene took a reference of its own.
    _scenesStack.popBack();
    ptrdiff_t count = _scenesStack.size();
    if (count == 0) {
        end();
    } else {
        _sendCleanupToScene = true;
        // With A below B, the pop leaves a count of 1 and at(0), which is A, becomes the waiting
        // scene.
        _nextScene = _scenesStack.at(count - 1);
    }
}

void Director::popToSceneStackLevel(int level)
{
    ptrdiff_t count = _scenesStack.size();
    if (level == 0) {
        end();
        return;
    }
    if (level < 0 || level >= count) return;
    // The running scene only leaves the stack here; its exit and cleanup follow in setNextScene.
    // With A, B and C stacked, C running and level 1, C is popped here, B is cleaned up in the
    // loop and A waits for the next frame.
    if (_scenesStack.back() == _runningScene) {
        _scenesStack.popBack();
        --count;
    }
    while (count > level) {
        Scene* current = _scenesStack.back();
        if (current->isRunning()) current->onExit();
        current->cleanup();
        _scenesStack.popBack();
        --count;
    }
    _nextScene = _scenesStack.back();
    _sendCleanupToScene = true;
}

void Director::replaceScene(Scene* scene)
{
    CCASSERT(scene != nullptr, "replaceScene needs a scene");
    if (scene == nullptr) return;
    // Before the first switch there is nothing to replace but a waiting scene: run this one instead, so the
    // stack never keeps a scene nobody will see.
    if (_runningScene == nullptr && _scenesStack.empty()) {
        runWithScene(scene);
        return;
    }
    // The scene is already waiting; going on would clean up the very scene about to be shown.
    if (scene == _nextScene) return;
    if (_nextScene != nullptr) {
        // A waiting scene that is dropped never becomes the running one, so setNextScene would not
        // clean it up.
        if (_nextScene->isRunning()) _nextScene->onExit();
        _nextScene->cleanup();
        _nextScene = nullptr;
    }
    _sendCleanupToScene = true;
    // Only the top slot changes, so the depth stays: with two scenes, index 1 is replaced and
    // index 0 is kept.
    _scenesStack.replace(_scenesStack.size() - 1, scene);
    _nextScene = scene;
}

void Director::setNextScene()
{
    if (_runningScene != nullptr) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        // The old root gets its cleanup too, or its timers and actions would outlive it.
        if (_sendCleanupToScene) _runningScene->cleanup();
        // This may destroy the scene if the stack has already let go of it, so it comes after the
        // last callback.
        _runningScene->release();
    }
    _runningScene = _nextScene;
    // Cleared before onEnter, so that a scene change requested from inside onEnter survives and is
    // made on the next frame.
    _nextScene = nullptr;
    if (_runningScene != nullptr) {
        _runningScene->retain();
        _runningScene->onEnter();
        _runningScene->onEnterTransitionDidFinish();
    }
}

// --- frames ---

void Director::mainLoop(float dt)
{
    _deltaTime = dt;
    _deltaTimePassedByCaller = true;
    mainLoop();
}

void Director::mainLoop()
{
    // A purge goes before a restart, and either one takes the whole call without drawing. If both
    // are set, the restart waits for the following call.
    if (_purgeDirectorInNextLoop) {
        _purgeDirectorInNextLoop = false;
        purgeDirector();
    } else if (_restartDirectorInNextLoop) {
        _restartDirectorInNextLoop = false;
        restartDirector();
    } else if (!_invalid) {
        drawScene();
        // Cleared only after the frame, so objects autoreleased by input, updates or drawing last
        // until it is finished.
        PoolManager::getInstance()->getCurrentPool()->clear();
    }
    _deltaTimePassedByCaller = false;
}

void Director::calculateDeltaTime()
{
    auto now = std::chrono::steady_clock::now();
    if (_deltaTimePassedByCaller) {
        // A fixed step stands for the whole gap since the last frame, pause or not.
        _nextDeltaTimeZero = false;
    } else if (_nextDeltaTimeZero || !_hasLastUpdate) {
        _deltaTime = 0.f;
        _nextDeltaTimeZero = false;
    } else {
        _deltaTime = std::max(0.f, std::chrono::duration<float>(now - _lastUpdate).count());
    }
    // The clock is stamped after a fixed step too, so a later measured frame counts from this
    // frame and not from an older one.
    _lastUpdate = now;
    _hasLastUpdate = true;
}

void Director::drawScene()
{
    auto frameStart = std::chrono::steady_clock::now();
    calculateDeltaTime();
    // Input is polled even while paused, which lets a handler resume the game; the check below
    // then sees the change in the same frame.
    if (_openGLView != nullptr) _openGLView->pollEvents();
    if (!_paused) {
        if (_frameHook) {
            // A copy: the hook may replace itself while it runs.
            auto hook = _frameHook;
            hook(_deltaTime);
        }
        _scheduler->update(_deltaTime);
    }
    frame();
    _secondsPerFrame = std::chrono::duration<float>(std::chrono::steady_clock::now() - frameStart).count();
}

void Director::setSkipUnchangedFrames(bool skip)
{
    _skipUnchangedFrames = skip;
    // The old signature is forgotten, so the next frame is drawn before any is skipped.
    _hasDrawnSignature = false;
}

// Needs a view, which its callers check first. Each call replaces the stored signature, so a
// second call for the same frame would compare the frame with itself.
bool Director::showsSamePicture()
{
    uint64_t signature = 0;
    bool known = _renderer->frameSignature(signature);
    if (known) {
        // The projection and the view's size decide where the same commands land.
        const Mat4& projection = getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
        const Size frameSize = _openGLView->getFrameSize();
        // Each fold starts from the previous result, so one value covers the commands, the
        // projection and the view size.
        signature = foldContentKey(signature, projection.m, sizeof projection.m);
        signature = foldContentKey(signature, &frameSize, sizeof frameSize);
    }
    // An unknown signature never matches, and it also makes the next frame count as different.
    bool same = known && _hasDrawnSignature && signature == _drawnSignature;
    _hasDrawnSignature = known;
    _drawnSignature = signature;
    return same;
}

void Director::setCountUnreadFrames(bool count)
{
    const bool drawing = _openGLView != nullptr && _openGLView->isOpenGLReady();
    if (count && !_countUnreadFrames && _signatureStale && drawing && _skipUnchangedFrames &&
        _runningScene != nullptr) {
        // What the last frame would have signed: the updates have not run since.
        pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
        _runningScene->render(_renderer, Mat4::IDENTITY);
        // The answer is ignored; the call is made for the signature it stores, which the next
        // frame is compared with.
        showsSamePicture();
        _renderer->clean();
        popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    }
    _signatureStale = false;
    _countUnreadFrames = count;
}

void Director::frame()
{
    bool drawing = _openGLView != nullptr && _openGLView->isOpenGLReady();
    // Read before setNextScene, which clears _nextScene. The switch comes ahead of the early
    // return, so scenes change even on frames that are not made.
    bool sceneChanged = _nextScene != nullptr;
    if (sceneChanged) setNextScene();
    if (drawing && _drawDemandedFramesOnly && !_countUnreadFrames && !_frameDemanded) {
        // As a made frame would: a scene set on this frame is never the picture the next one is compared with.
        if (sceneChanged) _hasDrawnSignature = false;
        _signatureStale = !sceneChanged;
        ++_totalFrames;
        return;
    }
    _signatureStale = false;
    pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    if (_runningScene != nullptr) _runningScene->render(_renderer, Mat4::IDENTITY);
    bool skipped = false;
    if (drawing && _skipUnchangedFrames && !_frameDemanded) {
        if (sceneChanged) {
            // The scene came in during this frame, after the updates: what it shows now is what its screens
            // were before their first step (the campaign's map before the turn puts the desk over it), and it
            // would stay on screen for as long as the next frame takes to build.
            skipped = true;
            _hasDrawnSignature = false;
        } else {
            skipped = showsSamePicture();
        }
    } else if (_frameDemanded) {
        // A demanded frame is drawn without being signed, so the frame after it has nothing to
        // match and is not skipped as unchanged.
        _hasDrawnSignature = false;
    }
    const bool demanded = _frameDemanded;
    // One demand serves one frame, even when no view is ready to draw it.
    _frameDemanded = false;
    // A picture nobody asked for is counted but not drawn; the screen keeps the last one drawn, and the next
    // demanded frame draws the scene whole again.
    const bool unread = drawing && !skipped && _drawDemandedFramesOnly && !demanded;
    if (drawing && !skipped && !unread) {
        _renderer->clear();
        _renderer->render();
        ++_drawnFrames;
    } else {
        // Without an OpenGL context both flags are false here: the commands are dropped, neither
        // the drawn nor the skipped count moves, and a view that exists still gets its swapBuffers
        // call.
        _renderer->clean();
        if (skipped) ++_skippedFrames;
        if (unread) ++_drawnFrames;
    }
    popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    ++_totalFrames;
    // The picture on screen stays as it is: the back buffer holds nothing worth showing.
    if (_openGLView != nullptr && !skipped && !unread) _openGLView->swapBuffers();
}

void Director::pause()
{
    if (_paused) return;
    _oldAnimationInterval = _animationInterval;
    _paused = true;
}

void Director::resume()
{
    if (!_paused) return;
    _paused = false;
    // An input handler can resume after this frame's time was taken. Zeroing it here gives the
    // updates of this frame 0, and the flag does the same for the next measured one.
    _deltaTime = 0.f;
    setNextDeltaTimeZero(true);
}

// Only a flag, so the scene that calls this is not torn down underneath its own code; mainLoop
// purges at its next call.
void Director::end() { _purgeDirectorInNextLoop = true; }

void Director::startAnimation()
{
    _lastUpdate = std::chrono::steady_clock::now();
    _hasLastUpdate = true;
    _invalid = false;
    if (Application* app = Application::getInstance()) app->setAnimationInterval(static_cast<float>(_animationInterval));
    // The gap until the first frame is set-up time, not game time.
    setNextDeltaTimeZero(true);
}

void Director::setAnimationInterval(float interval)
{
    _animationInterval = interval;
    // While stopped, the interval is just stored until startAnimation passes it on. While running,
    // the restart passes it on at once, and the next measured frame has a delta time of 0.
    if (!_invalid) {
        stopAnimation();
        startAnimation();
    }
}

void Director::purgeDirector()
{
    // The scenes exit and clean up first, while the view is still in place.
    reset();
    if (_openGLView != nullptr) {
        _openGLView->end();
        _openGLView->release();
        _openGLView = nullptr;
    }
}

void Director::restartDirector()
{
    // This leaves the animation stopped and no scene running, so runWithScene can start afresh.
    reset();
    if (_openGLView != nullptr) setProjection(_projection);
}

void Director::reset()
{
    if (_runningScene != nullptr) {
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
    }
    _runningScene = nullptr;
    _nextScene = nullptr;
    _scenesStack.clear();
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _scheduler->removeAllFunctionsToBePerformedInCocosThread();
    // unscheduleAll also removed the action manager's own update; without this line actions would
    // stand still after a reset.
    _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false);
    if (_eventDispatcher != nullptr) _eventDispatcher->removeAllEventListeners();
    _frameHook = nullptr;
    _paused = false;
    _totalFrames = 0;
    _nextDeltaTimeZero = false;
    _deltaTime = 0.f;
    _hasLastUpdate = false;
    resetMatrixStack();
    stopAnimation();
    // Comes last to free what the exits and cleanups autoreleased; the purge and restart branches
    // of mainLoop do not clear the pool themselves.
    PoolManager::getInstance()->getCurrentPool()->clear();
}

// --- view and sizes ---

void Director::setOpenGLView(GLView* openGLView)
{
    if (openGLView == _openGLView) return;
    CC_SAFE_RETAIN(openGLView);
    CC_SAFE_RELEASE(_openGLView);
    _openGLView = openGLView;
    if (_openGLView != nullptr) {
        // The size must be taken before setProjection, which builds its matrices from it.
        _winSizeInPoints = _openGLView->getDesignResolutionSize();
        setProjection(_projection);
        if (_eventDispatcher != nullptr) _eventDispatcher->setEnabled(true);
    }
}

Size Director::getWinSizeInPixels() const
{
    return Size(_winSizeInPoints.width * _contentScaleFactor, _winSizeInPoints.height * _contentScaleFactor);
}

Size Director::getVisibleSize() const
{
    return _openGLView != nullptr ? _openGLView->getVisibleSize() : _winSizeInPoints;
}

Vec2 Director::getVisibleOrigin() const
{
    return _openGLView != nullptr ? _openGLView->getVisibleOrigin() : Vec2::ZERO;
}

Rect Director::getSafeAreaRect() const
{
    return _openGLView != nullptr ? _openGLView->getSafeAreaRect() : Rect(Vec2::ZERO, _winSizeInPoints);
}

void Director::setContentScaleFactor(float scaleFactor)
{
    if (scaleFactor > 0.f) _contentScaleFactor = scaleFactor;
}

// Mirrors y about the design height: at a height of 640, y 100 becomes 540, and a second pass
// gives 100 again, so convertToUI uses the same formula.
Vec2 Director::convertToGL(const Vec2& point) { return Vec2(point.x, _winSizeInPoints.height - point.y); }

Vec2 Director::convertToUI(const Vec2& point) { return Vec2(point.x, _winSizeInPoints.height - point.y); }

void Director::updateWinSize(const Size& designSize)
{
    _winSizeInPoints = designSize;
    setProjection(_projection);
}

void Director::setViewport()
{
    if (_openGLView != nullptr) _openGLView->setViewPortInPoints(0, 0, _winSizeInPoints.width, _winSizeInPoints.height);
}

void Director::setProjection(Projection projection)
{
    Size size = _winSizeInPoints;
    // Without a size the choice is only remembered, which also avoids a division by zero in the
    // aspect ratio. A view or a new design size applies it later.
    if (size.width <= 0.f || size.height <= 0.f) {
        _projection = projection;
        return;
    }
    setViewport();
    switch (projection) {
    case Projection::_2D: {
        Mat4 ortho;
        // One unit is one design point, with the origin at the lower left.
        Mat4::createOrthographicOffCenter(0, size.width, 0, size.height, -1024, 1024, &ortho);
        loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, ortho);
        loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
        break;
    }
    case Projection::_3D: {
        // The eye sits where a 60 degree view just covers the design height at z = 0.
        float zeye = size.height / 1.1566f;
        Mat4 perspective;
        Mat4 lookAt;
        // The far plane lies half the design height behind z = 0: for a height of 640 the eye is
        // at about 553 and the far plane about 873 away from it.
        Mat4::createPerspective(60, size.width / size.height, 10, zeye + size.height / 2, &perspective);
        Vec3 eye(size.width / 2, size.height / 2, zeye);
        Vec3 center(size.width / 2, size.height / 2, 0.f);
        Mat4::createLookAt(eye, center, Vec3(0.f, 1.f, 0.f), &lookAt);
        // The camera is folded into the projection, so the model view starts at identity as it
        // does in 2D.
        loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, perspective * lookAt);
        loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
        break;
    }
    case Projection::CUSTOM:
        // Matrices loaded by the caller stay; only the viewport is set and the mode recorded.
        break;
    }
    _projection = projection;
}

// --- matrix stacks ---

std::vector<Mat4>& Director::stackFor(MATRIX_STACK_TYPE type)
{
    switch (type) {
    case MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION:
        return _projectionStack;
    case MATRIX_STACK_TYPE::MATRIX_STACK_TEXTURE:
        return _textureStack;
    default:
        return _modelViewStack;
    }
}

void Director::resetMatrixStack()
{
    _modelViewStack.assign(1, Mat4::IDENTITY);
    _projectionStack.assign(1, Mat4::IDENTITY);
    _textureStack.assign(1, Mat4::IDENTITY);
    // Replaces the bare identity with the real projection once there is a view.
    if (_openGLView != nullptr) setProjection(_projection);
}

void Director::pushMatrix(MATRIX_STACK_TYPE type)
{
    auto& stack = stackFor(type);
    // The copy takes later changes until the matching pop brings the old matrix back.
    stack.push_back(stack.back());
}

void Director::popMatrix(MATRIX_STACK_TYPE type)
{
    auto& stack = stackFor(type);
    // The bottom matrix stays: an unbalanced pop must not leave the stack empty.
    if (stack.size() > 1) stack.pop_back();
}

void Director::loadIdentityMatrix(MATRIX_STACK_TYPE type) { stackFor(type).back().setIdentity(); }

void Director::loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat) { stackFor(type).back() = mat; }

void Director::multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat) { stackFor(type).back() *= mat; }

const Mat4& Director::getMatrix(MATRIX_STACK_TYPE type) const
{
    // The cast only lets a const getter share stackFor. The reference can dangle after a later
    // pushMatrix, as the vector may move its storage.
    return const_cast<Director*>(this)->stackFor(type).back();
}

// --- services ---

void Director::setScheduler(Scheduler* scheduler)
{
    // Null is refused, because drawScene and reset use the scheduler without a check.
    if (scheduler == nullptr || scheduler == _scheduler) return;
    scheduler->retain();
    _scheduler->release();
    _scheduler = scheduler;
}

void Director::setActionManager(ActionManager* actionManager)
{
    if (actionManager == nullptr || actionManager == _actionManager) return;
    actionManager->retain();
    _actionManager->release();
    _actionManager = actionManager;
}

void Director::setEventDispatcher(EventDispatcher* dispatcher)
{
    if (dispatcher == _eventDispatcher) return;
    // Null is accepted here, so reset and setOpenGLView test the dispatcher before using it.
    CC_SAFE_RETAIN(dispatcher);
    CC_SAFE_RELEASE(_eventDispatcher);
    _eventDispatcher = dispatcher;
}

} // namespace cocos2d
