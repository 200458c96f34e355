/*
 * Simulates drifting atlas squares from a table of ranges, so that snow, petals and leaves differ
 * only in their settings. begin provides the records and takes the geometry and picture; update
 * then spawns a batch when the timer has run, moves the live flakes, frees those that left the
 * area and rebuilds the vertices for draw. A flake's random choices are made once, at its spawn,
 * and later steps only shift it. update needs an earlier begin, since a pool without records hands
 * out nothing.
 */
#include "weather/CWeatherSnow.h"

#include "weather/WeatherServices.h"

// The values are positional and must follow the order of the fields in Settings. Frames 8 to 15
// are the two lower rows of the atlas; the rain's splashes use cells 0 to 5 of the same picture.
// dirY is 1, so speed is the rate of fall: at 20, the 2600 units from -100 to 2500 take about 130
// seconds, and such slow flakes hold their records long.
const CWeatherSnow::Settings CWeatherSnow::kSnow = {"battlesprite/rainpt.png",
                                                    1000,
                                                    10,
                                                    30,
                                                    -2500,
                                                    2500,
                                                    -100,
                                                    -50,
                                                    3,
                                                    30,
                                                    -0.4f,
                                                    -0.1f,
                                                    1,
                                                    1,
                                                    0.3f,
                                                    1.0f,
                                                    20,
                                                    700,
                                                    8,
                                                    16};
// A batch holds 1 or 2 petals. The slowest take about 17 seconds to fall 2600 units, so at 5
// batches a second at most about 173 are alive and the 200 records suffice. Frames 0 to 11 are the
// upper three rows.
const CWeatherSnow::Settings CWeatherPetalRain::kPetals = {"battlesprite/petal.png",
                                                           200,
                                                           1,
                                                           3,
                                                           -2500,
                                                           2500,
                                                           -100,
                                                           -50,
                                                           8,
                                                           20,
                                                           -0.5f,
                                                           -0.1f,
                                                           1,
                                                           1,
                                                           0.5f,
                                                           0.9f,
                                                           150,
                                                           250,
                                                           0,
                                                           12};
// With the upper bound excluded, each batch is exactly one leaf. A leaf can move up to 0.9 units
// sideways for each unit it falls, so one spawned near the left edge leaves the area well before
// the bottom.
const CWeatherSnow::Settings CWeatherDeadLeafRain::kDeadLeaves = {"battlesprite/deadleaf.png",
                                                                  200,
                                                                  1,
                                                                  2,
                                                                  -2500,
                                                                  2500,
                                                                  -100,
                                                                  -50,
                                                                  15,
                                                                  30,
                                                                  -0.9f,
                                                                  -0.4f,
                                                                  1,
                                                                  1,
                                                                  0.5f,
                                                                  0.9f,
                                                                  100,
                                                                  200,
                                                                  0,
                                                                  12};

CWeatherSnow::CWeatherSnow(const Settings& settings, int kind, int sceneKind)
    : CWeather(kind, sceneKind), m_settings(settings), m_textureName(settings.picture)
{
}

void CWeatherSnow::begin()
{
    m_flakes.provide(m_settings.records);
    setLight(0.8f);
    // Above the 0.2 second limit, so the first update brings flakes at once.
    m_spawnTimer = 1.0f;
    holdGeometry(m_geometry);
    holdTexture(m_texture, m_textureName.c_str(), weathergl::kNearest, weathergl::kClamp);
}

void CWeatherSnow::draw(CEffectShader* shader)
{
    drawGeometry(shader, m_texture, m_geometry);
}

void CWeatherSnow::update(float dt)
{
    m_spawnTimer += dt;
    // One batch at most per update; time beyond the limit is dropped, not carried over.
    if (m_spawnTimer > 0.2f) {
        for (int n = visualRandomRange(m_settings.spawnMin, m_settings.spawnMax); n > 0; --n) {
            WeatherFlake* flake = m_flakes.take();
            if (!flake)
                break;
            // y is drawn before x in a statement of its own; inside the call's argument list the
            // order of the two draws would be unspecified.
            const float y = visualRandomRange(m_settings.yMin, m_settings.yMax);
            const float x = visualRandomRange(m_settings.xMin, m_settings.xMax);
            initFlake(*flake, x, y);
        }
        m_spawnTimer = 0;
    }
    m_flakes.advance([dt](WeatherFlake& flake) { return fallStep(flake, dt); });
    rebuildGeometry();
}

// A recycled record still holds the values of its last flake, so position, direction, speed and
// all four corners are written anew.
void CWeatherSnow::initFlake(WeatherFlake& flake, float x, float y) const
{
    const Settings& s = m_settings;
    const float size = visualRandomRange(s.sizeMin, s.sizeMax);
    flake.x = x;
    flake.y = y;
    flake.dirX = visualRandomRange(s.dirXMin, s.dirXMax);
    flake.dirY = visualRandomRange(s.dirYMin, s.dirYMax);
    const float alpha = visualRandomRange(s.alphaMin, s.alphaMax);
    flake.speed = visualRandomRange(s.speedMin, s.speedMax);
    const int frame = visualRandomRange(s.frameMin, s.frameMax);
    const float h = size / 2;
    const float left = 0.25f * static_cast<float>(frame % 4);
    // Integer division gives the row: frame 13 is column 1 of row 3, so left is 0.25 and top 0.75.
    const float top = 0.25f * static_cast<float>(frame / 4);
    const float corners[4][4] = {{x - h, y - h, left, top},
                                 {x + h, y - h, left + 0.25f, top},
                                 {x + h, y + h, left + 0.25f, top + 0.25f},
                                 {x - h, y + h, left, top + 0.25f}};
    for (int i = 0; i < 4; ++i)
        flake.corners[i] = {corners[i][0], corners[i][1], 0, 1, 1, 1, alpha, corners[i][2], corners[i][3]};
}

void CWeatherSnow::rebuildGeometry()
{
    if (m_flakes.liveCount() == 0 || !m_geometry)
        return;
    // Despite its name this replaces the buffer's contents: 100 live flakes give 600 vertices, and
    // nothing of the last update stays.
    m_flakes.appendQuads(m_scratch);
    m_geometry->setVertices(m_scratch.data(), static_cast<int>(m_scratch.size()));
}
