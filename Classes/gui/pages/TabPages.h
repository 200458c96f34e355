#pragma once

#include <array>

class CComboProtocol;

namespace cocos2d {
class Node;
}

// Tab pages by number (TabPageKind 0..66), their captions and the menu rows the frames are opened with.
inline constexpr int kTabPageKinds = 67;
inline constexpr int kFrameMenuRows = 40;
inline constexpr int kMaxRowKinds = 10;

// One page kind: its caption and, from the first use on, its page singleton.
struct TabPageDescriptor {
    int kind = 0;
    int captionId = 0;
    cocos2d::Node* page = nullptr;
    CComboProtocol* pageInterface = nullptr;
    // True while the page is a child of a frame's content node.
    bool added = false;

    // Fills page and interface through createTabPage while the page is null.
    void ensurePage();
};

struct FrameMenuRow {
    int titleText = 0;
    int titlePicture = 0;
    // Single-page frame: 1 puts the page at x -960 in the panel, 0 at -1034.
    int flag = 0;
    // Ended by -1 (a row of ten kinds needs none).
    std::array<int, kMaxRowKinds> kinds;
};

TabPageDescriptor& tabPageDescriptor(int kind);
const FrameMenuRow& frameMenuRow(int row);
// The kinds of a row up to its first -1.
int frameMenuRowKinds(int row, int out[kMaxRowKinds]);

// A page class's singleton getter: the screen and its page interface, or null and null.
using TabPageGetter = void (*)(cocos2d::Node*& page, CComboProtocol*& pageInterface);
// The page screens register their getters as they come; a kind without one has no page yet. Returns the
// previous getter.
TabPageGetter registerTabPageGetter(int kind, TabPageGetter getter);
// Whether a page class has registered its getter for the kind (a tab of that kind shows a page).
bool hasTabPage(int kind);

// Calls the getter of the kind's page class and writes its screen and interface (null and null when the
// getter gave none). For a kind without a page (18, 25, 35, 36, or one without a registered getter) and for
// a number outside 0..66 nothing is written.
void createTabPage(int kind, cocos2d::Node*& page, CComboProtocol*& pageInterface);

// Forgets every descriptor's page and added flag (tests that build pages anew).
void resetTabPageDescriptors();
