#include <gtest/gtest.h>

#include "GeneralStandIns.h"

#include "common/GameRandom.h"
#include "game/CTurnBased.h"
#include "common/ReportLog.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CSpecialSkillManager.h"
#include "general/GeneralBirths.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kYear = 200;

// Freezes every draw of the game generator at the 15-bit value d (the fixed seed's own rule).
void scriptDraws(int d)
{
    // The generator steps as state x 1103515245 + 12345 modulo 2^32 and hands out the bits from 16
    // upwards. For d = 50 the stepped state has to be 50 x 65536 = 3276800, and the seed comes
    // from running that step backwards.
    const std::uint32_t wanted = static_cast<std::uint32_t>(d) << 16;
    std::uint32_t inverse = 1103515245u; // Newton's iteration for the multiplier's inverse modulo 2^32
    // An odd number is its own inverse modulo 8, so the start value has 3 correct low bits. Each
    // round doubles them to 6, 12, 24 and then beyond 32, while unsigned wraparound does the
    // modulo.
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 1103515245u * inverse;
    setFixedRandomSeed(static_cast<int>((wanted - 12345u) * inverse));
}

bool contains(const std::vector<CGeneral*>& list, const CGeneral* g)
{
    return std::find(list.begin(), list.end(), g) != list.end();
}

class GeneralBirthsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The camp manager installs the world's links when it is made: make it first, then stand in for them.
        CCampManager::getInstance();
        // An optional lets the links be made after the manager; a plain member would already exist
        // before SetUp runs.
        links.emplace();
        links->year = kYear;
        m_previousHaveChild = CCampManager::getInstance()->getSetting(kHaveChild);
        CCampManager::getInstance()->setSetting(kHaveChild, 1);
        // Saved before seeding, so that TearDown returns the generator to the state the test
        // found.
        m_previousState = randomState();
        seedRandom(7);
    }
    void TearDown() override
    {
        setFixedRandomSeed(0);
        setRandomState(m_previousState);
        setVariantShuffle(nullptr);
        CCampManager::getInstance()->setSetting(kHaveChild, m_previousHaveChild);
        // Variants already handed out are remembered in the shared manager. Left there, they would
        // make a later test draw 0 for the same skill.
        CSpecialSkillManager::getInstance()->getUsedSuccessors().clear();
        clearCreated();
        links.reset();
    }

    static void clearCreated()
    {
        auto& slots = CGeneralManager::getInstance()->getSlots();
        // Covers only the first fifty created ids, so a test that fills more slots has to empty
        // them itself. The record is reset before its slot is cleared, because the slot is the way
        // to reach it.
        for (int id = CGeneral::kFirstCreatedId; id < CGeneral::kFirstCreatedId + 50; ++id)
            if (slots[static_cast<size_t>(id)]) {
                slots[static_cast<size_t>(id)]->resetCreated();
                slots[static_cast<size_t>(id)] = nullptr;
            }
    }

    CGeneral* person(int id, int sex, int age, CCamp* camp)
    {
        CGeneral* g = slots.put(id);
        g->sex = sex;
        // A negative age means a birth still to come: -5 gives the year 205.
        g->birth = kYear - age;
        g->personalstate = CGeneral::kServing;
        g->camp = camp;
        g->city = places.city(1);
        g->strsurname = "Hadrel";
        g->strname = sex ? "Oskan" : "Mirel";
        for (int& a : g->ability)
            a = 60;
        return g;
    }

    // A married couple of one camp.
    void couple(int herAge, int hisAge)
    {
        // The couple is rebuilt for one seed after another, so children of an earlier attempt are
        // dropped first and do not use up the created records.
        clearCreated();
        woman = person(100, 0, herAge, places.camp(0));
        husband = person(101, 1, hisAge, places.camp(0));
        woman->wife = {husband};
        husband->wife = {woman};
    }

    // Tries seeds until the attempt reports (and, with wantChild, a child was born); false when none did.
    bool attemptUntilBirth(const std::function<void()>& build, bool wantChild, TBirthRecord& record)
    {
        for (int seed = 1; seed < 3000; ++seed) {
            // An attempt can change the couple, for instance marrytc and the child lists, so each
            // seed starts from fresh people. Seeding comes after the build, so the draws of the
            // attempt depend on the seed alone.
            build();
            seedRandom(seed);
            record = {};
            // tryConceive can report an event without a child. A caller that goes on to use
            // record.child has to pass wantChild as true.
            if (tryConceive(woman, record) && (!wantChild || record.child))
                return true;
        }
        return false;
    }

    std::optional<gentest::Links> links;
    gentest::Slots slots;
    gentest::Places places;
    CGeneral* woman = nullptr;
    CGeneral* husband = nullptr;

private:
    int m_previousHaveChild = 1;
    std::uint32_t m_previousState = 1;
};

TEST_F(GeneralBirthsTest, GateRefusesBeforeAnyDrawAndPassesToTheDraw)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // Whether the attempt gets as far as a random draw, which the test sees as a change in the
        // generator's state.
        bool reachesDraw;
    };
    const std::vector<Case> cases = {
        {"a couple of 25 and 30", [] {}, true},
        {"the woman is 52 (she still draws)", [this] { woman->birth = kYear - 52; }, true},
        {"the husband is 61", [this] { husband->birth = kYear - 61; }, false},
        {"the woman is 15", [this] { woman->birth = kYear - 15; }, false},
        {"the woman is 61", [this] { woman->birth = kYear - 61; }, false},
        {"first living husband serves another camp",
         [this] {
             // The other man stands first in the list and lives, so his foreign camp decides,
             // although the second husband shares hers.
             CGeneral* other = person(102, 1, 30, places.camp(1));
             woman->wife = {other, husband};
         },
         false},
        {"first husband dead, the next one of her camp",
         [this] {
             // A dead husband is passed over, even one of her own camp, and the next in the list
             // is judged.
             CGeneral* dead = person(102, 1, 30, places.camp(0));
             dead->personalstate = CGeneral::kDead;
             woman->wife = {dead, husband};
         },
         true},
        {"three children already born",
         [this] {
             for (int id : {110, 111, 112}) {
                 CGeneral* c = person(id, 1, 3, places.camp(0));
                 c->father = husband;
                 c->mother = woman;
                 woman->child.push_back(c);
             }
         },
         false},
        {"two born and a stage child due this year",
         [this] {
             // Child 112 has age 0, so his birth falls in the current year and he does not count
             // as born yet. That leaves two, below the three that bar another birth.
             for (int id : {110, 111, 112}) {
                 CGeneral* c = person(id, 1, id == 112 ? 0 : 3, places.camp(0));
                 c->father = husband;
                 c->mother = woman;
                 woman->child.push_back(c);
             }
         },
         true},
        {"months since the last birth left", [this] { woman->marrytc = 2; }, false},
        {"she is ill", [this] { woman->health = 3; }, false},
        {"she is a captive", [this] { woman->personalstate = CGeneral::kCaptiveInCity; }, false},
        {"a man cannot", [this] { woman->sex = 1; }, false},
        {"the game has births off", [] { CCampManager::getInstance()->setSetting(kHaveChild, 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case turns births off for the whole manager, so the setting is renewed before
        // each arrangement.
        CCampManager::getInstance()->setSetting(kHaveChild, 1);
        couple(25, 30);
        c.arrange();
        const std::uint32_t before = randomState();
        TBirthRecord record;
        const bool reported = tryConceive(woman, record);
        EXPECT_EQ(randomState() != before, c.reachesDraw);
        // A case that reaches the draw may end either way, so its report is left unchecked.
        if (!c.reachesDraw) {
            EXPECT_FALSE(reported);
        }
    }
}

TEST_F(GeneralBirthsTest, OldWomanAndCountdownNeverGiveAChild)
{
    TBirthRecord record;
    EXPECT_FALSE(attemptUntilBirth([this] { couple(52, 30); }, true, record)) << "mother fertility is 0 at 52";
    couple(25, 30);
    woman->marrytc = 2;
    // The refused attempt still counts marrytc down, from 2 to 1.
    EXPECT_FALSE(tryConceive(woman, record));
    EXPECT_EQ(woman->marrytc, 1);
}

TEST_F(GeneralBirthsTest, NewbornTakesHisFathersLineAndBothParentsLinks)
{
    TBirthRecord record;
    // The lines below dereference record.child, so the test has to stop here if no seed gave a
    // birth.
    ASSERT_TRUE(attemptUntilBirth([this] { couple(25, 30); }, true, record));
    CGeneral* child = record.child;
    EXPECT_GE(child->id, CGeneral::kFirstCreatedId);
    EXPECT_EQ(record.father, husband);
    EXPECT_EQ(record.mother, woman);
    EXPECT_EQ(record.sex, child->sex);
    EXPECT_EQ(child->strsurname, "Hadrel");
    EXPECT_EQ(child->getPersonalState(), CGeneral::kChild);
    EXPECT_EQ(child->getCity(), husband->getCity());
    // The newborn shares the father's city but belongs to no camp yet.
    EXPECT_EQ(child->getCamp(), nullptr);
    EXPECT_EQ(child->father, husband);
    EXPECT_EQ(child->mother, woman);
    EXPECT_TRUE(contains(husband->child, child));
    EXPECT_TRUE(contains(woman->child, child));
    EXPECT_EQ(child->getRelation(husband->id), 500);
    EXPECT_EQ(woman->getRelation(child->id), 500);
    EXPECT_EQ(child->birth, kYear);
    // The debut comes at 16, in the year 216, and the death year falls between 260 and 299.
    EXPECT_EQ(child->debutyear, kYear + 16);
    EXPECT_GE(child->deathyear, kYear + 60);
    EXPECT_LT(child->deathyear, kYear + 100);
    // While this count is above zero the gate refuses, so a birth blocks the next one for a time.
    EXPECT_EQ(woman->marrytc, 24);
    // rfind with position 0 looks only at the start of the string, so this asks whether the name
    // begins with the marker '^'.
    EXPECT_EQ(child->strname.rfind('^', 0), 0u);
    for (int a : child->ability) {
        EXPECT_GE(a, 10);
        EXPECT_LE(a, 100);
    }
    for (int s = 0; s < 6; ++s)
        EXPECT_LE(child->skill[s], 60);
}

TEST_F(GeneralBirthsTest, StageChildDueLaterIsBornNowUnderHisConfiguredIdentity)
{
    CGeneral* configured = nullptr;
    CGeneral* grandchild = nullptr;
    // Builds the configured daughter anew for each seed, because a birth takes her record out of
    // play and moves her links to the newborn.
    auto build = [&] {
        couple(25, 30);
        configured = person(50, 0, -5, nullptr); // due in five years
        configured->personalstate = CGeneral::kNotAppeared;
        configured->city = nullptr;
        configured->strname = "Velna";
        configured->strword = "Quiet Reed";
        configured->desc0 = "A configured daughter.";
        configured->ability[4] = 77;
        configured->specialskill = 12;
        configured->father = husband;
        husband->child = {configured};
        husband->addRelationWith(configured, 300);
        grandchild = person(51, 1, -30, nullptr);
        grandchild->father = configured;
        configured->child = {grandchild};
    };
    TBirthRecord record;
    ASSERT_TRUE(attemptUntilBirth(build, true, record));
    CGeneral* child = record.child;
    EXPECT_GE(child->id, CGeneral::kFirstCreatedId);
    EXPECT_EQ(child->strname, "Velna");
    EXPECT_EQ(child->strword, "Quiet Reed");
    EXPECT_EQ(child->sex, 0);
    EXPECT_EQ(child->desc0, "A configured daughter.");
    EXPECT_EQ(child->ability[4], 77);
    EXPECT_EQ(child->specialskill, 12);
    // The length of life is carried over, not the death year: she was due in 205, so an earlier
    // birth has to bring an earlier death.
    EXPECT_EQ(child->deathyear - child->birth, configured->deathyear - configured->birth);
    EXPECT_EQ(CGeneralManager::getInstance()->getGeneral(50), nullptr) << "the configured record leaves play";
    EXPECT_FALSE(contains(husband->child, configured));
    EXPECT_TRUE(contains(husband->child, child));
    // The relation of 300 set up above has to go together with the record, or the father would
    // keep a tie to an id no longer in play.
    EXPECT_EQ(husband->getRelation(50), 0);
    // Her own child is handed over in both directions: he is in the newborn's child list, and his
    // father link points to the newborn.
    EXPECT_TRUE(contains(child->child, grandchild));
    EXPECT_EQ(grandchild->father, child);
}

TEST_F(GeneralBirthsTest, SpecialAttributesKeepTheSexExclusionsAndHereditaryIds)
{
    couple(25, 30);
    const int barredForSons[] = {154, 159, 160, 161, 163, 164, 165, 210, 213, 214};
    std::copy(std::begin(barredForSons), std::end(barredForSons), husband->specialattr);
    // 153 and 162 are barred for daughters, 290 is hereditary, and 5 lies outside the pool, so
    // each rule has at least one id that would show a breach.
    woman->specialattr[0] = 153;
    woman->specialattr[1] = 162;
    woman->specialattr[2] = 290;
    woman->specialattr[3] = 5; // not in the newborn pool
    CGeneral* child = slots.put(3040);
    std::set<int> daughterSaw;
    for (int seed = 1; seed <= 300; ++seed) {
        for (int sex : {0, 1}) {
            // Gives each run its own number: seed 10 traces as 20 for a daughter and 21 for a son.
            SCOPED_TRACE(seed * 2 + sex);
            seedRandom(seed);
            child->sex = sex;
            inheritSpecialAttributes(husband, woman, nullptr, child);
            EXPECT_EQ(child->specialattr[0], 290) << "a hereditary id always passes first";
            for (int id : child->specialattr) {
                EXPECT_NE(id, 5);
                if (sex == 1) {
                    EXPECT_EQ(std::count(std::begin(barredForSons), std::end(barredForSons), id), 0) << id;
                } else {
                    EXPECT_NE(id, 153);
                    EXPECT_NE(id, 162);
                    daughterSaw.insert(id);
                }
            }
            // The last two places stay empty, so a newborn gets eight attributes at most, even
            // with fourteen offered by the parents.
            EXPECT_EQ(child->specialattr[8], 0);
            EXPECT_EQ(child->specialattr[9], 0);
        }
    }
    // Without this check the bans for sons would also pass if the father's ids were not inherited
    // by anyone.
    EXPECT_TRUE(daughterSaw.count(154)) << "a father's attribute barred only for sons passes to a daughter";
}

TEST_F(GeneralBirthsTest, SpecialSkillFromParentsFollowsTheScriptedPercentDraws)
{
    struct Case {
        const char* name;
        int fatherSkill;
        int motherSkill;
        bool fatherDead;
        int draw;
        int expected;
    };
    // A draw under the percentage holds: 50 passes 80 and 85 fails it, while 40 passes 50 and 60
    // fails it. The draw is frozen, so one value answers the father's and the mother's chance
    // alike.
    const std::vector<Case> cases = {
        {"same skill, percent 80 holds", 7, 7, false, 50, 7},
        {"same skill, percent 80 fails, no aptitude", 7, 7, false, 85, 0},
        {"different skills, the father's percent 50 holds", 7, 9, false, 40, 7},
        {"different skills, both percent 50 fail", 7, 9, false, 60, 0},
        {"a dead father passes nothing; the mother's alone", 7, 9, true, 40, 9},
        {"one parent's skill, percent 50 fails", 0, 9, false, 70, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        couple(40, 40);
        CGeneral* child = slots.put(3041);
        child->father = husband;
        child->mother = woman;
        husband->specialskill = c.fatherSkill;
        woman->specialskill = c.motherSkill;
        husband->personalstate = c.fatherDead ? CGeneral::kDead : CGeneral::kServing;
        scriptDraws(c.draw);
        inheritSpecialSkill(child);
        setFixedRandomSeed(0);
        EXPECT_EQ(child->specialskill, c.expected);
    }
}

TEST_F(GeneralBirthsTest, AStrongChildDrawsACandidateOfHisAbilities)
{
    CGeneral* child = slots.put(3042);
    for (int& a : child->ability)
        a = 10;
    child->ability[3] = 100; // only pair 3 (ability 3) reaches its threshold: skills 26 and 24
    // 79 keeps the neighbouring abilities just short of giving candidates of their own, so the
    // result can come only from ability 3. The first of its two skills is 26.
    for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11})
        child->ability[i] = 79;
    scriptDraws(2); // every chance holds, every pick of two takes the first (a draw of 0 would turn the script off)
    inheritSpecialSkill(child);
    setFixedRandomSeed(0);
    EXPECT_EQ(child->specialskill, 26);
}

class SkillVariants : public GeneralBirthsTest {
protected:
    void SetUp() override
    {
        GeneralBirthsTest::SetUp();
        ASSERT_TRUE(CSpecialSkillManager::getInstance()->loadFromText(
            R"({"s": [{"ID": 1, "SkillPair": "31,32"}, {"ID": 2, "SkillPair": ""}, {"ID": 3, "SkillPair": "41"}]})"));
        // Reversing in place of a random shuffle fixes the order: the pair 31,32 is handed out as
        // 32, then 31.
        setVariantShuffle([](std::vector<int>& v) { std::reverse(v.begin(), v.end()); });
    }
    void TearDown() override
    {
        // The three-row table is replaced before the base class undoes its own part, the reverse
        // of the order in SetUp.
        CSpecialSkillManager::getInstance()->load();
        GeneralBirthsTest::TearDown();
    }
};

TEST_F(SkillVariants, EachVariantIsHandedOutOnceThenTheSkillPassesNothing)
{
    EXPECT_EQ(drawSkillPairVariant(1), 32);
    EXPECT_EQ(drawSkillPairVariant(1), 31);
    EXPECT_EQ(drawSkillPairVariant(1), 0);
    // An empty pair list and an unknown skill both give 0, the same answer as a list that is used
    // up.
    EXPECT_EQ(drawSkillPairVariant(2), 0);
    EXPECT_EQ(drawSkillPairVariant(99), 0);
    auto& used = CSpecialSkillManager::getInstance()->getUsedSuccessors();
    EXPECT_EQ(used.at(1), (std::vector<int32_t>{32, 31}));
    EXPECT_EQ(used.count(2), 0u) << "a skill that handed out nothing leaves no entry";

    couple(40, 40);
    CGeneral* child = slots.put(3043);
    child->father = husband;
    child->mother = woman;
    husband->specialskill = woman->specialskill = 1;
    // 50 passes the 80 percent for a shared skill, so the 0 below comes from the empty list and
    // not from a failed chance.
    scriptDraws(50);
    inheritSpecialSkillExtended(child);
    setFixedRandomSeed(0);
    EXPECT_EQ(child->specialskill, 0) << "every variant of skill 1 is gone";

    husband->specialskill = 1;
    woman->specialskill = 3;
    child->specialskill = 0;
    scriptDraws(40); // the father's empty draw falls through to the mother's
    inheritSpecialSkillExtended(child);
    setFixedRandomSeed(0);
    EXPECT_EQ(child->specialskill, 41);
}

TEST_F(GeneralBirthsTest, ChildOfOneParentAndTheBirthReport)
{
    // She has a living husband, yet the child made from her alone gets no father.
    couple(30, 30);
    CGeneral* child = createChildOf(woman);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->mother, woman);
    EXPECT_EQ(child->father, nullptr);
    EXPECT_TRUE(contains(woman->child, child));
    EXPECT_EQ(child->getCity(), woman->getCity());
    EXPECT_EQ(child->officialtype, 2);
    EXPECT_EQ(child->health, 0);
    for (int a : child->ability) {
        EXPECT_GE(a, 80);
        EXPECT_LT(a, 100);
    }
    for (int s : child->skill) {
        EXPECT_GE(s, 48);
        EXPECT_LT(s, 52);
    }
    if (child->sex == 0) {
        EXPECT_EQ(child->soundtype, 0);
    }

    // The birth's line goes into the report log.
    const std::size_t before = CReportLog::getInstance()->lines().size();
    char talk[512];
    // The same call adds one line to the log and writes its text into the caller's buffer, whose
    // size goes along as the limit.
    reportBirth(TBirthRecord{husband, woman, child, child->sex}, talk, sizeof talk);
    EXPECT_EQ(CReportLog::getInstance()->lines().size(), before + 1);
    EXPECT_NE(talk[0], '\0');
}

TEST_F(GeneralBirthsTest, NoFreeRecordMeansNoChild)
{
    couple(30, 30);
    auto& slotsOf = CGeneralManager::getInstance()->getSlots();
    std::vector<int> taken;
    // Fills the free slots from the first created id up to the system ids. Only slots that were
    // empty are noted in taken, so records already in use are neither replaced here nor cleared
    // afterwards.
    for (int id = CGeneral::kFirstCreatedId; id < CGeneral::kFirstSystemId; ++id)
        if (!slotsOf[static_cast<size_t>(id)]) {
            slotsOf[static_cast<size_t>(id)] = CGeneralManager::getInstance()->getPooledGeneral(id);
            taken.push_back(id);
        }
    EXPECT_EQ(createChildOf(woman), nullptr);
    EXPECT_EQ(newCreatedGeneral(), nullptr);
    // clearCreated reaches just fifty ids, so the test has to empty these slots itself.
    for (int id : taken)
        slotsOf[static_cast<size_t>(id)] = nullptr;
}

TEST(GeneralBirthTable, RowsAtTheEdges)
{
    // Probes the ends of the tables: a father counts from 16 (22) to 60 (10) and has 0 at 61,
    // while a mother is already at 0 at 52. Ages outside a table read 0, as childLoss does at 15.
    EXPECT_EQ(fatherFertility(16), 22);
    EXPECT_EQ(motherFertility(23), 30);
    EXPECT_EQ(motherIllness(50), 35);
    EXPECT_EQ(childLoss(45), 40);
    EXPECT_EQ(fatherFertility(60), 10);
    EXPECT_EQ(motherFertility(52), 0);
    EXPECT_EQ(fatherFertility(61), 0);
    EXPECT_EQ(childLoss(15), 0);
}

} // namespace
