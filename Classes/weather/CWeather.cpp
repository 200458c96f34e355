/*
 * Supplies what the weathers share: borrowing geometry and textures, setting the battle light,
 * drawing, and creation by kind. The scene kind selects the registry and cache both when a
 * resource is taken and when it is returned, so it must stay the same in between. The hold and
 * giveBack pairs treat a null pointer as nothing held, which makes repeated calls harmless.
 */
#include "weather/CWeather.h"

#include "weather/CWeatherCloudy.h"
#include "weather/CWeatherFine.h"
#include "weather/CWeatherFog.h"
#include "weather/CWeatherRainStorm.h"
#include "weather/CWeatherSnow.h"
#include "weather/WeatherServices.h"

#include "common/EffectTextureCache.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectShader.h"
#include "render/CGeometryRegistry.h"

CWeather::~CWeather()
{
    giveBack(m_geometry);
}

void CWeather::releaseTextures()
{
    giveBack(m_texture);
}

void CWeather::setLight(float level) const
{
    if (!onBattleMap())
        return;
    if (IWeatherLight* light = weatherLight())
        light->setLightColour(level, level, level, 1.0f);
}

void CWeather::holdGeometry(CEffectGeometry*& geometry) const
{
    if (!geometry)
        geometry = createRegisteredGeometry(weatherGeometries(m_sceneKind));
}

// A texture already held is kept, even if file, filter or wrap differ from those it was acquired
// with.
void CWeather::holdTexture(CEffectTexture*& texture, const char* file, unsigned filter, unsigned wrap) const
{
    if (!texture)
        texture = weatherTextures(m_sceneKind)->acquire(file, filter, wrap);
}

// Clearing the caller's pointer stops a second release and lets holdGeometry fetch a new one.
void CWeather::giveBack(CEffectGeometry*& geometry) const
{
    if (geometry)
        weatherGeometries(m_sceneKind)->release(geometry);
    geometry = nullptr;
}

void CWeather::giveBack(CEffectTexture*& texture) const
{
    if (texture)
        weatherTextures(m_sceneKind)->release(texture);
    texture = nullptr;
}

// A missing shader or geometry skips the draw, but a null texture is still handed to the shader.
void CWeather::drawGeometry(CEffectShader* shader, const CEffectTexture* texture, const CEffectGeometry* geometry)
{
    if (!shader || !geometry)
        return;
    shader->setMainEffectTexture(texture);
    shader->applyUniforms();
    geometry->bindAttributes(shader);
    geometry->draw(CEffectGeometry::kTriangles);
    geometry->endDraw();
}

// The caller owns the returned object.
CWeather* createWeather(int kind, int sceneKind)
{
    switch (kind) {
    case CWeather::kFine:
        return new CWeatherFine(sceneKind);
    case CWeather::kCloudy:
        return new CWeatherCloudy(sceneKind);
    case CWeather::kFog:
        return new CWeatherFog(sceneKind);
    case CWeather::kRain:
        return new CWeatherRain(sceneKind);
    case CWeather::kRainStorm:
        return new CWeatherRainStorm(sceneKind);
    case CWeather::kSnow:
        return new CWeatherSnow(sceneKind);
    case CWeather::kPetals:
        return new CWeatherPetalRain(sceneKind);
    case CWeather::kDeadLeaves:
        return new CWeatherDeadLeafRain(sceneKind);
    default:
        return nullptr;
    }
}
