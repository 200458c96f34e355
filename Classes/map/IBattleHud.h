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

    // With no display built there is no group (null) and a scale of 1.
    virtual cocos2d::Node* InfoGroup() const;
    virtual cocos2d::Node* ButtonGroup() const;
    virtual cocos2d::Node* TroopGroup() const;
    virtual cocos2d::Node* EndGroup() const;
    virtual cocos2d::Node* LogGroup() const;
    virtual cocos2d::Node* ForecastGroup() const;
    virtual cocos2d::Node* BubbleGroup() const;
    // The larger of the two window scales against the design size.
    virtual float WindowCoverScale() const;
    // The markup of the result panel's text.
    virtual void SetResultMarkup(const char* markup);
    // Closes the query box the battle menu opened (the retreat question).
    virtual void CloseQueryBox();
    // Set while one of the display's menu buttons has the command menu open; the right button closes it.
    virtual bool MenuOpen() const;
    virtual void SetMenuOpen(bool open);

    // Makes and binds the panels of a battle being opened (the information panel with the log, the troop
    // and weapon panels; the troop panel starts collapsed) and refills the talk bubbles; the previous
    // battle's panels are deleted. Called by the battle layer's set-up.
    virtual void OpenBattlePanels();
    // The panels of the battle now open; null before the first is opened.
    virtual IBattleInfoPanel* InfoPanel() const;
    virtual IBattleTroopPanel* TroopPanel() const;
    virtual IBattleTroopPanel* WeaponPanel() const;
    // The text of a talk bubble's row and the right edge of its laid-out text, in the row's text box.
    virtual void SetBubbleText(int row, const std::string& text);
    virtual float BubbleTextRight(int row) const;
};

// The display of the battle screen, or null before one is built.
IBattleHud* CurrentBattleHud();
void SetCurrentBattleHud(IBattleHud* hud);
