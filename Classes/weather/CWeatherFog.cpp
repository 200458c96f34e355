/*
 * Covers the scene with a 10 by 10 grid of textured cells and makes the fog drift by shifting
 * texture coordinates while the positions stay put. The vertices are kept here and uploaded to the
 * geometry again after each update.
 */
#include "weather/CWeatherFog.h"

void CWeatherFog::buildGrid()
{
    const float cellW = m_width / 10;
    const float cellH = m_height / 10;
    int n = 0;
    float v = 0;
    for (int row = 0; row < 10; ++row, v += 0.1f) {
        const float y0 = -100 + cellH * static_cast<float>(row);
        float u = 0;
        for (int column = 0; column < 10; ++column, u += 0.1f) {
            // Centres the grid on x = 0: a width of 200 gives cells of 20 running from -100 to
            // 100.
            const float x0 = -m_width / 2 + cellW * static_cast<float>(column);
            const float x1 = x0 + cellW;
            const float y1 = y0 + cellH;
            // Two triangles per cell, with the shared diagonal corners repeated, so the grid fills
            // 600 vertices.
            const float corners[6][4] = {{x0, y0, u, v},
                                         {x1, y0, u + 0.1f, v},
                                         {x1, y1, u + 0.1f, v + 0.1f},
                                         {x1, y1, u + 0.1f, v + 0.1f},
                                         {x0, y1, u, v + 0.1f},
                                         {x0, y0, u, v}};
            for (const auto& c : corners)
                m_vertices[static_cast<std::size_t>(n++)] = {c[0], c[1], 0, 1, 1, 1, 1, c[2], c[3]};
        }
    }
}

void CWeatherFog::begin()
{
    buildGrid();
    // A geometry already held is not uploaded here; the rebuilt grid reaches it with the next
    // update.
    if (!m_geometry) {
        holdGeometry(m_geometry);
        if (m_geometry)
            m_geometry->setVertices(m_vertices.data(), kVertexCount);
    }
    holdTexture(m_texture, kPicture, weathergl::kLinear, weathergl::kRepeat);
}

void CWeatherFog::update(float dt)
{
    // One second shifts the picture by 0.005 of its size, a full turn in 200 seconds. The
    // coordinates leave 0 to 1, which is why begin asks for repeat wrapping.
    const float drift = dt * 0.05f * 0.1f;
    for (TEffectVertex& vertex : m_vertices) {
        vertex.u += drift;
        vertex.v -= drift;
    }
    if (m_geometry)
        m_geometry->setVertices(m_vertices.data(), kVertexCount);
}

void CWeatherFog::draw(CEffectShader* shader)
{
    drawGeometry(shader, m_texture, m_geometry);
}
