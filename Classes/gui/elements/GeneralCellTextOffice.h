#pragma once

#include "common/CountryNameText.h"

class COfficial;

// An office as a title: a ruler office (335..337) of a camp with country title t above 0 names the country in
// the ruler's form, any other office its own name; no office gives the empty text. Answers the buffer.
const char* formatOfficeTitle(int title, const COfficial* office, char* buffer, int size);
