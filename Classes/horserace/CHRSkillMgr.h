#pragma once

#include "horserace/HRRaceObjects.h"

#include <functional>
#include <vector>

class CHRSkillBase;
class CHorseRacePlayer;

// The live race skills of one race. Created on first use; the race deletes it with itself.
class CHRSkillMgr : public HRRaceSingleton<CHRSkillMgr> {
public:
    static constexpr int kSkillKinds = 18;
    static constexpr std::size_t kDescriptionSize = 1024;
    // Makes the skill object of a kind 0..17 (null for none).
    using SkillMaker = std::function<CHRSkillBase*(int kind)>;

    virtual ~CHRSkillMgr();

    // The new skill's id; 0 when the rider waits, has finished or is casting, the kind is unknown or his mana
    // does not cover the cost (nothing is spent then).
    int CastSkill(CHorseRacePlayer* rider, int kind);
    // Steps every live skill; the ones no longer alive are ended and deleted.
    void Update(float dt);
    // Ends and deletes every live skill, without their results.
    void Clear();
    // The description of a kind for an effective ability 10 value, into buffer[kDescriptionSize]; any other
    // kind leaves the buffer as it was.
    static char* DescribeSkill(char* buffer, int kind, int ability);

    void setSkillMaker(SkillMaker maker) { m_maker = std::move(maker); }
    const std::vector<CHRSkillBase*>& skills() const { return m_skills; }

private:
    friend class HRRaceSingleton<CHRSkillMgr>;
    CHRSkillMgr();

    std::vector<CHRSkillBase*> m_skills;
    SkillMaker m_maker;
};

// The skill classes of the kinds, as the skill manager makes them by default.
CHRSkillBase* makeRaceSkill(int kind);
