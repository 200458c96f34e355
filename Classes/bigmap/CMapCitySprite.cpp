/*
 * Draws one city of the big map from geometry it keeps between frames. rebuild works out the
 * picture, its size and the plate from the city's appearance or size level, update follows what
 * changes in the city (icons, flag, marks, hot spots), and draw paints the stored geometry.
 * Positions hang on m_x, m_y and the plate's shift and lift, which setPlatePlace changes from
 * outside. The plate's half width comes from the name label, so layOutName must run before
 * anything is placed by the plate's ends.
 */
#include "bigmap/CMapCitySprite.h"

#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapHotspots.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "render/CBigMapShader.h"
#include "render/CEffectTexture.h"
#include "render/CGeometryRegistry.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kEmptySpecialCityText = 72055;
// The half sizes a size level's walled town is drawn at, at most, inside its picture's wider rectangle.
constexpr float kMostDrawnHalfWidth = 80.f;
constexpr float kMostDrawnHalfHeight = 52.f;

// One appearance's entry. A picture without details stands alone: it gets no plate, label, flag or
// icons when drawn, and no hot spots.
struct Picture {
    int appearance;
    // Index into kPictureRects, so rows there can't be reordered without changing this table.
    // Several appearances may share one, as 302 to 304 share row 30.
    int row;
    // Half the drawn size in map units, mostly half the atlas rectangle: row 4 is 242 x 152
    // pixels, which gives 121 and 76.
    float halfW, halfH;
    int plateRow;
    // Added to the city's map position in rebuild; the plate and hot spots move along, while the
    // visible square and the body square stay at the unshifted position.
    float dx, dy;
    bool details;
};

// Pictures by appearance; 0 goes by size level and unknown values take row 0 at 256 x 256.
constexpr Picture kPictures[] = {
    {100, 13, 95, 116.5f, 6, 0, 0, false},
    {200, 4, 121, 76, 5, 0, 0, true},
    {201, 5, 115.5f, 75.5f, 5, 0, 0, true},
    {202, 6, 119.5f, 72.5f, 5, 0, 0, true},
    {203, 7, 119.5f, 75, 5, 0, 0, true},
    {204, 8, 94, 64, 5, 0, 0, true},
    {205, 9, 124, 75, 5, 0, 0, true},
    {206, 10, 119.5f, 75, 5, 0, 0, true},
    {207, 11, 100.5f, 73.5f, 5, 0, 0, true},
    {208, 12, 118, 80.5f, 5, 0, 0, true},
    {210, 15, 67.6f, 44.5f, 6, 0, 0, true},
    {211, 16, 65.5f, 46, 6, 36, 36, true},
    {212, 17, 69, 48.5f, 6, 0, 0, true},
    {213, 18, 62, 50, 6, 0, 0, true},
    {214, 19, 63.5f, 51, 6, 0, 0, true},
    {215, 20, 67, 49, 6, 36, 36, true},
    {216, 21, 72, 46.5f, 6, 0, 0, true},
    {217, 22, 72.5f, 43.5f, 6, 0, 0, true},
    {219, 23, 225, 98, 6, 0, 0, true},
    {220, 24, 216, 109.5f, 6, 0, 0, true},
    {221, 25, 225, 127, 6, 0, 0, true},
    {222, 26, 225, 107, 6, 0, 0, true},
    {223, 27, 151.5f, 79, 6, 0, 0, true},
    {300, 28, 225, 125.5f, 6, 0, 0, false},
    {301, 28, 225, 125.5f, 6, 0, 0, false},
    {302, 30, 225, 123, 6, 0, 0, false},
    {303, 30, 225, 123, 6, 0, 0, false},
    {304, 30, 225, 123, 6, 0, 0, false},
    {305, 29, 169.5f, 127, 6, 0, 0, false},
    {306, 31, 217, 226, 6, 108, -100, false},
    {307, 32, 217, 216.5f, 6, 108, -100, false},
    {308, 33, 217, 243, 6, 82, -150, false},
    {309, 34, 226, 266.6f, 6, 142, -153, false},
};

// The half sizes of a city pictured by its size level.
void sizeLevelHalves(int dim, float& w, float& h)
{
    // Indexed by size level and matched to the first four rows of kPictureRects: row 0 runs from 5
    // to 402 and from 247 to 455, so 397 x 208 pixels and halves of 198.5 and 104.
    static constexpr float kHalves[4][2] = {{198.5f, 104}, {199, 106.5f}, {199, 110.5f}, {207.5f, 116}};
    if (dim >= 0 && dim < 4) {
        w = kHalves[dim][0];
        h = kHalves[dim][1];
    } else {
        w = 256;
        h = 256;
    }
}

// The picture rectangles of the three city atlases (1024 x 1024 pixels), by row.
constexpr float kPictureRects[35][4] = {
    {5, 247, 402, 455},    {430, 236, 828, 449},  {430, 5, 828, 226},    {5, 5, 420, 237},     {707, 702, 949, 854},
    {5, 636, 236, 787},    {754, 864, 993, 1009}, {505, 864, 744, 1014}, {509, 623, 697, 751}, {251, 623, 499, 773},
    {505, 864, 744, 1014}, {5, 797, 206, 944},    {5, 465, 241, 626},    {710, 459, 900, 692}, {412, 459, 700, 613},
    {622, 897, 757, 986},  {489, 860, 620, 952},  {793, 706, 931, 803},  {647, 795, 771, 895}, {887, 602, 1014, 704},
    {887, 502, 1021, 600}, {647, 700, 791, 793},  {342, 860, 487, 947},  {435, 502, 885, 698}, {1, 473, 433, 690},
    {1, 1, 451, 255},      {1, 257, 451, 471},    {342, 700, 645, 858},  {453, 1, 903, 252},   {1, 692, 340, 946},
    {453, 254, 903, 500},  {455, 1, 889, 434},    {437, 536, 871, 988},  {1, 1, 453, 534},     {1, 536, 435, 1022},
};

// Indexed by m_plateIconRow, which is the size level for a city pictured by it and plateRow from
// kPictures otherwise.
constexpr float kPlateIconRects[7][4] = {{745, 382, 795, 433}, {745, 453, 795, 504}, {745, 240, 795, 291},
                                         {745, 311, 795, 362}, {970, 60, 996, 86},   {745, 524, 795, 575},
                                         {550, 505, 600, 556}};

BigMapRect tableRect(const float (&r)[4])
{
    return atlasRect(r[0], r[1], r[2], r[3]);
}

// Fills a geometry with two triangles. A null geometry is passed over, so callers need no check of
// their own after releaseGeometry.
void setRectangle(CEffectGeometry* geometry, const BigMapRect& at, const BigMapRect& tex)
{
    if (!geometry)
        return;
    TEffectVertex v[6];
    makeBigMapRectangle(v, at, tex);
    geometry->setVertices(v, 6);
}

// A few cities stand apart from what their picture alone would give.
void shiftSingleCity(int appearance, int id, float& x, float& y)
{
    struct Shift {
        int appearance, id;
        float dx, dy;
    };
    // Comes on top of the picture's own dx and dy: appearance 215 gives 36, 36 and city 104 adds
    // 0, -36, so that city ends at 36, 0.
    static constexpr Shift kShifts[] = {{214, 74, 36, 0},  {214, 77, 36, 36},   {215, 104, 0, -36}, {215, 106, 0, -36},
                                        {217, 95, 36, 36}, {220, 121, 80, 105}, {220, 124, 0, 80}};
    for (const Shift& s : kShifts)
        if (s.appearance == appearance && s.id == id) {
            x += s.dx;
            y += s.dy;
        }
}

} // namespace

int npcVisitorIconRow(int kind)
{
    // Each bound opens a range that ends just before the next one, so seven bounds make six rows,
    // 11 to 16. Kind 13 lies in the third range and gives row 13; kind 30 and above, or a negative
    // kind, gives -1.
    static constexpr int kFirstKind[] = {0, 7, 13, 16, 23, 26, 30};
    for (int i = 0; i < 6; ++i)
        if (kind >= kFirstKind[i] && kind < kFirstKind[i + 1])
            return 11 + i;
    return -1;
}

BigMapRect bigMapStatusIconRect(int row)
{
    // Rows 0 to 15 are 30 pixel squares, eight to a line: row 10 is the third of the second line,
    // from 60, 669 to 90, 699.
    if (row >= 0 && row <= 7)
        return atlasRect(30.f * row, 639, 30.f * row + 30, 669);
    if (row >= 8 && row <= 15)
        return atlasRect(30.f * (row - 8), 669, 30.f * (row - 8) + 30, 699);
    if (row == 16)
        return atlasRect(0, 767, 30, 797);
    // These are 36 x 48 cells set 64 pixels apart, so row 18 runs from 64, 832 to 100, 880.
    if (row >= 17 && row <= 22)
        return atlasRect(64.f * (row - 17), 832, 64.f * (row - 17) + 36, 880);
    return {};
}

CMapCitySprite::CMapCitySprite(CCity* city) : CBigMapSprite(kCity), m_city(city)
{
    CGeometryRegistry* registry = getBigMapGeometries();
    m_iconGeometry = createRegisteredGeometry(registry);
    m_notDelegatedGeometry = createRegisteredGeometry(registry);
    m_figureheadGeometry = createRegisteredGeometry(registry);
    m_pictureGeometry = createRegisteredGeometry(registry);
    m_badgeGeometry = createRegisteredGeometry(registry);
    // The geometries have to exist by now: rebuild fills the picture and the marks, and a null one
    // would just be skipped and stay empty.
    rebuild();
    if (!CCampManager::getInstance()->isDlcEnabled(0) && m_cityId >= 108 && m_cityId <= 130)
        m_details = 0;
}

CMapCitySprite::~CMapCitySprite()
{
    CMapCitySprite::releaseGeometry();
}

void CMapCitySprite::releaseGeometry()
{
    CGeometryRegistry* registry = getBigMapGeometries();
    // Goes over the addresses of the members so that each pointer itself is cleared; a second
    // release, such as the destructor's after an explicit one, then finds only nulls here.
    for (CEffectGeometry** g :
         {&m_iconGeometry, &m_notDelegatedGeometry, &m_figureheadGeometry, &m_pictureGeometry, &m_badgeGeometry}) {
        CGeometryRegistry::release(registry, *g);
        *g = nullptr;
    }
    m_label.release();
    m_flag.release();
    CBigMapSprite::releaseGeometry();
}

std::string CMapCitySprite::getDisplayName() const
{
    const char* name = m_city->getName();
    if (!name)
        name = "";
    // An empty special city shows its name followed by the language text in brackets, with no
    // space between. A missing name or text counts as an empty string.
    if (!m_city->isEmptySpecialCity())
        return name;
    const char* empty = CLanguageManager::getInstance()->getText(kEmptySpecialCityText);
    std::string text = name;
    text += "(";
    text += empty ? empty : "";
    text += ")";
    return text;
}

bool CMapCitySprite::bodyContains(float x, float y) const
{
    return x >= m_body.left && x <= m_body.right && y >= m_body.top && y <= m_body.bottom;
}

int CMapCitySprite::atlasIndex() const
{
    // The third flag counts only together with the second; alone it still gives the first atlas.
    if (m_secondAtlas && m_thirdAtlas)
        return 2;
    return m_secondAtlas ? 1 : 0;
}

void CMapCitySprite::rebuild()
{
    // The mark and the plate's shift and lift are not reset here, so a rebuilt city keeps its red
    // tint and its plate stays where it was put. The icons come back with the next update.
    m_details = 1;
    m_secondAtlas = 0;
    m_thirdAtlas = 0;
    m_cityId = m_city->getId();
    m_icons.clear();
    m_iconVertexCount = 0;
    // Read afresh each time, so the picture and single-city offsets added below don't pile up over
    // repeated rebuilds.
    const auto [px, py] = m_city->getMapPosition();
    m_x = static_cast<float>(px);
    m_y = static_cast<float>(py);
    m_visible = {m_x - 256, m_y - 256, m_x + 256, m_y + 256};
    m_body = {m_x - 100, m_y - 100, m_x + 100, m_y + 100};
    m_shownDim = m_city->dim;
    m_plateIconRow = 0;
    const int appearance = m_city->Appearance;
    int row = 0;
    // With appearance 0 the size level serves as picture row, size and plate icon alike: level 2
    // takes row 2, halves of 199 and 110.5 and plate icon 2.
    if (appearance == 0) {
        row = m_city->dim;
        sizeLevelHalves(m_city->dim, m_halfW, m_halfH);
        m_plateIconRow = m_city->dim;
    } else {
        const Picture* found = nullptr;
        for (const Picture& p : kPictures)
            if (p.appearance == appearance)
                found = &p;
        if (found) {
            row = found->row;
            m_halfW = found->halfW;
            m_halfH = found->halfH;
            m_plateIconRow = found->plateRow;
            m_x += found->dx;
            m_y += found->dy;
            m_details = found->details ? 1 : 0;
        } else {
            m_halfW = 256;
            m_halfH = 256;
        }
        shiftSingleCity(appearance, m_cityId, m_x, m_y);
        if (appearance >= 210 && appearance <= 212)
            m_secondAtlas = 1;
    }
    // Needs the final position and half sizes, so it comes after all offsets.
    buildPicture(row);
    m_labelX = m_x + m_plateShift;
    m_labelY = m_y - m_plateLift - 15;
    layOutName(true);
    buildPlateIcon();
}

void CMapCitySprite::buildPicture(int row)
{
    // Kept before the early return, so that setMarked can build the same picture again with
    // another tint.
    m_pictureRow = row;
    if (!m_pictureGeometry)
        return;
    const BigMapRect tex = row >= 0 && row < 35 ? tableRect(kPictureRects[row]) : BigMapRect{};
    TEffectVertex quad[4];
    makeBigMapQuad(quad, {m_x - m_halfW, m_y - m_halfH, m_x + m_halfW, m_y + m_halfH}, tex);
    // A city the month's events struck glows red until the marks are cleared.
    if (m_marked)
        for (TEffectVertex& v : quad) {
            // Only green and blue are lowered; red keeps its value, which turns the picture red
            // without a second texture.
            v.g = kMarkedTint;
            v.b = kMarkedTint;
        }
    m_pictureGeometry->setVertices(quad, 4);
}

void CMapCitySprite::setMarked(bool marked)
{
    if (m_marked == marked)
        return;
    m_marked = marked;
    buildPicture(m_pictureRow);
}

void CMapCitySprite::layOutName(bool always)
{
    const std::string name = getDisplayName();
    if (always)
        m_label.setTextAlways(m_labelX, m_labelY, name.c_str());
    else
        m_label.setText(m_labelX, m_labelY, name.c_str());
    m_labelHalf = m_label.getHalfWidth();
    // The plate reaches 28 units past the text on each side, cut to a whole number: a label half
    // of 40.7 gives 68.7 and so 68.
    setPlateHalfWidth(static_cast<float>(static_cast<int>(m_labelHalf + 28)));
    const float px = plateCentreX();
    setNamePlate(px, m_y, m_plateLift, 0);
    const float half = plateHalfWidth();
    const float my = m_y - m_plateLift;
    m_flagArea = {px + half - 32, my - 32, px + half + 32, my + 32};
    const float mx = px + half + 10;
    // Both marks share one centre, 10 units right of the plate's end. They don't collide, as
    // update shows this one only away from the owner's capital and the figurehead only at it.
    setRectangle(m_notDelegatedGeometry, {mx - 13, my - 13, mx + 13, my + 13}, atlasRect(970, 60, 996, 86));
    setRectangle(m_figureheadGeometry, {mx - 20, my - 20, mx + 20, my + 20}, atlasRect(970, 600, 1009, 629));
}

void CMapCitySprite::setPlatePlace(float shift, float lift)
{
    // An unchanged place costs nothing, which matters because the sprite list sets the places
    // again on every pass over the cities in view.
    if (shift == m_plateShift && lift == m_plateLift)
        return;
    m_plateShift = shift;
    m_plateLift = lift;
    m_labelX = m_x + m_plateShift;
    m_labelY = m_y - m_plateLift - 15;
    layOutName(true);
    buildPlateIcon();
    layIcons();
}

BigMapRect CMapCitySprite::plateSpan() const
{
    // From the badge before the flag to the marks after the plate's right end, and down over the row of status
    // icons under it: a plate that stands aside of this one leaves them free too.
    const float px = plateCentreX(), half = plateHalfWidth();
    // The left edge is the badge's and the right edge the figurehead mark's. With the plate's
    // centre at x 1000, a half width of 68, m_y 1000 and the usual lift of 145, this spans 838 to
    // 1098 and 830 to 881.
    BigMapRect span{px - half - 94, m_y - m_plateLift - 25, px + half + 30, m_y - m_plateLift + 26};
    // The row starts 30 below the plate's middle whatever the lift, so the top never needs
    // widening. In the example above the bottom goes from 881 to 915.
    if (!m_icons.empty()) {
        const BigMapRect icons = statusIconRow();
        span.left = std::min(span.left, icons.left);
        span.right = std::max(span.right, icons.right);
        span.bottom = std::max(span.bottom, icons.bottom);
    }
    return span;
}

BigMapRect CMapCitySprite::statusIconRow() const
{
    if (m_icons.empty())
        return {};
    const float top = iconRowTop();
    // The icons are stored left to right by centre, so the first and last give the row's ends.
    return {m_icons.front().first - kIconHalf, top, m_icons.back().first + kIconHalf, top + 2 * kIconHalf};
}

float CMapCitySprite::iconRowTop() const
{
    // 115 above the city while the plate stands at its own place, and with the plate where it stands aside.
    return m_y - (m_plateLift - kPlateLift) - 115;
}

BigMapRect CMapCitySprite::pictureMiddle() const
{
    // Row 0 has halves of 198.5 and 104; halved again they are 99.25 and 52, and the width is
    // capped at 80. Small pictures stay under both caps.
    const float w = std::min(m_halfW / 2, kMostDrawnHalfWidth), h = std::min(m_halfH / 2, kMostDrawnHalfHeight);
    return {m_x - w, m_y - h, m_x + w, m_y + h};
}

void CMapCitySprite::buildPlateIcon()
{
    if (!m_plateIcon)
        return;
    const float half = plateHalfWidth();
    // A row outside the table falls back to the first icon instead of reading past the end.
    const int row = m_plateIconRow >= 0 && m_plateIconRow < 7 ? m_plateIconRow : 0;
    TEffectVertex v[6];
    const float px = plateCentreX();
    const float py = m_y - m_plateLift;
    makeBigMapRectangle(v, {px - half - 25, py - 25, px - half + 25, py + 26}, tableRect(kPlateIconRects[row]));
    m_plateIcon->setVertices(v, 6);
}

void CMapCitySprite::refreshIcons()
{
    m_npcRows.clear();
    const CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
    for (int slot = 0; slot < CNpcInfoManager::kCount; ++slot) {
        const CNpcInfo* npc = npcs->getNpc(slot);
        if (!npc || npc->city != m_city)
            continue;
        const CGeneral* general = npc->getGeneral();
        // A visitor whose general is busy isn't shown, while one without a general is.
        if (general && general->isBusy())
            continue;
        const int row = npcVisitorIconRow(slot);
        // Visitors of the same row share one icon.
        if (row >= 0 && std::find(m_npcRows.begin(), m_npcRows.end(), row) == m_npcRows.end())
            m_npcRows.push_back(row);
    }
    std::vector<int> rows;
    for (int i = 0; i < 11; ++i) {
        m_disasters[static_cast<std::size_t>(i)] = m_city->disaster[i];
        if (m_city->disaster[i])
            rows.push_back(i);
    }
    // Pestilence uses the icon of disaster 5, so it is added only when that one isn't there
    // already. Rows thus stay distinct: at most 11 here and 6 for visitors, 17 icons or 102
    // vertices.
    if (m_city->pestilence && !m_city->disaster[5])
        rows.push_back(5);
    rows.insert(rows.end(), m_npcRows.begin(), m_npcRows.end());
    // Six vertices an icon; the buffer holds what fits.
    rows.resize(std::min<std::size_t>(rows.size(), kMaxIconVertices / 6));
    m_icons.clear();
    // The centres are placeholders until layIcons sets them; only the rows count here.
    for (int row : rows)
        m_icons.emplace_back(0.f, row);
    layIcons();
}

void CMapCitySprite::layIcons()
{
    // The row goes with the plate: a plate stood aside would otherwise leave its icons under its neighbour's.
    m_iconVertexCount = 0;
    const float count = static_cast<float>(m_icons.size()), top = iconRowTop();
    for (std::size_t i = 0; i < m_icons.size(); ++i) {
        // Centres are 30 apart: three icons on a plate centred at 1000 stand at 955, 985 and 1015.
        const float cx = plateCentreX() - kIconHalf * count + 2 * kIconHalf * static_cast<float>(i);
        m_icons[i].first = cx;
        makeBigMapRectangle(&m_iconVertices[static_cast<std::size_t>(m_iconVertexCount)],
                            {cx - kIconHalf, top, cx + kIconHalf, top + 2 * kIconHalf},
                            bigMapStatusIconRect(m_icons[i].second));
        m_iconVertexCount += 6;
    }
    if (m_iconGeometry)
        m_iconGeometry->setVertices(m_iconVertices.data(), m_iconVertexCount);
}

void CMapCitySprite::refreshFlag()
{
    CCamp* owner = m_city->getCityOwner();
    const float left = plateCentreX() - plateHalfWidth();
    // Without a valid owner the flag is still set up, with colour 0 and no character, so a former
    // owner's flag doesn't linger.
    if (CCamp::isValid(owner))
        m_flag.setup(left - 43, m_y, m_plateLift, owner->color, owner->getFlagCharacter());
    else
        m_flag.setup(left - 43, m_y, m_plateLift, 0, std::string());
}

void CMapCitySprite::update(float)
{
    CCamp* owner = m_city->getCityOwner();
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const bool ownedByPlayer = owner && owner == player;
    m_notDelegated = ownedByPlayer && owner->getCapital() != m_city && m_city->getPolicy().depute == 0;
    m_figurehead = owner && owner->capitalHostsGeneral8007() && owner->getCapital() == m_city;
    // An appearance above 305 passes both tests and gets atlas index 2; one from 209 to 305 gets
    // 1.
    if (m_city->Appearance > 208)
        m_secondAtlas = 1;
    if (m_city->Appearance > 305)
        m_thirdAtlas = 1;
    refreshIcons();
    // Any picture follows a change of size level, as the first city atlas shows it.
    if (m_city->dim != m_shownDim) {
        m_shownDim = m_city->dim;
        sizeLevelHalves(m_shownDim, m_halfW, m_halfH);
        buildPicture(m_shownDim);
        m_plateIconRow = m_shownDim;
        buildPlateIcon();
    }
    refreshFlag();
    m_badgeShown = ownedByPlayer;
    if (m_badgeShown) {
        const float left = plateCentreX() - plateHalfWidth();
        const float mapY = static_cast<float>(m_city->getMapPosition().second) - (m_plateLift - kPlateLift);
        // Sub-camp 0 takes row 16 of the icon table, and sub-camps 1 to 6 the tall cells of rows
        // 17 to 22.
        setRectangle(m_badgeGeometry, {left - 94, mapY - 169, left - 58, mapY - 121},
                     bigMapStatusIconRect(16 + m_city->subcampid));
    }
    if (m_details) {
        addHotSpot(BigMapHotspot::kSpriteSpot, m_x - 110, m_y - 80, m_x + 110, m_y + 80, 1);
        // A player presses the city by its name as often as by its picture: the plate up to the flag is a spot
        // of its own, so that no press finds the city twice and asks which of the two was meant.
        const float plateY = m_y + plateTop();
        // Ends half a unit before the next spot so the two don't overlap: centre 1000 and half
        // width 68 give 932 to 1035.5, and the next begins at 1036.
        addHotSpot(BigMapHotspot::kSpriteSpot, plateCentreX() - plateHalfWidth(), plateY, m_flagArea.left - 0.5f,
                   plateY + 38, 0);
        addHotSpot(BigMapHotspot::kSpriteSpot, m_flagArea.left, m_flagArea.top, m_flagArea.right, m_flagArea.bottom, 0);
    }
    if (m_cityId > 107) {
        // Names of these cities are laid out again on every update. The plate's width may change
        // with the name, so its icon is rebuilt after it.
        layOutName(false);
        buildPlateIcon();
    }
}

void CMapCitySprite::draw(CBigMapShader* shader)
{
    if (!shader)
        return;
    drawGeometry(shader, CBigMapDrawer::cityAtlas(atlasIndex()), m_pictureGeometry, CEffectGeometry::kTriangleStrip);
    if (!m_details)
        return;
    CEffectTexture* icons = CBigMapDrawer::mapIconAtlas();
    // The plate goes before the name, icons and marks, which lie over it or beside it.
    drawGeometry(shader, icons, m_plate, CEffectGeometry::kTriangleStrip);
    m_label.draw(shader);
    drawGeometry(shader, icons, m_iconGeometry, CEffectGeometry::kTriangles);
    drawGeometry(shader, icons, m_plateIcon, CEffectGeometry::kTriangles);
    if (m_notDelegated)
        drawGeometry(shader, icons, m_notDelegatedGeometry, CEffectGeometry::kTriangles);
    if (m_figurehead)
        drawGeometry(shader, icons, m_figureheadGeometry, CEffectGeometry::kTriangles);
    if (m_badgeShown)
        drawGeometry(shader, icons, m_badgeGeometry, CEffectGeometry::kTriangles);
    m_flag.draw(shader);
}
