#include "map/IBattleHud.h"

namespace {
IBattleHud* g_currentHud = nullptr;
}

IBattleHud* CurrentBattleHud()
{
    return g_currentHud;
}

void SetCurrentBattleHud(IBattleHud* hud)
{
    g_currentHud = hud;
}

cocos2d::Node* IBattleHud::InfoGroup() const
{
    return nullptr;
}

cocos2d::Node* IBattleHud::ButtonGroup() const
{
    return nullptr;
}

cocos2d::Node* IBattleHud::TroopGroup() const
{
    return nullptr;
}

cocos2d::Node* IBattleHud::EndGroup() const
{
    return nullptr;
}

cocos2d::Node* IBattleHud::LogGroup() const
{
    return nullptr;
}

cocos2d::Node* IBattleHud::ForecastGroup() const
{
    return nullptr;
}

cocos2d::Node* IBattleHud::BubbleGroup() const
{
    return nullptr;
}

float IBattleHud::WindowCoverScale() const
{
    return 1.0f;
}

void IBattleHud::SetResultMarkup(const char* /*markup*/) {}

void IBattleHud::CloseQueryBox() {}

bool IBattleHud::MenuOpen() const
{
    return false;
}

void IBattleHud::SetMenuOpen(bool /*open*/) {}

void IBattleHud::OpenBattlePanels() {}

IBattleInfoPanel* IBattleHud::InfoPanel() const
{
    return nullptr;
}

IBattleTroopPanel* IBattleHud::TroopPanel() const
{
    return nullptr;
}

IBattleTroopPanel* IBattleHud::WeaponPanel() const
{
    return nullptr;
}

void IBattleHud::SetBubbleText(int /*row*/, const std::string& /*text*/) {}

float IBattleHud::BubbleTextRight(int /*row*/) const
{
    return 0.0f;
}
