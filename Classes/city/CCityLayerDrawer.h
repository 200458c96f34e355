#pragma once

#include "renderer/CCCustomCommand.h"
#include "ui/UIWidget.h"

#include <string>

class CEffectGeometry;
class CEffectMaterial;
class CEffectTexture;

// The common part of the city scene's two drawers: a widget of the scene's 1920 x 1080 size that draws the
// city picture through its alpha picture with one GL command of its own, for a city level and season.
class CCityLayerDrawer : public cocos2d::ui::Widget {
public:
    bool init() override;
    void onExit() override;
    void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;
    void update(float) override {}
    // Advances what moves by the seconds given; 1.
    virtual int tick(float) { return 1; }
    virtual void onHidden() {}
    // While still, what moves by itself (the weather) stands where it is.
    void setStill(bool still) { m_still = still; }
    bool still() const { return m_still; }
    virtual void onShown() {}
    // The drawer's own GL command, run by the renderer (on the null renderer only by tests).
    virtual void onDraw(const cocos2d::Mat4& transform) = 0;
    // Folds what the next draw shows into the key (the transform aside); false when it moves by itself, so
    // that every frame is drawn.
    virtual bool contentKey(uint64_t& key) const;

    int level() const { return m_level; }
    int season() const { return m_season; }
    const std::string& cityPicture() const { return m_cityPicture; }
    const std::string& cityMask() const { return m_cityMask; }
    CEffectTexture* cityTexture() const { return m_cityTexture; }
    CEffectTexture* cityMaskTexture() const { return m_cityMaskTexture; }

protected:
    CCityLayerDrawer() = default;
    ~CCityLayerDrawer() override;
    // First use: the city material (kind 16) and the city quad.
    void prepareCity();
    // Loads the city picture and its mask when the level or the season changed; both are stored.
    void loadCityPictures(int level, int season);
    // Draws the city quad with the material's shader: the projection, the cut value and the season's tint.
    void drawCity(const cocos2d::Mat4& projection, float cut);
    // The window's projection of the quads for this transform.
    static cocos2d::Mat4 projectionFor(const cocos2d::Mat4& transform);
    static void giveBack(CEffectTexture*& texture);
    static CEffectTexture* take(const std::string& path);

    CEffectMaterial* m_cityMaterial = nullptr;
    CEffectGeometry* m_cityGeometry = nullptr;
    CEffectTexture* m_cityTexture = nullptr;
    CEffectTexture* m_cityMaskTexture = nullptr;
    std::string m_cityPicture;
    std::string m_cityMask;
    int m_level = -1;
    int m_season = -1;
    bool m_still = false;

private:
    cocos2d::CustomCommand m_command;
};
