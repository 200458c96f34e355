#pragma once

#include "game/CAutoFightWorkInterface.h"
#include "game/FightCodes.h"

#include <memory>

class CAffairs;

// The fight on the battle map: both camps' affairs are asked to open it, each battle-map round is a day of
// the campaign, and the result comes back through the affairs' two answers (the day is over; the battle's
// result), the defender's mirrored. Reinforcements join as corps; the settlement is the automatic fight's.
class CManualFightWork : public CAutoFightWorkInterface, public IFightManualRun {
public:
    CManualFightWork();
    ~CManualFightWork() override;

    void init(CWork* attacker, CWork* defender, int type) override;
    int getFightResult() const override { return m_fightResult; }
    void reportStatistics() override { CAutoFightWorkInterface::reportStatistics(); }
    bool involves(const CWork* work) const override
    {
        return work && (work == m_attacker || work == m_defender || work == m_attackerReinforcement ||
                        work == m_defenderReinforcement);
    }
    // Engages both sides, sets up the battle information, asks both camps to open the battle and sets the turn
    // driver's battle marker.
    void start() override;
    // 4 once either side's day answer changed while the result is still undecided; the result otherwise.
    int poll() override;
    // The day's end: relations, reinforcements gathered and dropped.
    void endDay() override;
    // Both answers back to running; both camps are told the new day.
    void nextDay() override;
    // Counts, closes, settles with the result and clears the battle marker. A result of 5 settles nothing:
    // the automatic fight that follows does.
    void finish() override;
    int dayStep(float) override { return 4; }
    int getDay() const { return m_day; }

    // Where an answer lands: the defender's are mirrored (2 and 3 change places, 5 stays, others are ignored).
    void answerDay(bool defender, int code);
    void answerResult(bool defender, int code);
    static int mirroredResult(int code);
    // A reinforcement's opponent in a camp whose capital is one of these cities makes the reinforcement retreat.
    static bool isRetreatCapital(int cityId) { return cityId >= 127 && cityId <= 130; }

private:
    void ask(CAffairs* affairs, bool defender);
    CWork* findManualReinforcement(CWork* side, CWork* enemy);
    void gatherOnMap();

    // This fight while it lives; the affairs' answers hold it and find null once the fight has gone.
    std::shared_ptr<CManualFightWork*> m_alive;
    int m_day = 1;
    int m_attackerDayAnswer = 1;
    int m_defenderDayAnswer = 1;
};
