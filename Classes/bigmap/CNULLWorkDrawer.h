#pragma once

#include "bigmap/CGeneralSpriteDrawer.h"

// Refugees on the move (work 33): their figure, or a boat on water.
class CNULLWorkDrawer : public CGeneralSpriteDrawer {
public:
    CNULLWorkDrawer() : CGeneralSpriteDrawer(kRefugee) {}

    void bindWork(CWork* work) override { m_work = work; }
    void updateForWork(float dt) override;
    void draw(CBigMapShader* shader) override { drawBody(shader); }
};
