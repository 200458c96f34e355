#pragma once

// A blow or a cheer that changes the morale of a whole side at once. Run: the struck side loses 3 a lost
// unit (at least 3) while every other side gains 3 a unit, but only 3 for none or for twenty; the event's
// counts are then cleared. Cheer: the main force of one side gains the amount. Both wait 1.5 s before they
// answer done.

#include "map/IBattleRoundParts.h"

#include <cstdint>

class CAOEMoraleAction : public IRoundAction {
public:
    enum class EMode { Run, Cheer };
    CAOEMoraleAction() = default;
    // What Step runs: the mode with its side and count (Run) or amount (Cheer).
    CAOEMoraleAction(EMode mode, int side, int value) : m_mode(mode), m_side(side), m_value(value) {}

    void BindLayer();
    int Run(CMapLayer* layer, int side, int count);
    int Cheer(CMapLayer* layer, int side, int amount);
    int Step(CMapLayer* layer, float dt) override;

    // The struck side's change and the others' gain for a count of lost units.
    static int LossFor(int count) { return count == 0 ? -3 : -3 * count; }
    static int GainFor(int count) { return count == 0 || count == 20 ? 3 : 3 * count; }

private:
    int Wait();

    EMode m_mode = EMode::Run;
    int m_side = 0;
    int m_value = 0;
    int m_step = 0;
    std::int64_t m_wakeTime = 0;
    CMapLayer* m_layer = nullptr;
};

// Clears the battle's morale event and the counts of units the events have cost.
void ClearMoraleEvent(CMapLayer& layer);
