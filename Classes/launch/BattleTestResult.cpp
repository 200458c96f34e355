/*
 * Decides what follows a stand-alone battle's result: another round, the launch section, or a
 * reward and the way back to the campaign. giveReward hands over an item and opens a talk box
 * whose closing calls returnToCampaign, which saves, enters the world section and loads that save.
 * The campaign is reached through the IBattleTestWorld in force, which is the built-in one unless
 * another is set. The set-up's ended flag keeps a repeated result from paying twice.
 */
#include "launch/BattleTestResult.h"

#include "common/Delegate.h"
#include "game/CampaignSaveSource.h"
#include "common/SaveSlot.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "launch/BattleTestSetup.h"
#include "launch/CBattleTest.h"
#include "launch/CSection.h"
#include "launch/SaveRestore.h"
#include "launch/StageGame.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/StartupDialogs.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include "base/CCConsole.h"

#include <vector>

namespace {

constexpr int kRoundGoesOn = 0;
constexpr int kSaveAndReturn = 3;
constexpr int kGradeRewardText = 71585;
constexpr int kResultRewardText = 71840;
constexpr int kRewardSpeakerOffice = 3;

// The campaign's own operations; the grade is the battle-field manager's of the battle just closed.
class CampaignBattleWorld final : public IBattleTestWorld {
public:
    int resultGrade() override { return lastBattleTestGrade(); }
    int targetResult() override { return 0; }
    int writeAutoSave() override
    {
        const CCampaignSaveSource source;
        // Remembered at the time of saving, because loadAutoSave chooses the slot to load by this
        // flag.
        m_savingAllowed = source.campaign().savingAllowed;
        return autoSaveGame(source);
    }
    void loadAutoSave() override
    {
        const std::string file = saveFileName(m_savingAllowed ? kAutoSaveSlot : kHardAutoSaveSlot);
        const int code = loadSavedGame(file.c_str());
        // A failed load still leads to a section: the one reportLoadFailure returns for the code.
        if (code == kLoadDone)
            ::changeSection(CSection::kLoadingGame);
        else
            ::changeSection(reportLoadFailure(code));
    }
    void closeBattle() override {}
    CGameItem* existingItem(int id) override { return CGameItemManager::getInstance()->getItem(id); }
    CGameItem* newItem(int definition) override
    {
        return CGameItemManager::getInstance()->createItemFromDefinition(definition);
    }
    bool rewardListEmpty() override { return true; }
    CGameItem* rewardListItem() override { return nullptr; }
    void giveToPlayer(CGameItem* item) override
    {
        // Without a player camp the item is added nowhere, and the caller is not told.
        if (CCamp* camp = CCampManager::getInstance()->getPlayerCamp())
            camp->addItem(item, 1);
    }
    void showTalk(const std::string& text, std::function<void()> onClose) override
    {
        // Without the box (no window) the words go to the log and the campaign resumes at once.
        CCommonTalkUI* box = CCommonTalkUI::getInstance();
        if (box == nullptr) {
            cocos2d::log("battle: %s", text.c_str());
            if (onClose)
                onClose();
            return;
        }
        box->setSpeakerByOffice(CCampManager::getInstance()->getPlayerCamp(), kRewardSpeakerOffice);
        box->setText(text.c_str());
        box->show(new galehold::CFunctionDelegate<>(std::move(onClose)), false);
    }
    void showError(const std::string& text) override { startupDialogs()->showError(text); }
    // The leading :: is needed: without it the method would call itself.
    void changeSection(int kind) override { ::changeSection(kind); }
    void markCityMissions() override {}

private:
    bool m_savingAllowed = true;
};

CampaignBattleWorld s_campaign;
IBattleTestWorld* s_world = nullptr;

// The list must not be empty, since the index is drawn from its size.
int pickOne(const std::vector<int>& ids)
{
    return ids[randomBelow(static_cast<int>(ids.size()))];
}

// Result 1 gives 90146 when it equals the target, otherwise 90140 or 530, or an item of the reward
// list. Result 2 gives 90139. Other results give null, which giveReward takes as no reward.
CGameItem* itemByResult(IBattleTestWorld& world, int result)
{
    if (result == 1) {
        if (result == world.targetResult())
            return world.newItem(90146);
        // The chance is drawn only while the list has something to give.
        if (world.rewardListEmpty() || randomPercent(10))
            return world.newItem(randomBelow(2) == 0 ? 90140 : 530);
        return world.rewardListItem();
    }
    if (result == 2)
        return world.newItem(90139);
    return nullptr;
}

// The item must not be null; giveReward has checked that before it calls.
std::string rewardText(int textId, CGameItem* item)
{
    char name[256] = "";
    item->getName(name, sizeof name);
    char text[1024];
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(textId), name);
    return text;
}

// Gives the reward once per set-up; the talk box's closing returns to the campaign.
void giveReward(IBattleTestWorld& world, int result)
{
    TBattleTestSetup& setup = battleTestSetup();
    if (setup.ended)
        return;
    // Set before the reward is worked out, so a second result arriving while the talk box is open
    // returns at the test above.
    setup.ended = true;
    world.markCityMissions();
    // returnToCampaign closes the battle too, so closeBattle runs twice on this path and an
    // implementation has to tolerate that.
    if (result == kSaveAndReturn) {
        world.closeBattle();
        returnToCampaign();
        return;
    }
    const int type = battleTestType();
    // Type 0 goes by grade and ignores the result: grade 2 draws 529 or 695 and looks up the
    // existing item of that id. Otherwise the result decides.
    CGameItem* item =
        type == 0 ? world.existingItem(rewardItemByGrade(world.resultGrade())) : itemByResult(world, result);
    if (item == nullptr) {
        // Nothing to name: the reward and its box are skipped and the campaign resumes.
        returnToCampaign();
        return;
    }
    // Given before the talk box opens, so the item is already with the camp when the closing of
    // the box writes the save.
    world.giveToPlayer(item);
    world.showTalk(rewardText(type == 0 ? kGradeRewardText : kResultRewardText, item), [] { returnToCampaign(); });
}

} // namespace

IBattleTestWorld* battleTestWorld()
{
    return s_world ? s_world : &s_campaign;
}

// The returned pointer is null when the campaign's own world was in force; passing it back in
// restores that state.
IBattleTestWorld* setBattleTestWorld(IBattleTestWorld* world)
{
    IBattleTestWorld* previous = s_world;
    s_world = world;
    return previous;
}

// Grades 0 to 2 take one pick from the generator with equal chances, so 529 is 1 in 12 at grade 0.
// Any other grade, including 4 for none, gives 686 without a draw.
int rewardItemByGrade(int grade)
{
    switch (grade) {
    case 2:
        return pickOne({529, 695});
    case 1:
        return pickOne({529, 91000, 91001, 91002});
    case 0:
        return pickOne({529, 680, 681, 682, 683, 684, 685, 687, 688, 689, 690, 691});
    default:
        return 686;
    }
}

void onBattleTestResult(int result, const std::function<void()>& onNextRound)
{
    IBattleTestWorld& world = *battleTestWorld();
    if (result == kRoundGoesOn) {
        if (onNextRound)
            onNextRound();
        return;
    }
    // A returnFlag of 0 means there is no campaign to go back to: no reward is given and no save
    // is written.
    if (battleTestSetup().returnFlag == 0) {
        world.closeBattle();
        world.changeSection(CSection::kLaunch);
        return;
    }
    const int type = battleTestType();
    if (type == 0 || type == 1)
        giveReward(world, result);
}

void returnToCampaign()
{
    IBattleTestWorld& world = *battleTestWorld();
    world.closeBattle();
    // Written before the section changes, while the campaign holds the battle's result and reward.
    const int failed = world.writeAutoSave();
    // The world section is entered even when the save failed, so the player has somewhere to go
    // on; after a good save the load moves on from there.
    world.changeSection(CSection::kWorld);
    if (failed != 0) {
        // Loading now would bring back the save from before the battle and lose its result.
        world.showError("The automatic save could not be written (step " + std::to_string(failed) +
                        "). The game goes on without it.");
        return;
    }
    world.loadAutoSave();
}
