#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

class CCamp;
class CCity;
class CGeneral;
struct TMissionInfo;

// The screens the works away from home open. Each answers through its callback when the player closes it; the
// headless default answers at once (no to every question, a lost card game, the automatic duel).
class IAwayScreens {
public:
    virtual ~IAwayScreens() = default;
    // The query box with the speaker's portrait; the answer is 1 for yes, 0 for no.
    virtual void askQuestion(CGeneral* speaker, const std::string& markup, std::function<void(int)> onAnswer);
    virtual void closeQuestion() {}
    // The flower-card game (flower set) or the leaf-card game between a and b.
    virtual void startCardGame(bool flower, CGeneral* a, CGeneral* b, int mode, std::function<void(int)> onResult);
    // A flower-card money match between a and b: the card visitor's answers through onResult (the result only),
    // every other opponent's through onMatchResult (the result and the money won). Headless, it is lost at once.
    virtual void startCardMatch(CGeneral* a, CGeneral* b, std::function<void(int)> onResult,
                                std::function<void(int, int)> onMatchResult);
    // The talk box with a speaker (or, with camp set, the holder of the camp's office) and markup.
    virtual void talk(CGeneral* speaker, CCamp* camp, int office, const std::string& markup, bool autoClose,
                      std::function<void()> onClose);
    // The duel preparation screen; the result is 1..5 (3 and 5 won).
    virtual void showDuelReady(CGeneral* general, CGeneral* opponent, std::function<void(int)> onResult);
    // The same screen for a duel in battle, told for each general whether his unit's corps member is not the
    // commander's. Until the screen reads the marks, it is the duel above.
    virtual void showBattleDuelReady(CGeneral* general, bool generalNotCommander, CGeneral* opponent,
                                     bool opponentNotCommander, std::function<void(int)> onResult)
    {
        showDuelReady(general, opponent, std::move(onResult));
    }
    // The illustration screen's on-finished function. The headless screen has already finished.
    virtual void whenIllustrationFinished(std::function<void()> onFinished);
    virtual void refreshMissionList() {}
    // The month's follow-up a mission step opens (the due tournament); nothing headless.
    virtual void openMonthFollowUp() {}
    // Whether contests are settled by the flower-card game (the settings' card-game choice).
    virtual bool flowerCardGame();
};

// What the away works ask of the story, mission and city subsystems until those land.
class IAwayRules {
public:
    virtual ~IAwayRules() = default;
    virtual TMissionInfo* findMission(int id);
    // Months a dispatched task runs.
    virtual int dispatchTaskDuration(int taskId);
    // The achievement hook of a person found by a searcher of the player's capital.
    virtual void noteSearchFind(int generalId) {}
    // The governor takes the city out of its camp (the city's own rising by default); non-zero when he did.
    virtual int satrapRebellion(CCity* city);
    // The caption of a general-list column.
    virtual void columnCaption(int column, char* buffer, std::size_t size);
    // A general's health as the troops list shows it.
    virtual void healthText(const CGeneral* general, char* buffer, std::size_t size);
};

namespace awayservices {

IAwayScreens* screens();
IAwayRules* rules();
// Null restores the default. The caller keeps ownership and must reset before the object goes away.
void setScreens(IAwayScreens* screens);
void setRules(IAwayRules* rules);

} // namespace awayservices
