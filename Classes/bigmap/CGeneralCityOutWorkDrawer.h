#pragma once

#include "bigmap/CGeneralSpriteDrawer.h"

// A general on a work away from a city (a convoy, a walk, a search, a mission...): walking by his own list,
// by boat on water, a royal convoy as a transport; with his plate, name and camp flag.
class CGeneralCityOutWorkDrawer : public CGeneralSpriteDrawer {
public:
    static constexpr int kRoyalConvoy = 8;

    CGeneralCityOutWorkDrawer();

    void bindWork(CWork* work) override;
    void updateForWork(float dt) override;
    void draw(CBigMapShader* shader) override;

    bool labelShown() const { return m_labelShown != 0; }
    bool platesShown() const override { return true; }

private:
    int m_labelShown = 1;
};

// Whether a work type is drawn as a general away from a city.
bool isOutOfCityWork(int type);
