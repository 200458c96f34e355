#pragma once

// The deployment set-up hands a battle to: the field layout, stepped once a frame until both sides stand.

#include "map/IBattleDeployment.h"

#include <memory>

class CFieldFightLayout;

class CFieldLayoutDeployment : public IBattleDeployment {
public:
    CFieldLayoutDeployment();
    ~CFieldLayoutDeployment() override;

    void Start(CMapLayer* layer, const TDeploymentStart& start) override;
    bool Update(float dt) override;
    void Stop() override;
    void OnTap(CMapTile* tile, float x, float y) override;
    // 0 while units are placed, 1 while traps are laid, 2 while barricades are raised.
    int Phase() const override;
    // The trap menu's entry: the command is the trap kind.
    void OnMenuCommand(int command) override;

    CFieldFightLayout* Layout() const { return m_layout.get(); }

private:
    CMapLayer* m_layer = nullptr;
    std::unique_ptr<CFieldFightLayout> m_layout;
    bool m_stopped = false;
};

// Makes set-up deploy every battle through the field layout. The game and the headless run call it when
// they install their services.
void InstallFieldLayouts();
