#pragma once

#include "horserace/CHREffect.h"

#include <functional>
#include <memory>
#include <string>

class CHorseRacePlayer;

// What every race skill shares: the caster, the casting state, the mana cost and the alive flag. The skill
// manager drives it; each of the eighteen skill classes sets its kind and overrides what it needs.
class CHRSkillBase {
public:
    // The kind of the base itself, outside the skill kinds 0..17.
    static constexpr int kBaseKind = 18;

    CHRSkillBase();
    virtual ~CHRSkillBase() = default;
    CHRSkillBase(const CHRSkillBase&) = delete;
    CHRSkillBase& operator=(const CHRSkillBase&) = delete;

    // Puts the caster into state 2 and takes the cost from his mana.
    virtual int Start(CHorseRacePlayer* caster);
    // Takes state 2 (every entry) off the caster.
    virtual int End();
    // Nonzero keeps the skill alive.
    virtual int Update(float dt);
    // A cast action started through PlayCastAction has played.
    virtual void OnActionDone(std::string action);
    // An effect started with this skill's completion has ended.
    virtual void OnEffectDone(unsigned effectId);
    // The skill's result.
    virtual void Apply();
    // The cost in mana units of 10,000.
    virtual int GetCost() { return 50; }

    // Plays the action once on the caster, then done; done is dropped when the skill has gone meanwhile (the
    // caster's action may outlast a skill that the end of the race cleared).
    void PlayCastAction(const std::string& action, std::function<void(const std::string&)> done);

    int getId() const { return m_id; }
    int getKind() const { return m_kind; }
    CHorseRacePlayer* getCaster() const { return m_caster; }
    int isAlive() const { return m_alive; }

protected:
    // The instant cast: the base start, a log record without targets, and the result at once.
    int startInstant(CHorseRacePlayer* caster);
    // The base start, then the cast action.
    int startAnimated(CHorseRacePlayer* caster, const std::string& action);
    // Plays the cast action once, then OnActionDone with its name (not once the skill has gone).
    void playCastAction(const std::string& action);
    // A completion for a projectile effect that reports to OnEffectDone while the skill lives.
    CHREffect::Completion effectDone();

    int m_id;
    int m_kind = kBaseKind;
    CHorseRacePlayer* m_caster = nullptr;
    int m_alive = 1;

private:
    std::shared_ptr<char> m_life = std::make_shared<char>(0);
};
