/*
 * Connects the mission script's requests to the dialogs of the game's window and brings the
 * player's answers back through callbacks. A request fetches its dialog, fills it and hands over
 * the callback; when the dialog is unavailable, the request falls back to the base class answer or
 * reports the end at once, so that the script is not left waiting. Screens owned elsewhere are
 * reached through opener functions that the setters at the end install. The headless variant
 * overrides just the duel and the month follow-up, and the window variant inherits both.
 */
#include "gui/dialogs/MissionWindowScreens.h"

#include "common/Delegate.h"
#include "game/works/AwayServices.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CTalkMissionUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/dialogs/CADQueryMissionUI.h"
#include "gui/dialogs/CWeaponTypeDlg.h"
#include "story/MissionScreens.h"

#include "general/CGeneral.h"

#include "base/CCConsole.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// The static lives inside the function, so it is constructed on first use and the setter may run
// before this file's own globals are initialised. The setter and openCaravanVisit() share this one
// object.
CaravanVisitOpener& caravanVisitOpener()
{
    static CaravanVisitOpener opener;
    return opener;
}

NpcListRefresher& npcListRefresher()
{
    static NpcListRefresher refresher;
    return refresher;
}

MissionDispatchOpener& missionDispatchOpener()
{
    static MissionDispatchOpener opener;
    return opener;
}

class HeadlessMissionScreens : public IMissionScreens {
public:
    void showDuelReady(CGeneral* general, CGeneral* opponent, std::function<void(int)> onResult) override
    {
        awayservices::screens()->showDuelReady(general, opponent, std::move(onResult));
    }
    void openMonthFollowUp() override { awayservices::screens()->openMonthFollowUp(); }
};

// A layout kind of 0 or more selects one of the table's own column sets; a negative kind builds a
// single group from the caption and columns given in the pick.
std::vector<ColumnGroup> columnsOf(const TGeneralPick& pick)
{
    std::vector<ColumnGroup> groups;
    if (pick.layoutKind >= 0) {
        CGameElementList::setupColumns(pick.layoutKind, groups);
        return groups;
    }
    ColumnGroup group;
    group.caption = pick.captionText;
    // Columns beyond kMaxColumns are dropped silently, which keeps the writes inside the group's
    // fixed array.
    for (int column : pick.columns)
        if (group.count < ColumnGroup::kMaxColumns)
            group.columns[group.count++] = column;
    groups.push_back(group);
    return groups;
}

// Empty until setWeaponMakeOpener() runs; until then openWeaponMake() does nothing.
std::function<void(CNpcInfo*)> s_weaponMakeOpener;

class WindowMissionScreens final : public HeadlessMissionScreens {
public:
    void askQuestion(const std::string& speaker, bool speakerIsId, const std::string& text,
                     std::function<void(int)> onAnswer) override
    {
        CQueryMissionUI* box = CQueryMissionUI::getInstance();
        if (!box) {
            // The callback is moved into the base class version, which now has charge of
            // answering.
            IMissionScreens::askQuestion(speaker, speakerIsId, text, std::move(onAnswer));
            return;
        }
        // An id that does not start with a number is read by atoi as 0, not as an error.
        if (speakerIsId)
            box->setSpeakerById(std::atoi(speaker.c_str()), 0);
        else
            box->setSpeakerByText(speaker.c_str(), 0);
        box->setText(text.c_str());
        box->showQuery();
        box->setResultCallback(std::move(onAnswer));
    }
    // Text 592 on the first button, which answers 0; the second (71556) answers nothing in this mode.
    void askTwoButtons(const std::string& text, std::function<void(int)> onAnswer) override
    {
        CADQueryMissionUI* dialog = CADQueryMissionUI::getInstance();
        if (!dialog) {
            IMissionScreens::askTwoButtons(text, std::move(onAnswer));
            return;
        }
        dialog->setSpeaker(0, 1);
        dialog->setText(text.c_str());
        dialog->setButtonTexts(592, 71556);
        dialog->showQuery(1);
        // The dialog is closed before the answer is passed on; the other way round, a next
        // question opened by the answer would be closed again at once.
        dialog->setResultDelegate(new galehold::CFunctionDelegate<int>([answer = std::move(onAnswer)](int value) {
            if (CADQueryMissionUI* shown = CADQueryMissionUI::getInstance())
                shown->closeQuery();
            if (answer)
                answer(value);
        }));
    }
    void closeQuestion() override
    {
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
    }
    // The script's own speech screen; without its screen file the talk is over at once.
    void talk(int speakerId, const std::string& text, std::function<void()> onClose) override
    {
        CTalkMissionUI* screen = CTalkMissionUI::getInstance();
        if (!screen) {
            if (onClose)
                onClose();
            return;
        }
        // The screen owns the new delegate and deletes the one it replaces without invoking it, so
        // an earlier speech that was never clicked away is not reported as closed.
        screen->setCloseCallback(new galehold::CFunctionDelegate<>(std::move(onClose)));
        screen->setSpeakerId(speakerId);
        screen->setText(text);
        screen->showTalk();
    }
    void hideTalk() override
    {
        // Uses existing() so that hiding a speech never builds the screen. Clearing the callback
        // first frees it without running it: a withdrawn speech does not report a close.
        if (CTalkMissionUI* screen = CTalkMissionUI::existing()) {
            screen->setCloseCallback(nullptr);
            screen->hideTalk();
        }
    }
    void commonTalk(int speakerId, const std::string& text, std::function<void()> onClose) override
    {
        showTalk(speakerId, text, true, std::move(onClose));
    }
    void hideCommonTalk() override
    {
        if (CCommonTalkUI* box = CCommonTalkUI::getInstance())
            box->hide();
    }
    void pickGeneral(const TGeneralPick& pick, std::function<void(int)> onPicked) override
    {
        CGameElementList* table = CGameElementList::getMain();
        if (!table) {
            IMissionScreens::pickGeneral(pick, std::move(onPicked));
            return;
        }
        // A separate list of pointers, so sorting the rows leaves the order in the pick untouched.
        std::vector<void*> rows(pick.generals.begin(), pick.generals.end());
        CGameElementList::sortElements(rows, pick.sortColumn, false);
        table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
            [onPicked = std::move(onPicked)](CGameElementList* list, int button, int*) {
                // Stays 0, meaning no general, when another button than confirm was pressed or
                // nothing is selected. The selected row can be read as a general because the rows
                // were filled from pick.generals.
                int chosen = 0;
                if (button == CGameElementList::kConfirm && list && list->getSelectedCount() > 0)
                    chosen = static_cast<const CGeneral*>(list->getSelected(0))->getId();
                if (onPicked)
                    onPicked(chosen);
            }));
        table->openList(rows, columnsOf(pick), 1, nullptr, nullptr, 0, true, false, 0);
    }
    void closePick() override
    {
        // Only removes the delegate, so a later press in the table no longer reaches the script;
        // the table itself is not closed here.
        if (CGameElementList* table = CGameElementList::getMain())
            table->setResultDelegate(nullptr);
    }
    void openMilitary(CCity* capital, int mode, int extra) override
    {
        if (missionDispatchOpener())
            missionDispatchOpener()(capital, mode, extra);
        else
            cocos2d::log("mission: no dispatch screen is installed, mode %d opens nothing", mode);
    }
    // The script's step waits for the dialog: OK answers the option + 1, cancel 0.
    void chooseWeaponType(std::function<void(int)> onChosen) override
    {
        CWeaponTypeDlg* dialog = CWeaponTypeDlg::getInstance();
        if (!dialog) {
            IMissionScreens::chooseWeaponType(std::move(onChosen));
            return;
        }
        // May be installed before show(), because this dialog's show() leaves the delegate alone,
        // unlike that of CQueryMissionUI3.
        dialog->setResultDelegate(new galehold::CFunctionDelegate<int>(std::move(onChosen)));
        dialog->show();
    }
    void openWeaponMake(CNpcInfo* npc) override
    {
        // Without an opener the request passes silently; openMilitary() is the one that writes a
        // log line in that case.
        if (s_weaponMakeOpener)
            s_weaponMakeOpener(npc);
    }
    void openCaravanVisit(CNpcInfo* npc) override
    {
        if (caravanVisitOpener())
            caravanVisitOpener()(npc);
    }
    void refreshNpcs() override
    {
        if (npcListRefresher())
            npcListRefresher()();
    }

private:
    static void showTalk(int speakerId, const std::string& text, bool autoClose, std::function<void()> onClose)
    {
        CCommonTalkUI* box = CCommonTalkUI::getInstance();
        if (!box) {
            // With no talk box the close is reported immediately, so the script goes on as if the
            // player had dismissed the speech.
            if (onClose)
                onClose();
            return;
        }
        box->setSpeakerAndText(speakerId, text.c_str());
        box->show(new galehold::CFunctionDelegate<>(std::move(onClose)), autoClose);
    }
};

} // namespace

// Replaces the opener installed before; passing an empty function switches the page off again,
// since the caller tests it before use.
void setWeaponMakeOpener(std::function<void(CNpcInfo*)> opener)
{
    s_weaponMakeOpener = std::move(opener);
}

void setCaravanVisitOpener(CaravanVisitOpener opener)
{
    caravanVisitOpener() = std::move(opener);
}

void setNpcListRefresher(NpcListRefresher refresher)
{
    npcListRefresher() = std::move(refresher);
}

void setMissionDispatchOpener(MissionDispatchOpener opener)
{
    missionDispatchOpener() = std::move(opener);
}

// Built on first call and kept until the program ends, so callers may hold the reference. It is a
// different object from the headless one, though both forward duels to the same
// awayservices::screens().
IMissionScreens& windowMissionScreens()
{
    static WindowMissionScreens screens;
    return screens;
}

IMissionScreens& headlessMissionScreens()
{
    static HeadlessMissionScreens screens;
    return screens;
}
