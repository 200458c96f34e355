// Builds family trees from arbitrary family links. Saves and stages may link anyone to anyone: a general
// among his own descendants, a child under two fathers, a spouse who is his own child, ids of nobody. The
// build must end with every general placed once, and the layout must keep each generation in order with
// every parent above his first child.
#include "general/CGeneral.h"
#include "gui/generals/FamilyTree.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr std::size_t kMaxPeople = 48;

// Input: a count byte, then two bytes per person (sex and state in the first: bit 0 a man, bits 1..3 the
// personal state; birth year in the second), then triples (link kind, from, to): kind bit 0 a child link,
// else a spouse link, bit 1 sets "from"'s pedigree root to "to" and bit 2 his clan founder. A "to" past the
// people is a dangling id, which reads as no record.
void buildFrom(const uint8_t* data, std::size_t size)
{
    const std::size_t count = 1 + data[0] % kMaxPeople;
    std::vector<std::unique_ptr<CGeneral>> people;
    std::size_t at = 1;
    for (std::size_t i = 0; i < count; ++i) {
        auto g = std::make_unique<CGeneral>(static_cast<int>(i + 1));
        const uint8_t flags = at < size ? data[at] : 0;
        const uint8_t birth = at + 1 < size ? data[at + 1] : 0;
        at += 2;
        g->sex = flags & 1;
        g->personalstate = (flags >> 1) & 7;
        // Ages come out of the current year (0 without a campaign) minus the birth year: some negative.
        g->birth = static_cast<int>(birth) - 200;
        people.push_back(std::move(g));
    }
    const auto person = [&](uint8_t index) -> CGeneral* {
        return index < people.size() ? people[index].get() : nullptr;
    };
    for (; at + 2 < size; at += 3) {
        CGeneral* from = person(data[at + 1] % kMaxPeople);
        CGeneral* to = person(data[at + 2]);
        if (from == nullptr)
            continue;
        (data[at] & 1 ? from->child : from->wife).push_back(to);
        if (data[at] & 2)
            from->pedigreeancestors = to;
        if (data[at] & 4)
            from->ancestors = to;
    }
    std::unique_ptr<TFamilyTree> tree = familytree::build(people[0].get());
    if (!tree)
        std::abort();
    familytree::layout(*tree);
    std::set<const CGeneral*> placed;
    for (const std::vector<TFamilyNode*>& row : tree->generations) {
        int last = -1;
        for (const TFamilyNode* n : row) {
            if (!placed.insert(n->general).second || n->column <= last)
                std::abort();
            last = n->column;
            if (!n->children.empty() && n->children.front()->column != n->column)
                std::abort();
        }
    }
    if (placed.size() > people.size() || placed.size() != tree->nodes.size())
        std::abort();
    familytree::plan(*tree);
    tree->root->collapsed = true;
    const TFamilyDrawing folded = familytree::plan(*tree);
    if (folded.cards.size() != 1)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    buildFrom(data, size);
    return 0;
}
