#include "game/CFightWorkServices.h"

#include "game/CFightWork.h"
#include "game/CFightWorkPending.h"
#include "game/RulerQuestions.h"

#include <utility>

namespace {

IGarrisonPolicyScreen* s_policyScreen = nullptr;

class StandInServices final : public IFightWorkServices {
public:
    bool battlefieldAt(int, int, int&) override { return false; }
    std::unique_ptr<IFightAutoRun> newAutoFight(bool) override { return nullptr; }
    int fastFight(CWork*, CWork*, int) override { return 2; }
    void unopposedCapture(CWork*, CWork*, int) override {}
    void askSeizeFigurehead(CWork*, std::function<void(bool)> onAnswer) override
    {
        if (onAnswer)
            onAnswer(false);
    }
    // The main screen chooses the title when it is there; the headless screens close at once.
    void chooseCountryTitle(CWork* work, std::function<void()> onDone) override
    {
        rulerquestions::currentScreens().chooseCountryTitle(work, std::move(onDone));
    }
    // The garrisoned city is the one the march met; the page shows it when the window is there.
    void openPolicyPage(CWork* work, std::function<void()> onClosed) override
    {
        const TFightData* fight = work ? CFightWork::data(*work) : nullptr;
        CCity* city = fight ? fightwork::metCity(*fight) : nullptr;
        if (s_policyScreen && city) {
            s_policyScreen->open(city, std::move(onClosed));
            return;
        }
        if (onClosed)
            onClosed();
    }
    void showGameVictory(int) override {}
};

StandInServices s_standIn;
IFightWorkServices* s_services = nullptr;

} // namespace

namespace fightworkservices {

IFightWorkServices* get()
{
    return s_services ? s_services : &s_standIn;
}

void set(IFightWorkServices* services)
{
    s_services = services;
}

void setPolicyScreen(IGarrisonPolicyScreen* screen)
{
    s_policyScreen = screen;
}

IGarrisonPolicyScreen* policyScreen()
{
    return s_policyScreen;
}

} // namespace fightworkservices
