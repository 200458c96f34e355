#pragma once

#include <string>
#include <string_view>

// A text made safe inside a double-quoted attribute or an element: &, <, >, " and the line-break and tab
// characters become references, which the XML reader turns back into exactly the original text. Every save
// block writes its own texts (names, descriptions, policies) through this one function.
std::string escapeXmlText(std::string_view text);
