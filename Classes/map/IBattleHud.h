#pragma once

// What the battle layer asks of the battle screen's heads-up display: the groups its widgets sit in, found by
// tag when the display is built. The display is made by the screens above this layer and registers itself;
// the layer binds its own widgets from these groups when it is made.

#include <string>

class IBattleInfoPanel;
class IBattleTroopPanel;

namespace cocos2d {
class Node;
}

class IBattleHud {
public:
    virtual ~IBattleHud() = default;

    virtual cocos2d::Node* InfoGroup() const = 0;
    virtual cocos2d::Node* ButtonGroup() const = 0;
    virtual cocos2d::Node* TroopGroup() const = 0;
    virtual cocos2d::Node* EndGroup() const = 0;
    virtual cocos2d::Node* LogGroup() const = 0;
    virtual cocos2d::Node* ForecastGroup() const = 0;
    virtual cocos2d::Node* BubbleGroup() const = 0;
    // The larger of the two window scales against the design size.
    virtual float WindowCoverScale() const = 0;
    // The markup of the result panel's text.
    virtual void SetResultMarkup(const char* markup) = 0;
    // Closes the query box the battle menu opened (the retreat question).
    virtual void CloseQueryBox() = 0;
    // Set while one of the display's menu buttons has the command menu open; the right button closes it.
    virtual bool MenuOpen() const { return false; }
    virtual void SetMenuOpen(bool /*open*/) {}

    // Makes and binds the panels of a battle being opened (the information panel with the log, the troop
    // and weapon panels; the troop panel starts collapsed) and refills the talk bubbles; the previous
    // battle's panels are deleted. Called by the battle layer's set-up.
    virtual void OpenBattlePanels() {}
    // The panels of the battle now open; null before the first is opened.
    virtual IBattleInfoPanel* InfoPanel() const { return nullptr; }
    virtual IBattleTroopPanel* TroopPanel() const { return nullptr; }
    virtual IBattleTroopPanel* WeaponPanel() const { return nullptr; }
    // The text of a talk bubble's row and the right edge of its laid-out text, in the row's text box.
    virtual void SetBubbleText(int /*row*/, const std::string& /*text*/) {}
    virtual float BubbleTextRight(int /*row*/) const { return 0.0f; }
};

// The display of the battle screen, or null before one is built.
IBattleHud* CurrentBattleHud();
void SetCurrentBattleHud(IBattleHud* hud);
