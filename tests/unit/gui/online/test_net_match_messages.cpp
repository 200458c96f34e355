// The match services without a screen: the wait timer, URL-encoded parameters, the checked readings of the
// server's messages, the battlefield corps rows and the profile name's bound.
#include "gui/online/NetMatchMessages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::set<int> kGenerals = {1, 2, 30};
const std::set<int> kArmyTypes = {1, 2, 3};
bool isGeneral(int id) { return kGenerals.count(id) > 0; }
bool isArmyType(int id) { return kArmyTypes.count(id) > 0; }

rapidjson::Document parsed(const std::string& json)
{
    rapidjson::Document doc;
    EXPECT_TRUE(parseMatchMessage(json, doc)) << json;
    return doc;
}

battleArmy corps(int general, int armyType, int number)
{
    battleArmy a;
    a.general1 = general;
    a.armyType = armyType;
    a.number = number;
    return a;
}

} // namespace

TEST(NetMatchTimer, ShowsMinutesAndSecondsAndStartsAgainAfterAnHour)
{
    const struct {
        int ticks;
        const char* shown;
    } cases[] = {{0, "00:00"}, {9, "00:09"}, {10, "00:10"}, {61, "01:01"}, {600, "10:00"}, {3599, "59:59"}, {3600, "00:00"},
                 {3601, "00:01"}};
    for (const auto& c : cases) {
        TMatchTimer timer;
        for (int i = 0; i < c.ticks; ++i)
            timer.tick();
        EXPECT_EQ(timer.text(), c.shown) << c.ticks;
    }
}

TEST(NetMatchParameters, EveryValueIsUrlEncoded)
{
    EXPECT_EQ(urlEncode("a-Z_0.~"), "a-Z_0.~");
    EXPECT_EQ(urlEncode("a&b=c d%"), "a%26b%3Dc%20d%25");
    EXPECT_EQ(urlEncode("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(matchParameters({{"pid", "p&corpsid=9"}, {"corpsid", "1"}}), "pid=p%26corpsid%3D9&corpsid=1");
    const std::string cut = matchParameters({{"pid", std::string(400, '&')}});
    EXPECT_LT(cut.size(), kMatchParameterSize);
    EXPECT_EQ((cut.size() - 4) % 3, 0u) << "no half escape at the end";
}

TEST(NetMatchMessages, MatchedGeneralsMustNameGenerals)
{
    const struct {
        const char* json;
        bool read;
    } cases[] = {{R"({"selfgeneralid":1,"enemygeneralid":30})", true},
                 {R"({"selfgeneralid":1,"enemygeneralid":31})", false},
                 {R"({"selfgeneralid":0,"enemygeneralid":2})", false},
                 {R"({"selfgeneralid":"1","enemygeneralid":2})", false},
                 {R"({"enemygeneralid":2})", false}};
    for (const auto& c : cases) {
        TMatchedGenerals generals;
        EXPECT_EQ(readMatchedGenerals(3006, parsed(c.json), isGeneral, generals), c.read) << c.json;
        if (c.read) {
            EXPECT_EQ(generals.self, 1);
            EXPECT_EQ(generals.enemy, 30);
        }
    }
    rapidjson::Document notObject;
    EXPECT_FALSE(parseMatchMessage("[1]", notObject));
    EXPECT_FALSE(parseMatchMessage("{", notObject));
}

TEST(NetMatchMessages, DuelMovesNeedFiveIntegersASide)
{
    TDuelMoves moves;
    ASSERT_TRUE(readDuelMoves(
        parsed(R"({"selfskilllist":[1,2,3,4,5,6],"enemyskilllist":[9,8,7,6,5],"seed":77,"reverse":1})"), moves));
    EXPECT_EQ(moves.self[4], 5);
    EXPECT_EQ(moves.enemy[0], 9);
    EXPECT_EQ(moves.seed, 77);
    EXPECT_EQ(moves.reverse, 1);
    for (const char* bad : {R"({"selfskilllist":[1,2,3,4],"enemyskilllist":[9,8,7,6,5],"seed":1,"reverse":0})",
                            R"({"selfskilllist":[1,2,3,4,"5"],"enemyskilllist":[9,8,7,6,5],"seed":1,"reverse":0})",
                            R"({"selfskilllist":[1,2,3,4,5],"seed":1,"reverse":0})",
                            R"({"selfskilllist":[1,2,3,4,5],"enemyskilllist":[9,8,7,6,5],"seed":1.5,"reverse":0})"}) {
        TDuelMoves kept;
        kept.seed = -3;
        EXPECT_FALSE(readDuelMoves(parsed(bad), kept)) << bad;
        EXPECT_EQ(kept.seed, -3) << bad;
    }
}

TEST(NetMatchMessages, ABattleMatchNeedsEveryValue)
{
    TBattleMatch match;
    ASSERT_TRUE(readBattleMatch(parsed(R"({"selfcorpsid":1,"enemycorpsid":0,"selfcorpsposition":2,)"
                                       R"("enemycorpsposition":5,"seed":99,"idtype":3})"),
                                match));
    EXPECT_EQ(match.selfCorps, 1);
    EXPECT_EQ(match.enemyPosition, 5);
    EXPECT_EQ(match.idType, 3);
    EXPECT_FALSE(readBattleMatch(parsed(R"({"selfcorpsid":1,"enemycorpsid":0,"selfcorpsposition":2,"seed":9,"idtype":3})"),
                                 match));
}

TEST(NetMatchCorps, RowsPastTheSideAreDefaultsAndOnlySixAreShown)
{
    const auto two = corpsRows({corps(1, 2, 800), corps(30, 3, 1200)}, isArmyType, isGeneral);
    EXPECT_EQ(two[0].general, 1);
    EXPECT_EQ(two[0].armyType, 2);
    EXPECT_EQ(two[1].soldiers, 1200);
    for (std::size_t i = 2; i < kShownCorps; ++i) {
        EXPECT_EQ(two[i].general, -1) << i;
        EXPECT_EQ(two[i].armyType, 1) << i;
        EXPECT_EQ(two[i].soldiers, 500) << i;
    }
    std::vector<battleArmy> eight;
    for (int i = 0; i < 8; ++i)
        eight.push_back(corps(2, 3, 100 * (i + 1)));
    const auto six = corpsRows(eight, isArmyType, isGeneral);
    EXPECT_EQ(six.size(), 6u);
    EXPECT_EQ(six[5].soldiers, 600);
    // An army type outside the table shows the default row; a general that does not exist shows none.
    const auto odd = corpsRows({corps(1, 99, 700), corps(555, 2, 300)}, isArmyType, isGeneral);
    EXPECT_EQ(odd[0].armyType, 1);
    EXPECT_EQ(odd[0].soldiers, 500);
    EXPECT_EQ(odd[0].general, -1);
    EXPECT_EQ(odd[1].general, -1);
    EXPECT_EQ(odd[1].armyType, 2);
}

TEST(NetProfile, TheNameIsCutAt127BytesOnACharacterBoundary)
{
    EXPECT_EQ(boundedProfileName("Ada"), "Ada");
    EXPECT_EQ(boundedProfileName(std::string(127, 'a')).size(), 127u);
    EXPECT_EQ(boundedProfileName(std::string(200, 'a')).size(), 127u);
    // 126 bytes and a two-byte letter: the letter would end at byte 128, so it goes.
    const std::string name = std::string(126, 'a') + "\xC3\xA9" + "b";
    EXPECT_EQ(boundedProfileName(name), std::string(126, 'a'));
    const std::string three = std::string(125, 'a') + "\xE2\x82\xAC";
    EXPECT_EQ(boundedProfileName(three + "x"), std::string(125, 'a'));
}

TEST(NetDisconnect, CodesAndLeaveCommands)
{
    EXPECT_STREQ(leaveRoomCommand(0), "leavesologameroom");
    EXPECT_STREQ(leaveRoomCommand(1), "leavecardgameroom");
    EXPECT_STREQ(leaveRoomCommand(2), "leavebfgameroom");
    EXPECT_EQ(leaveRoomCommand(3), nullptr);
    EXPECT_TRUE(isRoomEndedCode(6000));
    EXPECT_TRUE(isRoomEndedCode(6002));
    EXPECT_FALSE(isRoomEndedCode(6001));
    for (int code : {3000, 4000, 5000})
        EXPECT_TRUE(isHallCode(code));
    EXPECT_FALSE(isHallCode(3006));
}
