#include "world/StoreItemLinks.h"

namespace {

IStoreItemLinks* installed = nullptr;

} // namespace

IStoreItemLinks& storeItemLinks()
{
    static IStoreItemLinks none;
    return installed ? *installed : none;
}

IStoreItemLinks* setStoreItemLinks(IStoreItemLinks* links)
{
    IStoreItemLinks* previous = installed;
    installed = links;
    return previous;
}
