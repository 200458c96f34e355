#include "general/GeneralLinks.h"

namespace {

IGeneralLinks* installed = nullptr;

} // namespace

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
