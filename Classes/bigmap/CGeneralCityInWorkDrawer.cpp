/*
 * Places a general's portrait beside a city on the map and draws it with its frame. Binding comes
 * first: bindWork or bindSeat stores the general and his portrait, looks up an offset in the seat
 * table and hands the resulting point to place, which writes the quad. draw then only reads that
 * stored state, with m_placed deciding whether anything shows. A binding that finds no seat leaves
 * m_placed false, so the portrait of an earlier binding does not linger.
 */
#include "bigmap/CGeneralCityInWorkDrawer.h"

#include "bigmap/BigMapQuads.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "render/CBigMapShader.h"
#include "render/CGeometryRegistry.h"
#include "world/CCity.h"

#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

namespace {

constexpr int kTrainingWork = 16;
constexpr int kWorkColumns = 8; // work types 0..6 and 16

// By the city's kind (rows) and the seat's work type (columns 0..6, then 16). The training seat stands
// where each kind's ring of seats leaves room.
constexpr float kOffsets[4][kWorkColumns][2] = {
    {{0, -51}, {106, 0}, {46, 32}, {0, 60}, {-51, 34}, {-39, -25}, {-77, -42}, {77, -42}},
    {{0, 0}, {55, -35}, {0, -70}, {110, 0}, {-55, 35}, {0, 70}, {-110, 0}, {-55, -35}},
    {{0, 0}, {-55, -35}, {0, -70}, {-110, 0}, {55, 35}, {0, 70}, {110, 0}, {55, -35}},
    {{0, 0}, {-80, 0}, {80, 0}, {-40, 40}, {40, 40}, {-40, -40}, {40, -40}, {0, 80}}};

cocos2d::Texture2D* framePicture()
{
    // Loaded once and kept for the run.
    static cocos2d::Texture2D* frame = [] {
        cocos2d::Texture2D* t = cocos2d::TextureCache::getInstance()->addImage(CGeneralCityInWorkDrawer::kFramePicture);
        // The extra reference keeps the texture alive when the cache drops its unused ones. If the
        // picture can't be loaded, the null is kept too and portraits are drawn without a frame.
        if (t)
            t->retain();
        return t;
    }();
    return frame;
}

void drawWith(CBigMapShader* shader, cocos2d::Texture2D* texture, float textType, const CEffectGeometry* geometry)
{
    shader->setTextType(textType);
    shader->setTexture(texture);
    shader->use();
    geometry->bindAttributes(shader);
    geometry->draw(CEffectGeometry::kTriangleStrip);
    geometry->endDraw();
}

} // namespace

std::optional<std::pair<float, float>> portraitSeatOffset(const CCity& city, int workType)
{
    const int row = city.isMinorSite() ? 3 : city.CityType1;
    if (row < 0 || row > 3)
        return std::nullopt;
    const int column = workType == kTrainingWork ? kWorkColumns - 1 : workType;
    // Type 16 was mapped to column 7 above. Type 7 would pass the column range and land on that
    // same training seat, so the work type itself is tested as well.
    if (column < 0 || column >= kWorkColumns || (workType > 6 && workType != kTrainingWork))
        return std::nullopt;
    return std::make_pair(kOffsets[row][column][0], kOffsets[row][column][1]);
}

CGeneralCityInWorkDrawer::CGeneralCityInWorkDrawer() : CBigMapSprite(kBase)
{
    m_body = createRegisteredGeometry(getBigMapGeometries());
}

CGeneralCityInWorkDrawer::~CGeneralCityInWorkDrawer()
{
    CGeneralCityInWorkDrawer::releaseGeometry();
}

void CGeneralCityInWorkDrawer::releaseGeometry()
{
    CGeometryRegistry::release(getBigMapGeometries(), m_body);
    m_body = nullptr;
    CBigMapSprite::releaseGeometry();
}

void CGeneralCityInWorkDrawer::place(float x, float y)
{
    m_x = x;
    m_y = y;
    m_placed = true;
    // The position is recorded even without a quad, so getMapPosition still answers; drawing then
    // stops at the null check in drawFramedPortrait.
    if (!m_body)
        return;
    TEffectVertex quad[4];
    // Half the size on each side of the point: a centre of (500, 300) covers 476 to 524 across and
    // 276 to 324 down.
    const float h = kSize / 2;
    makeBigMapQuad(quad, {x - h, y - h, x + h, y + h}, {0, 0, 1, 1});
    m_body->setVertices(quad, 4);
}

void CGeneralCityInWorkDrawer::bindWork(CWork* work)
{
    // A negative m_seat marks a binding by work. Binding the same work again changes nothing, so
    // its portrait and position stay as first bound.
    if (work && work == m_work && m_seat < 0)
        return;
    m_work = work;
    m_seat = -1;
    m_general = work ? work->general : nullptr;
    m_placed = false;
    if (!work || !m_general)
        return;
    m_portrait = m_general->getPortraitTexture();
    const CCity* city = m_general->getCity();
    const auto offset = city ? portraitSeatOffset(*city, work->type) : std::nullopt;
    // For a city of row 0 and work type 1 the offset is (106, 0), so a work at (500, 300) puts the
    // portrait's centre at (606, 300).
    if (offset)
        place(work->curposx + offset->first, work->curposy + offset->second);
}

void CGeneralCityInWorkDrawer::bindSeat(CGeneral* general, const CCity& city, int seat)
{
    CWork* work = general ? general->getWork() : nullptr;
    // m_placed is part of the test so that a binding that found no place is tried again. A general
    // without a work is bound afresh on each call.
    if (work && work == m_work && seat == m_seat && m_placed)
        return;
    m_work = work;
    m_general = general;
    m_seat = seat;
    m_placed = false;
    if (!general)
        return;
    m_portrait = general->getPortraitTexture();
    // A seat without a place in the table shows no portrait.
    if (const auto offset = portraitSeatOffset(city, seat)) {
        const auto at = city.getMapPosition();
        place(static_cast<float>(at.first) + offset->first, static_cast<float>(at.second) + offset->second);
    }
}

void drawFramedPortrait(CBigMapShader* shader, cocos2d::Texture2D* portrait, const CEffectGeometry* quad)
{
    if (!shader || !quad || quad->vertexCount() == 0)
        return;
    if (portrait)
        drawWith(shader, portrait, 1, quad);
    if (cocos2d::Texture2D* frame = framePicture())
        drawWith(shader, frame, 0, quad);
    // Without this the portrait's text type 1 would stay set on the shader whenever the frame
    // picture is missing.
    shader->setTextType(0);
}

void CGeneralCityInWorkDrawer::draw(CBigMapShader* shader)
{
    if (m_placed)
        drawFramedPortrait(shader, m_portrait, m_body);
}
