#pragma once

class CCamp;
class CCity;
namespace cocos2d::ui {
class Slider;
}

// What the tributary page's files share: the page with its tabs, lists and confirm (CTributaryuiUI.cpp) and
// the inputs of its tabs (CTributaryInputs.cpp).
namespace tributarypage {

CCamp* playerCamp();
// The player's capital; null without a camp or a capital.
CCity* capital();
// The court's contribution points the player's camp holds.
int contributionPoints();
// Sets the slider (when there is one) to the percent, kept within 0 to 100.
void setSlider(cocos2d::ui::Slider* slider, int percent);

} // namespace tributarypage
