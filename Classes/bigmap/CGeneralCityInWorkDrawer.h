#pragma once

#include "bigmap/CBigMapSprite.h"

#include <optional>
#include <utility>

namespace cocos2d {
class Texture2D;
}
class CCity;
class CGeneral;

// The offset of a portrait from its city's position: the row is the city's kind (0..2, or 3 for a minor site)
// and the column a work type, 0..6 or 16 (training, also the first seat a city offers). None for any other.
std::optional<std::pair<float, float>> portraitSeatOffset(const CCity& city, int workType);

// A portrait through the round mask the drawer binds as the second texture, then its frame over it; nothing
// for a missing or empty quad.
void drawFramedPortrait(CBigMapShader* shader, cocos2d::Texture2D* portrait, const CEffectGeometry* quad);

// A general's portrait at a city: an officer at work there (works 0..5 and 16) beside the seat of his work,
// or an idle officer (or one giving a present) on the seat the city's seat list gives him. Drawn through the
// portrait mask and framed.
class CGeneralCityInWorkDrawer : public CBigMapSprite {
public:
    static constexpr const char* kFramePicture = "res/generalicon/maskkuang.png";
    static constexpr float kSize = 48;

    CGeneralCityInWorkDrawer();
    ~CGeneralCityInWorkDrawer() override;

    // An in-city work at the work's position.
    void bindWork(CWork* work) override;
    // An idle officer at his city's seat.
    void bindSeat(CGeneral* general, const CCity& city, int seat);
    void releaseGeometry() override;
    void draw(CBigMapShader* shader) override;
    void getMapPosition(float& x, float& y) const override
    {
        x = m_x;
        y = m_y;
    }
    CWork* getWork() const override { return m_work; }

    // Whether the last binding placed a portrait.
    bool placed() const { return m_placed; }
    CGeneral* general() const { return m_general; }

private:
    void place(float x, float y);

    CEffectGeometry* m_body = nullptr;
    CWork* m_work = nullptr;
    CGeneral* m_general = nullptr;
    int m_seat = -1;
    cocos2d::Texture2D* m_portrait = nullptr;
    float m_x = 0, m_y = 0;
    bool m_placed = false;
};
