/*
 * Collects the pictures placed on a map, turns each into one quad in map coordinates, and draws
 * them in a ground pass and an upper pass. Items are added first, then BuildQuads loads their
 * pictures, and only then do the draw calls find something to show. The geometries live in the
 * battle-map registry, and Clear releases them.
 */
#include "map/CMapItemList.h"

#include "map/CMapItemPicture.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectShader.h"
#include "render/CGeometryRegistry.h"

CMapItemList::~CMapItemList()
{
    Clear();
}

void CMapItemList::AddItem(const std::string& path, int id, int ground, int x, int y)
{
    Entry entry;
    entry.path = path;
    entry.id = id;
    entry.ground = ground;
    entry.x = x;
    entry.y = y;
    m_items.push_back(entry);
}

void CMapItemList::BuildQuads()
{
    for (Entry& item : m_items) {
        // Makes a repeated call after further AddItem calls build just the new items; those whose
        // picture was not found are tried again.
        if (item.geometry)
            continue;
        item.picture = GetMapItemPicture(item.path);
        const CMapItemFrame* frame = item.picture ? item.picture->frame.get() : nullptr;
        if (frame == nullptr)
            continue;
        // The anchor is the frame's point that stands on the item's map position.
        const float x0 = static_cast<float>(item.x) - frame->anchorX;
        // An item at y 300 with anchorY 40 and height 64 covers 260 to 324.
        const float y0 = static_cast<float>(item.y) - frame->anchorY;
        const float x1 = x0 + frame->width;
        const float y1 = y0 + frame->height;
        const float corners[6][4] = {{x0, y0, frame->l, frame->t}, {x1, y0, frame->r, frame->t},
                                     {x1, y1, frame->r, frame->b}, {x1, y1, frame->r, frame->b},
                                     {x0, y1, frame->l, frame->b}, {x0, y0, frame->l, frame->t}};
        TEffectVertex vertices[6];
        for (int i = 0; i < 6; ++i) {
            vertices[i].x = corners[i][0];
            vertices[i].y = corners[i][1];
            vertices[i].u = corners[i][2];
            vertices[i].v = corners[i][3];
        }
        item.geometry = createRegisteredGeometry(getBattleMapGeometries());
        if (item.geometry)
            item.geometry->setVertices(vertices, 6);
    }
}

void CMapItemList::DrawGroundItems(CEffectShader* shader) const
{
    DrawItems(shader, true);
}

void CMapItemList::DrawUpperItems(CEffectShader* shader) const
{
    DrawItems(shader, false);
}

void CMapItemList::DrawItems(CEffectShader* shader, bool ground) const
{
    for (const Entry& item : m_items) {
        // Any nonzero ground value counts as ground. A geometry exists only once picture and frame
        // were found, which the texture access below relies on.
        if ((item.ground != 0) != ground || item.geometry == nullptr)
            continue;
        if (shader) {
            shader->setMainEffectTexture(item.picture->frame->texture);
            shader->applyUniforms();
        }
        item.geometry->bindAttributes(shader);
        item.geometry->draw(CEffectGeometry::kTriangles);
    }
}

void CMapItemList::Clear()
{
    // Has to come before the entries go, as they hold the list's only pointers to the geometries.
    for (Entry& item : m_items)
        CGeometryRegistry::release(getBattleMapGeometries(), item.geometry);
    m_items.clear();
}
