/*
 * Runs mission script builtins one at a time and checks the text each leaves in its result
 * variable, along with changes to a city's money, the camp's store and the assassination targets.
 * The helper wraps a builtin in a one-step script, starts it as a mission and reads the variable
 * back. The text unset in a result means the builtin wrote nothing, which is a different outcome
 * from writing 0 or an empty text. Calls within a test share one world, so their order matters
 * where one changes money or the choice flag.
 */
#include "MissionFixture.h"

#include "common/GameRandom.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "story/CNpcInfoManager.h"
#include "story/CADCommonTalk.h"
#include "story/CMission.h"
#include "story/MissionBuiltins.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <string>
#include <vector>

namespace {

class Builtins : public MissionFixture {
protected:
    // Runs one function step with the parameters; the result variable starts as "unset".
    std::string call(const std::string& name, const std::vector<std::string>& params)
    {
        // Parameters are numbered from 0, so random with 0 and 10 becomes a step with parame0
        // holding 0 and parame1 holding 10. Values are not escaped, so a quote or an ampersand in
        // one would break the markup.
        std::string step = "<function name=\"" + name + "\" return=\"r\"";
        for (std::size_t i = 0; i < params.size(); ++i)
            step += " parame" + std::to_string(i) + "=\"" + params[i] + "\"";
        m_definition = script(step + "/>", "<var name=\"r\" value=\"unset\"/>");
        CMission& m = start(*m_definition);
        // One update with no elapsed time must finish the mission: each builtin called here does
        // its work in a single frame.
        EXPECT_EQ(m.update(0), ITask::TASK_FINISHED);
        return m.getVariable(0);
    }

    // Kept in the fixture so that the script outlives the call that built it; the next call
    // replaces it.
    std::unique_ptr<TMissionInfo> m_definition;
};

} // namespace

TEST_F(Builtins, ResultsOfTheTextAndValueBuiltins)
{
    // In format0 each %s takes the next parameter and %% gives one percent sign, while %d and %n
    // stay as written. Eight %s with seven parameters give 1234567, the last one adding nothing.
    const struct {
        const char* name;
        std::vector<std::string> params;
        const char* result;
    } cases[] = {
        {"random", {"1", "1"}, "1"},
        {"_Strcat_", {"ab", "cd"}, "abcd"},
        {"format0", {"%d%n", "x"}, "%d%n"},
        {"format0", {"%s and %s, 100%%", "a", "b"}, "a and b, 100%"},
        {"format0", {"%s%s%s%s%s%s%s%s", "1", "2", "3", "4", "5", "6", "7"}, "1234567"},
        {"getcampofficial", {"5"}, "9000"},
        {"getcampofficial", {"0"}, "1"},
        {"getworkgeneralid", {"16"}, "9006"},
        {"getworkgeneralid", {"0"}, "9017"},
        {"getworkgeneralid", {"55"}, "0"},
        {"getvalue", {"0", "0"}, "unset"},
        {"getvalue", {"60", "4"}, "0"},
        {"getvalue", {"-1", "0"}, "0"},
        {"getcampleader", {}, "1"},
        {"getdisastercityname", {}, "0"},
        {"getcityupgradetext", {}, "0"},
        {"cityupgrade", {}, "-1"},
        {"getcraftsmanitem", {"5"}, "137"},
        {"getcraftsmanitem", {"9"}, "0"},
        {"getcampstrengthensize", {"30"}, "0"},
        {"getitemname", {"99999999"}, "unset"},
        {"getgeneralname", {"8888"}, ""},
        {"nosuchfunction", {"1"}, "unset"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(call(c.name, c.params), c.result) << c.name << " " << (c.params.empty() ? "" : c.params[0]);
}

TEST_F(Builtins, RandomDrawsBelowItsUpperBound)
{
    seedRandom(5);
    for (int i = 0; i < 200; ++i) {
        const int v = std::stoi(call("random", {"0", "10"}));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
    }
}

TEST_F(Builtins, AddMoneyTakesOnlyWhatTheCityHolds)
{
    CCity* c = city(2);
    c->setMoney(400);
    const std::string id = std::to_string(c->getId());
    // A withdrawal is refused whole: 500 from 400 changes nothing, while exactly 400 is allowed
    // and leaves 0.
    EXPECT_EQ(call("addmoney", {id, "-500"}), "0");
    EXPECT_EQ(c->getMoney(), 400);
    EXPECT_EQ(call("addmoney", {id, "-400"}), "1");
    EXPECT_EQ(c->getMoney(), 0);
    EXPECT_EQ(call("addmoney", {id, "250"}), "1");
    EXPECT_EQ(c->getMoney(), 250);
    EXPECT_EQ(call("addmoney", {"999", "250"}), "0");
}

TEST_F(Builtins, AddItemsAfterAYesGivesTheChoiceItemOnce)
{
    CGameItemManager* items = CGameItemManager::getInstance();
    CCamp* player = camp(0);
    CADCommonTalk::choiceFlag() = 1;
    if (!items->getItem(462)) {
        // Without item 462 the yes gives nothing, and the flag is still used up.
        const int stored = player->getTotalStoredItems();
        call("additems", {"0", "5", "1"});
        EXPECT_EQ(player->getTotalStoredItems(), stored);
        EXPECT_EQ(CADCommonTalk::choiceFlag(), 0);
        return;
    }
    CGameItem* choice = items->getItem(462);
    CGameItem* named = items->getItem(5);
    ASSERT_NE(named, nullptr);
    const int before462 = player->getItemCountOf(choice);
    const int before5 = player->getItemCountOf(named);
    call("additems", {"0", "5", "1"});
    EXPECT_EQ(player->getItemCountOf(choice), before462 + 1) << "the yes gives item 462 whatever p1 says";
    EXPECT_EQ(player->getItemCountOf(named), before5);
    EXPECT_EQ(CADCommonTalk::choiceFlag(), 0);
    // The flag was used up by the first call, so the same parameters now give item 5, the one
    // named.
    call("additems", {"0", "5", "1"});
    EXPECT_EQ(player->getItemCountOf(named), before5 + 1);
}

// Operands that name nothing leave the world as it was: the step writes its failure result or nothing.
TEST_F(Builtins, OperandsNamingNothingChangeNothing)
{
    // Starts with one known target, so both an added and a lost entry would show.
    std::vector<int>& targets = campaignInPlay().assassinationTargets;
    targets = {77};
    CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(3);
    npc->currentTask = CNpcInfo::kNoTask;
    CCity* before = npc->city;
    call("addassassinateid", {"1", "3"});
    call("addassassinateid", {"8888", "3"});
    call("addassassinateid", {"1", "30"});
    EXPECT_EQ(targets, std::vector<int>{77}) << "no current task, no general, no NPC record";
    EXPECT_EQ(npc->city, before);
    call("npctaskcomplate", {"30"});
    call("npctaskcomplate", {"-1"});
    EXPECT_EQ(call("prolonglife", {"8888", "5"}), "unset");
    // The negation of -2147483648 does not fit in a signed 32-bit integer, so a check that flips
    // the sign first could let this amount through.
    EXPECT_EQ(call("addmoney", {"1", "-2147483648"}), "0") << "the most negative amount is more than any city holds";
    targets.clear();
}
