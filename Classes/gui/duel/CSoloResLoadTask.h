#pragma once

#include "common/ITask.h"

#include <memory>

class CSoloAnimation;

// Loads a duel animation's picture sheets into the sprite-frame cache, one sheet a step with a short pause
// between sheets so that the loading overlay keeps moving; reports after each sheet, waits one more second and
// then calls the animation's completion callback. The animation may be destroyed at any time (the duel screen
// closes): the task then ends at its next step without calling anything.
class CSoloResLoadTask : public ITask {
public:
    static constexpr int kStart = 0;
    static constexpr int kLoading = 301;
    static constexpr int kPause = 308;
    static constexpr int kFinalWait = 311;

    explicit CSoloResLoadTask(std::weak_ptr<CSoloAnimation> animation);

    // 1 on the first step, 0 while it waits, 3 when finished.
    int Update(float dt) override;

private:
    CSoloAnimation* animation() const;
    int load(float dt);
    int finalWait(float dt);

    float m_timer = 0.0f;
    std::weak_ptr<CSoloAnimation> m_animation;
};
