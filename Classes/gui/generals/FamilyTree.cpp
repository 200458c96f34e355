/*
 * Turns a general's family links into a drawable tree in three steps: build() makes the nodes row
 * by row, layout() gives them columns, and plan() turns those into cards, fold buttons and lines.
 * layout() has to run before plan(), since new nodes all stand in column 0. Both rely on the row
 * order build() leaves, where the children of one parent are adjacent and families follow the
 * order of their parents. Folding only affects what plan() emits, not the columns.
 */
#include "gui/generals/FamilyTree.h"

#include "general/CGeneral.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

using cocos2d::Vec2;

namespace familytree {

namespace {

constexpr int kNotAppeared = 0;
constexpr int kDead = 6;

int s_serial = 0;

// The dead pass this test; only generals who have not appeared or whose age is negative are left
// out.
bool appears(const CGeneral* g)
{
    return g != nullptr && g->getPersonalState() != kNotAppeared && g->getAge() >= 0;
}

// Older first; of equal age, the higher id first.
bool olderFirst(const CGeneral* a, const CGeneral* b)
{
    if (a->getAge() != b->getAge())
        return a->getAge() > b->getAge();
    return a->id > b->id;
}

TFamilyNode* newNode(TFamilyTree& tree, CGeneral* general, int generation, TFamilyNode* parent, int childIndex)
{
    auto node = std::make_unique<TFamilyNode>();
    node->general = general;
    node->generation = generation;
    node->parent = parent;
    node->childIndex = childIndex;
    node->serial = ++s_serial;
    // The tree holds nodes through unique_ptr, so the raw pointers in rows, parents and children
    // survive growth of this vector.
    tree.nodes.push_back(std::move(node));
    return tree.nodes.back().get();
}

} // namespace

std::vector<CGeneral*> shownChildren(const CGeneral& general)
{
    std::vector<CGeneral*> out;
    for (CGeneral* c : general.child)
        if (appears(c))
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(), olderFirst);
    return out;
}

std::vector<CGeneral*> shownSpouses(const CGeneral& general)
{
    std::vector<CGeneral*> out;
    for (CGeneral* s : general.wife)
        if (appears(s))
            out.push_back(s);
    // Living spouses come before dead ones whatever their age: living 30, dead 50 and living 40
    // come out as 40, 30, then the dead 50.
    std::stable_sort(out.begin(), out.end(), [](const CGeneral* a, const CGeneral* b) {
        const bool aLiving = a->getPersonalState() != kDead;
        const bool bLiving = b->getPersonalState() != kDead;
        if (aLiving != bLiving)
            return aLiving;
        return olderFirst(a, b);
    });
    return out;
}

std::unique_ptr<TFamilyTree> build(CGeneral* general)
{
    if (general == nullptr)
        return nullptr;
    CGeneral* rootGeneral = general->pedigreeancestors ? general->pedigreeancestors : general;
    auto tree = std::make_unique<TFamilyTree>();
    tree->root = newNode(*tree, rootGeneral, 1, nullptr, 0);
    tree->generations.push_back({tree->root});
    std::unordered_set<const CGeneral*> inTree{rootGeneral};
    std::vector<TFamilyNode*> current{tree->root};
    int generation = 2;
    while (!current.empty()) {
        std::vector<TFamilyNode*> next;
        for (TFamilyNode* node : current) {
            const CGeneral& b = *node->general;
            if (b.sex == 0 && !b.isSameClan(rootGeneral))
                continue;
            const std::vector<CGeneral*> spouses = shownSpouses(b);
            for (std::size_t k = 0; k < spouses.size() && k < node->spouses.size(); ++k)
                node->spouses[k] = spouses[k];
            // A woman of the root's clan shows her spouses, but her children are not placed under
            // her.
            if (b.sex == 0)
                continue;
            for (CGeneral* c : shownChildren(b)) {
                // A link back into the tree would make the walk endless: each general is placed once.
                if (!inTree.insert(c).second)
                    continue;
                // The index counts children actually placed, so one skipped as already in the tree
                // leaves no gap in the columns.
                TFamilyNode* child = newNode(*tree, c, generation, node, static_cast<int>(node->children.size()));
                node->children.push_back(child);
                next.push_back(child);
            }
        }
        if (!next.empty()) {
            tree->generations.push_back(next);
            ++generation;
        }
        current = std::move(next);
    }
    return tree;
}

void shiftRight(TFamilyTree& tree, int generation, int delta, TFamilyNode* node)
{
    if (generation < 1 || generation > static_cast<int>(tree.generations.size()))
        return;
    std::vector<TFamilyNode*>& row = tree.generations[static_cast<std::size_t>(generation - 1)];
    auto from = std::find(row.begin(), row.end(), node);
    if (from == row.end())
        from = row.begin();
    for (auto it = from; it != row.end(); ++it) {
        TFamilyNode* n = *it;
        const int moved = n->column + delta;
        // The comparison keeps a parent from moving twice. Moving one parent also moves the later
        // ones in his row, so when the loop reaches their first children, those parents already
        // stand at the new column and are passed over.
        if (n->childIndex == 0 && n->parent != nullptr && n->parent->column < moved)
            shiftRight(tree, n->parent->generation, delta, n->parent);
        n->column = moved;
    }
}

void layout(TFamilyTree& tree)
{
    for (std::vector<TFamilyNode*>& row : tree.generations) {
        int next = 0;
        for (TFamilyNode* n : row) {
            if (n->parent == nullptr) {
                n->column = 0;
                ++next;
                continue;
            }
            // next is the first free column in this row. If A and B stand in columns 0 and 1 and A
            // has two children, next is 2 when B's first child comes; B moves right by 1 and the
            // child lands under him in column 2.
            if (n->childIndex == 0 && n->parent->column < next)
                shiftRight(tree, n->parent->generation, next - n->parent->column, n->parent);
            n->column = n->parent->column + n->childIndex;
            next = n->column + 1;
        }
    }
}

Vec2 position(const TFamilyNode& node)
{
    // The root in column 0 is at (155, -217.5); a node of generation 2 in column 1 is at (425,
    // -562.5).
    return Vec2(155.f + kColumnWidth * static_cast<float>(node.column),
                -217.5f - kRowHeight * static_cast<float>(node.generation - 1));
}

bool isShown(const TFamilyNode& node)
{
    // The node's own fold is not looked at, since it hides only his descendants.
    for (const TFamilyNode* p = node.parent; p != nullptr; p = p->parent)
        if (p->collapsed)
            return false;
    return true;
}

TFamilyDrawing plan(const TFamilyTree& tree)
{
    TFamilyDrawing d;
    for (const std::vector<TFamilyNode*>& row : tree.generations) {
        for (TFamilyNode* n : row) {
            const Vec2 at = position(*n);
            // Hidden nodes count towards the extent too, so folding does not change the drawing's
            // size.
            d.largestX = std::max(d.largestX, at.x);
            d.largestDepth = std::max(d.largestDepth, std::fabs(at.y));
            TFamilyNode* p = n->parent;
            if (p == nullptr) {
                d.cards.emplace_back(n, at);
                continue;
            }
            const Vec2 top = position(*p);
            const float mid = (top.y + at.y) / 2;
            // A folded parent keeps his button, so that he can be unfolded.
            if (n->childIndex == 0 && isShown(*p)) {
                d.foldButtons.emplace_back(p, Vec2(top.x, mid));
                d.lines.emplace_back(top, Vec2(top.x, mid));
            }
            if (!isShown(*n))
                continue;
            d.cards.emplace_back(n, at);
            // Exact comparison works here because equal columns go through the same arithmetic and
            // give equal x values.
            if (at.x != top.x) {
                d.lines.emplace_back(Vec2(top.x, mid), Vec2(at.x, mid));
                d.lines.emplace_back(Vec2(at.x, mid), at);
            } else {
                d.lines.emplace_back(at, top);
            }
        }
    }
    return d;
}

} // namespace familytree
