/*
 * Drives CSprite, CWeaponSprite and CSpriteManager by hand and compares fields, vertices and
 * texture coordinates with worked-out numbers. A sprite is built around an army unit, placed on a
 * cell or in a slot, and then hit, moved or drawn; the tint is read only after a Draw, which sets
 * it. Soldiers and wounded are counted in the CArmyUnit, so the tests look there after a blow. A
 * sprite that dies stays in the manager's live list until SweepDead moves it to the removed list.
 */
#include "AutoBattleFixture.h"

#include "autobattle/ABQuads.h"
#include "autobattle/CABAtlasTable.h"
#include "autobattle/CSprite.h"
#include "autobattle/CSpriteManager.h"
#include "duel/CAutoBattleFiled.h"
#include "game/CCombatStatistics.h"
#include "general/CGeneral.h"
#include "render/CEffectTexture.h"
#include "render/CGeometryRegistry.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"
#include "world/SettingFactor.h"

#include <algorithm>

using namespace kiwa::mebattle;

class AutoBattleSprites : public AutoBattleFixture {
protected:
    // The general's id is 900 plus the number of live sprites, so sprites placed one after another
    // get 900, 901, 902 and do not share a general. The defaults make a foot unit of 300 with type
    // 0 that is neither commander nor reinforcement.
    CSprite* placed(CSpriteManager& manager, int camp, int column, int row, int soldiers = 300, int type = 0,
                    int commander = 0, int reinforcement = 0)
    {
        auto* sprite = new CSprite(nullptr, unitOf(fighter(900 + static_cast<int>(manager.live().size()), {}), kFoot,
                                                   soldiers),
                                   camp, type, commander, reinforcement, 7, 1);
        sprite->PlaceAt(column, row);
        manager.Add(sprite);
        return sprite;
    }
    // Callers read texLeft and texTop from the result at once, so the frame number must exist in
    // the flag atlas.
    static const PlistFrame* flag(int frame)
    {
        CABAtlasTable* atlas = CABAtlasTable::getInstance();
        return atlas->GetFrame(atlas->Register(kFlagAtlas), frame);
    }
    // The top-left corner of the i-th quad of a geometry.
    static const TEffectVertex& corner(const CEffectGeometry* g, int quad) { return g->vertices()[quad * 6]; }
    // A quad is six vertices, two triangles; vertex 2 lies diagonally opposite vertex 0, so the
    // two together give the whole rectangle.
    static const TEffectVertex& farCorner(const CEffectGeometry* g, int quad) { return g->vertices()[quad * 6 + 2]; }
};

// The second argument of TakeDamage chooses between a shown hit (0), with a rising number and a
// new count, and an instant one (1), which changes only the unit's figures. The return value is
// the number of soldiers really lost, not the strength of the blow.
TEST_F(AutoBattleSprites, HitsLossesWoundedAndDeath)
{
    CSpriteManager manager;
    CSprite* sprite = placed(manager, 0, 2, 1, 300);
    CArmyUnit* unit = sprite->unit();
    // Starting from 0 makes the wounded after the first real hit exactly that hit's share.
    unit->wounded = 0;

    // A hit of 0 rebuilds the count but shows neither a number nor the red tint.
    EXPECT_EQ(sprite->TakeDamage(0, 0), 0);
    EXPECT_EQ(sprite->damageNumber(), nullptr);
    sprite->Draw(nullptr);
    EXPECT_EQ(sprite->tint()[1], 1.0f);
    // Three digits of six vertices: the count still reads 300.
    EXPECT_EQ(sprite->numberQuads()->vertexCount(), 3 * 6);

    // A real hit: the loss rises in the loss digits, the count shrinks, a share of the loss is wounded.
    const float share = getSettingFactor(30, 0);
    EXPECT_EQ(sprite->TakeDamage(120, 0), 120);
    EXPECT_EQ(unit->soldiers, 180);
    // The share is cut down to a whole number, so the cast here has to match.
    EXPECT_EQ(unit->wounded, static_cast<int>(120 * share));
    ASSERT_NE(sprite->damageNumber(), nullptr);
    sprite->Draw(nullptr);
    EXPECT_FLOAT_EQ(sprite->tint()[1], 0.75f);
    const CEffectGeometry* rising = sprite->damageNumber()->geometry();
    ASSERT_EQ(rising->vertexCount(), 3 * 6);
    // Three loss digits, 31 pixels wide, are centred on the sprite: the row starts 1.5 digits, or
    // 46.5 pixels, left of the centre.
    EXPECT_FLOAT_EQ(corner(rising, 0).x, sprite->x() - 1.5f * 31);
    EXPECT_FLOAT_EQ(corner(rising, 0).y, sprite->y() - 20 - 18);
    // The loss digits start at frame 20, so digit 1 is frame 21 and digit 0 is frame 20.
    EXPECT_FLOAT_EQ(corner(rising, 0).u, flag(21)->texLeft) << "the 1 of 120 in the loss style";
    EXPECT_FLOAT_EQ(corner(rising, 2).u, flag(20)->texLeft);
    // It rises 50 pixels a second and goes after a second; a highlight outshines it meanwhile.
    sprite->SetHighlight(1);
    sprite->Update(0.5f);
    // Half a second at 50 pixels a second lifts the number by 25.
    EXPECT_FLOAT_EQ(corner(sprite->damageNumber()->geometry(), 0).y, sprite->y() - 20 - 18 - 25);
    sprite->Draw(nullptr);
    EXPECT_FLOAT_EQ(sprite->tint()[0], 1.8f);
    // Together with the 0.5 before, 1.01 seconds have passed, just over the number's life of one
    // second.
    sprite->Update(0.51f);
    EXPECT_EQ(sprite->damageNumber(), nullptr);

    // The player's units are wounded by the player's share; an instant hit changes the numbers only.
    CSprite own(nullptr, unitOf(fighter(950, {}, camp(0)), kFoot, 100), 1, 0, 0, 0, 7, 1);
    own.PlaceAt(6, 1);
    EXPECT_EQ(own.TakeDamage(-5, 0), 0) << "a negative blow takes nothing";
    EXPECT_EQ(own.TakeDamage(40, 1), 40);
    EXPECT_EQ(own.unit()->wounded, static_cast<int>(40 * getSettingFactor(30, 1)));
    EXPECT_EQ(own.damageNumber(), nullptr);
    // The unit already has 60 soldiers here; the quads lag behind because an instant hit does not
    // rebuild them. RefreshCount then leaves the two digits of 60.
    EXPECT_EQ(own.numberQuads()->vertexCount(), 3 * 6) << "100 still shown until the count is refreshed";
    own.RefreshCount();
    EXPECT_EQ(own.numberQuads()->vertexCount(), 2 * 6);

    // The last soldiers: dead, soldiers and wounded 0 (the newly wounded too), and still on the field.
    unit->wounded = 25;
    // The blow is capped at the 180 soldiers left after the first hit.
    EXPECT_EQ(sprite->TakeDamage(5000, 0), 180);
    EXPECT_TRUE(sprite->isDead());
    EXPECT_EQ(unit->soldiers, 0);
    EXPECT_EQ(unit->wounded, 0);
    EXPECT_EQ(unit->state, 1);
    // Death alone does not take the sprite off the live list, so code walking that list can still
    // meet dead sprites until the next SweepDead.
    EXPECT_EQ(manager.live().size(), 1u);
    EXPECT_EQ(sprite->TakeDamage(10, 0), 0) << "nothing left to lose";
}

// A step ends on the first frame that would take the sprite further from the target centre than it
// was before. Only then do the column and row change, and the direction turns to the next cell of
// the path.
TEST_F(AutoBattleSprites, AWalkOfTwoCellsSnapsAndTurns)
{
    CSpriteManager manager;
    CSprite* sprite = placed(manager, 0, 0, 2);
    EXPECT_FLOAT_EQ(sprite->x(), 181.5f);
    EXPECT_FLOAT_EQ(sprite->y(), 2 * 129 + 64.5f);
    // The path holds the cells to enter, without the start cell; each is a neighbour of the one
    // before.
    EXPECT_EQ(sprite->SetPath({{1, 2}, {1, 3}}), 1);
    EXPECT_FLOAT_EQ(sprite->directionX(), 1.0f);
    EXPECT_FLOAT_EQ(sprite->directionY(), 0.0f);
    int frames = 0;
    // The frame limit ends the loop if the sprite never arrives, so a broken walk fails the checks
    // below instead of hanging.
    while (sprite->column() == 0 && frames < 1000) {
        sprite->Update(1.0f / 60);
        ++frames;
    }
    // 123 pixels at 200 a second: the 37th frame ends 0.33 pixels past the centre, still nearer than before;
    // the 38th moves away from it, so the step is done and the sprite snaps back onto the centre.
    EXPECT_EQ(frames, 38);
    EXPECT_EQ(sprite->column(), 1);
    EXPECT_EQ(sprite->row(), 2);
    EXPECT_FLOAT_EQ(sprite->x(), cellCentreX(1));
    EXPECT_FLOAT_EQ(sprite->y(), cellCentreY(2));
    EXPECT_FLOAT_EQ(sprite->directionX(), 0.0f);
    EXPECT_FLOAT_EQ(sprite->directionY(), 1.0f);
    EXPECT_FALSE(sprite->IsIdle());
    // The frame count runs on, so both steps share the limit of 1000. The second step is 129
    // pixels down and starts from the exact centre, thanks to the snap, so no overshoot adds up
    // along a path.
    while (!sprite->IsIdle() && frames < 1000) {
        sprite->Update(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(sprite->column(), 1);
    EXPECT_EQ(sprite->row(), 3);
    EXPECT_FLOAT_EQ(sprite->y(), cellCentreY(3));
    EXPECT_EQ(sprite->SetPath({}), 0) << "an empty path is no walk";
}

// The badge frame is a base plus the type: 100 for a commander, 103 for neither, 106 for a
// commander who is also a reinforcement, 109 for a reinforcement only. Type 2 as a reinforcement
// gives 109 + 2 = 111.
TEST_F(AutoBattleSprites, BadgesAndTheQuadsOfALayout)
{
    struct Case {
        int type, commander, reinforcement, frame;
    };
    // Both flags set have a block of their own, so neither flag simply wins over the other: type 1
    // with both is 106 + 1 = 107.
    const Case cases[] = {{2, 1, 0, 102}, {0, 0, 1, 109}, {0, 1, 0, 100}, {1, 0, 0, 104},
                          {1, 1, 1, 107}, {2, 0, 1, 111}, {0, 1, 1, 106}, {2, 0, 0, 105}};
    CSpriteManager manager;
    for (const Case& c : cases) {
        CSprite* sprite = placed(manager, 0, 0, 0, 300, c.type, c.commander, c.reinforcement);
        EXPECT_EQ(sprite->BadgeFrame(), c.frame) << c.type << c.commander << c.reinforcement;
        sprite->Draw(nullptr);
        EXPECT_FLOAT_EQ(corner(sprite->badgeQuad(), 0).u, flag(c.frame)->texLeft);
        EXPECT_FLOAT_EQ(corner(sprite->badgeQuad(), 0).v, flag(c.frame)->texTop);
    }

    // One sprite on cell (0, 0), centre (181.5, 64.5), in the player's camp: every quad where the layout puts it.
    CSprite own(nullptr, unitOf(fighter(951, {}, camp(0)), kFoot, 4321), 0, 1, 1, 0, 7, 1);
    own.PlaceAt(0, 0);
    own.Draw(nullptr);
    struct Quad {
        const char* what;
        const CEffectGeometry* g;
        float left, top, right, bottom;
        int frame;
    };
    // Offsets from the centre: the portrait and its frame are 80 by 80 and sit 15 pixels above it,
    // from 64.5 - 55 = 9.5 to 89.5. The four digits of 4321 are 12 wide and centred 5 pixels to
    // the right, so the first starts at 186.5 - 24. Plain digits use the frame of their own value,
    // here 4. Frame -1 marks a quad that is not cut from the flag atlas.
    const Quad quads[] = {{"portrait", own.portraitQuad(), 141.5f, 9.5f, 221.5f, 89.5f, -1},
                          {"frame", own.frameQuad(), 141.5f, 9.5f, 221.5f, 89.5f, 1000},
                          {"badge", own.badgeQuad(), 201.5f, 8.5f, 241.5f, 32.5f, 101},
                          {"soldier icon", own.iconQuad(), 130.5f, 88.5f, 162.5f, 120.5f, 201},
                          {"first digit", own.numberQuads(), 186.5f - 24, 92.5f, 186.5f - 12, 116.5f, 4}};
    for (const Quad& q : quads) {
        ASSERT_GE(q.g->vertexCount(), 6) << q.what;
        EXPECT_FLOAT_EQ(corner(q.g, 0).x, q.left) << q.what;
        EXPECT_FLOAT_EQ(corner(q.g, 0).y, q.top) << q.what;
        EXPECT_FLOAT_EQ(farCorner(q.g, 0).x, q.right) << q.what;
        EXPECT_FLOAT_EQ(farCorner(q.g, 0).y, q.bottom) << q.what;
        if (q.frame >= 0) {
            EXPECT_FLOAT_EQ(corner(q.g, 0).u, flag(q.frame)->texLeft) << q.what;
        }
    }
    EXPECT_EQ(own.numberQuads()->vertexCount(), 4 * 6);
    // The portrait shows its whole texture, from 0 at the left to 1 at the bottom.
    EXPECT_FLOAT_EQ(corner(own.portraitQuad(), 0).u, 0.0f);
    EXPECT_FLOAT_EQ(farCorner(own.portraitQuad(), 0).v, 1.0f);
    // The soldier icon is tinted with the digits' colour, so icon and count match.
    EXPECT_FLOAT_EQ(corner(own.iconQuad(), 0).r, kDigitColour[0]);
    // A general of another camp wears the other frame.
    CSprite other(nullptr, unitOf(fighter(952, {}, camp(1)), kFoot, 10), 1, 0, 0, 0, 7, 1);
    other.PlaceAt(8, 4);
    other.Draw(nullptr);
    EXPECT_FLOAT_EQ(corner(other.frameQuad(), 0).u, flag(1001)->texLeft);
}

// A weapon has no cell: its position comes from side and slot. Side 0 stands at x 62 with slots
// 150 pixels apart, side 1 at x 1302 with slots 100 apart, both from y 70. Slot 3 is thus 70 + 450
// = 520 on the left and 70 + 300 = 370 on the right.
TEST_F(AutoBattleSprites, WeaponSlotsBesideTheGrid)
{
    struct Case {
        int kind, slot;
        float x, y;
        const char* picture;
    };
    const Case cases[] = {
        {3, 0, 62, 70, "new_public_63_2.png"},  {4, 3, 62, 520, "new_public_63_1.png"},
        {3, 4, 62, 670, "new_public_63_2.png"}, {4, 5, 62, 820, "new_public_63_1.png"},
        {5, 0, 1302, 70, "new_public_63_4.png"}, {6, 5, 1302, 570, "new_public_63_3.png"},
        {5, 3, 1302, 370, "new_public_63_4.png"},
    };
    // Ability 4 is 87, so two digits are expected under the picture.
    CGeneral* g = fighter(960, {{4, 87}});
    // Counted before the first weapon exists; the weapons below are local to the loop body, so
    // they are gone again when the size is compared.
    const std::size_t before = getAutoBattleGeometries()->size();
    {
        for (const Case& c : cases) {
            // Kinds 3 and 4 belong to side 0, kinds 5 and 6 to side 1.
            CWeaponSprite weapon(nullptr, g, c.kind >= 5 ? 1 : 0, c.kind);
            weapon.PlaceInSlot(c.slot);
            EXPECT_EQ(weapon.column(), -1);
            EXPECT_EQ(weapon.row(), -1);
            // kind() is 3 for all these weapons; the kind given to the constructor comes back from
            // type().
            EXPECT_EQ(weapon.kind(), 3);
            EXPECT_EQ(weapon.type(), c.kind);
            EXPECT_FLOAT_EQ(weapon.x(), c.x) << c.kind << " in slot " << c.slot;
            EXPECT_FLOAT_EQ(weapon.y(), c.y) << c.kind << " in slot " << c.slot;
            ASSERT_NE(weapon.picture(), nullptr);
            EXPECT_NE(weapon.picture()->fileName().find(c.picture), std::string::npos) << weapon.picture()->fileName();
            EXPECT_NE(weapon.picture()->texture(), nullptr) << "the sample ships " << c.picture;
            EXPECT_EQ(weapon.GetSoldiers(), 0);
            EXPECT_EQ(weapon.BadgeFrame(), -1);
            // The icon and the general's ability 4 under the picture.
            EXPECT_FLOAT_EQ(corner(weapon.iconQuad(), 0).x, c.x - 37);
            EXPECT_FLOAT_EQ(corner(weapon.iconQuad(), 0).y, c.y + 23);
            EXPECT_EQ(weapon.numberQuads()->vertexCount(), 2 * 6);
            EXPECT_FLOAT_EQ(corner(weapon.numberQuads(), 0).x, c.x - 10);
            weapon.Draw(nullptr);
            EXPECT_EQ(weapon.badgeQuad(), nullptr);
            EXPECT_FLOAT_EQ(corner(weapon.portraitQuad(), 0).x, c.x - 40);
            EXPECT_FLOAT_EQ(corner(weapon.iconQuad(), 0).x, c.x - 37) << "the icon stays where it was placed";
        }
    }
    EXPECT_EQ(getAutoBattleGeometries()->size(), before) << "each sprite gives its geometries back";
}

// The five sprites mix sides, rows, a commander and two reinforcements, so that drawing order,
// turn order and removal can be told apart from plain list order.
TEST_F(AutoBattleSprites, TheManagerFindsSweepsAndDrawsByRow)
{
    CSpriteManager manager;
    CSprite* lowA = placed(manager, 0, 1, 3, 100, 0, 1, 0);
    CSprite* high = placed(manager, 1, 7, 4);
    CSprite* lowB = placed(manager, 0, 2, 3, 100, 0, 0, 1);
    auto* weapon = new CWeaponSprite(nullptr, fighter(970, {}), 0, 3);
    weapon->PlaceInSlot(1);
    manager.Add(weapon);
    CSprite* top = placed(manager, 1, 6, 0, 100, 0, 0, 1);

    std::vector<CSprite*> order;
    manager.DrawingOrder(order);
    EXPECT_EQ(order, (std::vector<CSprite*>{weapon, top, lowA, lowB, high}))
        << "weapons first, then by row; equal rows keep the list's order";

    EXPECT_EQ(manager.FindNextUnit(0), lowA);
    EXPECT_EQ(manager.FindNextWeapon(0), weapon);
    EXPECT_EQ(manager.FindNextWeapon(1), nullptr);
    // FindNextUnit does not mark what it returns; the caller sets acted, or the same sprite would
    // come back for ever.
    lowA->setActed(1);
    EXPECT_EQ(manager.FindNextUnit(0), lowB);
    lowB->setActed(1);
    EXPECT_EQ(manager.FindNextUnit(0), nullptr);
    manager.ResetActed();
    EXPECT_EQ(manager.FindNextUnit(0), lowA);

    // The reinforcement dies first: no leader fell. Then the side's first leader: 1.
    lowB->TakeDamage(1000, 1);
    EXPECT_EQ(manager.SweepDead(), 0);
    EXPECT_EQ(manager.live().size(), 4u);
    lowA->TakeDamage(1000, 1);
    EXPECT_EQ(manager.SweepDead(), 1);
    // Removed sprites are kept in the order they were swept, not the order they were added.
    EXPECT_EQ(manager.removed(), (std::vector<CSprite*>{lowB, lowA}));

    // Side 0 sends the defender's reinforcements home, side 1 the attacker's (none are left).
    manager.RemoveReinforcements(1);
    EXPECT_EQ(manager.live().size(), 3u);
    manager.RemoveReinforcements(0);
    EXPECT_EQ(manager.live(), (std::vector<CSprite*>{high, weapon}));
    manager.Draw(nullptr);
}

// Experience is 0.015 for each point passed in, cut down to a whole number per call, so small
// gains are not saved up. The vice general gets the full amount too, not a part of it.
TEST_F(AutoBattleSprites, KillsGiveBothGeneralsTheirExperience)
{
    CGeneral* main = fighter(980, {});
    CGeneral* vice = fighter(981, {});
    CGeneral* measure = fighter(982, {});
    CArmyUnit* unit = unitOf(main, kFoot, 500);
    unit->viceGeneral = vice;
    CAutoBattleFiled field;
    CCombatStatistics statistics;
    field.linkStatistics(&statistics);
    CSprite sprite(&field, unit, 0, 0, 1, 0, 7, 1);
    CCampManager* camps = CCampManager::getInstance();
    // The camp manager is shared by the whole program, so the rank is put back at the end. The
    // checks in between are EXPECT, which do not leave the test early and skip that.
    const int rank = camps->getSetting(kGameExpRank);
    camps->setSetting(kGameExpRank, 2); // experience as earned
    const int gain = 3;                 // 200 x 0.015
    sprite.GainExp(200);
    EXPECT_EQ(main->exp, gain);
    EXPECT_EQ(vice->exp, gain);
    sprite.GainExp(66); // 0.99: nothing
    EXPECT_EQ(main->exp, gain);
    CSprite alone(nullptr, unitOf(measure, kFoot, 10), 1, 0, 0, 0, 7, 1);
    alone.GainExp(100);
    // 100 x 0.015 is 1.5, cut down to 1.
    EXPECT_EQ(measure->exp, 1) << "without a field the generals still learn";
    camps->setSetting(kGameExpRank, rank);
}
