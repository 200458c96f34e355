/*
 * Holds the one shared pointer to the current links and answers with a built-in default object
 * while that pointer is null, so generalLinks() gives a usable reference before installation.
 */
#include "general/GeneralLinks.h"

#include "base/CCConsole.h"

namespace {

IGeneralLinks* installed = nullptr;

} // namespace

void IGeneralLinks::storeItem(CCamp* /*camp*/, CGameItem* item)
{
    if (item)
        cocos2d::log("general links: no world is installed, a returned item goes into no storehouse");
}

IGeneralLinks& generalLinks()
{
    static IGeneralLinks none;
    return installed ? *installed : none;
}

IGeneralLinks* setGeneralLinks(IGeneralLinks* links)
{
    IGeneralLinks* previous = installed;
    installed = links;
    return previous;
}
