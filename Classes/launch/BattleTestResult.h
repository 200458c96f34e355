#pragma once

#include <functional>
#include <string>

class CGameItem;

// What the end of a stand-alone battle needs of the campaign around it; the campaign's own operations by
// default, scripted doubles in tests.
class IBattleTestWorld {
public:
    virtual ~IBattleTestWorld() = default;
    // The battlefield's result grade: 2, 1, 0, or 4 for none.
    virtual int resultGrade() = 0;
    // The battle map layer's target result (battle type 1).
    virtual int targetResult() = 0;
    // Writes the automatic save: 0 on success, else the failed step's code.
    virtual int writeAutoSave() = 0;
    // Loads the automatic save; the load goes on to the loading section.
    virtual void loadAutoSave() = 0;
    // Releases the battlefield and closes the battle screen.
    virtual void closeBattle() = 0;
    // The item to give, by definition id: the existing item of that id (type 0) or a new instance (type 1).
    virtual CGameItem* existingItem(int id) = 0;
    virtual CGameItem* newItem(int definition) = 0;
    virtual bool rewardListEmpty() = 0;
    // An item drawn from the camp manager's reward list.
    virtual CGameItem* rewardListItem() = 0;
    virtual void giveToPlayer(CGameItem* item) = 0;
    // The talk box with the player camp's office 3 as speaker; closing it runs onClose.
    virtual void showTalk(const std::string& text, std::function<void()> onClose) = 0;
    virtual void showError(const std::string& text) = 0;
    virtual void changeSection(int kind) = 0;
    virtual void markCityMissions() = 0;
};

IBattleTestWorld* battleTestWorld();
// Replaces the world (null restores the campaign's); returns the previous one. The caller keeps ownership.
IBattleTestWorld* setBattleTestWorld(IBattleTestWorld* world);

// The item of the reward by grade for battle type 0 (a draw of the game generator where the table offers
// several), by id.
int rewardItemByGrade(int grade);

// The battlefield's result handler of the stand-alone battle: round advances (result 0) go to onNextRound;
// an online battle returns to the title menu; a campaign battle gives its reward once per set-up and returns
// to the campaign through the automatic save.
void onBattleTestResult(int result, const std::function<void()>& onNextRound);

// The return to the campaign after the reward's talk box: the automatic save is written and loaded again.
// When the write fails the error box shows and nothing is loaded: the player stays in the world section with
// the battle's result (and its reward) applied.
void returnToCampaign();
