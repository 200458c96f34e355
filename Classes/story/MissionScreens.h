#pragma once

#include <functional>
#include <string>
#include <vector>

class CCity;
class CGeneral;
struct CNpcInfo;

// What a general-pick step puts into the pick table: the candidates in their order and either a layout kind or
// one column group (caption text and columns).
struct TGeneralPick {
    int type = 0;
    std::vector<CGeneral*> generals;
    int layoutKind = -1; // -1: the column group below
    int sortColumn = 0;
    int captionText = 0;
    std::vector<int> columns;
};

// The screens the mission steps open. Each answers through its callback; a callback may come at once, inside
// the call. The defaults are the quiet answers of a run without screens: no to every question, no pick, every
// talk over at once, a duel drawn.
class IMissionScreens {
public:
    virtual ~IMissionScreens() = default;

    // The yes/no box; speaker is a decimal general id (mode 0) or any other text. The answer is 1 yes, 0 no.
    virtual void askQuestion(const std::string& speaker, bool speakerIsId, const std::string& text,
                             std::function<void(int)> onAnswer);
    virtual void closeQuestion() {}
    // The speech box with the speaker's portrait.
    virtual void talk(int speakerId, const std::string& text, std::function<void()> onClose);
    virtual void hideTalk() {}
    // The talk box (portrait mode 0, closes by itself).
    virtual void commonTalk(int speakerId, const std::string& text, std::function<void()> onClose);
    virtual void hideCommonTalk() {}
    // The pick table in selection mode 1; the answer is the first chosen general's id, 0 for none.
    virtual void pickGeneral(const TGeneralPick& pick, std::function<void(int)> onPicked);
    virtual void closePick() {}
    // The duel preparation; the answer is the duel outcome code.
    virtual void showDuelReady(CGeneral* general, CGeneral* opponent, std::function<void(int)> onResult);
    // The two-button query (texts 592 and 71556) with general 0 in portrait mode 1; 1 yes, 0 no.
    virtual void askTwoButtons(const std::string& text, std::function<void(int)> onAnswer);
    // The weapon type dialog; the answer is the chosen type 0..9.
    virtual void chooseWeaponType(std::function<void(int)> onChosen);
    virtual void openCaravanVisit(CNpcInfo* /*npc*/) {}
    virtual void openWeaponMake(CNpcInfo* /*npc*/) {}
    virtual void closeMissionScreen() {}
    // The troop dispatch screen for the capital in a mode (3, 4, or 5 with an extra value).
    virtual void openMilitary(CCity* /*capital*/, int /*mode*/, int /*extra*/) {}
    // The month's follow-up screen (tournament, the June event, the horse show) as the turn decides it.
    virtual void openMonthFollowUp() {}
    virtual void refreshMissionList() {}
    virtual void refreshTaskMarkers() {}
    virtual void refreshNpcs() {}
    virtual void refreshMainForCity(CCity* /*city*/) {}
};

namespace missionscreens {

IMissionScreens* screens();
// Null restores the quiet default. The caller keeps ownership and must reset before the object goes away.
void setScreens(IMissionScreens* screens);

} // namespace missionscreens
