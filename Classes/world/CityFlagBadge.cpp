/*
 * Makes a city's banner node and sets its camp, using the camp flag icon when its header can be
 * included and a plain widget otherwise.
 */
#include "world/CityFlagBadge.h"

#include "ui/UIWidget.h"

#if __has_include("gui/CCampFlagIcon.h")
#include "gui/CCampFlagIcon.h"
#define VARKELM_HAS_CAMP_FLAG_ICON 1
#endif

cocos2d::Node* createCityFlagBadge()
{
#ifdef VARKELM_HAS_CAMP_FLAG_ICON
    if (auto* icon = CCampFlagIcon::create())
        return icon;
#endif
    return cocos2d::ui::Widget::create();
}

void setCityFlagBadgeCamp(cocos2d::Node* badge, const CCamp* camp)
{
#ifdef VARKELM_HAS_CAMP_FLAG_ICON
    // The cast gives null for a null badge or the fallback widget, and the call then does nothing.
    if (auto* icon = dynamic_cast<CCampFlagIcon*>(badge))
        icon->setCamp(camp);
#else
    (void)badge;
    (void)camp;
#endif
}
