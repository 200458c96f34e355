#pragma once

#include "math/Vec2.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class CGeneral;

// One person of a family tree: his generation (1 the root), the first three spouses shown beside him, his
// children below him and the column the layout gives him.
struct TFamilyNode {
    CGeneral* general = nullptr;
    int generation = 1;
    std::array<CGeneral*, 3> spouses{};
    std::vector<TFamilyNode*> children;
    TFamilyNode* parent = nullptr;
    int column = 0;
    bool collapsed = false;
    int childIndex = 0;
    // From a counter that runs for the whole program: the key of a drawn card, never reused.
    int serial = 0;
};

// The tree owns its nodes; the generations list them top first, each in creation order.
struct TFamilyTree {
    TFamilyNode* root = nullptr;
    std::vector<std::vector<TFamilyNode*>> generations;
    std::vector<std::unique_ptr<TFamilyNode>> nodes;
};

// What a drawn tree shows: the cards of the visible people, a fold button under each visible parent and the
// connecting lines, all in the drawing root's space (y = 0 at the top, growing downward as negative y).
struct TFamilyDrawing {
    std::vector<std::pair<TFamilyNode*, cocos2d::Vec2>> cards;
    std::vector<std::pair<TFamilyNode*, cocos2d::Vec2>> foldButtons;
    std::vector<std::pair<cocos2d::Vec2, cocos2d::Vec2>> lines;
    float largestX = 0;
    float largestDepth = 0;
};

namespace familytree {

inline constexpr float kColumnWidth = 270.f;
inline constexpr float kRowHeight = 345.f;

// The lineage of the general from its root (his pedigree root, or himself): breadth first, a man's children
// under him, spouses beside every man and every woman of the root's clan. Family links may loop back (a
// general among his own descendants, a child listed twice): each general enters the tree once, so the build
// always ends. Null for no general.
std::unique_ptr<TFamilyTree> build(CGeneral* general);
// Columns generation by generation: a parent stands above his first child, families never overlap.
void layout(TFamilyTree& tree);
// Moves the node and every later node of generation g (from 1) right by delta, and a moved first child's
// parent with him when the parent would stand left of him.
void shiftRight(TFamilyTree& tree, int generation, int delta, TFamilyNode* node);
cocos2d::Vec2 position(const TFamilyNode& node);
// True when no ancestor of the node is folded.
bool isShown(const TFamilyNode& node);
TFamilyDrawing plan(const TFamilyTree& tree);

// The shown spouses and children of a general in their display order.
std::vector<CGeneral*> shownSpouses(const CGeneral& general);
std::vector<CGeneral*> shownChildren(const CGeneral& general);

} // namespace familytree
