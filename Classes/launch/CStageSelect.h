#pragma once

#include "launch/CSection.h"

namespace cocos2d {
class Scene;
}

// The stage selection section: the scenario list, which leads back to the title menu or on to the loading.
class CStageSelect : public CSection {
public:
    CStageSelect() : CSection(kStageSelect) {}
    void enter() override;

    cocos2d::Scene* scene() const { return m_scene; }

private:
    cocos2d::Scene* m_scene = nullptr; // owned by the director
};
