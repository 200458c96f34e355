// The union the player's camp calls against a strong camp, as its page confirms it: the cost paid, one draw for
// each camp asked, and by the number of joiners either the union with its alliances or only the target's anger.
#include "RulesFixture.h"

#include "common/GameRandom.h"
#include "game/orders/ResistanceUnion.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Camp 0 calls against camp 1; camps 2, 3 and 4 are asked (3 and 4 hold no city: a union needs none).
class ResistanceUnion : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        CCampManager* camps = CCampManager::getInstance();
        // Both camps have to be created, marked active and registered before the tests can fetch
        // them with camp(3) and camp(4).
        for (int id : {3, 4}) {
            CCamp* made = camps->createCamp(id);
            made->active = 1;
            camps->registerCamp(made);
        }
        city(1)->setMoney(10000);
    }

    // The camp's answer is certain (relation -100 to the target gives a chance of 1) or a refusal (100 gives 0).
    void answers(CCamp* asked, bool joins) const { relations->setRelationValue(asked, camp(1), joins ? -100 : 100); }

    // The caller is a camp but the money comes from a city: city 1 pays the 1000 out of the 10000
    // set above.
    TUnionOrder order(std::vector<CCamp*> invited) const
    {
        TUnionOrder o;
        o.caller = camp(0);
        o.target = camp(1);
        o.payer = city(1);
        o.cost = 1000;
        o.invited = std::move(invited);
        return o;
    }

    // Fetched when the fixture object is built, before SetUp runs, so the pointer is good only as
    // long as SetUp keeps the same manager.
    CCampRelationManager* const relations = CCampRelationManager::getInstance();
};

TEST_F(ResistanceUnion, TheChanceFallsWithTheCampsRelationToTheTarget)
{
    // The four rows fit (100 - relation) / 200: a relation of 50 gives 50 / 200 = 0.25.
    const struct {
        int relation;
        float chance;
    } cases[] = {{-100, 1.0f}, {0, 0.5f}, {50, 0.25f}, {100, 0.0f}};
    for (const auto& c : cases) {
        relations->setRelationValue(camp(2), camp(1), c.relation);
        EXPECT_FLOAT_EQ(unionJoinChance(camp(2), camp(1)), c.chance) << c.relation;
    }
}

TEST_F(ResistanceUnion, ThePaymentTheDrawsAndTheRelationsFollowTheJoiners)
{
    CCamp* const a = camp(2);
    CCamp* const b = camp(3);
    CCamp* const c = camp(4);
    struct Case {
        const char* what;
        std::vector<CCamp*> invited;
        std::vector<CCamp*> refusing;
        std::vector<CCamp*> members; // what the operation returns
        bool formed;
    };
    // Three joiners are enough and two are not. When the union forms, the caller is added to the
    // result after the joiners; when it fails, the result still lists those who agreed, without
    // the caller. A null entry is skipped.
    const Case cases[] = {
        {"three certain joiners form the union", {a, b, c}, {}, {a, b, c, camp(0)}, true},
        {"two joiners are too few", {a, b, c}, {c}, {a, b}, false},
        {"nobody joins", {a, b, c}, {a, b, c}, {}, false},
        {"a camp out of play is asked nothing", {a, nullptr, b, c}, {}, {a, b, c, camp(0)}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The rows share one world, so relations, alliances and union marks are cleared first.
        // This must come before answers(), whose relations to the target it would wipe out.
        for (CCamp* one : {camp(0), camp(1), a, b, c})
            for (CCamp* other : {camp(0), camp(1), a, b, c}) {
                relations->setRelationValue(one, other, 0);
                relations->setAllianceMonths(one, other, 0);
            }
        CCampManager* camps = CCampManager::getInstance();
        camps->unionmonth = -1;
        for (CCamp* each : {camp(0), a, b, c})
            each->setUnionTargetId(-1);
        city(1)->setMoney(10000);
        for (CCamp* asked : {a, b, c})
            answers(asked, std::find(k.refusing.begin(), k.refusing.end(), asked) == k.refusing.end());

        // Counts the draws without seeing them: the random state is rewound to where it was before
        // the call and moved on by three raw draws, which must land on the same state. A certain
        // answer therefore still uses its draw, and the null entry uses none.
        const std::uint32_t before = randomState();
        const std::vector<CCamp*> members = formResistanceUnion(order(k.invited));
        const std::uint32_t after = randomState();
        setRandomState(before);
        for (int draw = 0; draw < 3; ++draw)
            randomRaw();
        EXPECT_EQ(randomState(), after) << "one draw for each camp in play that was asked";

        // The order is compared too: joiners as invited, then the caller.
        EXPECT_EQ(members, k.members);
        EXPECT_EQ(city(1)->getMoney(), 9000) << "paid whatever the answers";
        EXPECT_EQ(relations->getRelationValue(camp(1), camp(0)), -100) << "the target turns on the caller";
        for (CCamp* asked : {a, b, c}) {
            const bool joined = std::find(members.begin(), members.end(), asked) != members.end();
            // A joiner goes from -100 to -50 even when the union fails, while a refusing camp
            // keeps its 100. The value was set from the camp to the target and is read here the
            // other way round.
            EXPECT_EQ(relations->getRelationValue(camp(1), asked), joined ? -50 : 100) << asked->id;
            // Agreeing is not enough to be given a target: with two joiners these ids stay -1.
            EXPECT_EQ(asked->uniontargetid, k.formed ? camp(1)->id : -1) << asked->id;
        }
        EXPECT_EQ(camps->unionmonth, k.formed ? resistanceunion::kMonths : -1);
        // Each pair is checked in both directions. With two joiners the loop shows that a failed
        // union leaves them at relation 0 and without an alliance.
        for (CCamp* m : members)
            for (CCamp* other : members)
                if (other != m) {
                    EXPECT_EQ(relations->getRelationValue(m, other), k.formed ? 50 : 0) << m->id << " " << other->id;
                    EXPECT_EQ(relations->getAllianceMonths(m, other), k.formed ? resistanceunion::kMonths : 0)
                        << m->id << " " << other->id;
                }
    }
}

} // namespace
