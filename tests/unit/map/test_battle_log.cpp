/*
 * Checks the lines that the battle log writes and, for units that fall, the death sound and the
 * gate effect that go with them. A panel double attached to the shared log manager gathers the
 * lines; the tests either call the log directly or remove a unit from battle, then compare the
 * last line or the number of lines. Generals with known names are placed in the general manager's
 * slots, because the log names a unit by its general. TearDown empties those slots and attaches
 * the previous panel again.
 */
#include <gtest/gtest.h>

#include "BattleLayerFixtures.h"
#include "audio/include/AudioEngine.h"
#include "common/SoundManager.h"
#include "map/BattleSounds.h"
#include "map/CImpactEffects.h"
#include "map/mapsprite/CWeapon.h"
#include "platform/CCFileUtils.h"
#include "system/SetInfo.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/CMapTile.h"
#include "map/IBattlePanels.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// An information panel that keeps the log's lines.
class BattleLogPanel : public IBattleInfoPanel {
public:
    void Refresh() override {}
    void ShowTileInfo(const CMapTile*) override {}
    // Marked-up and plain lines go into the same list, so the tests do not depend on which of the
    // two calls the log uses.
    void AppendMarkup(const std::string& markup) override { lines.push_back(markup); }
    void AppendText(const std::string& text) override { lines.push_back(text); }
    void ClearLog() override { lines.clear(); }
    std::vector<std::string> lines;
};

// Expected texts are read from the loaded language table, so most checks name a text id and not
// its wording.
std::string battleLogText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// The battle log attached to a panel double, over a bare layer whose units' generals have names.
class BattleLogTest : public BattleLayerTest {
protected:
    void SetUp() override
    {
        BattleLayerTest::SetUp();
        log = CBattleFieldMessageManager::getInstance();
        previousPanel = log->Panel();
        log->Attach(&panel);
    }
    void TearDown() override
    {
        // The panel double is a member of the fixture, so the shared log must be pointed elsewhere
        // before the double is destroyed.
        log->Attach(previousPanel);
        for (int id : placed)
            CGeneralManager::getInstance()->getSlots()[static_cast<std::size_t>(id)] = nullptr;
        BattleLayerTest::TearDown();
    }
    // A unit whose main general is in play (his slot filled) with a name.
    CBattleUnit* named(int side, int generalId, const char* surname, int armyType = 1, int armyClass = 1)
    {
        CGeneralManager* generals = CGeneralManager::getInstance();
        CGeneral* general = generals->getPooledGeneral(generalId);
        generals->getSlots()[static_cast<std::size_t>(generalId)] = general;
        // An id used more than once in a test is noted each time, which is harmless: its slot is
        // just set to null again.
        placed.push_back(generalId);
        general->strsurname = surname;
        general->strname = "Aldo";
        CBattleUnit* unit = addUnit(side, 1, generalId, -1, -1, armyType);
        unit->m_armyClass = armyClass;
        return unit;
    }
    // Returns an empty string when nothing was logged, since back() on an empty vector is
    // undefined.
    std::string last() const { return panel.lines.empty() ? std::string() : panel.lines.back(); }
    static bool contains(const std::string& line, const std::string& part)
    {
        return line.find(part) != std::string::npos;
    }

    BattleLogPanel panel;
    std::vector<int> placed;
    IBattleInfoPanel* previousPanel = nullptr;
    CBattleFieldMessageManager* log = nullptr;
};

} // namespace

TEST_F(BattleLogTest, EveryMessageFillsItsTextWithWhatItsTableEntryNames)
{
    CBattleUnit* a = named(0, 9101, "Varn");
    CBattleUnit* b = named(1, 9102, "Osk");
    CGeneral* g = CGeneralManager::getInstance()->getGeneral(9101);
    using M = CBattleFieldMessageManager;
    // Each call must write exactly one line, whatever its message. LogMoraleRaised has to stay
    // last, because its full text is compared after the loop; add new calls above it.
    const std::vector<std::function<void()>> calls = {
        [&] { log->LogAttack(a, b, 0); },
        [&] { log->LogAttackKind(a, 9); },
        [&] { log->LogTroopLoss(a, 40); },
        [&] { log->LogCommand(a->m_member, 3); },
        [&] { log->LogMoraleGain(a, 5); },
        [&] { log->LogMoraleChange(a, -5); },
        [&] { log->LogDuelStart(g, g); },
        [&] { log->LogAttackFailed(a, 7); },
        [&] { log->LogDuelResult3(g); },
        [&] { log->LogDuelResult1(g); },
        [&] { log->LogRankTitle(g, 11); },
        [&] { log->LogUnitEscaped(a); },
        [&] { log->LogUnitDestroyed(a); },
        [&] { log->LogTrapSprung(a, 2); },
        [&] { log->LogTrapEntered(a, 4); },
        [&] { log->LogBoatFire(a); },
        [&] { log->LogWeaponManned(a, 8); },
        [&] { log->LogRoundStart(3); },
        [&] { log->LogRaidLoss(a, 7); },
        [&] { log->LogWeaponLoss(0, 7); },
        [&] { log->LogWeaponRaidLoss(1, 7); },
        [&] { log->LogEnemyTrap(a, 0); },
        [&] { log->LogGeneralCaptured(g); },
        [&] { log->LogTroopsJoined(a, 90); },
        [&] { log->LogInline(g, g); },
        [&] { log->LogOutreach(a); },
        [&] { log->LogTileHazard(a); },
        [&] { log->LogUnitLeaderless(g); },
        [&] { log->LogValue812(a->m_member, 1); },
        [&] { log->LogValue813(a->m_member, 2); },
        [&] { log->LogSnipe(a, g, 1); },
        [&] { log->LogGateDestroyed(a); },
        [&] { log->LogUnitTurn(a); },
        [&] { log->LogWaterLoss(a, 8); },
        [&] { log->LogMoraleDrain(a, 20); },
        [&] { log->LogAmbush(a, b); },
        [&] { log->LogRaid(a, b); },
        [&] { log->LogMoraleRaised(a, 100); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::size_t before = panel.lines.size();
        calls[i]();
        ASSERT_EQ(panel.lines.size(), before + 1) << "call " << i;
        // kMissingText in a line would mean that the message points at a text the language table
        // lacks.
        EXPECT_FALSE(contains(last(), kMissingText)) << "call " << i << ": " << last();
    }
    EXPECT_EQ(last(), "Varn Aldo stirs the troops: morale up to 100.");
    EXPECT_EQ(M::Format(M::EMessage::Snipe).textId, 791);
    // One letter stands for each argument in the text. Snipe takes four strings, although LogSnipe
    // is given a number among its values.
    EXPECT_STREQ(M::Format(M::EMessage::Snipe).arguments, "ssss");
}

TEST_F(BattleLogTest, AFailedAttackNamesItsKindAndKindMinusOneWritesNothing)
{
    CBattleUnit* a = named(0, 9103, "Varn");
    CBattleUnit* b = named(1, 9104, "Osk");
    // The panel is still empty at this point, so the check below shows that kind -1 wrote nothing
    // at all.
    log->LogAttackFailed(a, -1);
    EXPECT_TRUE(panel.lines.empty());
    log->LogAttackFailed(a, 1);
    EXPECT_TRUE(contains(last(), battleLogText(735))) << last();

    // The tiles are locals lent to the units. Together with the target unit they turn the line for
    // kind 1 from text 735 to text 9060, so the wording depends on where both units stand and not
    // on the kind alone.
    CMapTile foot;
    foot.kind = 4;
    CMapTile wall;
    wall.kind = 6;
    a->m_tile = &foot;
    b->m_tile = &wall;
    a->m_targetUnit = b;
    log->LogAttackFailed(a, 1);
    EXPECT_TRUE(contains(last(), battleLogText(9060))) << "a climb from the wall's foot: " << last();
    // The pointers are cleared before the local tiles go out of scope, as the units outlive this
    // function.
    a->m_tile = nullptr;
    b->m_tile = nullptr;
    a->m_targetUnit = nullptr;
}

TEST_F(BattleLogTest, WeaponKindsFourFiveSixNameTexts763762761)
{
    CBattleUnit* troop = named(0, 9105, "Varn");
    // The text ids run against the army types: 41 takes 763, 42 takes 762 and 43 takes 761.
    const std::pair<int, int> kinds[] = {{41, 763}, {42, 762}, {43, 761}};
    for (const auto& [armyType, name] : kinds) {
        CBattleUnit* weapon = named(1, 9106, "Osk", armyType, 5);
        log->LogWeaponAttack(troop, weapon, 0);
        EXPECT_TRUE(contains(last(), battleLogText(name))) << armyType << ": " << last();
        EXPECT_TRUE(contains(last(), "Varn Aldo"));
    }
    const std::size_t before = panel.lines.size();
    // With an ordinary unit on both sides there is no weapon to name, so no line is written.
    log->LogWeaponAttack(troop, troop, 0);
    EXPECT_EQ(panel.lines.size(), before) << "no siege weapon in it";
}

TEST_F(BattleLogTest, AFireBoatIsNamedByItsOwnText)
{
    CBattleUnit* boat = named(0, 9107, "Varn", 36);
    log->LogTroopLoss(boat, 30);
    // The boat has a general named Varn Aldo, but the line begins with text 68 in place of his
    // name.
    EXPECT_EQ(last(), battleLogText(68) + " loses 30 soldiers.");
}

TEST_F(BattleLogTest, AFallOfMoraleIsNotLoggedWhileTheSideHasSkillOne)
{
    CBattleUnit* a = named(0, 9108, "Varn");
    CBattleUnit* ally = named(0, 9109, "Berk");
    auto* skill = new CSpecialSkill(1); // the layer's list owns it
    // The skill sits on another unit of the same side, which shows that it covers the side and not
    // just its bearer.
    ally->addSpecialSkill(skill);
    log->LogMoraleChange(a, -10);
    EXPECT_TRUE(panel.lines.empty());
    // A rise is still logged while the skill is active; only the fall is kept quiet.
    log->LogMoraleChange(a, 10);
    EXPECT_EQ(panel.lines.size(), 1u);
    // Once the skill is inactive the same fall is logged, which makes the second line.
    skill->SetInactive();
    log->LogMoraleChange(a, -10);
    EXPECT_EQ(panel.lines.size(), 2u);
}

TEST_F(BattleLogTest, SkillNamesFollowTheIdRanges)
{
    CBattleUnit* a = named(0, 9110, "Varn");
    // The 120 lies below 147 while the id passed to the call, 150, does not, so it is the member's
    // own skill that keeps the line from being written.
    static_cast<FakeMember*>(a->m_member)->specialSkill = 120;
    log->LogSkillUse(a, 150);
    EXPECT_TRUE(panel.lines.empty()) << "a special skill below 147 names nothing";
    // A null unit is accepted and writes nothing.
    log->LogUnitTurn(nullptr);
    a->m_armyClass = 5;
    log->LogUnitTurn(a);
    EXPECT_TRUE(panel.lines.empty()) << "a machine's turn is not logged";
    // The unit is still army class 5 here, so that class silences the turn line but not the skill
    // line.
    log->LogSkillUse(a, 10);
    EXPECT_EQ(last(), "Varn Aldo uses " + battleLogText(9409) + ".");
}

TEST_F(BattleLogTest, TheLogIsWrittenByTheUnitsAndClearedWithThePanel)
{
    CBattleUnit* a = named(0, 9111, "Varn");
    a->m_armyClass = 1;
    // No log call is made by the test itself: leaving the battle writes the line.
    a->RemoveFromBattle(0);
    EXPECT_EQ(last(), "The troops of Varn Aldo are destroyed.");
    log->Clear();
    EXPECT_TRUE(panel.lines.empty());
    log->Attach(nullptr);
    log->LogRoundStart(2); // no panel: nothing to write to, and no crash
    // The panel is attached again before the check, which shows that a line logged without a panel
    // is dropped and not kept for the next one.
    log->Attach(&panel);
    EXPECT_TRUE(panel.lines.empty());
}

namespace {

// The log over the bare layer with the battle sounds on the dummy audio driver: a unit that falls leaves the
// battle map aloud, the log telling of its destruction or its flight and its death heard unless it ran away;
// a fallen city gate shows its ruin.
class UnitFallTest : public BattleLogTest {
protected:
    void SetUp() override
    {
        BattleLogTest::SetUp();
        // The engine is shut down first because SDL reads the driver variable when its audio
        // starts; an engine already running would keep its old driver.
        cocos2d::experimental::AudioEngine::end();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        paths = cocos2d::FileUtils::getInstance()->getSearchPaths();
        cocos2d::FileUtils::getInstance()->addSearchPath("res");
        // Default settings are loaded into the sound manager so that a volume or switch left by
        // another test cannot silence the sounds counted here.
        theSetInfo() = SetInfo();
        SoundManager::getInstance()->reloadSettings();
        stopAllBattleSounds();
    }
    void TearDown() override
    {
        stopAllBattleSounds();
        cocos2d::experimental::AudioEngine::end();
        cocos2d::FileUtils::getInstance()->setSearchPaths(paths);
        BattleLogTest::TearDown();
    }
    // Gives the fixed beginning of a format text, up to its first placeholder. Without a '%' find
    // returns npos and the whole text comes back.
    static std::string head(const std::string& s) { return s.substr(0, s.find('%')); }
    std::vector<std::string> paths;
};

TEST_F(UnitFallTest, AFallenUnitIsLoggedAndHeardAndARunawayOnlyLogged)
{
    struct Case {
        const char* what;
        int side;
        int armyType;
        bool escapes;
        int logText; // the line's text: 653 destroyed, 652 escaped
        bool heard;
    };
    const Case cases[] = {
        {"a foot unit of the player's", kSideFirst, 1, false, 653, true},
        {"a horse unit of the enemy's", kSideSecond, 14, false, 653, true},
        {"a bow unit that runs away", kSideSecond, 26, true, 652, false},
    };
    int general = 9151;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the sounds of the case before, so that the use count read below belongs to this
        // fall.
        stopAllBattleSounds();
        CBattleUnit* unit = named(c.side, general++, "Varn", c.armyType);
        // This buff alone makes the difference between a flight and a destruction: the removal
        // call is the same in each case.
        if (c.escapes)
            unit->AddBuff(new CBuffer(kBuffEscape));
        const int deathEntry = deathSoundEntry(false, 0, c.armyType);
        // A negative entry would mean that this army type has no death sound, and the silence
        // expected of the runaway would then prove nothing.
        ASSERT_GE(deathEntry, 0);
        const std::size_t before = panel.lines.size();
        // The unit is not touched after this call; the checks use the line, the sound entry and
        // the layer's list.
        layer->RemoveUnit(unit);
        ASSERT_EQ(panel.lines.size(), before + 1) << "one line for the fall";
        const std::string& line = panel.lines.back();
        EXPECT_NE(line.find(head(battleLogText(c.logText))), std::string::npos) << line;
        EXPECT_NE(line.find("Varn"), std::string::npos) << line;
        EXPECT_EQ(battleSoundState(deathEntry).useCount >= 1, c.heard) << "death sound entry " << deathEntry;
        EXPECT_TRUE(layer->m_unitSprites.empty());
    }
}

TEST_F(UnitFallTest, AFallenCityGateTurnsTheGateEffectToDestroyed)
{
    auto* gate = new CCityGate(grid);
    gate->m_side = kSideSecond;
    gate->m_category = 5;
    gate->m_armyType = kArmyTypeCityGate;
    // The gate keeps a bare pointer to its member, so the fixture's list holds the member for as
    // long as the gate needs it.
    members.push_back(std::make_unique<FakeMember>());
    gate->m_member = members.back().get();
    layer->AddUnitSprite(gate);
    CCityGateSpriteEffect effect;
    // The effect must be in place before the removal, since that is when it is switched. It is a
    // local, so the layer's pointer is cleared again before the test returns.
    layer->m_mapEffect = &effect;
    layer->RemoveUnit(gate);
    EXPECT_EQ(effect.GetActionId(), CCityGateSpriteEffect::kDestroyed);
    layer->m_mapEffect = nullptr;
}

} // namespace
