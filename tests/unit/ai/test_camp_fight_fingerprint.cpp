// A fingerprint of the camp module's fight exchange over many varied forces: every figure's float bits, every
// record, the generals' bonds and the game generator's state after them. The exchange is tuned for speed; any
// change to a draw's order or bounds, or to one float bit of a formula, shows here.
#include "../game/RulesFixture.h"

#include "ai/AiGeneralQueries.h"
#include "ai/CampFightExchange.h"
#include "common/GameRandom.h"
#include "general/CArmyUnit.h"
#include "general/CGeneral.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace fightexchange;

// The forces' own mixing, apart from the game generator the exchange draws from.
class Mixer {
public:
    int below(int n)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<int>((m_state >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t m_state = 12345u;
};

class Fingerprint {
public:
    void add(std::uint32_t v)
    {
        m_hash ^= v;
        m_hash *= 1099511628211ull;
    }
    void add(int v) { add(static_cast<std::uint32_t>(v)); }
    void add(float f)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        add(bits);
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 1469598103934665603ull;
};

class CampFightFingerprintTest : public RulesFixture {
protected:
    static constexpr int kFirstGeneral = 720;
    static constexpr int kGenerals = 24;

    void SetUp() override
    {
        RulesFixture::SetUp();
        for (int id = kFirstGeneral; id < kFirstGeneral + kGenerals; ++id) {
            CGeneral* g = fresh(id);
            for (int i = 0; i < CGeneral::kAbilityCount; ++i)
                g->setAbilityTotal(i, m_mix.below(150));
            for (int i = 0; i < CGeneral::kSkillCount; ++i)
                g->setSkillLevel(i, m_mix.below(4) == 0 ? 45 + m_mix.below(20) : m_mix.below(50));
            m_pool.push_back(g);
        }
        for (CGeneral* g : m_pool)
            for (int k = 0; k < 6; ++k) {
                // Two draws in one call's arguments come in an order each compiler picks for itself.
                CGeneral* other = m_pool[static_cast<std::size_t>(m_mix.below(kGenerals))];
                const int value = m_mix.below(2400) - 1200;
                g->setRelationWith(other, value);
            }
    }

    CGeneral* anyGeneral() { return m_pool[static_cast<std::size_t>(m_mix.below(kGenerals))]; }

    // A force of up to six slots of mixed types, sizes, experience, morale and states, of a camp with
    // fractional technology bonuses and buffs; now and then a force that joined a fight.
    void buildSide(TExchangeSide& out)
    {
        static constexpr int kTypes[] = {1, 3, 5, 7, 13, 19, 25, 31, 2, 14, 26, 9, 0, 5000};
        out = TExchangeSide{};
        out.troops.type = m_mix.below(4) == 0 ? 7 : 6;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (m_mix.below(6) == 0)
                continue;
            CArmyUnit& unit = m_units[m_nextUnit++ % 12];
            out.troops.slotFilled[slot] = true;
            aiGetGeneralInfo(m_mix.below(8) == 0 ? nullptr : anyGeneral(), &out.troops.mainGenerals[slot]);
            aiGetGeneralInfo(m_mix.below(3) == 0 ? nullptr : anyGeneral(), &out.troops.viceGenerals[slot]);
            ArmyUnitInfo& info = out.troops.units[slot];
            info.unit = &unit;
            info.armyType = kTypes[m_mix.below(static_cast<int>(std::size(kTypes)))];
            info.soldiers = m_mix.below(10) == 0 ? m_mix.below(300) : m_mix.below(30000);
            info.experience = m_mix.below(5) == 0 ? 1000 : m_mix.below(1001);
            info.morale = m_mix.below(140);
            info.state = m_mix.below(10) == 0 ? 1 : 0;
            out.types[slot] = slotTypeOf(info.armyType);
        }
        for (int k : {6, 8, 10, 12, 15, 17, 22})
            out.camp.tech[k] = m_mix.below(3) == 0 ? static_cast<float>(m_mix.below(41)) / 8.0f : 0.0f;
        for (float& b : out.camp.buff)
            b = m_mix.below(3) == 0 ? static_cast<float>(m_mix.below(21) - 10) / 100.0f : 0.0f;
        out.camp.player = m_mix.below(2) == 0;
        prepareSide(out);
    }

    static void addFigures(Fingerprint& print, const TExchangeSide& a, const TExchangeSide& b)
    {
        for (int slot = 0; slot < kSlots; ++slot) {
            const TSlotFigures& f = a.figures[slot];
            for (float v : {f.curve, f.defence, f.attackBase, f.attackWorth, f.sizeShare, f.attackCube})
                print.add(v);
            for (int target = 0; target < kSlots; ++target)
                print.add(meleeValue(a, slot, b, target));
            const ArmyUnitInfo& unit = a.troops.units[slot];
            const GeneralInfo& main = a.troops.mainGenerals[slot];
            const TPowerAbilities abilities{main.abilities[0], main.abilities[1],  main.abilities[2],
                                            main.abilities[8], main.abilities[10], main.abilities[11]};
            print.add(attackPower(a.types[slot], unit.armyType, a.camp, unit.experience, unit.morale, abilities));
            print.add(defencePower(a.types[slot], a.camp, unit.experience, unit.morale, main));
            print.add(leadershipCurve(static_cast<float>(main.abilities[3] + main.abilities[4])));
            print.add(defenceFactor(main.abilities[5]));
        }
        print.add(sideStrength(a));
    }

    Mixer m_mix;
    std::vector<CGeneral*> m_pool;
    CArmyUnit m_units[12];
    int m_nextUnit = 0;
};

TEST_F(CampFightFingerprintTest, VariedExchangesKeepTheirFingerprint)
{
    static TExchangeSide a;
    static TExchangeSide b;
    Fingerprint print;
    int strikes = 0;
    int specials = 0;
    int routs = 0;
    seedRandom(11);
    for (int trial = 0; trial < 400; ++trial) {
        buildSide(a);
        buildSide(b);
        addFigures(print, a, b);
        addFigures(print, b, a);
        TFightDayRecord ra;
        TFightDayRecord rb;
        // The same forces meet a few times running, as a fight's days do.
        for (int day = 0; day < 3; ++day) {
            runExchange(a, b, ra, rb);
            for (int i = 0; i < TFightDayRecord::kSize; ++i) {
                print.add(ra.values[i]);
                print.add(rb.values[i]);
            }
            for (const TFightDayRecord* r : {&ra, &rb}) {
                // Kind 10 comes of a strike only, kinds 0, 2, 3 and 4 of a special attack only.
                strikes += r->eventKind() == 10 ? 1 : 0;
                specials += r->eventKind() >= 0 && r->eventKind() <= 4 ? 1 : 0;
                for (int slot = 0; slot < kSlots; ++slot)
                    routs += r->routed(slot) ? 1 : 0;
            }
        }
    }
    for (CGeneral* g : m_pool)
        for (const auto& [other, value] : g->getRelationMap()) {
            print.add(other);
            print.add(value);
        }
    print.add(randomState());
    // The forces reach every step: strikes, special attacks and routs.
    EXPECT_GT(strikes, 50);
    EXPECT_GT(specials, 10);
    EXPECT_GT(routs, 200);
    EXPECT_EQ(print.value(), 8649858416694821054u);
}

} // namespace
