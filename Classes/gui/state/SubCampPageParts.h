#pragma once

// What the sub-camp page's files share: the tag of a section's heading, the empty mark and a few small steps.

#include "gui/framework/PageMarkup.h"
#include "ui/UIText.h"
#include "world/CCampManager.h"

#include <string>

class CCamp;

namespace subcamppage {

inline constexpr int kHeadSection = 101;
inline constexpr const char* kNone = "---";
inline constexpr int kFirstNameText = 25034;

inline CCamp* playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

inline std::string subcampName(int id)
{
    return pagetext::formatPlain("%s", pagetext::text(kFirstNameText + id));
}

inline void setNodeText(cocos2d::Node* node, const std::string& words)
{
    setPageText(dynamic_cast<cocos2d::ui::Text*>(node), words);
}

} // namespace subcamppage
