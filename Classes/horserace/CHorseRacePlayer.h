#pragma once

#include "math/Vec2.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class CGeneral;

namespace cocos2d {
class Node;
class Sprite;
} // namespace cocos2d

// Per action name ("b_run", ...), the anchor point of each frame in frame order: one table per duel model,
// read from the model's anchor file and owned by the race.
using HRAnchorTable = std::map<std::string, std::vector<cocos2d::Vec2>>;

// The state numbers a rider may hold (duplicates allowed).
enum ERiderState {
    kRiderWaiting = 0,  // does not move; cannot cast
    kRiderDefended = 1, // hostile buffs (but stamina drain) and obstacles do nothing to him
    kRiderCasting = 2,  // no further skill until the running one ends
    kRiderCharging = 3, // the charge bonus counts in the speed
    kRiderFinished = 4, // on the line: does not move, refuses buffs
};

// One rider of a horse race: a general on his horse on one lane. Speeds are in speed points (10,000 move him
// 20 track units a second), mana and stamina in units of 1/10,000.
class CHorseRacePlayer {
public:
    static constexpr int kMinSpeed = 50000;
    static constexpr int kMaxSpeed = 300000;
    static constexpr int kMaxMana = 1000000;

    using ActionDone = std::function<void(const std::string& action)>;

    CHorseRacePlayer(cocos2d::Node* trackNode, int lane, CGeneral* general, const HRAnchorTable* anchors);
    // The body node stays on the track; its sprite stops, so no completion calls a rider that is gone.
    virtual ~CHorseRacePlayer();
    CHorseRacePlayer(const CHorseRacePlayer&) = delete;
    CHorseRacePlayer& operator=(const CHorseRacePlayer&) = delete;

    // Values from the general and his race horse, the lane's start point, the body node on the track, state 0.
    void Init();
    // Moves him dt seconds along his lane, up to the finish point.
    virtual void Update(float dt);

    int GetSpeed() const;
    void AddSpeedModifier(int n) { m_speedModifier += n; }
    int AddChargeBonus(int n);
    int AddMana(int n);
    int SubMana(int n);
    int AddStamina(int n);
    // Also lowers the base speed by 2 % when the stamina left is at or below about 45 % of the maximum.
    int SubStamina(int n);

    int AddState(int state);
    int HasState(int state) const;
    // Removes every entry equal to state; 1 when one was removed.
    int RemoveState(int state);
    void StartRun();
    // Plays an action of the duel model once or looping; the same action as the current one goes on
    // untouched (and the completion is dropped). A completion runs when a one-shot action has played, and the
    // rider then returns to "b_run".
    void PlayAction(const std::string& action, bool loop, ActionDone completion);

    int getId() const { return m_id; }
    int getLane() const { return m_lane; }
    int getSkillKind() const { return m_skillKind; }
    const cocos2d::Vec2& getPosition() const { return m_position; }
    int getSpeedModifier() const { return m_speedModifier; }
    int getBaseSpeed() const { return m_baseSpeed; }
    int getChargeBonus() const { return m_chargeBonus; }
    float getRaceTime() const { return m_raceTime; }
    float getRemainingDistance() const { return m_remainingDistance; }
    int getSkillPower() const { return m_skillPower; }
    int getMana() const { return m_mana; }
    int getMaxMana() const { return m_maxMana; }
    int getStamina() const { return m_stamina; }
    int getMaxStamina() const { return m_maxStamina; }
    CGeneral* getGeneral() const { return m_general; }
    cocos2d::Node* getBodyNode() const { return m_bodyNode; }
    cocos2d::Sprite* getSprite() const { return m_sprite; }
    // The rider's coat and saddle cloth over his picture, in his camp's colour; null for a rider of no camp,
    // who keeps the colours of his model.
    cocos2d::Sprite* getCoatSprite() const { return m_coat; }
    const std::string& getCurrentAction() const { return m_currentAction; }
    // The model whose frames the rider shows, when it is not his general's duel model (a stand-in); set
    // before Init.
    void setPictureModel(const std::string& model) { m_pictureModel = model; }
    const std::vector<int>& getStates() const { return m_states; }

private:
    void fatigueCheck();

    int m_id;
    int m_lane;
    int m_skillKind = 0;
    cocos2d::Vec2 m_position;
    int m_speedModifier = 0;
    int m_baseSpeed = 0;
    int m_chargeBonus = 0;
    float m_raceTime = 0.0f;
    float m_remainingDistance = 0.0f;
    int m_skillPower = 0;
    int m_mana = 0;
    int m_maxMana = 0;
    int m_stamina = 0;
    int m_maxStamina = 0;
    cocos2d::Node* m_trackNode;
    cocos2d::Node* m_bodyNode = nullptr;
    cocos2d::Sprite* m_sprite = nullptr;
    cocos2d::Sprite* m_coat = nullptr;
    CGeneral* m_general;
    std::string m_currentAction;
    std::string m_pictureModel;
    const HRAnchorTable* m_anchors;
    std::vector<int> m_states;
};
