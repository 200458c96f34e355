#pragma once

#include "common/Delegate.h"

#include <vector>

class CGameElementList;

// The answer of a table whose rows open their details: the page, by name, gets the picked row and every row
// of the table to browse; the table stays open with nothing picked, so the next row can be looked at. A
// close without a pick closes it.
galehold::IDelegate3<CGameElementList*, int, int*>* newDetailRowDelegate(const char* page,
                                                                         std::vector<int> numbers = {});
