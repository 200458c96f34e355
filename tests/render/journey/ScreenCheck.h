#pragma once

// What a person would call wrong on a shown screen, read off the nodes as they are drawn:
//   - a text whose letters run out of its own box, its button or its frame (or are clipped by its box);
//   - two shown texts of one screen drawn over each other;
//   - a node of a screen lying outside the frame it belongs to;
//   - a node of a screen that was closed still shown;
//   - a text that is a raw id, a stand-in or a sample word where the game has a value to show;
//   - numbers run together without their separator;
//   - a text under the smallest size of the text scale, or faint against the plain colour behind it.
// The journeys run it on every step (Journey::checkScreens); the rules take the nodes alone, so a small
// screen made in a test shows each of them. Faults that are known and left for later are named in a table in
// ScreenCheck.cpp (screen, node, rule and why): they are reported as known, not as failures.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/ccTypes.h"
#include "math/CCGeometry.h"

namespace cocos2d {
class Image;
class Node;
}

namespace journey {

struct ScreenFault {
    std::string rule;   // one of the rule names below
    std::string screen; // the screen's class name
    std::string where;  // "Screen: path \"text\" ..." for the message
    std::string node;   // the node's path of names below the screen, as the known-fault table names it
    std::string text;   // the text it shows, if any
    bool known = false; // named in the known-fault table
};

// The rules' names, as messages and the known-fault table give them.
extern const char* const kRuleTextOutOfBox;
extern const char* const kRuleTextOutOfButton;
extern const char* const kRuleTextOutOfFrame;
extern const char* const kRuleTextsOverlap;
extern const char* const kRuleNodeOutOfFrame;
extern const char* const kRuleClosedScreenShown;
extern const char* const kRuleStandInText;
extern const char* const kRuleNumbersJoined;
extern const char* const kRuleWordsJoined;
extern const char* const kRuleTextTooSmall;
extern const char* const kRuleTextLowContrast;
extern const char* const kRuleTextLowContrastOnPicture;

// The faults of one shown screen (its nodes as drawn: hidden, fully transparent and clipped-away nodes are
// not looked at).
std::vector<ScreenFault> screenFaults(cocos2d::Node* screen);

// The frame as drawn, for judging texts over pictures, and the window boxes that the screens shown over the
// one looked at draw on (what lies under them is not seen as its own screen drew it). Each look adds its
// screen's pictures and fills, so screens are looked at from the top one down; what the scene draws over a
// screen from outside it (a box shown off the stack, a screen drawn later than the stack tells) is added too.
struct DrawnFrame {
    const cocos2d::Image* image = nullptr;
    std::vector<cocos2d::Rect> coveredBoxes;
};

// The look of a shown screen's texts: a text whose font the window draws under the smallest size of the one
// text scale (12 pixels at 1280 x 720), and a text whose colour has less contrast with what is behind it
// than body text needs (4.5:1; 3:1 for large text). Behind a text is the plain colour its screen fills there,
// or a panel picture a layout slices to its size (the pixel its slices draw under the text's middle). Over
// any other picture (a sheet's, a button's own, a map) a picture's colours are not known from its node: with
// the drawn frame given, the text is judged on the frame's pixels behind its letters, or on its rim or
// shadow when it has one, and named under its own rule; without it, it is not judged for contrast. The title
// of a disabled or greyed button or tab is not judged for contrast, nor is a text read on the frame where a
// backdrop that holds the window's touches (a box or a menu that waits for the player) is drawn over it: what
// it dims cannot be pressed until it closes, and is judged on the steps that show it undimmed. A panel of its
// own screen drawn over a text's letters with a face not see-through (a side panel over a map's plates, a box
// over a banner) hides them there likewise.
std::vector<ScreenFault> textLookFaults(cocos2d::Node* screen, DrawnFrame* frame = nullptr);
// The contrast of two colours, 1 (alike) to 21 (black on white), from their relative luminance.
double contrastRatio(const cocos2d::Color3B& a, const cocos2d::Color3B& b);

// The screens that were open at some earlier look and are shown now, though the open-screen stack no longer
// holds them and no open screen holds them either: a page that was closed and left its nodes on the window.
// Each call remembers the screens open now for the next one.
class ClosedScreenWatch {
public:
    std::vector<ScreenFault> look(cocos2d::Node* scene);
    void forget() { m_seenClasses.clear(); }

private:
    // Screens seen open, with their class and name: a later node at the same address is not one of them
    // unless it has both (a screen closed and freed may leave its address to a new node).
    std::map<const cocos2d::Node*, std::string> m_seenClasses;
};

// What a journey keeps from step to step for these rules: the closed-screen watch, the known faults already
// reported and the time the rules took (said when the journey ends).
class ScreenReading {
public:
    ~ScreenReading();
    // Runs every rule on the shown screens of the open-screen stack and the running scene; fails the test
    // (ADD_FAILURE) for each rule with faults not known, naming the step; says each known fault once. With
    // VARKELM_SCREEN_FAULT_LOG set to a file, every fault not known is added to it too (rule, where, step; one
    // a line), for going through a whole run's faults at once; with VARKELM_KNOWN_FAULT_LOG, every known fault
    // of every step (rule, screen, node, where, step), for finding the largest sources of a known class.
    // The frame, when given, is the step's drawn picture that texts over pictures are judged on.
    void check(const std::string& step, const cocos2d::Image* frame = nullptr);
    ClosedScreenWatch& closedScreens() { return m_closed; }

private:
    ClosedScreenWatch m_closed;
    std::set<std::string> m_knownSaid;
    int m_steps = 0;
    double m_seconds = 0;
};

// A box in the node's space as it lies on the window (top-left origin, window pixels).
cocos2d::Rect windowBoxOf(const cocos2d::Node* node, const cocos2d::Rect& local);
// Whether the node cuts what it holds to its box (a clipping node, a clipping layout, a scroll view).
bool isClipping(const cocos2d::Node* node);
// Whether the node is the ancestor or lies anywhere under it.
bool isBelow(const cocos2d::Node* node, const cocos2d::Node* ancestor);
// A node's class without its namespace, as messages name screens.
std::string nodeClassName(const cocos2d::Node* node);
// The words a node shows: a text's, a button's title, a label's, an input field's, a picture font's; empty
// for any other node.
std::string nodeText(const cocos2d::Node* node);

// The text's fault under the text rules alone (stand-ins, joined numbers, words joined by a comma or a colon
// without a space), or an empty rule name. A
// heading (a tab, a caption) may not be a lone "---" or "***", which a value may be; a sentence, a heading
// and a name begin with a capital, a phrase in a table cell need not.
std::string standInFault(const std::string& text, bool heading = false, bool name = false,
                         std::string* why = nullptr);

} // namespace journey
