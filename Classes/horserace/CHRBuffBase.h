#pragma once

#include <string>

class CHorseRacePlayer;

// The buff types: what a buff changes on its rider.
enum EHRBuffType {
    kBuffSpeedUp = 0,      // speed modifier += value while it lasts
    kBuffSpeedDown = 1,    // speed modifier -= value while it lasts
    kBuffState = 2,        // the rider holds state value while it lasts
    kBuffChargeBonus = 3,  // charge bonus += value while it lasts
    kBuffMana = 4,         // mana += value each whole second
    kBuffStamina = 6,      // stamina += value each whole second
    kBuffStaminaDrain = 7, // stamina -= value each whole second (with the fatigue check)
};

// A timed change on one rider. While a named buff lasts, a looping effect of its name shows on him.
class CHRBuffBase {
public:
    static constexpr std::size_t kMaxNameLength = 63;

    explicit CHRBuffBase(CHorseRacePlayer* rider);
    virtual ~CHRBuffBase() = default;
    CHRBuffBase(const CHRBuffBase&) = delete;
    CHRBuffBase& operator=(const CHRBuffBase&) = delete;

    // 1 accepted; 0 refused (a finished rider, or a hostile buff but a stamina drain on a defended one).
    virtual int Start(int hostile, const char* name, int type, int value, float duration);
    // Stops the buff's effect.
    virtual void End();
    // Nonzero while the buff lasts.
    virtual int Update(float dt) = 0;

    int getId() const { return m_id; }
    int getHostile() const { return m_hostile; }
    int getType() const { return m_type; }
    int getValue() const { return m_value; }
    const std::string& getName() const { return m_name; }
    float getDuration() const { return m_duration; }
    int getEffectId() const { return m_effectId; }
    CHorseRacePlayer* getRider() const { return m_rider; }
    float getRemainingTime() const { return m_remainingTime; }

protected:
    // Remaining time -= dt; nonzero while it is not below 0.
    int countDown(float dt);

    int m_id;
    int m_hostile = 0;
    int m_type = 0;
    int m_value = 0;
    std::string m_name;
    float m_duration = 0.0f;
    int m_effectId = 0;
    CHorseRacePlayer* m_rider;
    float m_remainingTime = 0.0f;
};
