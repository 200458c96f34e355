/*
 * Feeds small XML elements to the record readers of CGeneral and checks the fields, city lists and
 * limits that come out. Most tests build an element with base64 texts, and the fixture finds the
 * general its a0 names and runs the chosen reader on him. Such generals belong to a shared pool
 * and outlive a single case, so the case tables reuse one id and the first of them takes him out
 * of the city lists after every case. The last two tests need no world: they seed the random
 * generator and check many draws of duel models and interests.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "common/GameRandom.h"
#include "common/XMLDocment.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// Encodes three bytes as one 24-bit number and writes it as four letters of six bits, the highest
// first. "Hal" becomes "SGFs"; "Dorn" leaves one byte over and becomes "RG9ybg==". An empty text
// gives an empty result.
std::string base64(const std::string& bytes)
{
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size() - 2 would wrap to a huge number for texts shorter
    // than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts keep bytes from 0x80 up from being sign-extended, which would set the higher
        // bits of v.
        unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 | (unsigned char)bytes[i + 2];
        for (int k = 3; k >= 0; --k)
            out += alphabet[(v >> (6 * k)) & 63];
    }
    // One byte left over: its 8 bits fill two letters, the second padded with four zero bits, and
    // "==" completes the group of four.
    if (i + 1 == bytes.size()) {
        unsigned v = (unsigned char)bytes[i] << 16;
        out += alphabet[v >> 18];
        out += alphabet[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        // Two bytes left over: 16 bits fill three letters, the last padded with two zero bits, and
        // one "=" completes the group.
        unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8;
        out += alphabet[v >> 18];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// A stage element with the required texts and the given extra attributes.
std::string stageGeneral(int id, const std::string& extra)
{
    // The extra attributes must not name a0, a2, a3, a4, a7, a8 or a9 again, since XML allows an
    // attribute once per element.
    return "<general a0=\"" + std::to_string(id) + "\" a2=\"" + base64("Hal") + "\" a3=\"" + base64("Dorn") +
           "\" a4=\"\" a7=\"\" a8=\"\" a9=\"\" " + extra + "/>";
}

class GeneralStage : public WorldFixture {
public:
    // Public so that the checks in the case table, which receive the fixture as a GeneralStage&,
    // can reach cities and camps.
    CCity* cityOf(int id) const { return city(id); }
    CCamp* campOf(int index) const { return camp(index); }

protected:
    // Reads one element with reader into the record its a0 names; null when the id is refused.
    template <class Reader> CGeneral* read(const std::string& text, Reader reader)
    {
        CXMLDocment doc(text.c_str());
        EXPECT_TRUE(doc.loaded()) << text;
        CXMLNode element = doc.rootElement();
        CGeneral* g = findStageGeneral(element);
        // For a refused id, such as 0 or 10000, g is null and the reader does not run; the caller
        // gets the null back.
        if (g) {
            general(g->id);
            (g->*reader)(element);
        }
        return g;
    }
};

TEST_F(GeneralStage, StageRecordTable)
{
    // Set before any record is read, because the reader compares with it: a birth in 180 lies
    // before the start and one in 190 after it, and a serving general enters in 184.
    campaignInPlay().campaignStartYear = 184;
    struct Case {
        const char* name;
        std::string extra;
        // A plain function pointer, so the lambdas cannot capture the test; the fixture is handed
        // to them as an argument.
        bool (*check)(GeneralStage&, CGeneral*);
    };
    const Case cases[] = {
        {"names are base64 texts", "a5=\"1\"",
         [](GeneralStage&, CGeneral* g) { return g->strsurname == "Hal" && g->strname == "Dorn" && g->sex == 1; }},
        {"weapon code 4 is kind 9 without main weapon", "a23=\"4\"",
         [](GeneralStage&, CGeneral* g) { return g->itemmainweapontype == 9 && g->mainweapontype == 0; }},
        {"a code outside the table is kind 9 too", "a23=\"40\"",
         [](GeneralStage&, CGeneral* g) { return g->itemmainweapontype == 9 && g->mainweapontype == 0; }},
        {"weapon code 10 is kind 15 with main weapon", "a23=\"10\"",
         [](GeneralStage&, CGeneral* g) { return g->itemmainweapontype == 15 && g->mainweapontype == 1; }},
        {"books given by the stage are stored negated, zeros dropped", "a90=\"3,0,7\"",
         [](GeneralStage&, CGeneral* g) {
             return g->book == std::vector<int>{-3, -7};
         }},
        {"born before the start: living but not appeared", "a10=\"180\" a32=\"0\"",
         [](GeneralStage&, CGeneral* g) { return g->personalstate == 1; }},
        {"born after the start keeps state 0", "a10=\"190\" a32=\"0\"",
         [](GeneralStage&, CGeneral* g) { return g->personalstate == 0; }},
        {"not in play is at least incapacitated", "a32=\"8\"",
         [](GeneralStage&, CGeneral* g) { return g->health == 13; }},
        {"a serving general joins his city and its owner, entering at the start", "a32=\"3\" a34=\"4\"",
         [](GeneralStage& w, CGeneral* g) {
             // The element names only city 4 in a34. The camp is not given, so camp 1 has to come
             // from the city.
             const auto& officers = w.cityOf(4)->getOfficerList();
             return g->getCity() == w.cityOf(4) && g->getCamp() == w.campOf(1) && g->entryyear == 184 &&
                    std::find(officers.begin(), officers.end(), g) != officers.end();
         }},
        {"a free general sits in the free list without camp", "a32=\"2\" a34=\"2\"",
         [](GeneralStage& w, CGeneral* g) {
             const auto& free = w.cityOf(2)->getFreeGeneralList();
             return g->getCamp() == nullptr && std::find(free.begin(), free.end(), g) != free.end();
         }},
        {"abilities and skills come from a39.. and a69..", "a39=\"71\" a68=\"72\" a69=\"3\" a87=\"4\"",
         [](GeneralStage&, CGeneral* g) {
             // The attributes run in step with the arrays: a39 + i is ability i, up to a68 for
             // ability 29, and a69 + i is skill i, up to a87 for skill 18.
             return g->ability[0] == 71 && g->ability[29] == 72 && g->skill[0] == 3 && g->skill[18] == 4;
         }},
        {"an ability beyond the int's reach is kept at 9,999", "a47=\"36666666666666666\" a48=\"-2147483648\"",
         [](GeneralStage&, CGeneral* g) {
             // a47 is ability 8, since 47 - 39 = 8. Its text is too large for an int and still has
             // to end at the upper limit instead of wrapping; a48 does the same at the lower end.
             return g->ability[8] == 9999 && g->ability[9] == -9999 && g->getAttributedAbility(8) >= 9999;
         }},
        {"duel model index picks the key", "a17=\"14\"",
         [](GeneralStage&, CGeneral* g) { return g->solores == "manzu"; }},
        {"a duel model outside 0..24 gives none", "a17=\"25\"",
         [](GeneralStage&, CGeneral* g) { return g->solores.empty(); }},
        {"long lists are cut to their fields", "a35=\"1,2,3,4,5,6,7,8,9,10,11,12\" a37=\"1,2,3,4,5,6,7,8\"",
         [](GeneralStage&, CGeneral* g) { return g->specialattr[9] == 10 && g->rate[6] == 7; }},
        {"not yet appeared: the aptitude class is set", "a32=\"0\" a10=\"190\" a56=\"90\"",
         [](GeneralStage&, CGeneral* g) { return g->officialtype == 11; }},
    };
    for (const Case& c : cases) {
        // Every case reads into the same general, number 120.
        CGeneral* g = read(stageGeneral(120, c.extra), &CGeneral::readStageRecord);
        ASSERT_NE(g, nullptr) << c.name;
        EXPECT_TRUE(c.check(*this, g)) << c.name;
        // Takes him out of the free and officer lists of every city, since a case does not say
        // where its record put him. An entry left behind would let a later search find him
        // although that case's reader had not added him.
        for (int id = 1; id <= kCityCount; ++id) {
            auto& free = city(id)->getFreeGeneralList();
            free.erase(std::remove(free.begin(), free.end(), g), free.end());
            auto& officers = city(id)->getOfficerList();
            officers.erase(std::remove(officers.begin(), officers.end(), g), officers.end());
        }
    }
}

// A stage is outside input as a save is: its numbers at an int's ends are read within the limits the save's
// reader keeps, and the rules that add to them or reckon from them (ages, a lifespan, gains) do not wrap.
TEST_F(GeneralStage, NumbersAtAnIntsEndsAreReadWithinTheSaveLimitsAndTheRulesSumThem)
{
    campaignInPlay().campaignStartYear = 184;
    // The largest int, used as a gain: added without a check to a number already at its limit it
    // would overflow.
    constexpr int kMax = 2147483647;
    struct Case {
        const char* extra;
        int (*read)(const CGeneral*);
        int expected;
        void (*rule)(CGeneral*); // a sum the number feeds; the number stays where it was read
    };
    // Does nothing, so the loop can call rule for every case without testing for null.
    const auto none = [](CGeneral*) {};
    // The a37 case checks both ends at once: the rates are read as plus and minus the limit, so
    // their difference is twice kAbilityLimit. Skill values have no negative side, so the last
    // case expects 0 and not -kSkillLimit.
    const Case cases[] = {
        {"a10=\"2147483647\" a32=\"0\"", [](const CGeneral* g) { return g->birth; }, CGeneral::kYearLimit,
         [](CGeneral* g) { EXPECT_EQ(g->personalstate, CGeneral::kNotAppeared); }},
        {"a10=\"-2147483648\" a32=\"0\"", [](const CGeneral* g) { return g->birth; }, -CGeneral::kYearLimit,
         [](CGeneral* g) { EXPECT_EQ(g->personalstate, CGeneral::kChild); }},
        {"a11=\"2147483647\"", [](const CGeneral* g) { return g->deathyear; }, CGeneral::kYearLimit,
         [](CGeneral* g) { EXPECT_GT(g->getDeathYear(), 0); }},
        {"a11=\"-2147483648\"", [](const CGeneral* g) { return g->deathyear; }, -CGeneral::kYearLimit,
         [](CGeneral* g) { EXPECT_LT(g->getDeathYear(), 0); }},
        {"a12=\"2147483647\"", [](const CGeneral* g) { return g->debutyear; }, CGeneral::kYearLimit, none},
        {"a14=\"2147483647\"", [](const CGeneral* g) { return g->individuality[0]; }, CGeneral::kAbilityLimit, none},
        {"a27=\"2147483647\"", [](const CGeneral* g) { return g->loyalty; }, CGeneral::kLoyaltyLimit,
         [](CGeneral* g) { g->addLoyalty(kMax); }},
        {"a29=\"2147483647\"", [](const CGeneral* g) { return g->prestige; }, CGeneral::kFameLimit,
         [](CGeneral* g) { g->addPrestige(kMax); }},
        {"a30=\"-2147483648\"", [](const CGeneral* g) { return g->notoriety; }, -CGeneral::kFameLimit, none},
        {"a31=\"2147483647\"", [](const CGeneral* g) { return g->entryyear; }, CGeneral::kFameLimit, none},
        {"a33=\"2147483647\"", [](const CGeneral* g) { return g->exp; }, CGeneral::kFameLimit,
         [](CGeneral* g) { g->addExp(kMax); }},
        {"a37=\"2147483647,-2147483648\"", [](const CGeneral* g) { return g->rate[0] - g->rate[1]; },
         2 * CGeneral::kAbilityLimit, none},
        {"a38=\"2147483647\"", [](const CGeneral* g) { return g->achieve[0]; }, CGeneral::kAbilityLimit, none},
        {"a70=\"2147483647\"", [](const CGeneral* g) { return g->skill[1]; }, CGeneral::kSkillLimit,
         [](CGeneral* g) { g->addSkillExp(1, kMax); }},
        {"a70=\"-2147483648\"", [](const CGeneral* g) { return g->skill[1]; }, 0, none},
    };
    for (const Case& c : cases) {
        // Adds the attribute text to every failure in this pass, including those raised inside a
        // rule.
        SCOPED_TRACE(c.extra);
        CGeneral* g = read(stageGeneral(122, c.extra), &CGeneral::readStageRecord);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(c.read(g), c.expected);
        c.rule(g);
        // Compared by size, as some limits are negative. A sum that wrapped would show up as a
        // number far beyond the limit.
        EXPECT_LE(std::abs(c.read(g)), std::abs(c.expected)) << "the rule keeps the number within its limit";
    }
    // The system units' record and the fixed keys read before a save's values keep the same limits.
    CGeneral* unit = read("<npc a0=\"9001\" a42=\"2147483647\"/>", &CGeneral::readSystemUnitRecord);
    ASSERT_NE(unit, nullptr);
    // An npc element keeps its first skill in a42, while a general element keeps it in a69.
    EXPECT_EQ(unit->skill[0], CGeneral::kSkillLimit);
    CGeneral* fixed =
        read(stageGeneral(123, "a10=\"2147483647\" a16=\"-2147483648\""), &CGeneral::readStageStaticRecord);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->birth, CGeneral::kYearLimit);
    // a14 is individuality 0, so a16 is individuality 2.
    EXPECT_EQ(fixed->individuality[2], -CGeneral::kAbilityLimit);
}

TEST_F(GeneralStage, RecordsOutsideTheirLimitsAreRefusedOrCut)
{
    // The ids just outside the accepted range at both ends: the lookup refuses them and no record
    // is touched.
    EXPECT_EQ(read(stageGeneral(0, ""), &CGeneral::readStageRecord), nullptr);
    EXPECT_EQ(read(stageGeneral(10000, ""), &CGeneral::readStageRecord), nullptr);
    std::string longText(1500, 'x');
    // The 1500 bytes travel as 2000 base64 letters. The limit applies to the decoded text, of
    // which 1023 bytes stay, and the log must not be empty afterwards.
    CGeneral* g = read("<general a0=\"121\" a2=\"" + base64(longText) + "\"/>", &CGeneral::readStageRecord);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->strsurname.size(), 1023u);
    EXPECT_FALSE(logLines.empty());
}

TEST_F(GeneralStage, StaticReadersLeaveChangingValuesAlone)
{
    CGeneral* g = general(122);
    // Values that differ from the 90 and 5 in the element, so a reader that wrote them would be
    // noticed.
    g->loyalty = 44;
    g->exp = 900;
    // Mixes both kinds of value: loyalty (a27), experience (a33) and ability (a39) must be
    // ignored, while entry year (a31) and interests (a36) must be taken over.
    std::string text = stageGeneral(122, "a27=\"90\" a33=\"5\" a31=\"170\" a36=\"1,2,3\" a39=\"80\"");
    CXMLDocment doc(text.c_str());
    // This reader has to run first: the plain static reader further down clears the office, and
    // after it there would be no office left to keep.
    g->readStageStaticRecordKeepOffice(doc.rootElement());
    EXPECT_EQ(g->loyalty, 44);
    EXPECT_EQ(g->exp, 900);
    EXPECT_EQ(g->ability[0], 0);
    EXPECT_EQ(g->entryyear, 170);
    EXPECT_EQ(g->interest[2], 3);
    EXPECT_EQ(g->strname, "Dorn");
    EXPECT_NE(g->getOfficial(), nullptr);
    g->readStageStaticRecord(doc.rootElement());
    EXPECT_EQ(g->getOfficial(), nullptr);
}

TEST_F(GeneralStage, SystemUnitRecords)
{
    // An npc element numbers its attributes in its own way: a12 is the first ability here but the
    // debut year in a general element, and the city stands in a61 instead of a34.
    std::string unit = "<npc a0=\"8200\" a2=\"" + base64("Guard") +
                       "\" a3=\"\" a4=\"\" a62=\"\" a7=\"1\" a9=\"4\" "
                       "a11=\"3\" a12=\"60\" a61=\"5\" ";
    CGeneral* serving = read(unit + "a64=\"1\"/>", &CGeneral::readSystemUnitRecord);
    ASSERT_NE(serving, nullptr);
    EXPECT_EQ(serving->isa64, 1);
    EXPECT_EQ(serving->getCamp(), camp(2));
    EXPECT_EQ(serving->getCity(), city(5));
    EXPECT_EQ(serving->mainweapontype, 0); // a7 is overwritten by the weapon code
    EXPECT_EQ(serving->personalstate, 7);
    // Neither this value nor the death year of 1000 stands in the element; the reader supplies
    // both.
    EXPECT_EQ(serving->exp, 10000);
    EXPECT_EQ(serving->deathyear, 1000);
    EXPECT_EQ(serving->ability[0], 60);
    EXPECT_EQ(serving->solores, "zhongyuan_changchui");
    auto& officers = city(5)->getOfficerList();
    // Takes the unit out of the officers of city 5 before the second half, which names the same
    // city.
    officers.erase(std::remove(officers.begin(), officers.end(), serving), officers.end());

    CGeneralManager::getInstance()->getPooledGeneral(8201)->reset();
    CGeneral* plain = CGeneralManager::getInstance()->getPooledGeneral(8201);
    // Noted before the read, so the test does not depend on which camp a reset general has.
    // Without a64, naming city 5 must leave him in it.
    CCamp* neutral = plain->getCamp();
    CXMLDocment doc(("<npc a0=\"8201\" a61=\"5\" a2=\"\" a3=\"\" a4=\"\" a62=\"\"/>"));
    plain->readSystemUnitRecord(doc.rootElement());
    EXPECT_EQ(plain->isa64, 0);
    EXPECT_EQ(plain->getCamp(), neutral);
}

TEST_F(GeneralStage, PeopleRecordsReadPlainTextsAndFamily)
{
    // A people element uses named attributes and child elements, and its texts are plain and not
    // base64.
    std::string text = R"(<people id="130" surname="Ro" name="Vel" word="" sex="1" birth="170" solores1="zhongyuan_ji"
        specialskill="0" loyalty="70"><desc0>about</desc0><ability>1,2,3</ability><interest>3,-1</interest>
        <cof count="2">50,300,9999,0</cof>
        <relation><ancestors id="60"/><father id="61"/><child>62,0,10000,63</child></relation></people>)";
    CGeneral* g = general(130);
    // Set beforehand, because the element's specialskill of 0 must not overwrite it.
    g->specialskill = 155;
    CXMLDocment doc(text.c_str());
    g->readPeopleRecord(doc.rootElement());
    // The pool hands out one object per id, so relations can be compared by pointer.
    CGeneralManager* pool = CGeneralManager::getInstance();
    EXPECT_EQ(g->strsurname, "Ro");
    EXPECT_EQ(g->solores, "zhongyuan_ji");
    EXPECT_EQ(g->specialskill, 155); // 0 keeps his own
    EXPECT_EQ(g->desc0, "about");
    EXPECT_EQ(g->ability[2], 3);
    EXPECT_EQ(g->interest[1], -1);
    // A pair of value 0 toward a general not in play is not kept.
    EXPECT_EQ(g->cof, (std::map<int, int>{{50, 300}}));
    EXPECT_EQ(g->ancestors, pool->getPooledGeneral(60));
    EXPECT_EQ(g->configancestors, pool->getPooledGeneral(60));
    EXPECT_EQ(g->father, pool->getPooledGeneral(61));
    // The list in the element is 62, 0, 10000, 63. The ids 0 and 10000 name nobody and are
    // dropped, and the others keep their order.
    EXPECT_EQ(g->child, (std::vector<CGeneral*>{pool->getPooledGeneral(62), pool->getPooledGeneral(63)}));
}

TEST(GeneralDuelModels, PickedFromTheWeaponList)
{
    // A fixed seed makes the draws the same on every run.
    seedRandom(11);
    char model[32];
    std::map<std::string, int> seen;
    for (int i = 0; i < 200; ++i) {
        pickDuelModel(16, true, model);
        ++seen[model];
    }
    // Exactly two names may come up in 200 draws, and the next two checks make sure that both do.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen["manzu"], 0);
    EXPECT_GT(seen["zhongyuan_changchui"], 0);
    // Filled beforehand so that the empty result has to be written: a call that left the buffer
    // alone would keep "stale".
    std::snprintf(model, sizeof model, "stale");
    pickDuelModel(5, true, model);
    EXPECT_STREQ(model, "");
    for (int i = 0; i < 50; ++i) {
        pickDuelModel(9, false, model);
        EXPECT_TRUE(std::string(model) == "zhongyuan_nvwujiang" || std::string(model) == "ysmera") << model;
    }
}

TEST(GeneralInterests, RandomInterestsKeepTheirInvariants)
{
    // The generator is seeded once per pass, so the general of sex 1 draws on from where the one
    // of sex 0 stopped.
    for (int seed = 1; seed <= 300; ++seed) {
        seedRandom(seed);
        for (int sex : {0, 1}) {
            // A local object and not one of the pool, so every pass starts with a new general.
            CGeneral g(3100);
            g.sex = sex;
            g.interest[4] = 2; // a stale value does not survive
            g.randomizeInterests();
            int threes = 0, set = 0;
            // Runs over the whole array, so a leftover in any slot would also be counted.
            for (int v : g.interest) {
                EXPECT_TRUE(v >= 0 && v <= 3) << seed;
                threes += v == 3;
                set += v != 0;
            }
            // The favourite plus 3 to 5 others (interest 7 is never 2 beforehand, so one draw is always lost).
            EXPECT_GE(set, 4) << seed;
            EXPECT_LE(set, 6) << seed;
            // The pool holds two more 3s besides the favourite.
            EXPECT_LE(threes, 3) << seed;
            // The favourite is itself a 3, so there is at least one.
            EXPECT_GE(threes, 1) << seed;
            // For sex 0, interest 7 must stay unset whatever is drawn; for sex 1 it is left open.
            if (sex == 0) {
                EXPECT_EQ(g.interest[7], 0) << seed;
            }
        }
    }
}

} // namespace
