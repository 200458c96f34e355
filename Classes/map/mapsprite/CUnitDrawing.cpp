/*
 * Builds and draws what a battle unit shows on the map. The pieces hang on the unit itself in one
 * parts object, made by the first LoadResource or Attach and dropped by Detach. Layout copies the
 * unit's place, frame, alpha and numbers into the pieces, and Draw submits them as the last Layout
 * left them, reading tint, side and hiding live. A moved or hurt unit therefore looks unchanged
 * until Layout runs again. Draw works in passes: 1 for the shadow, 2 for body, flag, marker and
 * energy bar, 3 for numbers and machines' health bars.
 */
#include "map/mapsprite/CUnitDrawing.h"

#include "common/SpriteRes.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/CNameFlag.h"
#include "map/BattleCamera.h"
#include "map/BattleMapCore.h"
#include "map/BattleTextures.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CGroundShadow.h"
#include "map/CHeadMarker.h"
#include "map/IBattleLayer.h"
#include "map/CNumberLabel.h"
#include "map/mapsprite/CWeapon.h"
#include "render/CBattleShader.h"
#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"
#include "math/Vec2.h"
#include "world/CCamp.h"

#include <cstdio>
#include <memory>

namespace {

constexpr int kLabelSize = 20;
constexpr float kLabelDepth = 1000;
// A countdown at or above this value counts as none: 99 is still drawn, 100 is not. showNumbers
// and drawLabels must test the same limit, or a stale number would appear.
constexpr int kBannerFreeCountdown = 100;

// What one unit draws with.
class CUnitBodyParts : public CUnitDrawParts {
public:
    CUnitBodyParts()
    {
        // The registry hands out both geometries, so the destructor gives them back through the
        // same registry instead of deleting them.
        CGeometryRegistry* registry = getBattleMapGeometries();
        body = createRegisteredGeometry(registry);
        energyBar = createRegisteredGeometry(registry);
    }
    ~CUnitBodyParts() override
    {
        CGeometryRegistry::release(getBattleMapGeometries(), body);
        CGeometryRegistry::release(getBattleMapGeometries(), energyBar);
        // release() runs here while both objects still exist; the unique_ptr members delete them
        // only after this body has ended.
        if (shadow)
            shadow->release();
        if (flag)
            flag->release();
    }

    CSpriteRes* res = nullptr;
    // Points into the frame array of the sequence and is not a copy, so it depends on the loaded
    // resource staying in place. Null means there is no body to draw.
    const SpriteFrame* frame = nullptr;
    const CSpriteSequenceRes* sequence = nullptr;
    CEffectGeometry* body = nullptr;
    CEffectGeometry* energyBar = nullptr;
    std::unique_ptr<CGroundShadow> shadow;
    CNumberLabel troopLabel{kLabelSize};
    CNumberLabel skillLabel{kLabelSize};
    CNumberLabel countdownLabel{kLabelSize};
    std::unique_ptr<CHeadMarker> marker;
    std::unique_ptr<CNameFlag> flag;
    // Taken from the army type in Attach and used for both marker and flag; stays 0 for a unit
    // without an army type.
    float flagHeight = 0;
    // Kept apart from the existence of the parts, because LoadResource may create them before
    // Attach has built shadow, marker and flag.
    bool attached = false;
};

CUnitBodyParts* partsOf(const CMapSprite& unit)
{
    // The unchecked cast holds because ensureParts fills m_drawParts with this one type. The
    // result is null until then and after Detach, so callers test it.
    return static_cast<CUnitBodyParts*>(unit.m_drawParts.get());
}

CUnitBodyParts& ensureParts(CMapSprite& unit)
{
    if (unit.m_drawParts.get() == nullptr)
        unit.m_drawParts.reset(new CUnitBodyParts);
    return *partsOf(unit);
}

const CArmyType* armyTypeOf(const CMapSprite& unit)
{
    // A unit without a corps member has no army type; Attach then gives it no shadow and a flag
    // height of 0.
    return unit.m_member ? unit.m_member->getArmyType() : nullptr;
}

// Army type 51's bosses show their bar and troops only in their own phase of a story battle.
bool bossShowsBar(const CMapSprite& unit)
{
    const int general = unit.MainGeneralId();
    // The phase is read from the tracked main force: for general 9598 a force of 350001 keeps the
    // bar hidden and 350000 brings it out, while 9600 waits until 250000.
    if (general == 9598 || general == 9599)
        return unit.m_trackedMainForce <= 350000;
    if (general == 9600 || general == 9601)
        return unit.m_trackedMainForce <= 250000;
    return false; // 9602 and 9603 wait for the second phase, which the layer does not report here
}

float bodyAlpha(const CMapSprite& unit)
{
    // A running fade wins over the opacity: a fade time of 3 is fully opaque and 1.5 gives 0.5.
    // Without a fade, m_opacity counts only while m_useOpacity is set.
    if (unit.m_fadeTime > 0)
        return unit.m_fadeTime / 3.0f;
    return unit.m_useOpacity ? unit.m_opacity : 1.0f;
}

void bindPictures(CEffectShader* shader, const CEffectTexture* colour, const CEffectTexture* alpha)
{
    // The mask picture is bound only on a CBattleShader; another shader gets the colour picture
    // alone. applyUniforms comes last, so a uniform the caller set beforehand, such as the body's
    // tint, is sent along with the textures.
    shader->setMainEffectTexture(colour);
    if (auto* battle = dynamic_cast<CBattleShader*>(shader))
        battle->setMaskTexture(alpha);
    shader->applyUniforms();
}

void drawGeometry(CEffectShader* shader, const CEffectGeometry* geometry)
{
    // Geometry that has not been given vertices yet is skipped, so a unit drawn before its first
    // full layout simply lacks that piece.
    if (geometry && geometry->vertexCount() > 0) {
        geometry->bindAttributes(shader);
        geometry->draw(CEffectGeometry::kTriangles);
    }
}

void rect(TEffectVertex* out, float l, float t, float r, float b, float a, float ul, float vt, float ur, float vb)
{
    // Writes one quad as six vertices starting at out, which is why the bar builders reserve
    // twelve and put their second quad at v + 6.
    buildEffectQuad({l, t, r, b, 0, 1, 1, 1, a, ul, vt, ur, vb}, out);
}

void buildEnergyBar(const CMapSprite& unit, CEffectGeometry* bar)
{
    if (bar == nullptr)
        return;
    // One point of energy is one map pixel of fill: energy 40 ends the fill at x - 13, and energy
    // 100 reaches the frame's right edge at x + 47. Without a member the fill has no width.
    const float e = unit.m_member ? static_cast<float>(unit.m_member->getEnergy()) : 0.0f;
    const float a = bodyAlpha(unit), x = unit.m_x, y = unit.m_y;
    TEffectVertex v[12];
    rect(v, x - 53, y - 12, x + 47, y + 38, a, 0.0009765625f, 0.2509765625f, 0.1259765625f, 0.3759765625f);
    // Comes after the frame in the vertex list so that it is drawn over it. Its texture edges stay
    // fixed, so a low energy squeezes the fill picture instead of cutting it.
    rect(v + 6, x - 53, y - 12, x - 53 + e, y + 38, a, 0.3759765625f, 0.2509765625f, 0.5009765625f, 0.3759765625f);
    bar->setVertices(v, 12);
}

// A machine's health bar: the frame, and the fill cut by the share lost (the damaged fill from the class's
// threshold on).
void buildMachineBar(const CWeapon& machine, CEffectGeometry* bar)
{
    if (bar == nullptr)
        return;
    const TMachineBar b = machine.BarLayout();
    const float fillV = 0.2509765625f, fillBottom = 0.3759765625f;
    // The damaged fill lies directly right of the whole one in the atlas, so only the two
    // horizontal texture edges change.
    const float fillLeft = b.damaged ? 0.2509765625f : 0.1259765625f;
    const float fillRight = b.damaged ? 0.3759765625f : 0.2509765625f;
    TEffectVertex v[12];
    rect(v, b.left, b.top, b.right, b.bottom, 1, 0.0009765625f, fillV, 0.1259765625f, fillBottom);
    // With a fill width of 100 and a lost share of 0.25, the fill ends 75 pixels right of the
    // bar's left edge. Only the fill takes the layout's alpha; the frame stays opaque.
    rect(v + 6, b.left, b.top, b.left + b.fillWidth * (1 - b.lost), b.bottom, b.fillAlpha, fillLeft, fillV, fillRight,
         fillBottom);
    bar->setVertices(v, 12);
}

const CWeapon* machineOf(const CMapSprite& unit)
{
    // Null for ordinary troops. This test decides which bar is built, in which pass it is drawn
    // and whether numbers appear.
    return dynamic_cast<const CWeapon*>(&unit);
}

// The works that stand without a name: the barricade, the gate and the banner.
bool unnamedWork(const CMapSprite& unit)
{
    const CWeapon* machine = machineOf(unit);
    return machine && (machine->m_machineKind == CWeapon::kBarricade || machine->m_machineKind == CWeapon::kGate ||
                       machine->m_machineKind == CWeapon::kCampBanner);
}

std::unique_ptr<CNameFlag> makeFlag(const CMapSprite& unit)
{
    // A null result is a normal answer: Layout and drawBody skip a unit that has no flag.
    const int type = unit.m_armyType;
    const int general = unit.MainGeneralId();
    // A fire ship is a burning hulk that no one commands: it carries no flag.
    if ((type >= 50 && type <= 57) || type == kArmyTypeFireShip || (general >= 9800 && general <= 9806) ||
        unnamedWork(unit))
        return nullptr;
    auto flag = std::make_unique<CNameFlag>(0);
    // Only a positive general number is looked up. Without a record the flag carries an empty
    // initial.
    const CGeneral* record = general > 0 ? CGeneralManager::getInstance()->getGeneral(general) : nullptr;
    const std::string initial = record ? record->getSurnameInitial() : std::string();
    // The camp's colour is preferred. A general without a camp keeps the initial but takes the
    // side's colour, 31 for the first side and 38 for any other.
    if (record && record->getCamp())
        flag->setText(record->getCamp()->color, initial);
    else
        flag->setText(unit.m_side == kSideFirst ? 31 : 38, initial);
    return flag;
}

void showNumbers(const CMapSprite& unit, CUnitBodyParts& parts)
{
    const float a = unit.m_opacity;
    parts.troopLabel.SetColour(1, 1, 1, a);
    parts.skillLabel.SetColour(1, 1, 1, a);
    parts.countdownLabel.SetColour(1, 0, 0, a);
    parts.troopLabel.SetNumber(unit.Soldiers());
    // A skill number of 0 or less leaves the old digits in the label; drawLabels makes the same
    // test and does not show them.
    if (unit.m_skillLabelShown > 0)
        parts.skillLabel.SetNumber(unit.m_skillLabelShown);
    if (unit.m_countdown < kBannerFreeCountdown)
        parts.countdownLabel.SetNumber(unit.m_countdown);
    parts.troopLabel.SetPosition(unit.m_x, unit.m_y, kLabelDepth);
    parts.skillLabel.SetPosition(unit.m_x + 30, unit.m_y - 100, kLabelDepth);
    parts.countdownLabel.SetPosition(unit.m_x - 30, unit.m_y - 100, kLabelDepth);
}

// Map pixels to the screen's design pixels (y up) under the battle camera: the model-view the engine's own
// program takes with the director's projection.
cocos2d::Mat4 mapToScreen()
{
    const TBattleCamera& c = battleCamera();
    // Stays at zero when no battle layer is current.
    cocos2d::Vec2 origin;
    if (IBattleLayer* layer = CurrentBattleLayer())
        layer->MapScreenOrigin(origin.x, origin.y);
    cocos2d::Mat4 place, flip, centre, scale;
    cocos2d::Mat4::createTranslation(origin.x, origin.y + c.visibleHeight, 0, &place);
    cocos2d::Mat4::createScale(1 / c.zoom, -1 / c.zoom, 1, &flip);
    cocos2d::Mat4::createTranslation(-(c.x - c.visibleWidth / 2 * c.zoom), -(c.y - c.visibleHeight / 2 * c.zoom), 0,
                                     &centre);
    cocos2d::Mat4::createScale(c.scale, c.scale, 1, &scale);
    // The factors act from right to left: scale, shift to the camera's top left corner, undo the
    // zoom while flipping y, then lift by the visible height. With zoom and scale 1, origin 0, a
    // view of 800 by 600 and the camera at (500, 400), map point (100, 100) becomes (0, 600), the
    // top left with y up, and (500, 400) becomes (400, 300), the middle.
    return place * flip * centre * scale;
}

void drawBody(const CMapSprite& unit, CUnitBodyParts& parts, CEffectShader* shader)
{
    // ShownToPlayer looks at the m_hidden flag, not at this buff, so the buff needs its own test
    // here and in drawLabels. A hidden unit of the first side is still drawn.
    if (unit.m_side == kSideSecond && unit.HasBuff(kBuffHidden))
        return;
    if (parts.frame) {
        shader->setUniformVec4(2, unit.m_tint[0], unit.m_tint[1], unit.m_tint[2], 1.0f);
        bindPictures(shader, parts.frame->texture, parts.frame->alphaTexture);
        drawGeometry(shader, parts.body);
        // The tint is cleared and sent again at once, otherwise the marker and the bar drawn next
        // with this shader would take the unit's colour.
        shader->setUniformVec4(2, 0, 0, 0, 0);
        shader->applyUniforms();
    }
    if (parts.flag) {
        // The flag draws with the engine's textured program; the map's own program is taken up again after it.
        static CEffectShader flagShader;
        flagShader.setTransform(mapToScreen());
        parts.flag->draw(&flagShader);
        shader->use(BattleMapProjection());
    }
    if (parts.marker)
        parts.marker->Draw(shader);
    const int type = unit.m_armyType;
    // Types 52 to 57 have no energy bar, and type 51 has one only in its phase. A machine stops
    // here because its energyBar geometry holds the health bar, which belongs to pass 3.
    if ((type >= 52 && type <= 57) || (type == 51 && !bossShowsBar(unit)) || machineOf(unit))
        return;
    const TBattleSpriteTextures& ui = holdBattleSpriteTextures();
    bindPictures(shader, ui.atlas, ui.black);
    drawGeometry(shader, parts.energyBar);
}

void drawLabels(const CMapSprite& unit, CUnitBodyParts& parts, CEffectShader* shader)
{
    if (machineOf(unit) && !(unit.m_side == kSideSecond && unit.HasBuff(kBuffHidden))) {
        // A machine shows its health bar and no numbers, with the frame's alpha as the body's bar had it.
        bindPictures(shader, holdBattleSpriteTextures().atlas,
                     parts.frame ? parts.frame->alphaTexture : holdBattleSpriteTextures().black);
        drawGeometry(shader, parts.energyBar);
        return;
    }
    // Other machines have returned above, so the first test catches only a hidden machine of the
    // second side, which must show neither bar nor numbers.
    if (machineOf(unit) || (unit.m_member && unit.m_member->getBoatType() == 36) || unit.m_side == kSideNeutral ||
        (unit.m_side == kSideSecond && (unit.HasBuff(kBuffHidden) || unit.m_inFog)))
        return;
    if (auto* battle = dynamic_cast<CBattleShader*>(shader))
        battle->setMaskTexture(holdBattleSpriteTextures().black);
    const int type = unit.m_armyType;
    // The troop number of type 51 follows the same phase test as its bar, so the two appear
    // together.
    if (type != 51 || bossShowsBar(unit))
        parts.troopLabel.Draw(shader);
    // The positive value is required because showNumbers sets the digits only then.
    if (type != 52 && type != 54 && type != 57 && unit.m_hasSkillLabel && unit.m_skillLabelShown > 0)
        parts.skillLabel.Draw(shader);
    if (unit.m_countdown < kBannerFreeCountdown)
        parts.countdownLabel.Draw(shader);
}

} // namespace

CUnitDrawing* unitDrawing()
{
    // Created on the first call and shared by all units; it has no fields, since what belongs to a
    // unit hangs on that unit.
    static CUnitDrawing drawing;
    return &drawing;
}

const CSpriteRes* CUnitDrawing::ResourceOf(const CMapSprite& unit)
{
    const CUnitBodyParts* parts = partsOf(unit);
    return parts ? parts->res : nullptr;
}

const SpriteFrame* CUnitDrawing::FrameOf(const CMapSprite& unit)
{
    const CUnitBodyParts* parts = partsOf(unit);
    return parts ? parts->frame : nullptr;
}

bool CUnitDrawing::ShownToPlayer(const CMapSprite& unit)
{
    return unit.m_side != kSideSecond || (!unit.m_inFog && !unit.m_hidden);
}

TUnitAnimation CUnitDrawing::Animation(const CMapSprite& unit, int id, int direction)
{
    const CSpriteRes* res = ResourceOf(unit);
    const CSpriteAction* action = res ? res->action(id) : nullptr;
    const CSpriteSequenceRes* sequence = action ? action->sequence(direction) : nullptr;
    if (sequence == nullptr)
        return {};
    // Gives the frame count as the length and the action's speed as the rate, so 8 frames at speed
    // 10 come back as 8 and 10.
    return {static_cast<float>(sequence->frames.size()), action->speed};
}

bool CUnitDrawing::LoadResource(CMapSprite& unit, const char* resName)
{
    // Refused before ensureParts, so a unit without a resource name gets no parts from this call.
    if (resName == nullptr || *resName == 0)
        return false;
    char path[64];
    // The folder and the ending take 17 of the 63 usable characters, which leaves 46 for the name;
    // snprintf cuts a longer one instead of writing past the buffer.
    std::snprintf(path, sizeof path, "battlesprite/%s.txt", resName);
    // Must be declared before the resource is acquired and stay alive until then, because the
    // texture choice holds only within this scope.
    SpriteResTextureChoiceScope battleTextures(0);
    ensureParts(unit).res = acquireSpriteRes(getBattleSpriteResCache(), path);
    return true;
}

void CUnitDrawing::Attach(CMapSprite& unit)
{
    CUnitBodyParts& parts = ensureParts(unit);
    // A repeated call ends here, without a new layout, and keeps the existing shadow, marker and
    // flag.
    if (parts.attached)
        return;
    parts.attached = true;
    const CArmyType* type = armyTypeOf(unit);
    parts.flagHeight = type ? static_cast<float>(type->FlagHight) : 0.0f;
    // The marker keeps company with the unit's address; the parts belong to that same unit and go
    // no later than it does.
    parts.marker = std::make_unique<CHeadMarker>(parts.flagHeight, &unit);
    // The camp banner stands without a shadow.
    if (type && dynamic_cast<const CCAmpBanner*>(&unit) == nullptr) {
        unsigned row = 0, halfSize = 0;
        // Fills row and halfSize from the army type's values, so it has to run before init uses
        // them.
        clampShadowValues(type->Type, type->Shadow, type->Radius, row, halfSize);
        parts.shadow = std::make_unique<CGroundShadow>();
        parts.shadow->init(row, halfSize);
    }
    parts.flag = makeFlag(unit);
    // Must come last: it places the shadow, flag and marker made above and fills the labels and
    // the bar for the first time.
    Layout(unit);
}

void CUnitDrawing::Layout(CMapSprite& unit)
{
    CUnitBodyParts* parts = partsOf(unit);
    if (parts == nullptr)
        return;
    const CSpriteAction* action = parts->res ? parts->res->action(unit.m_animation) : nullptr;
    parts->sequence = action ? action->sequence(unit.m_facing) : nullptr;
    // With 8 frames, index 3 shows frame 3, while index 8 keeps the earlier frame, or takes the
    // first if none was shown yet. A count of 0, from an absent resource, action or direction,
    // clears the frame, and drawBody then skips the body.
    const int count = parts->sequence ? static_cast<int>(parts->sequence->frames.size()) : 0;
    // A clock past the last frame keeps the frame shown last (the animation's end decides what follows).
    if (unit.m_frameIndex >= 0 && unit.m_frameIndex < count)
        parts->frame = &parts->sequence->frames[static_cast<std::size_t>(unit.m_frameIndex)];
    else if (count > 0 && parts->frame == nullptr)
        parts->frame = &parts->sequence->frames.front();
    else if (count == 0)
        parts->frame = nullptr;
    // The quad holds map positions and alpha in its vertices, so each move, fade or frame change
    // needs it built again.
    if (parts->frame && parts->res && parts->body) {
        TEffectVertex quad[6];
        buildSpriteFrameQuad(*parts->res, *parts->sequence, *parts->frame, unit.m_x, unit.m_y, bodyAlpha(unit), quad);
        parts->body->setVertices(quad, 6);
    }
    if (parts->flag) {
        parts->flag->setPosition(unit.m_x, unit.m_y, parts->flagHeight);
        parts->flag->setAlpha(unit.m_opacity);
    }
    if (parts->shadow) {
        parts->shadow->setCentre(unit.m_x, unit.m_y);
        parts->shadow->rebuild();
    }
    showNumbers(unit, *parts);
    // Both kinds of bar share one geometry; the choice here must agree with the pass in which
    // drawBody or drawLabels draws it.
    if (const CWeapon* machine = machineOf(unit))
        buildMachineBar(*machine, parts->energyBar);
    else
        buildEnergyBar(unit, parts->energyBar);
    if (parts->marker)
        parts->marker->Follow(unit.m_x, unit.m_y);
}

void CUnitDrawing::Detach(CMapSprite& unit)
{
    // Deleting the parts also drops the attached mark and the resource, so a unit that returns
    // needs LoadResource and Attach again.
    unit.m_drawParts.reset();
}

void CUnitDrawing::ShowMarker(CMapSprite& unit, int actionKind)
{
    if (CUnitBodyParts* parts = partsOf(unit); parts && parts->marker)
        parts->marker->Show(unit.m_x, unit.m_y, actionKind);
}

void CUnitDrawing::SetShadowVisible(CMapSprite& unit, bool visible)
{
    // Does nothing before Attach or for a unit without a shadow, and the wish is not remembered
    // for a shadow made later.
    if (CUnitBodyParts* parts = partsOf(unit); parts && parts->shadow)
        parts->shadow->m_visible = visible ? 1 : 0;
}

void CUnitDrawing::HideMarker(CMapSprite& unit)
{
    if (CUnitBodyParts* parts = partsOf(unit); parts && parts->marker)
        parts->marker->Hide();
}

void CUnitDrawing::Draw(const CMapSprite& unit, int pass, CEffectShader* shader)
{
    CUnitBodyParts* parts = partsOf(unit);
    if (parts == nullptr || shader == nullptr || !ShownToPlayer(unit))
        return;
    if (pass == 1) {
        // A unit on water casts no ground shadow, though the shadow is kept and laid out for when
        // it is back on land.
        if (!unit.m_onWater && parts->shadow)
            parts->shadow->draw(shader);
    } else if (pass == 2) {
        drawBody(unit, *parts, shader);
    } else if (pass == 3) {
        drawLabels(unit, *parts, shader);
    }
}
