/*
 * Makes a table delegate that opens a page for the first selected element, passes along the inner
 * list's rows, and then clears the selection.
 */
#include "gui/elements/ElementDetailRows.h"

#include "gui/pages/PageOpener.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"

galehold::IDelegate3<CGameElementList*, int, int*>* newDetailRowDelegate(const char* page, std::vector<int> numbers)
{
    // page is captured as a bare pointer, so its text must outlive the delegate; numbers is
    // copied.
    return new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [page, numbers](CGameElementList* table, int, int* keep) {
            *keep = 1;
            if (table->getSelectedCount() == 0) {
                *keep = 0;
                return;
            }
            void* chosen = table->getSelected(0);
            if (!chosen)
                return;
            std::vector<void*> rows;
            table->getInnerList()->getAllItems(rows);
            pages::openPage(page, numbers, {chosen}, rows);
            table->clearSelection();
        });
}
