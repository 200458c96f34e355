#pragma once

class CHorseRacePlayer;

// How a computer rider uses his skill, by whom the skill serves.
enum EHRSkillUsage {
    kUsageSelf = 0,   // helps the caster himself
    kUsageAhead = 1,  // works on riders ahead
    kUsageBehind = 2, // works on riders behind
    kUsageRivals = 3, // works on many or all rivals
    kUsageNone = 4,   // a kind the usage table does not hold
};

// The usage mode of a skill kind; kUsageNone outside 0..17.
int raceSkillUsage(int kind);

// Drives one computer rider: on two timers it thinks about charging (every 10 s) and about casting (every
// 5 s), through the same race-ground operations as the player's buttons. The base thinks nothing.
class CHRAIObjectBase {
public:
    CHRAIObjectBase() = default;
    virtual ~CHRAIObjectBase() = default;
    CHRAIObjectBase(const CHRAIObjectBase&) = delete;
    CHRAIObjectBase& operator=(const CHRAIObjectBase&) = delete;

    virtual void Init(CHorseRacePlayer* rider);
    // Nothing once the rider has finished.
    virtual void Update(float dt);
    virtual void ThinkCharge() {}
    virtual void ThinkSkill() {}

    CHorseRacePlayer* getRider() const { return m_rider; }
    int getUsage() const { return m_usage; }

protected:
    // Charges for at most 3 s with chance 0.8 (levels 0 and 1).
    void chargeMostTimes();
    // Casts when the race ground lets him.
    void cast();

    CHorseRacePlayer* m_rider = nullptr;
    int m_usage = kUsageNone;
    float m_chargeInterval = 10.0f;
    float m_chargeTimer = 0.0f;
    float m_skillInterval = 5.0f;
    float m_skillTimer = 0.0f;
};
