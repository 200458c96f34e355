#pragma once

#include "gui/diplomacy/GiftOrderPage.h"

// The persuasion page (tab page kind 33): an idle officer of the capital goes with money and a gift to win a
// general of another camp, a free general or a captive for the player's camp.
class CCajoleUI : public CGiftOrderPage {
public:
    static constexpr const char* kScreenFile = "cajole_ui.csb";
    static constexpr int kPageKind = 33;
    static constexpr int kPersuasionWork = 31;
    static constexpr int kCaptionText = 8604;
    static constexpr int kNoTargetText = 8766;

    static CCajoleUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    // The main screen's command: the page refilled, or the talk box when nobody can be persuaded.
    void openFromCommand();
    // Someone the player's camp may try to persuade.
    bool hasTargets() const;
    float chance() const override;

protected:
    void collectTargets(std::vector<CGeneral*>& out) const override;
    void addFilterEntries() override;
    void refreshExtraLines() override;
    void startWork() override;
    std::string captionText() const override;

private:
    CCajoleUI();
};
