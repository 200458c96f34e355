#pragma once

#include "common/ITask.h"
#include "horserace/CHorseRacePlayer.h"

#include "math/Vec2.h"

#include <map>
#include <string>
#include <vector>

class CGeneral;

namespace cocos2d {
class Node;
namespace ui {
class ScrollView;
}
} // namespace cocos2d

// One horse race: two to five riders on the five lanes, stepped by its owner (the race screen, or a test
// harness) with the race's managers. It is not put into the task manager. Update returns 0 while it waits,
// 1 while the race runs and 3 once, 500 ms after the second rider has finished.
class CRaceGround : public ITask {
public:
    // The race states kept in the task's state number.
    enum { kSetUp = 0, kAtStartLine = 230, kRacing = 241, kClosing = 245 };
    // The player's rider is followed from this height on and kept at the view centre.
    static constexpr float kViewCentreX = 960.0f;
    static constexpr float kViewCentreY = 540.0f;

    // scrollView must be a cocos2d::ui::ScrollView whose inner container holds track.
    CRaceGround(cocos2d::Node* scrollView, cocos2d::Node* track);
    // Ends what is left of the race (a projectile still flying applies first) and deletes its managers and
    // riders; the race log stays for the race screen.
    ~CRaceGround() override;
    CRaceGround(const CRaceGround&) = delete;
    CRaceGround& operator=(const CRaceGround&) = delete;

    // The race that exists, or null; it never makes one.
    static CRaceGround* getInstance();

    // The riders of the generals, the player's first, one per lane. Two to five generals; of a longer list
    // only the first five ride.
    void InitRace(const std::vector<CGeneral*>& generals);
    int Update(float dt) override;

    // Every rider from the leader: least remaining distance, then least race time, then least object id.
    int GetRanking(std::vector<CHorseRacePlayer*>& out) const;
    int GetRank(const CHorseRacePlayer* rider) const;
    std::vector<CHorseRacePlayer*> GetRiders() const { return m_riders; }
    CHorseRacePlayer* GetPlayerRider() const { return m_riders.empty() ? nullptr : m_riders.front(); }

    // A sprint of at most maxSeconds, as far as his stamina covers whole seconds of its drain.
    void StartCharge(CHorseRacePlayer* rider, int maxSeconds);
    // Ends the player's charge (an AI rider's charge runs its time).
    void StopCharge();
    // 1 when the rider's own skill was started.
    int CastSkill(CHorseRacePlayer* rider);
    int PlaceAvatar(CHorseRacePlayer* caster, CHorseRacePlayer* target, const cocos2d::Vec2& point, int kind);

    void StartRunners();
    void FollowPlayer();
    // Strips the finished riders of their buffs and effects; 1 when two or more have finished.
    int CheckFinish();
    // A 5 s slow on the player's rider unless he has finished.
    void PoisonPlayer();

    void setRunning(int running) { m_running = running; }
    int isRunning() const { return m_running; }
    const cocos2d::Vec2& getScrollOffset() const { return m_scrollOffset; }
    const std::map<std::string, HRAnchorTable>& anchorTables() const { return m_anchorTables; }
    const int* chargeBuffIds() const { return m_chargeBuffIds; }

private:
    void LoadAnchorTables(const std::vector<CGeneral*>& generals);
    void setScroll(const cocos2d::Vec2& offset);
    void clearChargeBuffs();
    int closingStep();

    int m_running = 0;
    cocos2d::Vec2 m_scrollOffset;
    cocos2d::ui::ScrollView* m_scrollView;
    cocos2d::Node* m_track;
    std::vector<CHorseRacePlayer*> m_riders;
    std::map<std::string, HRAnchorTable> m_anchorTables;
    int m_chargeBuffIds[3] = {0, 0, 0};
};
