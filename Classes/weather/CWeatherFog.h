#pragma once

#include "render/CEffectGeometry.h"
#include "weather/CWeather.h"

#include <array>

// Fog lays a repeating fog picture over the whole battle map as a 10 x 10 grid and lets it drift slowly
// toward smaller x and larger y. It leaves the light colour as the previous weather left it.
class CWeatherFog : public CWeather {
public:
    static constexpr int kVertexCount = 600;
    static constexpr const char* kPicture = "battlesprite/fog.png";

    explicit CWeatherFog(int sceneKind) : CWeather(kFog, sceneKind) {}
    // Builds the grid afresh (the drift starts over), and takes the geometry and picture when none is held.
    void begin() override;
    void update(float dt) override;
    void draw(CEffectShader* shader) override;

    const std::array<TEffectVertex, kVertexCount>& vertices() const { return m_vertices; }

private:
    void buildGrid();

    float m_width = 3840;
    float m_height = 2160;
    std::array<TEffectVertex, kVertexCount> m_vertices{};
};
