/*
 * Puts the units and weapons of an auto battle on screen and books their losses and experience. A
 * unit sprite gets its geometries and cell from PlaceAt; SetPath then hands it a route, which
 * Update walks cell by cell. TakeDamage changes the CArmyUnit itself and, unless the blow is
 * instant, the count and a rising loss number, whose presence also reddens the portrait. Draw
 * picks the tint and lays the quads out from the current position before drawing them. A weapon
 * sprite shares this code but has no unit and stands in a slot instead of a cell.
 */
#include "autobattle/CSprite.h"

#include "autobattle/ABQuads.h"
#include "autobattle/CABAtlasTable.h"
#include "common/EffectTextureCache.h"
#include "common/TextureModes.h"
#include "duel/CAutoBattleFiled.h"
#include "general/CArmyUnit.h"
#include "game/CCombatStatistics.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/SettingFactor.h"

#include <algorithm>
#include <cmath>

namespace kiwa::mebattle {

namespace {

constexpr float kWhite[4] = {1, 1, 1, 1};
// GL_CLAMP, as the atlases take it.
constexpr unsigned kWeaponPictureClamp = 0x2900;

// A missing general or camp counts as not the player's.
bool ofPlayerCamp(const CGeneral* general)
{
    const CCamp* camp = general ? general->getCamp() : nullptr;
    return camp && camp->isPlayerCamp();
}

const PlistFrame* flagFrame(int frame)
{
    CABAtlasTable* atlas = CABAtlasTable::getInstance();
    return atlas->GetFrame(atlas->Register(kFlagAtlas), frame);
}

// Without a geometry this does nothing: a sprite has none before PlaceAt or PlaceInSlot.
void setQuad(CEffectGeometry* geometry, float left, float top, float right, float bottom, float z,
             const float (&colour)[4], const PlistFrame* frame)
{
    if (!geometry)
        return;
    TEffectVertex v[6];
    rectQuad(left, top, right, bottom, z, colour, frame, v);
    geometry->setVertices(v, 6);
}

// The scratch list is the caller's, so a sprite can refill one vector instead of allocating at
// each count.
void setNumber(CEffectGeometry* geometry, float x, float y, float w, float h, int lossStyle, int n,
               std::vector<TEffectVertex>& scratch)
{
    if (!geometry)
        return;
    buildNumberQuads(x, y, w, h, lossStyle, n, scratch);
    geometry->setVertices(scratch.data(), static_cast<int>(scratch.size()));
}

} // namespace

// ---- the rising loss

CABDamageNumber::CABDamageNumber(int loss, float x, float y) : m_geometry(newAutoBattleGeometry())
{
    CABAtlasTable* atlas = CABAtlasTable::getInstance();
    m_texture = atlas->GetTexture(atlas->Register(kFlagAtlas));
    std::vector<TEffectVertex> digits;
    setNumber(m_geometry, x, y, 31, 36, 1, loss, digits);
}

CABDamageNumber::~CABDamageNumber()
{
    releaseAutoBattleGeometry(m_geometry);
}

int CABDamageNumber::Update(float dt)
{
    m_age += dt;
    // Each frame adds its own share, so the rise comes to 50 units a second whatever the frame
    // lengths. It starts from the position given at creation and does not follow a sprite that
    // walks on.
    if (m_geometry)
        shiftGeometry(*m_geometry, 0, -50 * dt);
    return m_age > 1.0f ? 1 : 0;
}

void CABDamageNumber::Draw(CEffectMaterial* material)
{
    drawGeometry(material, m_texture, m_geometry);
}

// ---- the unit sprite

CSprite::CSprite(CAutoBattleFiled* field, CArmyUnit* unit, int camp, int type, int commander, int reinforcement,
                 int weapon, int formation)
    : m_field(field), m_camp(camp), m_kind(type >= 0 && type <= 2 ? type : 0), m_type(type),
      m_commander(commander), m_reinforcement(reinforcement), m_weapon(weapon), m_formation(formation), m_unit(unit)
{
    // m_type keeps the value as given, while m_kind, the index of the range tables, falls back to
    // 0 outside 0..2. No geometry is made before PlaceAt.
    CABAtlasTable* atlas = CABAtlasTable::getInstance();
    m_atlasTexture = atlas->GetTexture(atlas->Register(kFlagAtlas));
}

CSprite::~CSprite()
{
    // The five geometries and the loss number belong to the sprite; the field and the unit do not
    // and are left alone.
    for (CEffectGeometry** g : {&m_portrait, &m_frame, &m_badge, &m_icon, &m_numbers})
        releaseAutoBattleGeometry(*g);
    delete m_damageNumber;
}

CGeneral* CSprite::GetGeneral() const
{
    return m_unit ? m_unit->getGeneral() : nullptr;
}

int CSprite::GetAbility(int index) const
{
    const CGeneral* general = GetGeneral();
    return general ? general->getAbility(index) : 0;
}

int CSprite::GetSoldiers() const
{
    return m_unit ? m_unit->getSoldiers() : 0;
}

void CSprite::PlaceAt(int column, int row)
{
    if (const CGeneral* general = GetGeneral())
        m_portraitTexture = general->getPortraitTexture();
    // Geometries that already exist are kept, so placing a sprite again does not leak them.
    for (CEffectGeometry** g : {&m_portrait, &m_frame, &m_badge, &m_icon, &m_numbers})
        if (!*g)
            *g = newAutoBattleGeometry();
    // Must come before RefreshCount, which sets the digits relative to m_x and m_y.
    SetGridPos(column, row);
    // Empty quads serve until the first Layout gives them corners. The digits need their value
    // now, because Layout only moves digits it finds.
    TEffectVertex blank[6];
    rectQuad(0, 0, 0, 0, 0, kWhite, nullptr, blank);
    for (CEffectGeometry* g : {m_portrait, m_frame, m_badge, m_icon})
        if (g)
            g->setVertices(blank, 6);
    RefreshCount();
}

void CSprite::SetGridPos(int column, int row)
{
    m_column = column;
    m_row = row;
    m_x = cellCentreX(column);
    m_y = cellCentreY(row);
}

void CSprite::RefreshCount()
{
    setNumber(m_numbers, m_x + 20, m_y + 40, 10, 20, 0, GetSoldiers(), m_scratch);
}

// Takes the next cell off the path and aims at its centre from wherever the sprite stands; m_path
// then holds only the cells after it. False on an empty path, with the old step left as it was.
bool CSprite::nextStep()
{
    if (m_path.empty())
        return false;
    m_stepCell = m_path.front();
    m_path.erase(m_path.begin());
    m_stepX = cellCentreX(m_stepCell.column);
    m_stepY = cellCentreY(m_stepCell.row);
    const float dx = m_stepX - m_x, dy = m_stepY - m_y;
    // Kept squared, as Update compares it with squared distances; the root serves the unit
    // direction alone.
    m_remaining = dx * dx + dy * dy;
    const float distance = std::sqrt(m_remaining);
    // A step to the centre already stood on has no direction; zero avoids the division, and the
    // next Update ends the step.
    m_dirX = distance > 0 ? dx / distance : 0;
    m_dirY = distance > 0 ? dy / distance : 0;
    return true;
}

int CSprite::SetPath(const TGridPath& path)
{
    m_path = path;
    m_moving = nextStep() ? 1 : 0;
    return m_moving;
}

void CSprite::Update(float dt)
{
    if (m_moving) {
        m_x += m_dirX * kWalkSpeed * dt;
        m_y += m_dirY * kWalkSpeed * dt;
        const float dx = m_stepX - m_x, dy = m_stepY - m_y;
        const float d = dx * dx + dy * dy;
        // Arrival shows when the distance stops shrinking. 100 units away at 60 a frame, the
        // squares run 10000, 1600, 400 (20 past the centre), then 6400: the sprite snaps to the
        // centre and starts the next step. Until then column and row name the cell it left.
        if (d >= m_remaining) {
            SetGridPos(m_stepCell.column, m_stepCell.row);
            m_moving = nextStep() ? 1 : 0;
        } else {
            m_remaining = d;
        }
    }
    if (m_damageNumber && m_damageNumber->Update(dt) == 1) {
        delete m_damageNumber;
        m_damageNumber = nullptr;
    }
}

int CSprite::TakeDamage(int damage, int instant)
{
    if (!m_unit)
        return 0;
    // The loss never exceeds the soldiers left: 1200 damage to 500 soldiers loses 500, and a
    // negative damage loses none.
    const int loss = std::clamp(damage, 0, std::max(0, m_unit->getSoldiers()));
    const float share = getSettingFactor(30, ofPlayerCamp(m_unit->getGeneral()) ? 1 : 0);
    // A share of the loss, set by the side of the unit hit, turns into wounded, rounded down: 101
    // lost at a share of 0.25 gives 25.
    m_unit->addWounded(static_cast<int>(static_cast<float>(loss) * share));
    m_unit->addSoldiers(-loss);
    // Comes after the wounded are added, so a wiped-out unit keeps none of them.
    if (m_unit->getSoldiers() <= 0) {
        m_dead = 1;
        m_unit->state = 1;
        m_unit->setSoldiers(0);
        m_unit->setWounded(0);
    }
    if (!instant) {
        setNumber(m_numbers, m_x + 20, m_y + 40, 10, 20, 0, GetSoldiers(), m_scratch);
        // A new blow replaces a number still rising; a blow without loss just removes it.
        delete m_damageNumber;
        m_damageNumber = loss > 0 ? new CABDamageNumber(loss, m_x, m_y - 20) : nullptr;
    }
    return loss;
}

// The kills are booked once for the unit, but its general and vice general each get the full
// experience, not half. Without statistics the generals still gain it.
void CSprite::GainExp(int killed)
{
    if (!m_unit)
        return;
    CCombatStatistics* statistics = m_field ? m_field->getStatistics() : nullptr;
    if (statistics)
        statistics->addKills(m_unit, killed);
    // Rounded down: 100 killed give 1, and 66 give nothing.
    const int exp = static_cast<int>(static_cast<float>(killed) * 0.015f);
    for (CGeneral* general : {m_unit->getGeneral(), m_unit->getViceGeneral()}) {
        if (!general)
            continue;
        general->addExp(exp);
        if (statistics)
            statistics->addGeneralExp(general, exp);
    }
}

int CSprite::GetAttackRange() const
{
    // Indexed by m_kind; the last entry, here and in GetMoveRange, is the weapon's: it reaches 7
    // and does not move.
    static constexpr int kRanges[] = {1, 2, 1, 7};
    return m_kind >= 0 && m_kind <= 3 ? kRanges[m_kind] : 1;
}

int CSprite::GetMoveRange() const
{
    static constexpr int kRanges[] = {1, 1, 2, 0};
    return m_kind >= 0 && m_kind <= 3 ? kRanges[m_kind] : 1;
}

int CSprite::BadgeFrame() const
{
    if (m_kind == kWeaponKind)
        return -1;
    // Four groups of three frames, the type picking within a group: a reinforcement of type 2 that
    // is no commander gets 109 + 2 = 111.
    const int group = m_reinforcement ? (m_commander ? 106 : 109) : (m_commander ? 100 : 103);
    return group + m_type;
}

void CSprite::framePortrait(float x, float y, float z, const float (&colour)[4], const CGeneral* frameOwner)
{
    // The tint goes into the portrait's vertices alone; the frame stays white. Without an owner
    // the frame is 1001.
    TEffectVertex v[6];
    if (m_portrait) {
        buildEffectQuad({x - 40, y - 55, x + 40, y + 25, z, colour[0], colour[1], colour[2], colour[3], 0, 0, 1, 1}, v);
        m_portrait->setVertices(v, 6);
    }
    const bool own = frameOwner && frameOwner->isInPlayerCamp();
    setQuad(m_frame, x - 40, y - 55, x + 40, y + 25, z, kWhite, flagFrame(own ? 1000 : 1001));
}

void CSprite::Layout(float x, float y, float z, float r, float g, float b, float a)
{
    const float colour[4] = {r, g, b, a};
    framePortrait(x, y, z, colour, GetGeneral());
    setQuad(m_badge, x + 20, y - 56, x + 60, y - 32, z, kWhite, flagFrame(BadgeFrame()));
    setQuad(m_icon, x - 35 - 16, y + 40 - 16, x - 35 + 16, y + 40 + 16, z, kDigitColour, flagFrame(201));
    if (m_numbers && m_numbers->vertexCount() > 0) {
        // Works on a copy of the vertices in use and keeps their digits, so a changed count needs
        // RefreshCount first. The size and offset given there last until this call.
        m_scratch.assign(m_numbers->vertices().begin(), m_numbers->vertices().begin() + m_numbers->vertexCount());
        placeNumberQuads(x + 5, y + 40, 12, 24, m_scratch);
        m_numbers->setVertices(m_scratch.data(), static_cast<int>(m_scratch.size()));
    }
}

void CSprite::chooseTint()
{
    static constexpr float kLit[4] = {1.8f, 1.8f, 1.8f, 1};
    static constexpr float kHurt[4] = {1, 0.75f, 0.75f, 1};
    // The highlight wins over the hurt tint, which lasts as long as the loss number does.
    const float (&tint)[4] = m_highlighted ? kLit : m_damageNumber ? kHurt : kWhite;
    std::copy(std::begin(tint), std::end(tint), m_tint);
}

void CSprite::Draw(CEffectMaterial* material)
{
    chooseTint();
    Layout(m_x, m_y, 0, m_tint[0], m_tint[1], m_tint[2], m_tint[3]);
    drawGeometry(material, m_portraitTexture, m_portrait);
    for (const CEffectGeometry* g : {m_frame, m_badge, m_icon, m_numbers})
        drawGeometry(material, m_atlasTexture, g);
    if (m_damageNumber)
        m_damageNumber->Draw(material);
}

// ---- the weapon sprite

CWeaponSprite::CWeaponSprite(CAutoBattleFiled* field, CGeneral* general, int camp, int weaponKind)
    : CSprite(field, nullptr, camp, weaponKind, 0, 0, kNoWeapon, 10), m_general(general)
{
    // The base constructor takes kinds 3..6 for 0, so the kind is set again here. With a null
    // unit, TakeDamage and GainExp do nothing and GetSoldiers gives 0.
    m_kind = kWeaponKind;
    m_type = weaponKind;
}

CWeaponSprite::~CWeaponSprite()
{
    if (m_picture)
        CEffectTextureCache::getBigMapCache()->release(m_picture);
}

const char* CWeaponSprite::PictureOf(int weaponKind)
{
    switch (weaponKind) {
    case 3: return "res/elements/a1/new_public_63_2.png";
    case 4: return "res/elements/a1/new_public_63_1.png";
    case 5: return "res/elements/a1/new_public_63_4.png";
    case 6: return "res/elements/a1/new_public_63_3.png";
    default: return nullptr;
    }
}

void CWeaponSprite::PlaceInSlot(int slot)
{
    // No cell of the grid: a weapon blocks none and is not walked to.
    m_column = -1;
    m_row = -1;
    // Slots past the last share its place: slot 5 stands at y 570 on the right and 820 on the
    // left.
    const int k = std::clamp(slot, 0, 5);
    if (m_type == 5 || m_type == 6) {
        m_x = 1302;
        m_y = 70.0f + 100.0f * static_cast<float>(k);
    } else {
        // Up to six attacking units may bring a siege weapon: the left column goes on below its first four.
        m_x = 62;
        m_y = 70.0f + 150.0f * static_cast<float>(k);
    }
    if (!m_picture)
        if (const char* name = PictureOf(m_type))
            m_picture = CEffectTextureCache::getBigMapCache()->acquire(name, texturemode::kNearest,
                                                                       kWeaponPictureClamp);
    for (CEffectGeometry** g : {&m_portrait, &m_frame, &m_icon, &m_numbers})
        if (!*g)
            *g = newAutoBattleGeometry();
    // Set once, since the weapon's Layout renews only portrait and frame. The number is the
    // general's ability 4, not a soldier count.
    setQuad(m_icon, m_x - 25 - 12, m_y + 35 - 12, m_x - 25 + 12, m_y + 35 + 12, 0, kWhite, flagFrame(200));
    setNumber(m_numbers, m_x, m_y + 35, 10, 20, 0, GetAbility(4), m_scratch);
}

void CWeaponSprite::Layout(float x, float y, float z, float r, float g, float b, float a)
{
    const float colour[4] = {r, g, b, a};
    framePortrait(x, y, z, colour, m_general);
}

void CWeaponSprite::Draw(CEffectMaterial* material)
{
    chooseTint();
    Layout(m_x, m_y, 0, m_tint[0], m_tint[1], m_tint[2], m_tint[3]);
    drawGeometry(material, m_picture, m_portrait);
    for (const CEffectGeometry* g : {m_frame, m_icon, m_numbers})
        drawGeometry(material, m_atlasTexture, g);
}

} // namespace kiwa::mebattle
