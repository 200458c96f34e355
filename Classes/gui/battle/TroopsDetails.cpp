#include "gui/battle/TroopsDetails.h"

#include <utility>

namespace troopsdetails {
namespace {

Opener& opener()
{
    static Opener installed;
    return installed;
}

} // namespace

void setOpener(Opener next)
{
    opener() = std::move(next);
}

bool open(CTroops* chosen, const std::vector<void*>& rows)
{
    if (!opener())
        return false;
    opener()(chosen, rows);
    return true;
}

} // namespace troopsdetails
