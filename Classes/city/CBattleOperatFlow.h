#pragma once

#include "city/COperationFlow.h"

class CCity;
class CTroops;

// Attacking a city (command 200): a source among the player's directly governed cities, a target it may
// attack (a warning first when the target's camp is friendly), the force composed on the dispatch screen;
// its leader marches, and up to two joint cities of the dispatch attack with forces of their own.
class CBattleOperatFlow final : public COperationFlow {
public:
    // Command 200: a new flow handed to the task manager, which steps it from the next frame on.
    static CBattleOperatFlow* start();

    int Update(float dt) override;

    void onTargetClose() override;
    void onAttackAnswer(int answer);
    void onTroopsDispatched(const CTroops& troops, CCity* joint1, CCity* joint2);

    CCity* jointCity(int k) const { return k == 0 ? m_joint1 : m_joint2; }

private:
    void startSourcePick();
    void startTargetPick();
    void confirmTarget();
    void openDispatch();
    // Starts the march when troops were composed; false when the flow then ends.
    void startAttack();
    int end();

    // The dispatch screen's result delegate the flow installed (the screen owns it).
    const void* m_dispatchDelegate = nullptr;
    CCity* m_joint1 = nullptr;
    CCity* m_joint2 = nullptr;
};
