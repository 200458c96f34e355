#pragma once

#include "horserace/HRRaceObjects.h"

#include <vector>

class CHRAIObjectBase;
class CHorseRacePlayer;

// The computer riders' AI objects of one race. Created on first use; the race deletes it with itself.
class CHRAIObjectMgr : public HRRaceSingleton<CHRAIObjectMgr> {
public:
    virtual ~CHRAIObjectMgr();

    // Level 0 makes the simple AI, level 1 the normal one; any other level makes nothing.
    virtual void CreateAI(CHorseRacePlayer* rider, int level);
    virtual void Update(float dt);
    void Clear();

    const std::vector<CHRAIObjectBase*>& objects() const { return m_objects; }

private:
    friend class HRRaceSingleton<CHRAIObjectMgr>;
    CHRAIObjectMgr() = default;

    std::vector<CHRAIObjectBase*> m_objects;
};
