/*
 * Checks what units, shadows, labels, floating texts and head markers draw, without a screen: one
 * recorder counts draw calls and their vertices, and a probe counts textures bound. Vertex
 * positions and texture coordinates are compared with values computed from centre, size and atlas
 * cell. The unit tests install the real drawing through a scope object and load an army table with
 * deliberate out-of-range values. Recorded draws add up until cleared, so an unchanged count means
 * that nothing was drawn.
 */
#include <gtest/gtest.h>

#include "../render/EffectGLRecorder.h"
#include "BattleLayerFixtures.h"
#include "EffectShaderProbe.h"
#include "common/LanguageManager.h"
#include "common/SpriteRes.h"
#include "general/CArmyTypeManager.h"
#include "map/BattleEffects.h"
#include "map/CFloatingTexts.h"
#include "map/CGroundShadow.h"
#include "map/mapsprite/CWeapon.h"
#include "map/CHeadMarker.h"
#include "map/CNumberLabel.h"
#include "map/mapsprite/CUnitDrawing.h"
#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"

#include <string>

namespace {

// The unit drawing installed for a test, the default presentation put back after.
class UnitDrawingScope {
public:
    // Installing returns the presentation that was active before, which is kept for the destructor
    // to put back.
    UnitDrawingScope() : m_previous(setUnitPresentation(unitDrawing())) {}
    ~UnitDrawingScope() { setUnitPresentation(m_previous); }

private:
    // Only remembered, never deleted here.
    IUnitPresentation* m_previous;
};

std::string armyTable(int shadowOf1)
{
    std::string rows;
    // Types 1 to 57, each with a resource name padded to two digits, such as army_03. Type 1 takes
    // its shadow row from the argument, type 2 has a negative radius and type 45 is the only one
    // of class 5.
    for (int type = 1; type <= 57; ++type) {
        const int cls = type == 45 ? 5 : type <= 12 ? 1 : 2;
        rows += (rows.empty() ? "" : ",") + std::string("{\"Type\": ") + std::to_string(type) +
                ", \"Class\": " + std::to_string(cls) +
                ", \"MovePoint\": 4, \"Shadow\": " + std::to_string(type == 1 ? shadowOf1 : 1) +
                ", \"Radius\": " + std::to_string(type == 2 ? -5 : 30) + ", \"FlagHight\": 90, \"ResName\": \"army_" +
                (type < 10 ? "0" : "") + std::to_string(type) + "\"}";
    }
    return "{\"armytype\": [" + rows + "]}";
}

class UnitDrawingTest : public BattleLayerTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because it provides the grid and layer used below.
        BattleLayerTest::SetUp();
        grid->DeriveTileGeometry();
        ASSERT_TRUE(CArmyTypeManager::getInstance()->loadFromText(armyTable(7)));
        layer->ResetUnitIdPools(1);
    }
    void TearDown() override
    {
        // The army table belongs to a singleton, so the test rows would otherwise still be there
        // for whatever runs next.
        CArmyTypeManager::getInstance()->load();
        BattleLayerTest::TearDown();
        clearSpriteResCache(getBattleSpriteResCache());
    }
    // A unit set up from a member of the army type on (column, row).
    CMapSprite* setUp(int armyType, int side, int column, int row, bool banner = false)
    {
        // The list holds pointers, so this member stays where it is when later calls add more and
        // the list grows.
        members.push_back(std::make_unique<FakeMember>());
        FakeMember& member = *members.back();
        member.m_armyTypeId = armyType;
        member.soldiers = 1234;
        CMapSprite* unit = banner ? new CCAmpBanner(grid) : member.CreateUnitSprite(side, 2, grid);
        // The banner's constructor isn't told the side, so it is set here for both kinds of unit,
        // before the member data is read in.
        unit->m_side = side;
        unit->InitFromMember(&member, 2, column, row);
        layer->AddUnitSprite(unit);
        return unit;
    }
    // As a member of the fixture it is built before SetUp and destroyed after TearDown, so units
    // are created and removed under the same presentation.
    UnitDrawingScope drawing;
};

} // namespace

TEST(GroundShadow, TheSquareOfRowZeroAroundItsCentre)
{
    TEffectVertex v[6];
    // Centre (100, 50) with half size 32 spans 68 to 132 and 18 to 82. In a 1024-pixel atlas the
    // texture values are the pixels 1 to 65 across and 515 to 579 down.
    CGroundShadow::buildVertices(100, 50, 32, 0, v);
    // Two triangles share the diagonal, so vertices 2 and 3 are equal, as are 0 and 5.
    const float expected[6][4] = {{68, 18, 0.0009765625f, 0.5029296875f},  {132, 18, 0.0634765625f, 0.5029296875f},
                                  {132, 82, 0.0634765625f, 0.5654296875f}, {132, 82, 0.0634765625f, 0.5654296875f},
                                  {68, 82, 0.0009765625f, 0.5654296875f},  {68, 18, 0.0009765625f, 0.5029296875f}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v[i].x, expected[i][0]) << i;
        EXPECT_EQ(v[i].y, expected[i][1]) << i;
        EXPECT_EQ(v[i].u, expected[i][2]) << i;
        EXPECT_EQ(v[i].v, expected[i][3]) << i;
        EXPECT_EQ(v[i].z, 0);
        // The four channels add up to 4, as they do for opaque white, which leaves the picture's
        // own colours unchanged.
        EXPECT_EQ(v[i].r + v[i].g + v[i].b + v[i].a, 4);
    }
    // A half size of 0 is allowed and folds the square into its centre.
    CGroundShadow::buildVertices(100, 50, 0, 1, v);
    for (const TEffectVertex& p : v) {
        EXPECT_EQ(p.x, 100);
        EXPECT_EQ(p.y, 50);
    }
    TEffectVertex one[6], two[6];
    CGroundShadow::buildVertices(0, 0, 10, 1, one);
    CGroundShadow::buildVertices(0, 0, 10, 2, two);
    EXPECT_EQ(one[2].u, two[2].u) << "rows 1 and 2 are one picture";
    // 0.2509765625 is pixel 257 of 1024.
    EXPECT_EQ(one[2].u, 0.2509765625f);
}

TEST(GroundShadow, DrawingHiddenBeforeTheFirstRebuildAndAfterRelease)
{
    EffectGLRecorder gl;
    CGroundShadow shadow;
    shadow.init(0, 32);
    EffectShowProbe probe;
    shadow.draw(&probe);
    EXPECT_EQ(probe.textures, 1) << "the atlas is bound";
    EXPECT_TRUE(gl.draws.empty()) << "no vertices before the first rebuild";
    shadow.setCentre(10, 10);
    shadow.rebuild();
    shadow.setCentre(500, 500);
    // 10 - 32 = -22 still belongs to the first centre: setCentre only stores the position, and
    // rebuild turns it into vertices.
    EXPECT_EQ(shadow.geometry()->vertices()[0].x, -22) << "the square stays until the next rebuild";
    shadow.draw(&probe);
    ASSERT_EQ(gl.draws.size(), 1u);
    EXPECT_EQ(gl.draws[0].count, 6);
    shadow.m_visible = 0;
    // A second probe, because the first has already counted textures from the draws above.
    EffectShowProbe hidden;
    shadow.draw(&hidden);
    EXPECT_EQ(hidden.textures, 0) << "hidden: no call at all";
    EXPECT_EQ(gl.draws.size(), 1u);
    // Measured just before the release, so geometries registered by others don't disturb the
    // comparison.
    const std::size_t registered = getBattleMapGeometries()->size();
    shadow.release();
    EXPECT_EQ(getBattleMapGeometries()->size(), registered - 1);
    // A second release must do nothing; otherwise the registry would shrink by one more.
    shadow.release();
    EXPECT_EQ(shadow.geometry(), nullptr);
    EXPECT_EQ(getBattleMapGeometries()->size(), registered - 1);
}

TEST(GroundShadow, ArmyTypeValuesOutsideTheirRangeAreClamped)
{
    // The row is held to 0 to 2 and the half size to 0 or more. The outputs are unsigned, so a
    // radius of -4 passed on unchanged would become a huge square instead of an empty one.
    struct Case {
        int shadow, radius;
        unsigned row, half;
    } cases[] = {{0, 10, 0, 10}, {2, 0, 2, 0}, {3, 10, 2, 10}, {-1, 10, 0, 10}, {1, -4, 1, 0}, {99, -99, 2, 0}};
    for (const Case& c : cases) {
        // Neither 9 is an expected result, so an output left unwritten fails the check.
        unsigned row = 9, half = 9;
        clampShadowValues(70, c.shadow, c.radius, row, half);
        EXPECT_EQ(row, c.row) << c.shadow;
        EXPECT_EQ(half, c.half) << c.radius;
    }
}

TEST_F(UnitDrawingTest, AUnitTakesItsResourceShadowLabelsAndFlag)
{
    CMapSprite* unit = setUp(3, kSideFirst, 4, 4);
    const CSpriteRes* res = CUnitDrawing::ResourceOf(*unit);
    ASSERT_NE(res, nullptr);
    EXPECT_FALSE(res->empty()) << "the sample army_03 description";
    ASSERT_NE(CUnitDrawing::FrameOf(*unit), nullptr);
    EffectGLRecorder gl;
    EffectShowProbe probe;
    unit->DrawShadow(&probe);
    ASSERT_EQ(gl.draws.size(), 1u);
    // Each of the two conditions is switched on alone and then undone, so the count that stays at
    // 1 is owed to that condition only.
    unit->m_onWater = 1;
    unit->DrawShadow(&probe);
    EXPECT_EQ(gl.draws.size(), 1u) << "a unit on water draws no shadow";
    unit->m_onWater = 0;
    unit->SetAttachmentsVisible(false);
    unit->DrawShadow(&probe);
    EXPECT_EQ(gl.draws.size(), 1u) << "hidden with its attachments";
    unit->SetAttachmentsVisible(true);
    gl.draws.clear();
    unit->Draw(2, &probe);
    EXPECT_GE(gl.draws.size(), 2u) << "the body and the energy bar at least";
    gl.draws.clear();
    unit->DrawLabels(&probe);
    // One draw per digit. Each glyph has 12 vertices: 6 for the shadow square and 6 for the
    // character.
    ASSERT_EQ(gl.draws.size(), 4u) << "the troops' 1234 only: no skill number, no countdown";
    for (const auto& draw : gl.draws)
        EXPECT_EQ(draw.count, 12) << "a glyph is its shadow and its character";
}

TEST_F(UnitDrawingTest, TheSkillLabelDrawsTheNumberItWasGivenWhileTheUnitHasOne)
{
    CMapSprite* unit = setUp(3, kSideFirst, 4, 4);
    EffectGLRecorder gl;
    EffectShowProbe probe;
    unit->m_skillNumber = 5; // a number alone shows nothing: a skill gives it to the label
    // The labels are brought up to date in Update once the unit is marked dirty; without both
    // steps a changed number would not reach the drawing.
    unit->m_dirty = 1;
    unit->Update(0.01f);
    unit->DrawLabels(&probe);
    EXPECT_EQ(gl.draws.size(), 4u) << "the troops' 1234 only";
    unit->m_skillLabelShown = 5;
    unit->m_dirty = 1;
    unit->Update(0.01f);
    gl.draws.clear();
    unit->DrawLabels(&probe);
    EXPECT_EQ(gl.draws.size(), 5u) << "and the skill's 5";
    // Takes effect without a further Update, so the flag is looked at when drawing.
    unit->m_hasSkillLabel = 0;
    gl.draws.clear();
    unit->DrawLabels(&probe);
    EXPECT_EQ(gl.draws.size(), 4u) << "a deleted label draws nothing";
}

TEST_F(UnitDrawingTest, TheCampBannerHasNoShadowAndOddShadowValuesAreTamed)
{
    EffectGLRecorder gl;
    EffectShowProbe probe;
    // Type 45 has an ordinary shadow row and radius in the table, so the missing shadow comes from
    // being a banner.
    CMapSprite* banner = setUp(45, kSideFirst, 2, 2, true);
    banner->DrawShadow(&probe);
    EXPECT_TRUE(gl.draws.empty());
    CMapSprite* odd = setUp(1, kSideFirst, 3, 3); // Shadow 7 in the table
    odd->DrawShadow(&probe);
    ASSERT_EQ(gl.draws.size(), 1u);
    // Clamping makes the radius 0, yet the shadow is still drawn: an empty square costs one call.
    CMapSprite* negative = setUp(2, kSideFirst, 5, 5); // Radius -5
    negative->DrawShadow(&probe);
    ASSERT_EQ(gl.draws.size(), 2u);
}

TEST_F(UnitDrawingTest, AComputerSideUnitInFogIsNotDrawn)
{
    CMapSprite* enemy = setUp(3, kSideSecond, 6, 6);
    EffectGLRecorder gl;
    EffectShowProbe probe;
    enemy->m_inFog = 1;
    for (int pass = 1; pass <= 3; ++pass)
        enemy->Draw(pass, &probe);
    EXPECT_TRUE(gl.draws.empty());
    // Drawing the same unit with the flag cleared shows that the fog was what held it back.
    enemy->m_inFog = 0;
    enemy->Draw(2, &probe);
    EXPECT_FALSE(gl.draws.empty());
}

TEST_F(UnitDrawingTest, TheAnimationsComeFromTheResource)
{
    CMapSprite* unit = setUp(3, kSideFirst, 4, 4);
    // The arguments after the unit are the action and the facing.
    const TUnitAnimation run = unitDrawing()->Animation(*unit, 1, 2);
    EXPECT_EQ(run.frames, 4);
    EXPECT_EQ(run.rate, 10);
    unit->SetAnimationAction(1);
    unit->Update(0.35f);
    // 0.35 seconds at 10 frames a second is 3.5, cut to 3, the last of the four frames.
    EXPECT_EQ(unit->m_frameIndex, 3);
    // Addresses are compared, so the current frame must be the resource's own entry and not a
    // copy.
    EXPECT_EQ(CUnitDrawing::FrameOf(*unit), &CUnitDrawing::ResourceOf(*unit)->sequence(1, unit->m_facing)->frames[3]);
    unit->ShowTargetMarker(12);
    unit->HideTargetMarker();
    unit->RemoveFromBattle(1);
    EXPECT_EQ(CUnitDrawing::FrameOf(*unit), nullptr) << "its drawing went with it";
}

TEST(NumberLabel, ANumberIsCentredAndRebuiltOnlyWhenItChanges)
{
    // Four narrow glyphs of 20 / 2 = 10 make a width of 40, and half of that places the start at
    // 100 - 20 = 80. The last glyph then runs from 80 + 3 * 10 = 110 to 120.
    CNumberLabel label(20);
    label.SetPosition(100, 50, 1000);
    label.SetNumber(1234);
    ASSERT_NE(label.Line(), nullptr);
    EXPECT_EQ(label.Line()->m_width, 40);
    EXPECT_EQ(label.Line()->m_alignOffset, 20);
    ASSERT_EQ(label.Line()->m_glyphs.size(), 4u);
    const CEffectGeometry* first = label.Line()->m_glyphs[0]->Geometry();
    ASSERT_EQ(first->vertexCount(), 12);
    EXPECT_EQ(first->vertices()[6].x, 80) << "from x - 20";
    EXPECT_EQ(first->vertices()[0].x, 81) << "the shadow one pixel right";
    EXPECT_EQ(first->vertices()[7].x, 90) << "a narrow glyph is half the size";
    EXPECT_EQ(label.Line()->m_glyphs[3]->Geometry()->vertices()[7].x, 120);
    const CMapTextLine* line = label.Line();
    label.SetNumber(1234);
    EXPECT_EQ(label.Line(), line) << "the same number builds nothing";
    label.SetNumber(CNumberLabel::kHiddenNumber);
    EXPECT_EQ(label.Line()->m_text, u"****");
    // The colour reaches only the character, vertices 6 to 11, while the alpha applies to the
    // shadow as well, so both fade together.
    label.SetColour(1, 0, 0, 0.5f);
    const auto& v = label.Line()->m_glyphs[0]->Geometry()->vertices();
    EXPECT_EQ(v[0].r, 0) << "the shadow stays black";
    EXPECT_EQ(v[0].a, 0.5f);
    EXPECT_EQ(v[6].r, 1);
    EXPECT_EQ(v[6].g, 0);
    label.Clear();
    CMapObjectPool::releaseAllMapObjects();
}

TEST(FloatingNumber, TheGainAndDamageLayoutsPickTheirCells)
{
    // Kept as a copy, so the language can be restored at the end. The test fixes it to cn because
    // the damage layout's offset depends on it.
    const std::string language = languageCode();
    setLanguageCode("cn");
    CFloatingNumber n;
    n.Start(200, 100, CFloatingNumber::kGain, CFloatingNumber::kGainLayout);
    n.SetValue(-35);
    EXPECT_EQ(n.m_text, "-35");
    // Three cells of 20 pixels centred on 200 run from 170 to 230. Cell 0 holds the sign, so a
    // digit sits one cell after its value: 3 in cell 4 and 5 in cell 6.
    const CFloatingNumber::Cell minus = n.CellOf(0), three = n.CellOf(1), five = n.CellOf(2);
    EXPECT_EQ(minus.left, 170) << "from X - 30";
    EXPECT_EQ(five.left + 20, 230) << "to X + 30";
    EXPECT_EQ(minus.row, 1);
    EXPECT_EQ(minus.cell, 0);
    EXPECT_EQ(three.cell, 4);
    EXPECT_EQ(five.cell, 6);
    EXPECT_EQ(three.row, 1);
    n.SetValue(0);
    EXPECT_EQ(n.m_text, "+0");
    EXPECT_EQ(n.CellOf(0).row, 2) << "row C";
    EXPECT_EQ(n.CellOf(1).cell, 1);
    n.Start(200, 100, CFloatingNumber::kDamage, CFloatingNumber::kDamageLayout);
    // Damage is given as a positive value and shown with a minus. Four cells are 80 wide, so the
    // text starts at 200 - 40, plus the offset of 35.
    n.SetValue(120);
    EXPECT_EQ(n.m_text, "-120");
    EXPECT_EQ(n.CellOf(0).left, 200 - 40 + 35) << "shifted by the language's offset";
    EXPECT_EQ(n.CellOf(1).row, 1);
    EXPECT_EQ(n.CellOf(1).cell, 2);
    EXPECT_EQ(n.m_showCaption, 0);
    n.Start(200, 100, CFloatingNumber::kCriticalDamage, CFloatingNumber::kDamageLayout);
    n.SetValue(120);
    EXPECT_EQ(n.CellOf(1).row, 0) << "row A";
    // The critical row has no sign cell in front of its digits, so 1 sits in cell 1 and not in
    // cell 2.
    EXPECT_EQ(n.CellOf(1).cell, 1);
    EXPECT_EQ(n.m_showCaption, 1);
    EXPECT_LT(n.m_captionGeometry->vertices()[0].x, n.CellOf(0).left) << "the caption stands to the left";
    n.SetValue(0);
    EXPECT_EQ(n.m_text, "+0");
    EXPECT_EQ(n.CellOf(0).row, 1) << "a damage of 0 shows the minus";
    // One second of rising, then gone.
    float rise = 0;
    int frames = 0;
    while (n.Update(0.1f)) {
        // Stored inside the loop, so it keeps the height of the last step on which the text was
        // still alive. Upwards is negative.
        rise = n.m_rise;
        ++frames;
    }
    EXPECT_NEAR(rise, -80, 0.5f);
    EXPECT_EQ(frames, 10);
    setLanguageCode(language.c_str());
    CMapObjectPool::releaseAllMapObjects();
}

TEST(SkillNameText, FramesByIndexAndTheAtlasByLanguage)
{
    // The mapping has runs with different offsets: 48 and 50 add 999, while 51 and 140 add 1000.
    // Several indexes may share a frame, as 141 and 143 do. 205 is the last with a name; beyond
    // it, and below 0, the answer is -1.
    struct Case {
        int index, frame;
    } cases[] = {{0, 0},      {1, 1037},   {47, 1028},  {48, 1047},  {50, 1049},  {51, 1051},  {140, 1140},
                 {141, 1117}, {143, 1117}, {144, 1106}, {146, 1108}, {157, 1123}, {190, 1129}, {195, 1134},
                 {196, 1134}, {198, 1135}, {203, 1140}, {205, 1140}, {206, -1},   {-1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CSkillNameText::SkillNameFrame(c.index), c.frame) << c.index;
    // These four have an atlas of their own; other codes, and null, fall back to en.
    for (const char* code : {"cn", "jp", "kr", "tc"})
        EXPECT_STREQ(CSkillNameText::AtlasLanguage(code), code);
    for (const char* code : {"en", "de", "", "xx"})
        EXPECT_STREQ(CSkillNameText::AtlasLanguage(code), "en");
    EXPECT_STREQ(CSkillNameText::AtlasLanguage(nullptr), "en");
}

TEST(SkillNameText, ANameRisesForASecondAndAnUnknownOneShowsNothing)
{
    const std::string language = languageCode();
    setLanguageCode("de");
    CSkillNameText name;
    name.Start(300, 200, 1);
    ASSERT_NE(name.m_geometry, nullptr);
    EXPECT_EQ(name.m_geometry->vertexCount(), 6) << "frame 1037 of the en atlas";
    // The name is centred on 300, so it starts at 300 - 120 / 2 = 240.
    EXPECT_EQ(name.m_geometry->vertices()[0].x, 240) << "centred: 120 pixels wide";
    CSkillNameText outside;
    // 206 has no frame, which leaves a geometry without vertices rather than none at all.
    outside.Start(300, 200, 206);
    EXPECT_EQ(outside.m_geometry->vertexCount(), 0);
    CSkillNameText equipment;
    equipment.StartEquipment(300, 200, 13);
    EXPECT_EQ(equipment.m_geometry->vertexCount(), 0);
    // The object that just showed nothing is started again with a valid number, so an empty start
    // doesn't spoil the next one.
    equipment.StartEquipment(300, 200, 12);
    EXPECT_EQ(equipment.m_geometry->vertexCount(), 6);
    EffectShowProbe probe;
    outside.Draw(&probe);
    EXPECT_EQ(probe.textures, 0);
    setLanguageCode(language.c_str());
    CSkillNameText::ReleaseAtlases();
}

TEST(HeadMarker, TheIconFollowsTheActionKind)
{
    // The kinds that show an icon don't form one range: 8 and 19 do, 20 doesn't, 26 does again,
    // and 47 and 48 differ.
    struct Case {
        int kind, marker;
    } cases[] = {{0, 0},  {7, 0},  {8, 1},  {19, 1}, {20, 0}, {26, 1},
                 {28, 0}, {31, 1}, {35, 1}, {40, 1}, {48, 1}, {47, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CHeadMarker::MarkerKindOf(c.kind), c.marker) << c.kind;
    CHeadMarker marker(90, nullptr);
    EXPECT_FALSE(marker.Visible());
    marker.Show(100, 200, 12);
    EXPECT_EQ(marker.MarkerKind(), 1);
    // The first vertex is the upper-left corner: 15 left of x = 100, and at 200 + 15 - 90 = 125,
    // where 90 is the height given to the constructor.
    const TEffectVertex& tl = marker.Geometry()->vertices()[0];
    EXPECT_EQ(tl.x, 85);
    EXPECT_EQ(tl.y, 200 + 15 - 90);
    EXPECT_FLOAT_EQ(tl.u, 259.0f / 1024);
    marker.Hide();
    // Hiding keeps the geometry, so the count of bound textures is what shows that the draw
    // stopped early.
    EffectShowProbe probe;
    marker.Draw(&probe);
    EXPECT_EQ(probe.textures, 0);
}
