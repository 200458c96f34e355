#pragma once

// The camp selection's three item-import hooks: Import items opens the item import on the selection's
// candidates (made from newitemlist.xml when it has none), its start applies the allotments, and leaving it
// forgets them.
void installItemImportHooks();
