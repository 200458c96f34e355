#include "gui/duel/CSoloResLoadTask.h"

#include "gui/duel/CSoloAnimation.h"

#include "2d/CCSpriteFrameCache.h"

#include <utility>

namespace {

constexpr float kPauseSeconds = 0.2f;
constexpr float kFinalSeconds = 1.0f;

} // namespace

CSoloResLoadTask::CSoloResLoadTask(std::weak_ptr<CSoloAnimation> animation) : m_animation(std::move(animation)) {}

CSoloAnimation* CSoloResLoadTask::animation() const
{
    // No shared copy is kept across a callback: one that destroys the animation must expire the handle.
    return m_animation.expired() ? nullptr : m_animation.lock().get();
}

int CSoloResLoadTask::Update(float dt)
{
    CSoloAnimation* anim = animation();
    if (!anim) {
        m_state = kStart;
        return TASK_FINISHED;
    }
    switch (m_state) {
    case kStart:
        anim->loadedIndex = 0;
        m_state = kLoading;
        return 1;
    case kLoading:
        return load(dt);
    case kPause:
        m_timer -= dt;
        if (m_timer > 0.0f)
            return 0;
        m_state = kLoading;
        return load(dt);
    case kFinalWait:
        return finalWait(dt);
    default:
        m_state = kStart;
        return TASK_FINISHED;
    }
}

int CSoloResLoadTask::load(float dt)
{
    for (;;) {
        CSoloAnimation* anim = animation();
        if (!anim) {
            m_state = kStart;
            return TASK_FINISHED;
        }
        if (anim->loadedIndex >= anim->fileCount || anim->loadedIndex >= static_cast<int>(anim->plistFiles.size()))
            break;
        const int index = anim->loadedIndex;
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(anim->plistFiles[static_cast<size_t>(index)]);
        if (anim->progressCallback) {
            auto progress = anim->progressCallback;
            progress(index, anim->fileCount);
            anim = animation();
            if (!anim) {
                m_state = kStart;
                return TASK_FINISHED;
            }
        }
        anim->loadedIndex = index + 1;
        m_timer = kPauseSeconds;
        m_state = kPause;
        // The pause counts from this step: its time is taken at once, and a long step loads the next sheet too.
        m_timer -= dt;
        if (m_timer > 0.0f)
            return 0;
    }
    m_timer = kFinalSeconds;
    m_state = kFinalWait;
    return finalWait(dt);
}

int CSoloResLoadTask::finalWait(float dt)
{
    m_timer -= dt;
    if (m_timer > 0.0f)
        return 0;
    CSoloAnimation* anim = animation();
    m_state = kStart;
    if (anim && anim->completionCallback) {
        // Cleared before the call: the callback may destroy the animation.
        auto done = std::move(anim->completionCallback);
        anim->completionCallback = nullptr;
        done();
    }
    return TASK_FINISHED;
}
