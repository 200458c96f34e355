#pragma once

#include "UnitFixtures.h"
#include "common/GlobalNode.h"
#include "general/AbilityStepTable.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/GeneralLinks.h"
#include "map/mapsprite/UnitFeedback.h"
#include "map/mapsprite/UnitWorld.h"

#include <vector>

// What the units' actions showed and wrote, in order.
class RecordingFeedback : public IUnitFeedback {
public:
    struct Line {
        int text;
        const CMapSprite* unit;
        const CMapSprite* other;
        int amount;
        int extra;
    };
    struct Number {
        const CMapSprite* unit;
        int value;
        int mode;
    };
    void Log(int text, const CMapSprite* unit, const CMapSprite* other, int amount, int extra) override
    {
        lines.push_back({text, unit, other, amount, extra});
    }
    void FloatNumber(const CMapSprite& unit, int value, int mode, int, float, float) override
    {
        numbers.push_back({&unit, value, mode});
    }
    void PlayEffect(const char* file, CMapTile*, CMapSprite*, int) override { effects.push_back(file); }
    void SpeechBubble(const CMapSprite&, int text) override { bubbles.push_back(text); }
    void Voice(int, int voice) override { voices.push_back(voice); }
    void BattleSound(int sound, bool) override { sounds.push_back(sound); }
    std::vector<int> texts() const
    {
        std::vector<int> out;
        for (const Line& l : lines)
            out.push_back(l.text);
        return out;
    }
    const Line* find(int text) const
    {
        for (const Line& l : lines)
            if (l.text == text)
                return &l;
        return nullptr;
    }
    std::vector<Line> lines;
    std::vector<Number> numbers;
    std::vector<std::string> effects;
    std::vector<int> bubbles;
    std::vector<int> voices;
    std::vector<int> sounds;
};

// The camp leader of every camp is the one general.
class LeaderLinks : public IGeneralLinks {
public:
    explicit LeaderLinks(CGeneral* leader) : m_leader(leader) {}
    CGeneral* leaderOf(const CCamp*) override { return m_leader; }
    CGeneral* m_leader;
};

class RecordingUnitWorld : public IBattleUnitWorld {
public:
    bool IsPracticeBattle() const override { return practice; }
    void RecordKills(CCombatStatistics*, const CCorpsMember&, int n) override { kills.push_back(n); }
    void RecordGeneralExp(CCombatStatistics*, int id, int n) override { generalExp.push_back({id, n}); }
    bool TakePrisoner(const CCorpsMember&, const CCorpsMember&, int id, CCombatStatistics*) override
    {
        asked.push_back(id);
        return takes;
    }
    void ClearArmyWeapon(int id) override { clearedWeapons.push_back(id); }
    bool practice = false;
    bool takes = true;
    std::vector<int> kills;
    std::vector<std::pair<int, int>> generalExp;
    std::vector<int> asked;
    std::vector<int> clearedWeapons;
};

// A battle layer with recording feedback and world, plain general links, ability experience that never turns into
// ability (so it can be read back), and generals reset to no experience.
class UnitActionTest : public UnitTest {
protected:
    void SetUp() override
    {
        UnitTest::SetUp();
        previousFeedback = setUnitFeedback(&feedback);
        previousWorld = setBattleUnitWorld(&world);
        previousLinks = setGeneralLinks(&plainLinks);
        for (int base = 0; base < CAbilityStepTable::kSize; ++base)
            savedSteps.push_back(CAbilityStepTable::instance().stepAt(base));
        CAbilityStepTable::instance().setSteps(std::vector<int>(CAbilityStepTable::kSize, 0));
    }
    void TearDown() override
    {
        for (int id : placed)
            CGeneralManager::getInstance()->getSlots()[static_cast<size_t>(id)] = nullptr;
        CAbilityStepTable::instance().setSteps(savedSteps);
        setUnitFeedback(previousFeedback);
        setBattleUnitWorld(previousWorld);
        setGeneralLinks(previousLinks);
        UnitTest::TearDown();
    }
    // The general of the id in play, with no experience of any kind; out of play again after the test.
    CGeneral& freshGeneral(int id)
    {
        CGeneralManager* generals = CGeneralManager::getInstance();
        CGeneral* general = generals->getPooledGeneral(id);
        generals->getSlots()[static_cast<size_t>(id)] = general;
        placed.push_back(id);
        general->setExp(0);
        for (int i = 0; i < 30; ++i)
            general->addAbilityExpUnscaled(i, -general->getAbilityExp(i));
        return *general;
    }
    // Advances the game clock by ms milliseconds.
    static void advanceClock(int ms) { CGlobalNode::getInstance()->update(static_cast<float>(ms) / 1000.0f); }

    RecordingFeedback feedback;
    RecordingUnitWorld world;
    IUnitFeedback* previousFeedback = nullptr;
    IBattleUnitWorld* previousWorld = nullptr;
    // Experience and ability experience count one for one, whatever links an earlier test left.
    IGeneralLinks plainLinks;
    IGeneralLinks* previousLinks = nullptr;
    std::vector<int> savedSteps;
    std::vector<int> placed;
};
