#pragma once

#include "2d/CCNode.h"
#include "gui/framework/LayoutHelpers.h"
#include "world/CCamp.h"
#include "world/CCity.h"

// The appointment page's general, city and item lists: at their side's page rectangle, a little shorter, the
// filter bar in the holder node, the list itself inside the mode's node (so it shows only with its mode).
template <class List> List* createAppointmentList(int side, cocos2d::Node* modeNode, int holderTag)
{
    constexpr int kShortening = 100;
    cocos2d::Node* holder = modeNode ? modeNode->getChildByTag(holderTag) : nullptr;
    if (holder == nullptr)
        return nullptr;
    const cocos2d::Rect rect = getPageListRect(side);
    List* list = List::create(static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y) + kShortening,
                              static_cast<int>(rect.size.width), static_cast<int>(rect.size.height) - kShortening,
                              nullptr, holder);
    if (list != nullptr)
        modeNode->addChild(list);
    return list;
}

// Every officer of every city of the camp, in city and list order.
template <class Visit> void forEachCampOfficer(CCamp* camp, Visit visit)
{
    if (camp == nullptr)
        return;
    for (CCity* city : camp->getCities())
        if (city != nullptr)
            for (CGeneral* officer : city->getOfficerList())
                if (officer != nullptr)
                    visit(officer);
}
