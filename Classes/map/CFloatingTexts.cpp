/*
 * Both kinds of text run the same course: a start call sets position, life and vertices, Update
 * lowers the life, shifts the rise and rebuilds the quad at the new height, and Draw hands the
 * stored vertices to a shader. Names take their texture rectangle from a frame table loaded on
 * first use, while numbers compute theirs from a fixed grid of digit cells. The tables and the
 * number picture are shared by all instances through the globals below, while each instance has
 * its own geometry. A number needs Start before SetValue, because Start sets the mode and resets
 * the text.
 */
#include "map/CFloatingTexts.h"

#include "common/LanguageManager.h"
#include "common/PlistFrameTable.h"
#include "map/BattleTextures.h"
#include "render/CBattleShader.h"
#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"

#include "base/CCConsole.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr float kLife = 1.0f;
// Screen y grows downward, so the rise is subtracted and becomes negative: after half a second it
// is -40.
constexpr float kRisePerSecond = 80.0f;
constexpr float kAtlas = 1024.0f;
constexpr const char* kNumberPicture = "battlesprite/sprite/PassiveSkill.png";

// A white quad with the texture rectangle given in texture coordinates.
void addQuad(std::vector<TEffectVertex>& out, float l, float t, float r, float b, float z, float ul, float vt, float ur,
             float vb)
{
    TEffectVertex v[6];
    // Six vertices make two triangles, so every caller counts six vertices for each quad.
    buildEffectQuad({l, t, r, b, z, 1, 1, 1, 1, ul, vt, ur, vb}, v);
    out.insert(out.end(), v, v + 6);
}

// One step of a rising text: false once its second is over; true while it still rises.
bool rise(float& life, float& risen, float dt)
{
    // The step that uses up the life still answers true, and only the following one answers false.
    // With steps of 0.6 the life goes 1.0, 0.4, -0.2, and the third call ends the text.
    if (life <= 0)
        return false;
    life -= dt;
    risen -= kRisePerSecond * dt;
    return true;
}

void drawWith(CEffectShader* shader, const CEffectTexture* picture, const CEffectGeometry* geometry)
{
    if (shader == nullptr || geometry == nullptr)
        return;
    // The pictures are set before the uniforms are applied. Only a battle shader has a mask, so
    // the cast skips that step for other shaders.
    shader->setMainEffectTexture(picture);
    if (auto* battle = dynamic_cast<CBattleShader*>(shader))
        battle->setMaskTexture(holdBattleSpriteTextures().black);
    shader->applyUniforms();
    geometry->bindAttributes(shader);
    geometry->draw(CEffectGeometry::kTriangles);
}

// One atlas of names (skills or equipment skills) in the language it was loaded for.
struct NameAtlas {
    std::unique_ptr<CPlistFrameTable> table;
    CEffectTexture* picture = nullptr;
};

// Entry 0 holds the skill names, entry 1 the equipment skill names.
NameAtlas g_atlases[2];
CEffectTexture* g_numberPicture = nullptr;

// Loads the atlas on first use and keeps it. The language is read only at that moment, so a later
// change of language shows in names only after ReleaseAtlases has emptied the entry.
NameAtlas& atlasOf(bool equipment)
{
    NameAtlas& atlas = g_atlases[equipment ? 1 : 0];
    if (atlas.table == nullptr) {
        const char* base = equipment ? "generalequipskillname" : "bfskillname";
        const char* language = CSkillNameText::AtlasLanguage(languageCode());
        char path[96];
        std::snprintf(path, sizeof path, "battlesprite/sprite/%s_%s.plist", base, language);
        atlas.table = std::make_unique<CPlistFrameTable>(path);
        std::snprintf(path, sizeof path, "battlesprite/sprite/%s_%s.png", base, language);
        atlas.picture = acquireBattleTexture(path);
    }
    return atlas;
}

void reportOnce(const char* what, int index)
{
    static std::set<long> reported;
    // The first letter of the text keeps the two kinds apart: skill name 300 gives 115 * 100000 +
    // 300 = 11500300, while an equipment name starts from 101 * 100000.
    const long key = static_cast<long>(what[0]) * 100000 + index;
    if (reported.insert(key).second)
        cocos2d::log("floating %s %d: no such name in the atlas; nothing is shown", what, index);
}

// Index to frame number of the skill-name atlas: single entries and runs (first index, last index, first
// frame, step 0 for one frame shared by the run or 1 for consecutive frames).
struct Run {
    // Both ends of a run are inclusive.
    int first, last, frame, step;
};
// Frame numbers for the indexes 0 to 47, which follow no order and so are listed one by one.
const int kFirstFrames[48] = {0,    1037, 1031, 1043, 1036, 1038, 1035, 1006, 1005, 1022, 1024, 1000,
                              1044, 1007, 1013, 1009, 1021, 1002, 1042, 1023, 1041, 1027, 1020, 1026,
                              1032, 1045, 1018, 1016, 1014, 1003, 1001, 1017, 1019, 1015, 1025, 1029,
                              1046, 1039, 1012, 1030, 1011, 1034, 1010, 1040, 1004, 1033, 1008, 1028};
// The runs join without a gap from 48 to 205, the last index below kSkillNames. A new name needs
// both the constant and a run extended.
const Run kRuns[] = {{48, 50, 1047, 1},   {51, 140, 1051, 1},  {141, 143, 1117, 0}, {144, 146, 1106, 1},
                     {147, 147, 1105, 0}, {148, 150, 1110, 0}, {151, 151, 1119, 0}, {152, 152, 1118, 0},
                     {153, 155, 1121, 0}, {156, 158, 1122, 1}, {159, 159, 1112, 0}, {160, 162, 1109, 0},
                     {163, 165, 1111, 0}, {166, 168, 1113, 0}, {169, 171, 1114, 0}, {172, 172, 1115, 0},
                     {173, 176, 1116, 0}, {177, 177, 1120, 0}, {178, 178, 1125, 0}, {179, 181, 1126, 0},
                     {182, 186, 1127, 0}, {187, 189, 1128, 0}, {190, 195, 1129, 1}, {196, 197, 1134, 0},
                     {198, 203, 1135, 1}, {204, 205, 1140, 0}};

// The caption's rectangle in atlas pixels, the shift to the right that the digits get beside it,
// and how far the caption is lowered.
struct Caption {
    float l, t, r, b, offset, drop;
};

Caption captionOf(const char* code)
{
    if (code && std::strcmp(code, "cn") == 0)
        return {2, 74, 86, 113, 35, 0};
    if (code && std::strcmp(code, "tc") == 0)
        return {2, 114, 86, 153, 35, 0};
    if (code && std::strcmp(code, "jp") == 0)
        return {2, 192, 197, 231, 58, 3};
    // Other codes, and a null one, take this entry.
    return {2, 155, 114, 192, 55, 5};
}

} // namespace

int CSkillNameText::SkillNameFrame(int index)
{
    if (index < 0 || index >= kSkillNames)
        return -1;
    if (index < 48)
        return kFirstFrames[index];
    // Index 49 lies in the run from 48 and gives 1047 + 1 * (49 - 48) = 1048; index 142 lies in a
    // run with step 0 and gives 1117 like its neighbours.
    for (const Run& run : kRuns)
        if (index >= run.first && index <= run.last)
            return run.frame + run.step * (index - run.first);
    return -1;
}

const char* CSkillNameText::AtlasLanguage(const char* code)
{
    // Returns the literal from the list and not the argument, so the result stays valid after the
    // caller's string is gone.
    for (const char* own : {"cn", "jp", "kr", "tc"})
        if (code && std::strcmp(code, own) == 0)
            return own;
    return "en";
}

void CSkillNameText::ReleaseAtlases()
{
    // Texts keep the raw frame and picture pointers they got from an atlas, so none may be stepped
    // or drawn with them after this. The next start loads the atlas again.
    for (NameAtlas& atlas : g_atlases)
        atlas = NameAtlas{};
}

CSkillNameText::~CSkillNameText()
{
    CGeometryRegistry::release(getBattleMapGeometries(), m_geometry);
}

void CSkillNameText::Start(float x, float y, int index)
{
    Begin(x, y, index, false);
}

void CSkillNameText::StartEquipment(float x, float y, int index)
{
    Begin(x, y, index, true);
}

void CSkillNameText::Begin(float x, float y, int index, bool equipment)
{
    const NameAtlas& atlas = atlasOf(equipment);
    // A reused text keeps its geometry, so only the first start creates one.
    if (m_geometry == nullptr)
        m_geometry = createRegisteredGeometry(getBattleMapGeometries());
    m_x = x;
    m_y = y;
    m_rise = 0;
    m_life = kLife;
    m_index = index;
    m_equipment = equipment;
    // Equipment names use the index itself as frame number and need only the range check, while
    // skill names go through the tables.
    const int frame = equipment ? (index >= 0 && index < kEquipmentNames ? index : -1) : SkillNameFrame(index);
    m_frame = frame >= 0 ? atlas.table->findFrame(frame) : nullptr;
    m_texture = atlas.picture;
    if (m_frame == nullptr)
        reportOnce(equipment ? "equipment skill name" : "skill name", index);
    Rebuild();
}

void CSkillNameText::Rebuild()
{
    if (m_geometry == nullptr)
        return;
    if (m_frame == nullptr) {
        // Clearing the vertices matters for a reused text, which would otherwise keep the quad of
        // its former name.
        m_geometry->setVertices(nullptr, 0);
        return;
    }
    const float w = std::fabs(m_frame->w), h = std::fabs(m_frame->h);
    const float X = m_x, Y = m_y + m_rise;
    // Centres the name, with half the width cut to whole pixels: a width of 31 puts the left edge
    // 15 to the left of x.
    const float left = X - std::trunc(w / 2);
    std::vector<TEffectVertex> v;
    // A quarter of the height lies above the anchor and three quarters below it.
    addQuad(v, left, Y - h / 4, left + w, Y + 3 * h / 4, 0, m_frame->texLeft, m_frame->texTop, m_frame->texRight,
            m_frame->texBottom);
    m_geometry->setVertices(v.data(), 6);
}

bool CSkillNameText::Update(float dt)
{
    if (!rise(m_life, m_rise, dt))
        return false;
    // On the last step the life is used up and Draw shows nothing, so new vertices would be
    // wasted.
    if (m_life > 0)
        Rebuild();
    return true;
}

void CSkillNameText::Draw(CEffectShader* shader) const
{
    if (m_life > 0 && m_frame)
        drawWith(shader, m_texture, m_geometry);
}

CFloatingNumber::~CFloatingNumber()
{
    CGeometryRegistry::release(getBattleMapGeometries(), m_geometry);
    CGeometryRegistry::release(getBattleMapGeometries(), m_captionGeometry);
}

void CFloatingNumber::ReleasePicture()
{
    // Only forgets the pointer. Numbers draw through this shared pointer, and the next Start
    // fetches the picture again.
    g_numberPicture = nullptr;
}

void CFloatingNumber::Start(float x, float y, int mode, int layout)
{
    if (g_numberPicture == nullptr)
        g_numberPicture = acquireBattleTexture(kNumberPicture);
    CGeometryRegistry* registry = getBattleMapGeometries();
    if (m_geometry == nullptr)
        m_geometry = createRegisteredGeometry(registry);
    if (m_captionGeometry == nullptr)
        m_captionGeometry = createRegisteredGeometry(registry);
    m_x = x;
    m_y = y;
    m_rise = 0;
    m_life = kLife;
    m_value = 0;
    m_mode = mode;
    m_layout = layout;
    // Only critical damage in the damage layout has a caption beside its digits.
    m_showCaption = layout == kDamageLayout && mode == kCriticalDamage ? 1 : 0;
    m_text = "+0";
    Rebuild();
}

void CFloatingNumber::SetValue(int n)
{
    // A damage of 30 becomes -30, while a value that is already negative stays as it is.
    if ((m_mode == kDamage || m_mode == kCriticalDamage) && n > 0)
        n = -n;
    m_value = n;
    char text[24];
    // Widening before the negation keeps the smallest int valid, whose positive counterpart does
    // not fit an int.
    if (n < 0)
        std::snprintf(text, sizeof text, "-%lld", -static_cast<long long>(n));
    else
        std::snprintf(text, sizeof text, "+%d", n);
    m_text = text;
    Rebuild();
}

CFloatingNumber::Cell CFloatingNumber::CellOf(int i) const
{
    const int n = static_cast<int>(m_text.size());
    Cell cell;
    // The sign at index 0, and an index outside the text, count as digit 0.
    const int digit = i > 0 && i < n ? m_text[static_cast<std::size_t>(i)] - '0' : 0;
    if (m_layout == kGainLayout) {
        // Characters are 20 pixels apart and centred on x: \"+125\" has four, so they start at x -
        // 40, x - 20, x and x + 20.
        cell.left = m_x - 10.0f * n + 20.0f * i;
        cell.row = m_value >= 0 ? 2 : 1;
        // Cell 0 of the row holds the sign, which moves each digit one cell on: 5 is in cell 6.
        cell.cell = i == 0 ? 0 : digit + 1;
        return cell;
    }
    // The language's shift applies to the whole damage layout, with or without a caption.
    cell.left = m_x - 10.0f * n + captionOf(languageCode()).offset + 20.0f * i;
    if (i == 0) {
        cell.row = m_value > 0 ? 2 : 1;
        cell.cell = 0;
    } else if (m_mode == kCriticalDamage) {
        // This row has no sign cell, so a digit is its own cell number; the sign of a critical
        // number comes from the rows used above.
        cell.row = 0;
        cell.cell = digit;
    } else {
        cell.row = 1;
        cell.cell = digit + 1;
    }
    return cell;
}

void CFloatingNumber::Rebuild()
{
    if (m_geometry == nullptr)
        return;
    const float Y = m_y + m_rise;
    const int n = static_cast<int>(m_text.size());
    std::vector<TEffectVertex> v;
    v.reserve(static_cast<std::size_t>(n) * 6);
    for (int i = 0; i < n; ++i) {
        const Cell c = CellOf(i);
        // The grid starts one pixel into the atlas, with cells of 20 x 24: row 2, cell 3 begins at
        // pixel (61, 49).
        const float px = 1.0f + 20.0f * static_cast<float>(c.cell), py = 1.0f + 24.0f * static_cast<float>(c.row);
        addQuad(v, c.left, Y, c.left + 20, Y + 24, 1000, px / kAtlas, py / kAtlas, (px + 20) / kAtlas,
                (py + 24) / kAtlas);
    }
    m_geometry->setVertices(v.data(), static_cast<int>(v.size()));
    if (m_captionGeometry == nullptr)
        return;
    if (!m_showCaption) {
        // Empties a caption that a reused number may still hold from an earlier critical hit.
        m_captionGeometry->setVertices(nullptr, 0);
        return;
    }
    const Caption cap = captionOf(languageCode());
    const float W = cap.r - cap.l, H = cap.b - cap.t;
    // The caption's left edge moves out with the length of the text. The last entry is 112 wide,
    // so with four characters h is 56 + 40 = 96: the caption spans x - 96 to x + 16 and the digits
    // start at x - 40 + 55 = x + 15.
    const float h = std::trunc(W / 2 + 10.0f * n);
    std::vector<TEffectVertex> c;
    addQuad(c, m_x - h, Y - H / 4 + cap.drop, m_x - h + W, Y + 3 * H / 4 + cap.drop, 1000, cap.l / kAtlas,
            cap.t / kAtlas, cap.r / kAtlas, cap.b / kAtlas);
    m_captionGeometry->setVertices(c.data(), 6);
}

bool CFloatingNumber::Update(float dt)
{
    if (!rise(m_life, m_rise, dt))
        return false;
    if (m_life > 0)
        Rebuild();
    return true;
}

void CFloatingNumber::Draw(CEffectShader* shader) const
{
    if (m_life <= 0)
        return;
    if (m_showCaption)
        drawWith(shader, g_numberPicture, m_captionGeometry);
    drawWith(shader, g_numberPicture, m_geometry);
}
