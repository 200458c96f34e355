#pragma once

#include "city/CMainUI.h"
#include "game/RulerQuestions.h"
#include "gui/elements/RecordCellText.h"

#include <deque>
#include <functional>

// The main screen's answer to the ruler's questions of the turn: installed while the screen lives, so the
// headless run (which has no main screen) keeps the quiet answers.
class CMainUI::RulerScreens final : public rulerquestions::IRulerScreens {
public:
    explicit RulerScreens(CMainUI& screen);
    ~RulerScreens() override;
    void uninstall();

    void ask(rulerquestions::Question question, CCamp* camp, std::function<void()> onClosed) override;
    void chooseCountryTitleForOffice(CCamp* camp, std::function<void()> onClosed) override;
    void announceRulerOffice(CCamp* camp, std::function<void()> onClosed) override;
    void chooseCountryTitle(CWork* work, std::function<void()> onClosed) override;

    // The title table's own entries: their addresses stay put while the table is open.
    std::deque<TCountryTitleRecord> titles;

private:
    CMainUI& m_screen;
    bool m_installed = false;
};

// The talk box that names the office the player's leader now holds; game events 7 for offices 335 and 336.
void announceRulerOffice(CCamp* camp, std::function<void()> onClosed);
