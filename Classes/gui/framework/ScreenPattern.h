#pragma once

namespace cocos2d {
class Node;
}

class CMouseProtocol;

// The steps every screen shares. A screen is a singleton layer that loads its screen file once, stays hidden
// and is shown and closed any number of times.

inline constexpr int kBackdropTag = 1000;
inline constexpr int kPanelTag = 2000;

// Loads "res/layers/<fileName>", applies its style codes and adds the root to the screen; null (and nothing
// added) when the file cannot be loaded.
cocos2d::Node* loadScreenLayout(cocos2d::Node* screen, const char* fileName);
// A screen file's root with its backdrop and panel, each null when missing.
struct ScreenNodes {
    cocos2d::Node* root = nullptr;
    cocos2d::Node* backdrop = nullptr;
    cocos2d::Node* panel = nullptr;
    bool complete() const { return root && backdrop && panel; }
};
// loadScreenLayout, then the backdrop (kBackdropTag) and the panel (kPanelTag) below the root.
ScreenNodes loadScreenNodes(cocos2d::Node* screen, const char* fileName);
// The backdrop covers the window and the panel fits into it.
void fitBackdropAndPanel(cocos2d::Node* backdrop, cocos2d::Node* panel);
// Raises the screen above everything shown before, shows it and puts it on top of the open-screen stack.
void showScreen(cocos2d::Node* screen, CMouseProtocol* mouse);
// Hides the screen and takes it off the stack.
void closeScreen(cocos2d::Node* screen);
