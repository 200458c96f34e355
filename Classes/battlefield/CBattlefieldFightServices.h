#pragma once

#include "game/CFightWorkServices.h"

// The fight works' services that the battlefield subsystem answers: battlefield records, the automatic fights
// of both kinds, the fast fight and the unopposed capture. The screens' questions go on to the services that
// were installed before.
class CBattlefieldFightServices : public IFightWorkServices {
public:
    explicit CBattlefieldFightServices(IFightWorkServices* screens) : m_screens(screens) {}

    // Installs the process-wide instance over whatever is installed now; a second call changes nothing.
    static void install();
    // Puts back what install found.
    static void uninstall();

    bool battlefieldAt(int tileX, int tileY, int& cityId) override;
    std::unique_ptr<IFightAutoRun> newAutoFight(bool playerKind) override;
    std::unique_ptr<IFightManualRun> newManualFight() override;
    int fastFight(CWork* attacker, CWork* defender, int type) override;
    void unopposedCapture(CWork* attacker, CWork* defender, int type) override;
    void askSeizeFigurehead(CWork* work, std::function<void(bool)> onAnswer) override;
    void chooseCountryTitle(CWork* work, std::function<void()> onDone) override;
    void openPolicyPage(CWork* work, std::function<void()> onClosed) override;
    void showGameVictory(int kind) override;

private:
    IFightWorkServices* m_screens;
};
