#pragma once

#include "city/COperationFlow.h"

#include <vector>

class CCity;
class CGeneral;
namespace militaryui {
struct TTransportChoice;
}

// Transporting (command 1): a source among the cities of the player's main sub-camp, a target it reaches
// through the player's territory, confirmed on the world screen; the transport page then composes what goes,
// and its leader starts the transport work.
class CTransportOperatFlow final : public COperationFlow {
public:
    // Command 1: a new flow handed to the task manager, which steps it from the next frame on.
    static CTransportOperatFlow* start();

    int Update(float dt) override;

    void onTargetPicked(CCity* city) override;
    void onTransportChosen(const militaryui::TTransportChoice& choice);

    const std::vector<CGeneral*>& captives() const { return m_captives; }
    int money() const { return m_money; }
    int food() const { return m_food; }
    int fourthValue() const { return m_fourth; }

private:
    void startSourcePick();
    void startTargetPick();
    void openTransportPage();
    void startTransport();
    int end();

    int m_money = 0;
    int m_food = 0;
    int m_third = 0;
    int m_fourth = 0;
    std::vector<CGeneral*> m_captives;
    // Set while the flow waits for the transport page's answer.
    bool m_waiting = false;
};
