/*
 * Holds the one replaceable object that answers storehouse questions, with a shared do-nothing
 * default while none is installed.
 */
#include "world/StoreItemLinks.h"

namespace {

IStoreItemLinks* installedStoreLinks = nullptr;

} // namespace

IStoreItemLinks& storeItemLinks()
{
    static IStoreItemLinks none;
    return installedStoreLinks ? *installedStoreLinks : none;
}

IStoreItemLinks* setStoreItemLinks(IStoreItemLinks* links)
{
    IStoreItemLinks* previous = installedStoreLinks;
    installedStoreLinks = links;
    return previous;
}
