#pragma once

#include "city/CCityLayerDrawer.h"

// The city scene's background: the landscape around the city and the city picture, under the scene's nodes.
// A process-wide widget the scene moves under its holder node.
class CBKLayoutDrawer : public CCityLayerDrawer {
public:
    // Made on first use and kept; null when it cannot be made.
    static CBKLayoutDrawer* getInstance();
    void onDraw(const cocos2d::Mat4& transform) override;
    bool contentKey(uint64_t& key) const override;

    // Loads what changed for the level, landscape kind and season.
    void setScene(int level, int surface, int season);

    int surface() const { return m_surface; }
    // Whether the landscape is loaded: it is drawn opaque over the whole scene.
    bool landscapeLoaded() const { return m_areaTexture != nullptr && m_areaGeometry != nullptr; }
    const std::string& landscapePicture() const { return m_landscapePicture; }

private:
    CBKLayoutDrawer() = default;
    ~CBKLayoutDrawer() override;

    CEffectGeometry* m_areaGeometry = nullptr;
    CEffectTexture* m_areaTexture = nullptr;
    std::string m_landscapePicture;
    int m_surface = 10;
};
