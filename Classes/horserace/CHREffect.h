#pragma once

#include <functional>
#include <string>

class CHorseRacePlayer;

namespace cocos2d {
class Sprite;
}

// A frame animation drawn on one rider: one-shot (plays once, then is no longer alive) or persistent (loops
// until stopped). The effect manager owns it and runs its completion when it ends.
class CHREffect {
public:
    using Completion = std::function<void(unsigned effectId)>;

    explicit CHREffect(int persistent);
    virtual ~CHREffect();
    CHREffect(const CHREffect&) = delete;
    CHREffect& operator=(const CHREffect&) = delete;

    virtual void Start(const std::string& name, CHorseRacePlayer* rider, bool loop);
    // Takes the sprite off the rider, then reports the end to the completion.
    virtual int End();
    virtual int IsAlive() const { return m_alive; }

    void setCompletion(Completion completion) { m_completion = std::move(completion); }
    void stop() { m_alive = 0; }
    int getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    CHorseRacePlayer* getRider() const { return m_rider; }
    int isPersistent() const { return m_persistent; }
    cocos2d::Sprite* getSprite() const { return m_sprite; }

private:
    int m_id;
    std::string m_name;
    CHorseRacePlayer* m_rider = nullptr;
    int m_persistent;
    int m_alive = 1;
    Completion m_completion;
    cocos2d::Sprite* m_sprite = nullptr;
};

// A one-shot effect.
class CHRBombEffect : public CHREffect {
public:
    CHRBombEffect() : CHREffect(0) {}
};

// A looping effect, alive until it is stopped.
class CHRRersistEffect : public CHREffect {
public:
    CHRRersistEffect() : CHREffect(1) {}
};
