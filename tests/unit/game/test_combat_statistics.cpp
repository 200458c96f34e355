/*
 * Follows the statistics of a fight from counting to saving, loading, binding to the works and
 * paying out experience. The fixture's attacker mixes units that are recorded with units that are
 * not, to show which counters fall back to another unit and which are lost. In memory the army
 * counters are found by unit, but the text knows them by main general. Loading therefore takes two
 * steps: load reads the text, and bindWorks attaches the counters once the works are there.
 */
#include "ForceFixture.h"

#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "game/CCombatStatistics.h"

#include <string>

namespace {

class CombatStatistics : public ForceFixture {
protected:
    void SetUp() override
    {
        ForceFixture::SetUp();
        // The tests rely on the places in the attacker's list: units 0 and 2 share a main general,
        // unit 1 has none, and unit 2 has no soldiers.
        CArmyUnit withVice = unitOf(officer(1), 1000);
        withVice.viceGeneral = officer(2);
        attacker = &marching(leader(0), kFightWork,
                             {withVice, unitOf(nullptr, 500), unitOf(officer(1), 0), unitOf(leader(0), 300)}, 100);
        defender = &marching(leader(1), kAttachedForce, {unitOf(leader(1), 2000)}, 100);
    }
    CWork* attacker = nullptr;
    CWork* defender = nullptr;

    static std::string text(const CCombatStatistics& s)
    {
        CTextBuffer out;
        s.save(out);
        return std::string(out.data(), out.size());
    }
};

TEST_F(CombatStatistics, BothSidesAreRecordedAndTheAddersFallBackToTheSameGeneral)
{
    // Three records come from attacking units 0 and 3 and the single defending unit; the four
    // generals are officer 1, his vice general and the two leaders.
    CCombatStatistics s(attacker, defender, city(3));
    EXPECT_EQ(s.armyInfo.size(), 3u) << "no soldiers or no main general: not recorded";
    ASSERT_NE(s.findArmyInfo(&attacker->troops.units[0]), nullptr);
    EXPECT_EQ(s.findArmyInfo(&attacker->troops.units[0])->origin, 1000);
    EXPECT_EQ(s.findArmyInfo(&attacker->troops.units[1]), nullptr);
    EXPECT_EQ(s.generalExp.size(), 4u);
    ASSERT_NE(s.findGeneralExp(officer(2)), nullptr) << "the vice general earns too";

    s.addKills(&attacker->troops.units[2], 40); // not recorded: the unit of the same main general gets them
    s.recordPrisoner(&attacker->troops.units[2]);
    s.addKills(&attacker->troops.units[1], 99); // no main general: nowhere
    EXPECT_EQ(s.findArmyInfo(&attacker->troops.units[0])->kill, 40);
    EXPECT_EQ(s.findArmyInfo(&attacker->troops.units[0])->prison, 1);
    s.addGeneralExp(officer(2), 7);
    s.addGeneralExp(officer(5), 7);
    EXPECT_EQ(*s.findGeneralExp(officer(2)), 7);
    EXPECT_EQ(s.findGeneralExp(officer(5)), nullptr) << "not in the fight: lost";

    s.addCityDamage(city(3), 1, 2, 3, 4, 5);
    // City 4 is not the city of this fight, so its points are dropped and the sum stays at 1 + 2 +
    // 3 + 4 + 5 = 15.
    s.addCityDamage(city(4), 10, 10, 10, 10, 10);
    EXPECT_EQ(s.def + s.agr + s.bus + s.irr + s.saf, 15);

    // Only recorded units are summed: 1,000 + 300, without the 500 that have no general.
    CCombatStatistics::TArmyInfo sum;
    s.sumArmyInfo(attacker, sum);
    EXPECT_EQ(sum.origin, 1300);
    EXPECT_EQ(sum.kill, 40);

    CCombatStatistics copy;
    copy.assignWorksAndCounters(s);
    EXPECT_EQ(copy.firstWork, attacker);
    EXPECT_EQ(copy.armyInfo.size(), 3u);
    EXPECT_EQ(copy.saf, 5);
}

TEST_F(CombatStatistics, SavedCountersComeBackThroughTheMainGeneral)
{
    CCombatStatistics s(attacker, defender, city(3));
    s.addKills(&defender->troops.units[0], 250);
    s.addGeneralExp(leader(1), 33);
    s.addCityDamage(city(3), 1, 2, 3, 4, 5);
    const std::string saved = text(s);
    EXPECT_EQ(saved.substr(0, saved.find('\n')), "          <combatstatistics att0=\"1\"att1=\"2\"city=\"3\">");
    EXPECT_NE(saved.find("              <cityinfo  def=\"1\"agr=\"2\"bus=\"3\"irr=\"4\"saf=\"5\"/>\n"),
              std::string::npos);

    // load takes the parent element and looks for the statistics inside it, so the saved text
    // needs a wrapper.
    const std::string holder = "<autofight>\n" + saved + "</autofight>\n";
    CXMLDocment doc(holder.c_str());
    ASSERT_TRUE(doc.loaded());
    CCombatStatistics loaded;
    EXPECT_EQ(loaded.load(doc.firstElement("autofight")), 0);
    EXPECT_EQ(loaded.city, city(3));
    EXPECT_EQ(*loaded.findGeneralExp(leader(1)), 33);
    EXPECT_EQ(loaded.pendingArmyInfo.size(), 3u);
    EXPECT_EQ(loaded.firstWork, nullptr) << "bound only once every work is read";
    loaded.bindWorks();
    EXPECT_EQ(loaded.firstWork, attacker);
    EXPECT_EQ(loaded.secondWork, defender);
    EXPECT_TRUE(loaded.pendingArmyInfo.empty());
    ASSERT_NE(loaded.findArmyInfo(&defender->troops.units[0]), nullptr);
    EXPECT_EQ(loaded.findArmyInfo(&defender->troops.units[0])->kill, 250);
    // Units 0 and 2 share officer 1: the one met last keeps his counters.
    EXPECT_EQ(loaded.findArmyInfo(&attacker->troops.units[0]), nullptr);
    ASSERT_NE(loaded.findArmyInfo(&attacker->troops.units[2]), nullptr);
    EXPECT_EQ(loaded.findArmyInfo(&attacker->troops.units[2])->origin, 1000);
    // The counters have moved from unit 0 to unit 2, yet the text is unchanged, because it names
    // the general and not the unit.
    EXPECT_EQ(text(loaded), saved);
}

TEST_F(CombatStatistics, AWrongWorkTypeLeavesTheStatisticsUnbound)
{
    CCombatStatistics s(attacker, defender, city(3));
    const std::string holder = "<f>" + text(s) + "</f>";
    // Changed after saving, so the text loads as before and it is the binding that refuses the
    // work and attaches no counters.
    attacker->setType(11);
    CXMLDocment doc(holder.c_str());
    CCombatStatistics loaded;
    loaded.load(doc.firstElement("f"));
    loaded.bindWorks();
    EXPECT_EQ(loaded.firstWork, nullptr);
    EXPECT_TRUE(loaded.armyInfo.empty());

    CCombatStatistics none;
    CXMLDocment empty("<f/>");
    none.load(empty.firstElement("f"));
    EXPECT_EQ(none.city, nullptr);
    EXPECT_TRUE(none.pendingArmyInfo.empty());
}

TEST_F(CombatStatistics, TheFightsExperienceGoesToBothSidesAndTheLoserFreesHisPrisoners)
{
    CWork& won = marching(leader(0), kFightWork, {unitOf(leader(0), 1000, 0, 50, 100)}, 100);
    CWork& lost = marching(leader(1), kFightWork, {unitOf(leader(1), 2000, 0, 50, 100)}, 100);
    lost.prisoners = {officer(1)};
    CCombatStatistics s(&won, &lost, nullptr);
    // Both totals are read before the award, as the checks are on what it adds.
    const int winnerBefore = leader(0)->getExp();
    const int loserBefore = leader(1)->getExp();
    s.awardBattleExp(&won, &lost, 3);
    // The winner: all of 2,000 x 0.02 + 1 x 25 / 1 + 150; the loser: 1,000 x 0.02 + (1 x 25 / 1) x 1,000 / 1,000.
    EXPECT_EQ(leader(0)->getExp() - winnerBefore, 215);
    // The sums are 40 + 25 + 150 = 215 for the winner and 20 + 25 = 45 for the loser.
    EXPECT_EQ(leader(1)->getExp() - loserBefore, 45);
    EXPECT_TRUE(lost.prisoners.empty()) << "the loser's prisoners go free";
    EXPECT_EQ(officer(1)->getPersonalState(), CGeneral::kServing);
}

} // namespace
