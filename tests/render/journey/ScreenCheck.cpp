#include "ScreenCheck.h"

#include "gui/framework/OpenScreenStack.h"
#include "gui/widgets/MyRichText.h"
#include "gui/widgets/RichMarkup.h"

#include "2d/CCClippingNode.h"
#include "2d/CCLabel.h"
#include "2d/CCLabelBMFont.h"
#include "2d/CCLayerColor.h"
#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "base/CCDirector.h"
#include "extensions/CCScrollView.h"
#include "platform/CCImage.h"
#include "platform/CCGLView.h"
#include "ui/CCProtectedNode.h"
#include "ui/UIAbstractCheckButton.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIScale9Sprite.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "ui/UITextBMFont.h"
#include "ui/UITextField.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <vector>
#include <set>
#include <cstdlib>
#include <functional>
#include <regex>
#include <unordered_map>
#include <typeinfo>

namespace journey {

using namespace cocos2d;

const char* const kRuleTextOutOfBox = "text runs out of its box";
const char* const kRuleTextOutOfButton = "text runs out of its button";
const char* const kRuleTextOutOfFrame = "text runs out of its frame";
const char* const kRuleTextsOverlap = "texts drawn over each other";
const char* const kRuleNodeOutOfFrame = "node lies outside its frame";
const char* const kRuleClosedScreenShown = "closed screen still shown";
const char* const kRuleStandInText = "stand-in text where a value belongs";
const char* const kRuleNumbersJoined = "numbers joined without a separator";
const char* const kRuleWordsJoined = "words joined without a space";
const char* const kRuleTextTooSmall = "text under the smallest size";
const char* const kRuleTextLowContrast = "text below the contrast limit";
const char* const kRuleTextLowContrastOnPicture = "text below the contrast limit on a picture";

namespace screencheck {

// Faults seen, understood and left for a later mend: the screen ("" any), the end of the node's path below it
// ("" any), the rule, a part of the text ("" any) and what the player meets. A fault named here is reported as
// known and does not fail the journey.
struct KnownFault {
    const char* screen;
    const char* node;
    const char* rule;
    const char* text;
    const char* why;
};

const KnownFault kKnownFaults[] = {
    {"", "", "", "", ""}, // none known: an entry with an empty rule matches no fault
    // The transport page's unit count is the line its rules give, "Units:(0/6)", with no space after the colon.
    {"", "CTransportUI/internal_transport/loadPanel#0/unitCount#5043/", kRuleWordsJoined, "Units:(",
     "the transport page's unit count is written as its rules give it"},
    // The training order's caption lists its trainers joined by a bare comma, as the order's text is given.
    {"CIllustrationsUI", "panel#2000/caption#6/", kRuleWordsJoined, " began training the ",
     "the training caption joins its trainers with a bare comma"},
};

// Window pixels a letter may stray over a box before it counts: anti-aliasing and rounding.
constexpr float kSlack = 2.f;
// A badge or a tab may sit on a frame's edge: a picture counts as outside when it pokes out further.
constexpr float kFrameSlack = 6.f;
// Two texts' letter boxes may touch at a corner (a descender over the line below) without one hiding the other.
constexpr float kOverlapSlack = 3.f;

std::string classNameOf(const Node* node)
{
    return nodeClassName(node);
}

Rect onWindow(const Node* node, const Rect& local)
{
    return windowBoxOf(node, local);
}

Rect boxOnWindow(const Node* node)
{
    const Size size = node->getContentSize();
    return onWindow(node, Rect(0, 0, size.width, size.height));
}

Rect intersection(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.getMinX(), b.getMinX());
    const float y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y1 = std::min(a.getMaxY(), b.getMaxY());
    return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

bool empty(const Rect& r)
{
    return r.size.width <= 0 || r.size.height <= 0;
}

// How far the inner box pokes out of the outer one, the largest of its four sides.
float overhang(const Rect& inner, const Rect& outer)
{
    return std::max({outer.getMinX() - inner.getMinX(), inner.getMaxX() - outer.getMaxX(),
                     outer.getMinY() - inner.getMinY(), inner.getMaxY() - outer.getMaxY(), 0.f});
}

// A view that a drag moves freely left and right cuts what lies half past its sides by design, as a list does
// its rows at its top and bottom. A table's columns are not among them: their strip stands still between two
// steps of its arrows, and a column it cuts at its side is a column that lost its end.
bool scrollsSideways(const Node* node)
{
    if (const auto* old = dynamic_cast<const extension::ScrollView*>(node))
        return old->getDirection() == extension::ScrollView::Direction::HORIZONTAL ||
               old->getDirection() == extension::ScrollView::Direction::BOTH;
    const auto* view = dynamic_cast<const ui::ScrollView*>(node);
    return view && (view->getDirection() == ui::ScrollView::Direction::HORIZONTAL ||
                    view->getDirection() == ui::ScrollView::Direction::BOTH);
}

// A picture that frames what lies on it: a panel, a button, a box with a picture or a colour.
bool isFrame(const Node* node)
{
    if (dynamic_cast<const ui::Button*>(node) || dynamic_cast<const ui::ImageView*>(node) ||
        dynamic_cast<const ui::Scale9Sprite*>(node))
        return true;
    if (const auto* layout = dynamic_cast<const ui::Layout*>(node))
        return !layout->getBackGroundImageFile().empty() ||
               layout->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE;
    return dynamic_cast<const Sprite*>(node) != nullptr;
}

// The shown text nodes' label: the letters a text, a label or a button's title draws.
Label* labelOf(Node* node)
{
    if (auto* text = dynamic_cast<ui::Text*>(node))
        return text->getLabel();
    if (auto* button = dynamic_cast<ui::Button*>(node))
        return button->getTitleText().empty() ? nullptr : button->getTitleRenderer();
    return dynamic_cast<Label*>(node);
}

bool hasVisibleLetters(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

// One shown node of a screen with what the rules read of it.
struct Shown {
    Node* node = nullptr;
    int order = 0;                // its place in the drawing, first drawn first
    Rect clip;                    // the window part its clipping ancestors let through
    bool clipped = false;         // some clipping ancestor cuts it (a list, a scrolled page)
    bool scrollsSideways = false; // one of those scrolls left and right
    const Node* frame = nullptr;  // the nearest framing ancestor below the screen
    std::vector<const Node*> frames; // every framing ancestor below the screen, nearest first
    std::vector<const Node*> framesInClip; // those inside the nearest clipping ancestor: a row scrolls with its texts
    const Node* button = nullptr; // the nearest button among its ancestors
    const Node* backing = nullptr; // the picture of a panel's size its parts are laid on, when it lies on one
};

std::string pathBelow(const Node* node, const Node* screen)
{
    std::vector<std::string> parts;
    for (const Node* n = node; n && n != screen; n = n->getParent()) {
        std::string part = !n->getName().empty() ? n->getName() : classNameOf(n);
        if (n->getTag() != Node::INVALID_TAG)
            part += "#" + std::to_string(n->getTag());
        parts.push_back(part);
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        path += (path.empty() ? "" : "/") + *it;
    return path;
}

bool endsWith(const std::string& path, const std::string& end)
{
    return end.empty() || (path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0 &&
                           (path.size() == end.size() || path[path.size() - end.size() - 1] == '/'));
}

// A known node's path ends the fault's node path, or, ending in "/", names a node the fault's lies under.
bool nodeMatches(const std::string& node, const std::string& known)
{
    if (!known.empty() && known.back() == '/')
        return node.find(known) != std::string::npos;
    return endsWith(node, known);
}

void applyKnown(ScreenFault& fault)
{
    for (const KnownFault& known : kKnownFaults)
        if (!fault.known && fault.rule == known.rule && (!known.screen[0] || fault.screen == known.screen) &&
            nodeMatches(fault.node, known.node) && fault.text.find(known.text) != std::string::npos) {
            fault.known = true;
            fault.where += " [known: " + std::string(known.why) + "]";
        }
}

ScreenFault faultAt(const char* rule, const Node* node, const Node* screen, const std::string& detail)
{
    ScreenFault fault;
    fault.rule = rule;
    fault.screen = screen ? classNameOf(screen) : std::string("(no screen)");
    fault.node = pathBelow(node, screen);
    const std::string text = nodeText(node);
    fault.text = text;
    fault.where = fault.screen + ": " + fault.node + (text.empty() ? "" : " \"" + text + "\"") +
                  (detail.empty() ? "" : " " + detail);
    applyKnown(fault);
    return fault;
}

std::string boxText(const Rect& r)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f, %.0f x %.0f)", r.origin.x, r.origin.y, r.size.width,
                  r.size.height);
    return buffer;
}

// The shown picture of the node's whole size that its children are laid on, drawn first among them; none when
// the node draws nothing of that size under its parts.
const Node* backingOf(const Node* node)
{
    const Size size = node->getContentSize();
    if (size.width <= 0 || size.height <= 0 || node->getChildren().empty())
        return nullptr;
    const Node* first = node->getChildren().at(0);
    if (!first->isVisible() || first->getDisplayedOpacity() == 0 || !isFrame(first))
        return nullptr;
    const Rect box = boxOnWindow(first);
    const Rect whole = boxOnWindow(node);
    return overhang(whole, box) <= 1.f && overhang(box, whole) <= 1.f ? first : nullptr;
}

// The screen's nodes that a person can see, each with its clip, frames and button, in the order they are
// drawn (children below zero first, then the node, then the rest).
std::vector<Shown> shownNodes(Node* screen)
{
    std::vector<Shown> out;
    std::function<void(Node*, const Shown&)> walk = [&](Node* node, const Shown& context) {
        if (!node->isVisible())
            return;
        // A node drawn see-through that does not pass it on shows nothing itself but its children: a map's
        // flag holder under the camp's banner.
        const bool unseen = node->getDisplayedOpacity() == 0;
        if (unseen && node->isCascadeOpacityEnabled())
            return;
        Shown forChildren = context;
        // The screen is not a frame to itself: a page's frame is a picture inside it.
        if (node != screen && !unseen && isFrame(node)) {
            forChildren.frame = node;
            forChildren.frames.insert(forChildren.frames.begin(), node);
            if (forChildren.clipped)
                forChildren.framesInClip.insert(forChildren.framesInClip.begin(), node);
        }
        if (dynamic_cast<ui::Button*>(node))
            forChildren.button = node;
        if (isClipping(node)) {
            forChildren.clip = intersection(context.clip, boxOnWindow(node));
            forChildren.clipped = true;
            forChildren.scrollsSideways = forChildren.scrollsSideways || scrollsSideways(node);
            forChildren.frame = node;
            forChildren.frames.insert(forChildren.frames.begin(), node);
            forChildren.framesInClip.clear();
        }
        node->sortAllChildren();
        const auto& children = node->getChildren();
        const auto count = children.size();
        decltype(children.size()) i = 0;
        const bool cutAway = forChildren.clipped && empty(forChildren.clip);
        // A panel drawn by a picture of its own size under its other parts (a page's frame beside its rows)
        // frames those parts as much as a picture that holds them: a badge past the panel's edge pokes out of it.
        Shown onBacking = forChildren;
        const Node* backing = backingOf(node);
        if (backing != nullptr) {
            onBacking.frame = backing;
            onBacking.backing = backing;
            onBacking.frames.insert(onBacking.frames.begin(), backing);
            if (onBacking.clipped)
                onBacking.framesInClip.insert(onBacking.framesInClip.begin(), backing);
        }
        const auto contextOf = [&](const Node* child) -> const Shown& {
            return backing != nullptr && child != backing ? onBacking : forChildren;
        };
        for (; i < count && children.at(i)->getLocalZOrder() < 0; ++i)
            if (!cutAway)
                walk(children.at(i), contextOf(children.at(i)));
        if (!unseen) {
            Shown here = context;
            here.node = node;
            here.order = static_cast<int>(out.size());
            out.push_back(here);
        }
        // A widget that draws a text of its own among its parts (a camp banner: its flag, its colour, its title)
        // shows those parts as children: the title is read over the flag it lies on.
        if (auto* protectedNode = dynamic_cast<ProtectedNode*>(node); protectedNode && !cutAway) {
            std::vector<Node*> parts(protectedNode->getProtectedChildren().begin(),
                                     protectedNode->getProtectedChildren().end());
            if (std::any_of(parts.begin(), parts.end(), [](Node* part) { return dynamic_cast<ui::Text*>(part); })) {
                std::stable_sort(parts.begin(), parts.end(), [](const Node* a, const Node* b) {
                    return a->getLocalZOrder() < b->getLocalZOrder();
                });
                // They are the widget's own drawing: a button it stands on (a city's plate under its banner)
                // does not hold them.
                Shown forParts = forChildren;
                forParts.button = nullptr;
                for (Node* part : parts)
                    walk(part, forParts);
            }
        }
        for (; i < count; ++i)
            if (!cutAway)
                walk(children.at(i), contextOf(children.at(i)));
        // A rich text keeps its runs under a child of its own that the plain walk does not reach: a list
        // row's or a detail line's letters are read like any label's.
        if (auto* rich = dynamic_cast<MyRichText*>(node); rich && !cutAway && rich->getTextNode())
            walk(rich->getTextNode(), forChildren);
    };
    Shown start;
    start.clip = Rect(-1e6f, -1e6f, 2e6f, 2e6f);
    walk(screen, start);
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k].order = static_cast<int>(k);
    return out;
}

// The frames that hold the middle of the text: a name set beside its icon is not the icon's to frame.
std::vector<const Node*> framesAround(const Rect& letters, const std::vector<const Node*>& frames)
{
    std::vector<const Node*> out;
    const Vec2 middle(letters.getMidX(), letters.getMidY());
    for (const Node* frame : frames)
        if (boxOnWindow(frame).containsPoint(middle))
            out.push_back(frame);
    return out;
}

// The pictures of a list's row that hold a line of it: at least as tall as its letters (a rule drawn under
// a name does not frame it) and holding where the line starts or its middle (a line set beside a picture is
// not the picture's).
std::vector<const Node*> rowFramesAround(const Rect& letters, const std::vector<const Node*>& frames, float slack)
{
    std::vector<const Node*> out;
    const Vec2 start(letters.getMinX() + slack, letters.getMidY());
    const Vec2 middle(letters.getMidX(), letters.getMidY());
    for (const Node* frame : frames) {
        const Rect box = boxOnWindow(frame);
        if (box.size.height + slack >= letters.size.height && (box.containsPoint(start) || box.containsPoint(middle)))
            out.push_back(frame);
    }
    return out;
}

// Whether the box pokes out of the nearest frame and of every frame around that as well: a part may lie
// over the edge of an inner panel on purpose, never outside the page.
bool outOfFrames(const Rect& box, const std::vector<const Node*>& frames, float slack)
{
    if (frames.empty())
        return false;
    return std::all_of(frames.begin(), frames.end(),
                       [&](const Node* frame) { return overhang(box, boxOnWindow(frame)) > slack; });
}

// The letters' box on the window, before any clipping.
Rect lettersOnWindow(Label* label)
{
    const Rect letters = label->getLetterBounds();
    return empty(letters) ? Rect() : onWindow(label, letters);
}

// A text that names something rather than giving a value: a column head's caption, a tab's (by its name or
// its tab's). A button may read "---" while its slot holds nothing, and a row's caption while the row
// does not apply.
bool namesAHeading(const Node* node)
{
    auto lower = [](const Node* n) {
        std::string name = n ? n->getName() : std::string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        return name;
    };
    const std::string own = lower(node);
    return own.find("head") != std::string::npos || own.rfind("tab", 0) == 0 ||
           lower(node->getParent()).rfind("tab", 0) == 0;
}

// A text the screen calls a name ("name", "techName"): words, never a number alone.
bool namesSomething(const Node* node)
{
    std::string name = node->getName();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("name") != std::string::npos;
}

bool isBareNumber(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A fold-out: a panel on a backing of its own that takes the presses on it, opened beside the frame it belongs
// to (sharing at most that frame's edge) and wholly on the window. A part that slipped out of its frame lies
// over the frame's edge instead.
bool isFoldOut(const Node* node, const Rect& box, const Node* frame)
{
    const auto* widget = dynamic_cast<const ui::Widget*>(node);
    if (!widget || !widget->isTouchEnabled())
        return false;
    const Rect shared = intersection(box, boxOnWindow(frame));
    const bool beside = empty(shared) || shared.size.width <= kSlack || shared.size.height <= kSlack;
    const Size window = Director::getInstance()->getOpenGLView()->getFrameSize();
    return beside && overhang(box, Rect(0, 0, window.width, window.height)) <= kSlack;
}

// What tells a screen from a later node made at the same address: its class and its name.
std::string identityOf(const Node* node)
{
    return classNameOf(node) + ":" + node->getName();
}

} // namespace screencheck

bool isClipping(const Node* node)
{
    if (dynamic_cast<const ClippingNode*>(node) || dynamic_cast<const extension::ScrollView*>(node))
        return true;
    const auto* layout = dynamic_cast<const ui::Layout*>(node);
    return layout && layout->isClippingEnabled();
}

bool isBelow(const Node* node, const Node* ancestor)
{
    for (; node; node = node->getParent())
        if (node == ancestor)
            return true;
    return false;
}


std::string nodeClassName(const Node* node)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*node).name();
    std::free(demangled);
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string nodeText(const Node* node)
{
    if (const auto* text = dynamic_cast<const ui::Text*>(node))
        return text->getString();
    if (const auto* button = dynamic_cast<const ui::Button*>(node))
        return button->getTitleText();
    if (const auto* label = dynamic_cast<const Label*>(node))
        return label->getString();
    if (const auto* field = dynamic_cast<const ui::TextField*>(node))
        return field->getString();
    if (const auto* bm = dynamic_cast<const ui::TextBMFont*>(node))
        return bm->getString();
    if (const auto* bm = dynamic_cast<const LabelBMFont*>(node))
        return bm->getString();
    return std::string();
}

Rect windowBoxOf(const Node* node, const Rect& local)
{
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!node || !view)
        return Rect();
    // The node's place in the world once for its four corners (as convertToWorldSpace works each out): the
    // walk up its parents was most of a step's check.
    const Mat4 toWorld = node->getNodeToWorldTransform();
    const Vec2 corners[4] = {PointApplyTransform(Vec2(local.getMinX(), local.getMinY()), toWorld),
                             PointApplyTransform(Vec2(local.getMaxX(), local.getMinY()), toWorld),
                             PointApplyTransform(Vec2(local.getMinX(), local.getMaxY()), toWorld),
                             PointApplyTransform(Vec2(local.getMaxX(), local.getMaxY()), toWorld)};
    const Rect& port = view->getViewPortRect();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vec2& corner : corners) {
        const Vec2 ui = Director::getInstance()->convertToUI(corner);
        const float x = ui.x * view->getScaleX() + port.origin.x;
        const float y = ui.y * view->getScaleY() + port.origin.y;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

namespace {

std::string readStandInText(const std::string& text, bool heading, bool name, std::string* why)
{
    using namespace screencheck;
    auto say = [why](const char* rule, const char* reason) {
        if (why)
            *why = reason;
        return std::string(rule);
    };
    static const std::regex kSentinel(R"((^|[^0-9,])(49{5,}|9{6,}|2147483647)([^0-9,]|$))");
    static const std::regex kLongRun(R"([0-9]{9,})");
    static const std::regex kParenJoin(R"([0-9]\)[0-9]|[0-9]\([0-9]+\)[0-9])");
    static const std::regex kWordJoin(R"([A-Za-z]{2,}[0-9]{3,})");
    static const std::regex kCode(R"(^[A-Z]{1,2}[0-9]{1,2}$)");
    static const std::regex kBadge(R"(^[A-Z]{2}$)");
    // "---" alone is a value that does not apply and "***" one the player does not know; two of them for
    // one value, or either naming a tab, a column or a control, stand where a word was meant.
    static const std::regex kLoneMark(R"(^ *(-{2,}|\*{2,}) *$)");
    static const std::regex kMarks(R"(^[-*/ ]*(-{2,}|\*{2,})[-*/ ]*$)");
    // A sentence or a name begins with a capital; a phrase in a table cell ("fields yield more grain") may not.
    static const std::regex kLowerSentence(R"(^[a-z][a-z']* [A-Za-z]+)");
    static const std::regex kSentenceEnd(R"([.!?]\s*$)");
    // A bracket left with nothing in it, or only the marks for nothing: the value it was made for is missing.
    // Stars in it are a value the player's information does not reach ("***(***)" for a rival's gold and its
    // change), as they are anywhere else.
    static const std::regex kEmptyBracket(R"(\(\s*(-{2,})?\s*\))");
    // A caption and its value that read the same ("Healthy: Healthy"): the caption's word was meant.
    static const std::regex kRepeatedCaption(R"(^\s*([A-Za-z][A-Za-z ]*[A-Za-z])\s*:\s*\1\s*$)");
    // Names or words run together at a comma or a colon ("Pell Nerys,Harth Edrin", "Capital:Nysford"); figures
    // keep theirs ("18,199", "10:30").
    static const std::regex kCommaJoin(R"([A-Za-z\)],[A-Za-z(])");
    static const std::regex kColonJoin(R"([A-Za-z]:[A-Za-z0-9(])");
    if (std::regex_search(text, kSentinel))
        return say(kRuleStandInText, "a stand-in number");
    if (std::regex_search(text, kLongRun))
        return say(kRuleNumbersJoined, "nine or more digits in a row");
    if (std::regex_search(text, kParenJoin))
        return say(kRuleNumbersJoined, "a number runs into a bracket");
    if (std::regex_search(text, kWordJoin))
        return say(kRuleNumbersJoined, "a word runs into a number");
    if (std::regex_search(text, kEmptyBracket))
        return say(kRuleStandInText, "an empty bracket");
    if (std::regex_search(text, kRepeatedCaption))
        return say(kRuleStandInText, "a caption repeated as its value");
    if (std::regex_search(text, kCommaJoin))
        return say(kRuleWordsJoined, "no space after a comma");
    if (std::regex_search(text, kColonJoin))
        return say(kRuleWordsJoined, "no space after a colon");
    if (std::regex_search(text, kCode))
        return say(kRuleStandInText, "a raw code");
    if (std::regex_search(text, kBadge) && text != "OK")
        return say(kRuleStandInText, "a two-letter code");
    if (std::regex_search(text, kLoneMark))
        return heading ? say(kRuleStandInText, "dashes or stars for a name") : std::string();
    if (std::regex_search(text, kMarks))
        return say(kRuleStandInText, "dashes or stars for a value");
    if (std::regex_search(text, kLowerSentence) && (heading || name || std::regex_search(text, kSentenceEnd)))
        return say(kRuleStandInText, "a sentence starting in lower case");
    return std::string();
}

} // namespace

std::string standInFault(const std::string& text, bool heading, bool name, std::string* why)
{
    // A screen's texts stay from one step to the next and the reading hangs on nothing else: each is read
    // once a process, where the patterns took a good part of every step's check. A fault always comes with
    // its reason, no fault with none.
    struct Reading {
        std::string rule;
        std::string why;
    };
    static std::unordered_map<std::string, Reading> readings;
    std::string key = text;
    key += heading ? "\x01h" : "\x01-";
    key += name ? 'n' : '-';
    auto found = readings.find(key);
    if (found == readings.end()) {
        Reading reading;
        reading.rule = readStandInText(text, heading, name, &reading.why);
        found = readings.emplace(std::move(key), std::move(reading)).first;
    }
    if (why && !found->second.rule.empty())
        *why = found->second.why;
    return found->second.rule;
}

std::vector<ScreenFault> screenFaults(Node* screen)
{
    using namespace screencheck;
    std::vector<ScreenFault> faults;
    if (!screen)
        return faults;
    const std::vector<Shown> nodes = shownNodes(screen);
    struct Letters {
        const Shown* shown;
        Rect box;
    };
    std::vector<Letters> texts;
    // The pictures as drawn: one drawn later over a text's whole box hides it (a page's own pop-up over
    // the page), and a hidden text reads as nothing.
    struct Picture {
        int order;
        Rect box;
    };
    std::vector<Picture> pictures;
    for (const Shown& s : nodes)
        if (isFrame(s.node) && s.node != screen)
            pictures.push_back({s.order, s.clipped ? intersection(boxOnWindow(s.node), s.clip) : boxOnWindow(s.node)});
    auto covered = [&](const Shown& s, const Rect& box) {
        return std::any_of(pictures.begin(), pictures.end(), [&](const Picture& p) {
            return p.order > s.order && overhang(box, p.box) <= 0.f;
        });
    };
    for (const Shown& s : nodes) {
        Node* node = s.node;
        const std::string text = nodeText(node);
        Label* label = text.empty() ? nullptr : labelOf(node);
        if (label && covered(s, lettersOnWindow(label)))
            continue;
        if (!text.empty() && hasVisibleLetters(text)) {
            std::string why;
            const std::string rule = standInFault(text, namesAHeading(node), namesSomething(node), &why);
            if (!rule.empty())
                faults.push_back(faultAt(rule == kRuleNumbersJoined || rule == kRuleWordsJoined ? rule.c_str() : kRuleStandInText, node,
                                         screen, "(" + why + ")"));
            else if (rule.empty() && namesSomething(node) && isBareNumber(text))
                faults.push_back(faultAt(kRuleStandInText, node, screen, "(a bare number for a name)"));
        }
        if (label && hasVisibleLetters(text)) {
            const Rect letters = lettersOnWindow(label);
            if (!empty(letters)) {
                const Rect seen = s.clipped ? intersection(letters, s.clip) : letters;
                if (!empty(seen))
                    texts.push_back({&s, seen});
                // A text or label given a size: its letters belong inside it.
                const auto* button = dynamic_cast<const ui::Button*>(node);
                const Node* ownButton = button ? node : s.button;
                // A text given an area wraps in it: lines beyond its height, or a word beyond its width, run
                // out. (A one-line text's own box is not drawn; where its letters pass it, what they meet
                // is what the other rules name.)
                const bool hasArea = label->getDimensions().width > 0 || label->getDimensions().height > 0;
                // A list cuts a row scrolled half out at its top or bottom by design; a text cut at its
                // side is a column that lost its end, unless the list scrolls sideways. A rich line's last
                // runs may lie wholly past that side, lost beside the rows they belong to.
                const bool besideClip = letters.getMaxY() > s.clip.getMinY() && letters.getMinY() < s.clip.getMaxY();
                const bool cutAtSide =
                    s.clipped && !s.scrollsSideways && besideClip &&
                    (letters.getMinX() < s.clip.getMinX() - kSlack || letters.getMaxX() > s.clip.getMaxX() + kSlack);
                if (!button && hasArea && overhang(letters, boxOnWindow(label)) > kSlack)
                    faults.push_back(faultAt(kRuleTextOutOfBox, node, screen,
                                             "letters " + boxText(letters) + " box " + boxText(boxOnWindow(label))));
                else if (cutAtSide)
                    faults.push_back(faultAt(kRuleTextOutOfFrame, node, screen,
                                             "letters " + boxText(letters) + " cut at the side of " +
                                                 pathBelow(s.frame, screen) + " " + boxText(s.clip)));
                else if (ownButton && overhang(letters, boxOnWindow(ownButton)) > kSlack)
                    faults.push_back(faultAt(kRuleTextOutOfButton, node, screen,
                                             "letters " + boxText(letters) + " button " +
                                                 boxText(boxOnWindow(ownButton))));
                else if (!ownButton && !s.clipped && outOfFrames(letters, framesAround(letters, s.frames), kSlack))
                    faults.push_back(faultAt(kRuleTextOutOfFrame, node, screen,
                                             "letters " + boxText(letters) + " frame " +
                                                 pathBelow(s.frame, screen) + " " + boxText(boxOnWindow(s.frame))));
                // In a list, a row's picture scrolls with its texts: a line past the row's edge runs out of
                // it though the list's wider box still shows it.
                else if (const auto rows = rowFramesAround(letters, s.framesInClip, kSlack);
                         !ownButton && s.clipped && outOfFrames(letters, rows, kSlack))
                    faults.push_back(faultAt(kRuleTextOutOfFrame, node, screen,
                                             "letters " + boxText(letters) + " row " + pathBelow(rows.front(), screen) +
                                                 " " + boxText(boxOnWindow(rows.front()))));
            }
        }
        // Any other shown node with a size lies inside the frame it is drawn on; what a clipper holds may
        // scroll beyond it by design.
        // A picture lies inside the frames it is drawn on; what a clipper holds may scroll beyond them by design,
        // and a backdrop of the window's size and an effect that moves (a ring turning round a button that
        // calls for a look) are drawn over the frames on purpose.
        if (!label && node != screen && isFrame(node) && !s.clipped && node->getNumberOfRunningActions() == 0) {
            const Size size = node->getContentSize();
            const Rect box = boxOnWindow(node);
            const Size window = Director::getInstance()->getOpenGLView()->getFrameSize();
            const bool backdrop = box.size.width >= window.width - 1 && box.size.height >= window.height - 1;
            // Only a picture larger both ways frames another: a marker over a city's plate or a bracket's
            // line hanging from the next is drawn across its parent on purpose.
            std::vector<const Node*> framing;
            for (const Node* frame : s.frames) {
                const Rect around = boxOnWindow(frame);
                if (around.size.width >= box.size.width && around.size.height >= box.size.height)
                    framing.push_back(frame);
            }
            // A part laid on a panel's backing belongs inside that panel: it is placed there, not hung over
            // the edge of an inner box on purpose.
            const bool offItsPanel = !framing.empty() && framing.front() == s.backing &&
                                     overhang(box, boxOnWindow(s.backing)) > kFrameSlack;
            if (size.width > 0 && size.height > 0 && !backdrop &&
                (offItsPanel || outOfFrames(box, framing, kFrameSlack)) && !isFoldOut(node, box, framing.front()))
                faults.push_back(faultAt(kRuleNodeOutOfFrame, node, screen,
                                         boxText(box) + " frame " + pathBelow(framing.front(), screen) + " " +
                                             boxText(boxOnWindow(framing.front()))));
        }
    }
    // Two texts of one screen drawn over each other, neither holding the other.
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            const Rect both = intersection(texts[a].box, texts[b].box);
            if (both.size.width <= kOverlapSlack || both.size.height <= kOverlapSlack)
                continue;
            const Node* na = texts[a].shown->node;
            const Node* nb = texts[b].shown->node;
            if (isBelow(na, nb) || isBelow(nb, na))
                continue;
            // Where a picture drawn after the first text covers the place they share (a pop-up over a
            // page), the first is not seen there.
            const Shown& first = texts[a].shown->order < texts[b].shown->order ? *texts[a].shown : *texts[b].shown;
            if (covered(first, both))
                continue;
            faults.push_back(faultAt(kRuleTextsOverlap, na, screen,
                                     "and " + pathBelow(nb, screen) + " \"" + nodeText(nb) + "\" at " + boxText(both)));
        }
    return faults;
}

// ---- text size and contrast

namespace screencheck {

// The smallest text a screen may draw, in window pixels of the font's size at 1280 x 720, and the least
// contrast of a text's colour with its background (body text; large text may have less).
constexpr float kSmallestTextPixels = 12.f;
constexpr double kBodyContrast = 4.5;
constexpr double kLargeTextContrast = 3.0;
constexpr float kLargeTextPixels = 24.f;

Color3B blend(const Color3B& under, const Color3B& over, float alpha)
{
    auto mixChannel = [&](GLubyte a, GLubyte b) {
        return static_cast<GLubyte>(std::lround(a + (b - a) * std::clamp(alpha, 0.f, 1.f)));
    };
    return Color3B(mixChannel(under.r, over.r), mixChannel(under.g, over.g), mixChannel(under.b, over.b));
}

// The colour the label's letters are drawn in: its text colour under the colour its parents pass on.
Color3B letterColour(Label* label)
{
    const Color4B text = label->getTextColor();
    const Color3B shown = label->getDisplayedColor();
    return Color3B(static_cast<GLubyte>(text.r * shown.r / 255), static_cast<GLubyte>(text.g * shown.g / 255),
                   static_cast<GLubyte>(text.b * shown.b / 255));
}

// A picture's pixels as its file holds them (top row first, straight alpha), read once for every check.
struct Pixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

const Pixels* picturePixels(const std::string& file)
{
    static std::map<std::string, std::optional<Pixels>> read;
    auto [it, fresh] = read.try_emplace(file);
    if (fresh) {
        auto* image = new Image();
        if (image->initWithImageFile(file) && image->getWidth() > 0 && image->getHeight() > 0) {
            Pixels pixels;
            pixels.width = image->getWidth();
            pixels.height = image->getHeight();
            pixels.rgba.assign(image->getData(), image->getData() + pixels.width * pixels.height * 4);
            // Pictures may come with their colour multiplied by their alpha.
            if (image->hasPremultipliedAlpha())
                for (std::size_t k = 0; k < pixels.rgba.size(); k += 4)
                    for (std::size_t c = 0; c < 3 && pixels.rgba[k + 3] > 0; ++c)
                        pixels.rgba[k + c] =
                            static_cast<unsigned char>(std::min(255, pixels.rgba[k + c] * 255 / pixels.rgba[k + 3]));
            it->second = std::move(pixels);
        }
        image->release();
    }
    return it->second ? &*it->second : nullptr;
}

// Where a point `at` of a side `length` long falls on a picture side of `side` pixels sliced with caps of
// `low` and `high`: the caps keep their pixels, the middle stretches.
float slicedPixel(float at, float length, float low, float high, float side)
{
    if (at <= low || length <= low + high)
        return std::min(at, side - 1);
    if (at >= length - high)
        return side - (length - at);
    return low + (at - low) / (length - low - high) * (side - low - high);
}

// The colour of the panel picture a layout slices to its size, at a window point: the pixel its nine slices
// draw there (a panel's face in its middle, its rim at its edges). False for a sheet's picture or one that
// does not load.
bool slicedPictureColour(const ui::Layout* layout, const Vec2& at, Color3B* colour, float* alpha)
{
    if (!layout->isBackGroundImageScale9Enabled() ||
        layout->getBackGroundImageTextureType() != ui::Widget::TextureResType::LOCAL)
        return false;
    const Pixels* pixels = picturePixels(layout->getBackGroundImageFile());
    const Rect box = boxOnWindow(layout);
    if (!pixels || empty(box))
        return false;
    const float w = static_cast<float>(pixels->width), h = static_cast<float>(pixels->height);
    Rect caps = layout->getBackGroundImageCapInsets();
    if (caps.equals(Rect::ZERO))
        caps = Rect(w / 3, h / 3, w / 3, h / 3);
    const Size size = layout->getContentSize();
    // From the window (top-left origin) to the layout's own space, measured from its top-left corner.
    const float x = (at.x - box.getMinX()) / box.size.width * size.width;
    const float y = (at.y - box.getMinY()) / box.size.height * size.height;
    const float px = slicedPixel(x, size.width, caps.getMinX(), w - caps.getMaxX(), w);
    const float py = slicedPixel(y, size.height, caps.getMinY(), h - caps.getMaxY(), h);
    const int col = std::clamp(static_cast<int>(px), 0, pixels->width - 1);
    const int row = std::clamp(static_cast<int>(py), 0, pixels->height - 1);
    const unsigned char* p = &pixels->rgba[(static_cast<std::size_t>(row) * pixels->width + col) * 4];
    *colour = Color3B(p[0], p[1], p[2]);
    *alpha = p[3] / 255.f;
    return true;
}

// The plain colour a node fills its box with at a window point (a layout's solid backing or the panel
// picture it slices, a colour layer), or none: the colours of any other picture are not known from its node,
// so a text over it is not judged.
bool plainFill(const Node* node, const Vec2& at, Color3B* colour, float* alpha)
{
    const float shown = node->getDisplayedOpacity() / 255.f;
    if (const auto* layout = dynamic_cast<const ui::Layout*>(node)) {
        if (!layout->getBackGroundImageFile().empty()) {
            // A see-through picture over a solid backing shows a mix this does not work out.
            if (!slicedPictureColour(layout, at, colour, alpha) ||
                (*alpha < 1.f && layout->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE))
                return false;
            *alpha *= shown;
            return true;
        }
        if (layout->getBackGroundColorType() != ui::Layout::BackGroundColorType::SOLID)
            return false;
        *colour = layout->getBackGroundColor();
        *alpha = layout->getBackGroundColorOpacity() / 255.f * shown;
        return true;
    }
    if (const auto* layer = dynamic_cast<const LayerColor*>(node)) {
        *colour = layer->getDisplayedColor();
        *alpha = shown;
        return true;
    }
    return false;
}

// A node that draws a picture under its children: a frame, or a tab's or a tick box's picture.
bool drawsPicture(const Node* node)
{
    return isFrame(node) || dynamic_cast<const ui::AbstractCheckButton*>(node) != nullptr;
}

// What a text drawn over a picture is seen on, read off the drawn frame in its letters' box (where it is seen):
// the colour most of the box's pixels show, leaving out those of the text's own colour (its letters'
// strokes). Colours are counted by bins of 16 a channel, and a pixel within this much of the text's colour
// a channel is taken for a stroke.
constexpr int kStrokeNearness = 24;
// A box mostly of the text's colour is a text on its own colour, whatever its letters' strokes cover.
constexpr double kMostlyStrokes = 0.6;
// Every second pixel each way is read: a stroke is more than a pixel wide, and a step reads many texts.
constexpr int kFrameStride = 2;
// Window pixels read beyond the letters' ends and, for a line of low letters ("---", "..."), above and below
// them up to the font's height: what lies round a dash, not the dash alone.
constexpr float kBeyondLetters = 2.f;

// The contrast the text's colour has with what lies behind its letters (a font of `fontPixels` on the window)
// on the frame, and that colour; false when none of it is seen.
bool contrastOnFrame(const Image* frame, const Rect& letters, float fontPixels, const Rect& seen,
                     const Color3B& colour, double* ratio, Color3B* behind)
{
    const float rise = std::max(kBeyondLetters, (fontPixels - letters.size.height) / 2);
    const Rect box = intersection(Rect(letters.getMinX() - kBeyondLetters, letters.getMinY() - rise,
                                       letters.size.width + 2 * kBeyondLetters, letters.size.height + 2 * rise),
                                  seen);
    const int x0 = std::max(0, static_cast<int>(std::floor(box.getMinX())));
    const int x1 = std::min(frame->getWidth(), static_cast<int>(std::ceil(box.getMaxX())));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.getMinY())));
    const int y1 = std::min(frame->getHeight(), static_cast<int>(std::ceil(box.getMaxY())));
    // Pixels and the sums of their channels by colour bin; kept from text to text, cleared where touched.
    struct Bin {
        int count = 0;
        long r = 0, g = 0, b = 0;
    };
    static std::array<Bin, 4096> bins;
    static std::vector<int> touched;
    touched.clear();
    int read = 0, strokes = 0;
    const unsigned char* data = frame->getData();
    for (int y = y0; y < y1; y += kFrameStride)
        for (int x = x0; x < x1; x += kFrameStride) {
            const unsigned char* p = data + (static_cast<std::size_t>(y) * frame->getWidth() + x) * 4;
            ++read;
            if (std::abs(p[0] - colour.r) <= kStrokeNearness && std::abs(p[1] - colour.g) <= kStrokeNearness &&
                std::abs(p[2] - colour.b) <= kStrokeNearness) {
                ++strokes;
                continue;
            }
            Bin& bin = bins[static_cast<std::size_t>((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4))];
            if (bin.count++ == 0)
                touched.push_back(static_cast<int>(&bin - bins.data()));
            bin.r += p[0];
            bin.g += p[1];
            bin.b += p[2];
        }
    if (read == 0)
        return false;
    const Bin* most = nullptr;
    for (int k : touched)
        if (!most || bins[static_cast<std::size_t>(k)].count > most->count)
            most = &bins[static_cast<std::size_t>(k)];
    if (!most || strokes > kMostlyStrokes * read) {
        *behind = colour;
    } else {
        *behind = Color3B(static_cast<GLubyte>(most->r / most->count), static_cast<GLubyte>(most->g / most->count),
                          static_cast<GLubyte>(most->b / most->count));
    }
    for (int k : touched)
        bins[static_cast<std::size_t>(k)] = Bin{};
    *ratio = contrastRatio(colour, *behind);
    return true;
}

// A backdrop over the whole window that holds its touches: a box or a menu that waits for the player lays one
// under itself, see-through or not, and what lies under it cannot be pressed until it closes.
bool isModalBackdrop(const Node* node, const Rect& box, const Rect& window)
{
    const auto* widget = dynamic_cast<const ui::Widget*>(node);
    if (!widget || !widget->isTouchEnabled() || empty(window) || overhang(window, box) > kSlack)
        return false;
    Color3B fill;
    float alpha = 0.f;
    return plainFill(node, Vec2(box.getMidX(), box.getMidY()), &fill, &alpha) && alpha > 0.f;
}

// A panel's face hides what lies under it when this much of it is not see-through.
constexpr float kHidingFace = 0.5f;

// Whether a fill drawn after a text keeps its letters from being read on the frame: a modal backdrop, or a panel
// whose face hides them, whole or in part (a map's plate slid under the side panel, a banner half under a box).
bool hiddenUnder(const Node* fill, const Rect& box, const Rect& letters, const Rect& window)
{
    if (isModalBackdrop(fill, box, window))
        return true;
    const Rect over = intersection(box, letters);
    if (over.size.width <= kSlack || over.size.height <= kSlack)
        return false;
    Color3B colour;
    float alpha = 0.f;
    return plainFill(fill, Vec2(over.getMidX(), over.getMidY()), &colour, &alpha) && alpha >= kHidingFace;
}

// For each open screen, the window boxes of the pictures and fills drawn over it from outside it, in the order the
// scene is drawn: a box the public layer shows off the stack (a statement over the big map), or a screen the
// stack holds under this one though it is drawn later (the tutorial's shades and talk over the map).
std::map<const Node*, std::vector<Rect>> drawnOverFromOutside(Node* scene, const Rect& window)
{
    std::map<const Node*, std::vector<Rect>> over;
    std::set<const Node*> open;
    for (int i = 0; i < openScreenCount(); ++i)
        if (const OpenScreenEntry* entry = openScreenAt(i); entry && entry->screen)
            open.insert(entry->screen);
    // The open screens drawn whole so far.
    std::vector<const Node*> drawn;
    std::function<void(Node*, const Rect&)> walk = [&](Node* node, const Rect& clip) {
        if (!node->isVisible() || (node->getDisplayedOpacity() == 0 && node->isCascadeOpacityEnabled()))
            return;
        const bool screen = open.count(node) > 0;
        const Rect box = intersection(boxOnWindow(node), clip);
        const Rect forChildren = isClipping(node) ? box : clip;
        node->sortAllChildren();
        const auto& children = node->getChildren();
        decltype(children.size()) i = 0;
        for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i)
            walk(children.at(i), forChildren);
        Color3B fill;
        float alpha = 0.f;
        if (!drawn.empty() && !empty(box) && node->getDisplayedOpacity() > 0 &&
            (drawsPicture(node) || (plainFill(node, Vec2(box.getMidX(), box.getMidY()), &fill, &alpha) && alpha > 0.f)))
            for (const Node* under : drawn)
                over[under].push_back(box);
        for (; i < children.size(); ++i)
            walk(children.at(i), forChildren);
        if (screen)
            drawn.push_back(node);
    };
    if (scene && !empty(window))
        walk(scene, window);
    return over;
}

// Whether the node is, or lies on, a button or a tab that is disabled or drawn as disabled.
bool inactiveControl(const Node* node, const Node* screen)
{
    for (const Node* n = node; n && n != screen; n = n->getParent())
        if (dynamic_cast<const ui::Button*>(n) || dynamic_cast<const ui::AbstractCheckButton*>(n)) {
            const auto* control = static_cast<const ui::Widget*>(n);
            if (!control->isEnabled() || !control->isBright())
                return true;
        }
    return false;
}

// Whether a fill the screen draws after the text (a panel opened over a table of the same screen, as the stored
// sets over the army rows, or a chooser's backdrop) hides its letters: what the frame shows at their place is
// that fill, not what the text is read on.
bool hiddenByLaterFill(const std::vector<Shown>& nodes, const std::vector<Rect>& boxes,
                       const std::vector<std::size_t>& fills, std::size_t text, const Rect& letters,
                       const Rect& window)
{
    return std::any_of(fills.begin(), fills.end(), [&](std::size_t k) {
        const Shown& over = nodes[k];
        return over.order > nodes[text].order &&
               hiddenUnder(over.node, over.clipped ? intersection(boxes[k], over.clip) : boxes[k], letters, window);
    });
}

} // namespace screencheck

double contrastRatio(const Color3B& a, const Color3B& b)
{
    return colourContrast(a, b);
}

std::vector<ScreenFault> textLookFaults(Node* screen, DrawnFrame* frame)
{
    using namespace screencheck;
    std::vector<ScreenFault> faults;
    if (!screen)
        return faults;
    const std::vector<Shown> nodes = shownNodes(screen);
    // Each text looks at every node drawn before it: their boxes are worked out once.
    std::vector<Rect> boxes;
    boxes.reserve(nodes.size());
    for (const Shown& s : nodes)
        boxes.push_back(boxOnWindow(s.node));
    const Rect window = frame && frame->image ? Rect(0, 0, static_cast<float>(frame->image->getWidth()),
                                                     static_cast<float>(frame->image->getHeight()))
                                              : Rect();
    // The screen's plain fills, which may be drawn over its texts: a chooser's backdrop, a panel over its map.
    std::vector<std::size_t> fills;
    for (std::size_t k = 0; k < nodes.size(); ++k)
        if (dynamic_cast<const ui::Layout*>(nodes[k].node) || dynamic_cast<const LayerColor*>(nodes[k].node))
            fills.push_back(k);
    for (const Shown& s : nodes) {
        const std::string text = nodeText(s.node);
        Label* label = text.empty() ? nullptr : labelOf(s.node);
        if (!label || !hasVisibleLetters(text))
            continue;
        const Rect letters = lettersOnWindow(label);
        if (empty(letters) || (s.clipped && empty(intersection(letters, s.clip))))
            continue;
        // The font's size as the window draws it.
        const float pixels = onWindow(label, Rect(0, 0, 0, label->getTTFConfig().fontSize)).size.height;
        char detail[128];
        if (pixels + 0.5f < kSmallestTextPixels) {
            std::snprintf(detail, sizeof detail, "(%.1f pixels, under %.0f)", pixels, kSmallestTextPixels);
            faults.push_back(faultAt(kRuleTextTooSmall, s.node, screen, detail));
        }
        // The background: the plain fills drawn before the text under the middle of its letters, laid one over
        // the other; a picture drawn over them there leaves it unknown.
        const Vec2 middle(letters.getMidX(), letters.getMidY());
        Color3B background(0, 0, 0);
        bool known = false;
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const Shown& under = nodes[k];
            if (under.order >= s.order)
                break;
            if (under.node == s.node || !boxes[k].containsPoint(middle))
                continue;
            Color3B fill;
            float alpha = 0.f;
            if (plainFill(under.node, middle, &fill, &alpha)) {
                if (alpha > 0.f) {
                    background = known ? blend(background, fill, alpha) : blend(Color3B(0, 0, 0), fill, alpha);
                    known = true;
                }
            } else if (drawsPicture(under.node)) {
                known = false;
            }
        }
        // A button or a tab that cannot be pressed wears its grey to say so: its title is not held to the
        // contrast body text needs, as no rule of contrast holds an inactive control to it.
        if (inactiveControl(s.node, screen))
            continue;
        if (hiddenByLaterFill(nodes, boxes, fills, static_cast<std::size_t>(&s - nodes.data()), letters, window))
            continue;
        const Color3B colour = letterColour(label);
        const double limit = pixels >= kLargeTextPixels ? kLargeTextContrast : kBodyContrast;
        // A button's or a tab's title lies on the button's own picture, drawn with the node itself: like a
        // text over any other picture, it is read on the drawn frame, unless a screen shown over this one
        // draws there. A rim or a shadow round the letters is what they are read against.
        if (!known || drawsPicture(s.node)) {
            if (!frame || !frame->image)
                continue;
            if (std::any_of(frame->coveredBoxes.begin(), frame->coveredBoxes.end(),
                            [&](const Rect& over) { return !empty(intersection(over, letters)); }))
                continue;
            double ratio = 0;
            Color3B behind;
            const bool rimmed = label->getOutlineSize() > 0 || label->isShadowEnabled();
            if (rimmed) {
                behind = Color3B(label->getOutlineSize() > 0 ? label->getOutlineColor() : label->getShadowColor());
                ratio = contrastRatio(colour, behind);
            } else if (!contrastOnFrame(frame->image, letters, pixels,
                                        s.clipped ? intersection(s.clip, window) : window, colour, &ratio, &behind)) {
                continue;
            }
            if (ratio < limit) {
                std::snprintf(detail, sizeof detail, "(contrast %.1f:1 on %s (%d,%d,%d), under %.1f:1)", ratio,
                              rimmed ? "its rim" : "the picture behind it", behind.r, behind.g, behind.b, limit);
                faults.push_back(faultAt(kRuleTextLowContrastOnPicture, s.node, screen, detail));
            }
            continue;
        }
        const double ratio = contrastRatio(colour, background);
        if (ratio < limit) {
            std::snprintf(detail, sizeof detail, "(contrast %.1f:1 on (%d,%d,%d), under %.1f:1)", ratio,
                          background.r, background.g, background.b, limit);
            faults.push_back(faultAt(kRuleTextLowContrast, s.node, screen, detail));
        }
    }
    // What this screen draws hides the screens under it there.
    if (frame)
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            Color3B fill;
            float alpha = 0.f;
            if (!empty(boxes[k]) && (drawsPicture(nodes[k].node) || plainFill(nodes[k].node, boxes[k].origin, &fill, &alpha)))
                frame->coveredBoxes.push_back(nodes[k].clipped ? intersection(boxes[k], nodes[k].clip) : boxes[k]);
        }
    return faults;
}

std::vector<ScreenFault> ClosedScreenWatch::look(Node* scene)
{
    using namespace screencheck;
    std::vector<ScreenFault> faults;
    std::set<const Node*> open;
    std::map<const Node*, std::string> classes;
    for (int i = 0; i < openScreenCount(); ++i)
        if (const OpenScreenEntry* entry = openScreenAt(i); entry && entry->screen)
            open.insert(entry->screen);
    if (scene) {
        // Below an open screen a node is that screen's: a page closed and freed may leave its address to a
        // part of a later one.
        std::function<void(Node*)> walk = [&](Node* node) {
            if (!node->isVisible() || node->getDisplayedOpacity() == 0 || open.count(node))
                return;
            if (auto seen = m_seenClasses.find(node);
                seen != m_seenClasses.end() && seen->second == identityOf(node)) {
                ScreenFault fault = faultAt(kRuleClosedScreenShown, node, node, "");
                if (!node->getName().empty())
                    fault.screen += ":" + node->getName();
                std::string parts;
                for (const Node* child : node->getChildren())
                    if (child->isVisible() && parts.size() < 80)
                        parts += (parts.empty() ? "" : ", ") + pathBelow(child, node);
                fault.where = fault.screen + " (off the open screens, still drawn; holds " + parts + ")";
                applyKnown(fault);
                faults.push_back(fault);
                return;
            }
            for (Node* child : node->getChildren())
                walk(child);
        };
        walk(scene);
    }
    for (const Node* screen : open)
        m_seenClasses[screen] = identityOf(screen);
    return faults;
}

ScreenReading::~ScreenReading()
{
    if (m_steps > 0)
        std::printf("screen reading: %d steps, %.1f ms in all, %.2f ms a step\n", m_steps, m_seconds * 1000,
                    m_seconds * 1000 / m_steps);
}

void ScreenReading::check(const std::string& step, const Image* frame)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<ScreenFault> faults;
    // From the top screen down (the stack counts from the top): each one's pictures hide what lies under them
    // on the frame.
    DrawnFrame drawn{frame, {}};
    const auto drawnOver = screencheck::drawnOverFromOutside(
        Director::getInstance()->getRunningScene(),
        frame ? Rect(0, 0, static_cast<float>(frame->getWidth()), static_cast<float>(frame->getHeight())) : Rect());
    for (int i = 0; i < openScreenCount(); ++i) {
        Node* screen = openScreenAt(i)->screen;
        bool shown = screen != nullptr;
        for (const Node* n = screen; n && shown; n = n->getParent())
            shown = n->isVisible();
        if (!shown)
            continue;
        std::vector<ScreenFault> more = screenFaults(screen);
        faults.insert(faults.end(), more.begin(), more.end());
        if (auto over = drawnOver.find(screen); over != drawnOver.end())
            drawn.coveredBoxes.insert(drawn.coveredBoxes.end(), over->second.begin(), over->second.end());
        std::vector<ScreenFault> look = textLookFaults(screen, &drawn);
        faults.insert(faults.end(), look.begin(), look.end());
    }
    std::vector<ScreenFault> closed = m_closed.look(Director::getInstance()->getRunningScene());
    faults.insert(faults.end(), closed.begin(), closed.end());
    std::map<std::string, std::vector<std::string>> byRule;
    if (const char* log = std::getenv("VARKELM_KNOWN_FAULT_LOG"))
        if (std::ofstream out(log, std::ios::app); out)
            for (const ScreenFault& fault : faults)
                if (fault.known)
                    out << fault.rule << "\t" << fault.screen << "\t" << fault.node << "\t" << fault.where << "\t"
                        << step << "\n";
    for (const ScreenFault& fault : faults) {
        if (fault.known) {
            // A screen off the text scale has many small texts: it is said once, with its first.
            const bool look = fault.rule == kRuleTextTooSmall || fault.rule == kRuleTextLowContrast ||
                              fault.rule == kRuleTextLowContrastOnPicture;
            if (m_knownSaid.insert(fault.rule + " " + fault.screen + (look ? "" : " " + fault.node)).second)
                std::printf("known screen fault at step \"%s\": %s: %s\n", step.c_str(), fault.rule.c_str(),
                            fault.where.c_str());
            continue;
        }
        byRule[fault.rule].push_back(fault.where);
    }
    if (const char* log = std::getenv("VARKELM_SCREEN_FAULT_LOG"))
        if (std::ofstream out(log, std::ios::app); out)
            for (const auto& [rule, lines] : byRule)
                for (const std::string& line : lines)
                    out << rule << "\t" << line << "\t" << step << "\n";
    for (const auto& [rule, lines] : byRule) {
        std::string list;
        for (std::size_t i = 0; i < lines.size() && i < 12; ++i)
            list += "\n  " + lines[i];
        if (lines.size() > 12)
            list += "\n  ... and " + std::to_string(lines.size() - 12) + " more";
        ADD_FAILURE() << "step \"" << step << "\": " << rule << ":" << list;
    }
    ++m_steps;
    m_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace journey
