/*
 * Opens the details page for one force; an empty browsing list is replaced by that force alone.
 */
#include "gui/battle/TroopsDetails.h"

#include "gui/pages/PageOpener.h"

namespace troopsdetails {

bool open(CTroops* chosen, const std::vector<void*>& rows)
{
    if (chosen == nullptr)
        return false;
    pages::openPage(kPage, {}, {chosen}, rows.empty() ? std::vector<void*>{chosen} : rows);
    return true;
}

} // namespace troopsdetails
