// XML reaches the game from saves, stage files and scripts: parse and walk anything without harm.
#include "common/XMLDocment.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Reads each child's values, then recurses into it; the values themselves are dropped, since only
// the reading matters.
void walk(const CXMLNode& node, int depth)
{
    // Nodes at depth 64 still have their children read, but the calls at 65 return at once, which
    // bounds the stack used on deeply nested input.
    if (depth > 64) {
        return;
    }
    for (CXMLNode child = node.firstChildAny(); child; child = child.nextSibling()) {
        (void)child.name();
        (void)child.textLength();
        (void)child.attributeInt("id", -1);
        (void)child.attributeFloat("x", 0.0f);
        (void)child.attributeUInt64("seed", 0);
        (void)child.childInt("v", 0);
        (void)child.childCountNamed("item");
        walk(child, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    CXMLDocment doc(text.c_str());
    if (doc.loaded()) {
        // A default-constructed node, not taken from the document, goes through the same walk
        // first.
        walk(CXMLNode(), 0);
        CXMLNode root = doc.rootElement();
        if (root) {
            walk(root, 0);
        }
    }
    return 0;
}
