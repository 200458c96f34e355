/*
 * Covers labels, draw nodes, key mapping and the SDL event path of the view without opening a
 * window. Label and DrawNode tests build autoreleased nodes, read their layout or vertex counts,
 * and empty the current pool themselves at the end. The event test installs a view in the shared
 * Director, pushes SDL events through handleEvent and records what the engine's listeners and text
 * delegate receive. Because Director and its dispatcher outlive each test, that one must take out
 * its listeners and view before it returns.
 */
#include <cstdlib>
#include <string>
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

#include "2d/CCDrawNode.h"
#include "2d/CCLabel.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventKeyboard.h"
#include "base/CCEventListenerKeyboard.h"
#include "base/CCEventListenerMouse.h"
#include "base/CCEventListenerTouch.h"
#include "base/CCEventMouse.h"
#include "base/CCIMEDelegate.h"
#include "base/CCIMEDispatcher.h"
#include "base/CCTouch.h"
#include "platform/CCGLViewImpl.h"
#include "platform/CCGLViewImplKeys.h"
#include "renderer/CCRenderer.h"

using namespace cocos2d;

namespace {

// The wrapped line counts below depend on this face's letter widths; another font may break the
// same text elsewhere.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(NullLabel, LinesBreakAtNewlinesAndWithinTheWidth)
{
    // Width 0 leaves the label without a limit. A closing newline opens a second, empty line, and
    // empty text still counts as one. A word wider than the limit stays on one line unless breaks
    // are allowed anywhere.
    struct Case {
        const char* text;
        float width;
        bool anywhere;
        int lines;
    } cases[] = {
        {"one line", 0, false, 1},
        {"two\nlines", 0, false, 2},
        {"trailing\n", 0, false, 2},
        {"", 0, false, 1},
        {"alpha beta gamma delta", 80, false, 4},
        {"unbreakablewordthatislong", 60, false, 1},
        {"unbreakablewordthatislong", 60, true, 4},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF(c.text, kFont, 16);
        ASSERT_NE(label, nullptr);
        if (c.width > 0)
            label->setMaxLineWidth(c.width);
        label->setLineBreakWithoutSpace(c.anywhere);
        EXPECT_EQ(label->getStringNumLines(), c.lines) << c.text;
        // The height follows from the line count alone; half a unit is left for rounding.
        EXPECT_NEAR(label->getContentSize().height, c.lines * label->getLineHeight(), 0.5f) << c.text;
    }
    // CJK text breaks between any two characters: six of them, two and a half to a line, give three lines.
    const char* han = "\xe5\x9f\x8e";
    // Measured rather than assumed, so the limit of 2.5 characters fits the font: two go on a
    // line, and six make three lines.
    float one = Label::createWithTTF(han, kFont, 16)->getContentSize().width;
    Label* cjk = Label::createWithTTF(std::string(han) + han + han + han + han + han, kFont, 16);
    cjk->setMaxLineWidth(one * 2.5f);
    EXPECT_EQ(cjk->getStringNumLines(), 3);
    // The labels are autoreleased and no main loop runs here to empty the pool.
    PoolManager::getInstance()->getCurrentPool()->clear();
}

TEST(NullLabel, SizeFollowsTextDimensionsAndOverflow)
{
    Label* label = Label::createWithTTF("abc", kFont, 20);
    float narrow = label->getContentSize().width;
    label->setString("abcabc");
    EXPECT_NEAR(label->getContentSize().width, 2 * narrow, 2) << "setString lays out again";

    label->setDimensions(200, 30);
    // Once dimensions are set, the content size is the box itself, whatever the text needs.
    EXPECT_EQ(label->getContentSize(), Size(200, 30));
    label->setString("many words that do not fit into two lines of this narrow box at all");
    label->setOverflow(Label::Overflow::RESIZE_HEIGHT);
    EXPECT_GT(label->getContentSize().height, 30) << "resize grows the height to the text";
    EXPECT_EQ(label->getContentSize().width, 200);

    label->setOverflow(Label::Overflow::CLAMP);
    label->setDimensions(100, 30);
    // The size is read before the letters are counted. The -1 stands for a box without height and
    // makes the next check fail.
    int clamped = label->getContentSize().height > 0 ? label->getVisibleLetterCount() : -1;
    EXPECT_GT(clamped, 0);
    EXPECT_LT(clamped, label->getStringLength()) << "letters outside the box are not drawn";

    label->setOverflow(Label::Overflow::SHRINK);
    label->getContentSize();
    // Spaces count towards the string length but not as visible letters, so they are taken off
    // before comparing. With SHRINK everything else has to fit the 100 x 30 box.
    int spaces = int(std::count(label->getString().begin(), label->getString().end(), ' '));
    EXPECT_EQ(label->getVisibleLetterCount(), label->getStringLength() - spaces) << "every letter but the spaces";
    PoolManager::getInstance()->getCurrentPool()->clear();
}

TEST(NullLabel, BadTextAndFontsStillGiveALabel)
{
    Label* broken = Label::createWithTTF("ok \xff\xfe bad", kFont, 16);
    ASSERT_NE(broken, nullptr);
    // Three characters in "ok ", two bad bytes and four characters in " bad" make 9.
    EXPECT_EQ(broken->getStringLength(), 9) << "each bad byte is one replacement character";
    // A font file that can't be opened still yields a label with measurable text, whereas a size
    // of 0 below gives null.
    Label* fallback = Label::createWithTTF("text", "/nowhere/font.ttf", 16);
    ASSERT_NE(fallback, nullptr);
    EXPECT_GT(fallback->getContentSize().width, 0);
    EXPECT_EQ(Label::createWithTTF("text", kFont, 0), nullptr);
    Label* system = Label::createWithSystemFont("sys", "Arial", 18);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getSystemFontName(), "Arial");
    PoolManager::getInstance()->getCurrentPool()->clear();
}

// Appends one triangle the way a subclass does it, through the protected buffer.
class CornerColourNode : public DrawNode {
public:
    // The returned node belongs to the autorelease pool; a caller that wants it past the next
    // clear has to retain it.
    static CornerColourNode* create()
    {
        auto* node = new CornerColourNode();
        node->init();
        node->autorelease();
        return node;
    }
    void addColourTriangle()
    {
        // Has to come before the pointer is taken, since growing may move _buffer. The write then
        // starts at the first unused vertex.
        ensureCapacity(3);
        V2F_C4B_T2F* t = _buffer + _bufferCount;
        t[0] = {Vec2(0, 0), Color4B(255, 0, 0, 255), Tex2F(0, 0)};
        t[1] = {Vec2(10, 0), Color4B(0, 255, 0, 255), Tex2F(0, 0)};
        t[2] = {Vec2(0, 10), Color4B(0, 0, 255, 255), Tex2F(0, 0)};
        // The count makes the three vertices part of the node, and _dirty records that the buffer
        // has changed.
        _bufferCount += 3;
        _dirty = true;
    }
    int capacity() const { return _bufferCapacity; }
    bool dirty() const { return _dirty; }
};

TEST(NullDrawNode, BufferGrowsAndSubclassesAppendTriangles)
{
    CornerColourNode* node = CornerColourNode::create();
    int start = node->capacity();
    // Adds as many triangles as there was room for vertices, three times the starting capacity, so
    // the buffer must grow: from room for 100, say, to at least 300.
    for (int i = 0; i < start; ++i)
        node->addColourTriangle();
    EXPECT_EQ(node->getVertexCount(), 3 * start);
    EXPECT_GE(node->capacity(), 3 * start);
    EXPECT_TRUE(node->dirty());
    // Index 3 * start - 2 is the middle vertex of the last triangle, the green one, so data
    // written after growth is in its proper place.
    EXPECT_EQ(node->getBuffer()[3 * start - 2].colors, Color4B(0, 255, 0, 255));

    // Both numbers count vertices. A filled rectangle is two triangles, 6 vertices; an outline is
    // four edges of two ends, 8. Two points enclose no area and a fill with alpha 0 can't be seen,
    // so neither adds a vertex.
    struct Case {
        const char* name;
        std::function<void(DrawNode*)> draw;
        int triangles, lines;
    } cases[] = {
        {"solid rect", [](DrawNode* n) { n->drawSolidRect(Vec2(0, 0), Vec2(4, 4), Color4F(1, 0, 0, 1)); }, 6, 0},
        {"rect outline", [](DrawNode* n) { n->drawRect(Vec2(0, 0), Vec2(4, 4), Color4F(1, 0, 0, 1)); }, 0, 8},
        {"dot", [](DrawNode* n) { n->drawDot(Vec2(0, 0), 3, Color4F(1, 0, 0, 1)); }, 6, 0},
        {"poly of two points",
         [](DrawNode* n) {
             Vec2 p[] = {Vec2(0, 0), Vec2(1, 1)};
             n->drawSolidPoly(p, 2, Color4F(1, 0, 0, 1));
         },
         0, 0},
        {"invisible fill", [](DrawNode* n) { n->drawSolidRect(Vec2(0, 0), Vec2(4, 4), Color4F(1, 0, 0, 0)); }, 0, 0},
    };
    for (const Case& c : cases) {
        DrawNode* shapes = DrawNode::create();
        c.draw(shapes);
        EXPECT_EQ(shapes->getVertexCount(), c.triangles) << c.name;
        EXPECT_EQ(shapes->getLineVertexCount(), c.lines) << c.name;
        shapes->clear();
        EXPECT_EQ(shapes->getVertexCount(), 0) << c.name;
    }
    PoolManager::getInstance()->getCurrentPool()->clear();
}

TEST(KeyMap, SdlKeysBecomeEngineCodes)
{
    using K = EventKeyboard::KeyCode;
    // Several SDL keys may share an engine code: left control becomes plain KEY_CTRL and keypad 5
    // the same KEY_5 as the top row. An unknown key gives KEY_NONE.
    struct Case {
        int sym;
        K code;
    } cases[] = {{SDLK_a, K::KEY_A},
                 {SDLK_z, K::KEY_Z},
                 {SDLK_0, K::KEY_0},
                 {SDLK_9, K::KEY_9},
                 {SDLK_F12, K::KEY_F12},
                 {SDLK_ESCAPE, K::KEY_ESCAPE},
                 {SDLK_RETURN, K::KEY_ENTER},
                 {SDLK_LCTRL, K::KEY_CTRL},
                 {SDLK_LEFT, K::KEY_LEFT_ARROW},
                 {SDLK_KP_5, K::KEY_5},
                 {SDLK_BACKSPACE, K::KEY_BACKSPACE},
                 {0x40000999, K::KEY_NONE}};
    for (const Case& c : cases)
        EXPECT_EQ(keyCodeFromSdl(c.sym), c.code) << c.sym;
}

// The view's event conversion needs no window: a view object without one maps SDL events straight away.
class WindowlessView : public GLViewImpl {
public:
    // The qualified call runs GLView's own version instead of any override further down. The
    // height of 240 is what the y values in the event test are turned against.
    WindowlessView() { GLView::setFrameSize(320, 240); }
};

// Agrees to every attach and detach request and records what arrives. Text comes with its length,
// so the append doesn't rely on a closing zero.
class TextTaker : public IMEDelegate {
public:
    std::string text;
    int deletes = 0;
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void insertText(const char* t, size_t len) override { text.append(t, len); }
    void deleteBackward() override { ++deletes; }
};

TEST(ViewEvents, MouseTouchKeysAndTextReachTheEngine)
{
    auto* view = new WindowlessView();
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    EventDispatcher* dispatcher = director->getEventDispatcher();

    // The listeners below capture this by reference, so it must outlive their registration.
    std::vector<std::string> seen;
    auto* mouse = EventListenerMouse::create();
    mouse->onMouseDown = [&](EventMouse* e) {
        seen.push_back("down " + std::to_string(int(e->getMouseButton())) + " " + std::to_string(int(e->getCursorX())) +
                       "," + std::to_string(int(e->getCursorY())));
    };
    mouse->onMouseScroll = [&](EventMouse* e) { seen.push_back("scroll " + std::to_string(int(e->getScrollY()))); };
    // Listeners here hang on no node, so they use a fixed priority. It must not be 0, which the
    // engine keeps for scene graph listeners.
    dispatcher->addEventListenerWithFixedPriority(mouse, 1);
    auto* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back("touch " + std::to_string(int(t->getLocation().x)) + "," +
                       std::to_string(int(t->getLocation().y)));
        // True claims the touch; otherwise onTouchEnded would not be called for it.
        return true;
    };
    touch->onTouchEnded = [&](Touch*, Event*) { seen.push_back("touch end"); };
    dispatcher->addEventListenerWithFixedPriority(touch, 1);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](EventKeyboard::KeyCode code, Event*) {
        seen.push_back("key " + std::to_string(int(code)));
    };
    dispatcher->addEventListenerWithFixedPriority(keys, 1);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    // SDL counts y from the top and the engine from the bottom: 240 - 30 gives the 210 expected
    // below.
    e.button.y = 30;
    view->handleEvent(e);
    // Only the type changes, so button and position carry over from the press.
    e.type = SDL_MOUSEBUTTONUP;
    view->handleEvent(e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    view->handleEvent(e); // the right button is no touch
    // SDL_Event is a union; clearing it keeps the old button fields from being read as wheel data.
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    view->handleEvent(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_b;
    view->handleEvent(e);
    e.key.repeat = 1;
    view->handleEvent(e); // repeats are not new presses

    // Comparing the whole list checks order as well as absence: the mouse press comes before the
    // touch made from it, the right button adds no touch, and the repeated key adds no second
    // entry. The wheel's sign is reversed, 1 becoming -1.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"down 0 10,210", "touch 10,210", "touch end", "down 1 10,210", "scroll -1",
                                        "key " + std::to_string(int(EventKeyboard::KeyCode::KEY_B))}));

    TextTaker taker;
    // Text and backspace go to the attached delegate, so this must succeed before the events are
    // sent.
    ASSERT_TRUE(taker.attachWithIME());
    e = {};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "\xe5\x9f\x8e", sizeof(e.text.text));
    view->handleEvent(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    view->handleEvent(e);
    // All three bytes of the character arrive, and none of them is counted as a key.
    EXPECT_EQ(taker.text, "\xe5\x9f\x8e");
    EXPECT_EQ(taker.deletes, 1);
    EXPECT_TRUE(taker.detachWithIME());

    e = {};
    e.type = SDL_QUIT;
    // Asked before and after, so the quit event itself is shown to set the flag.
    EXPECT_FALSE(view->windowShouldClose());
    view->handleEvent(e);
    EXPECT_TRUE(view->windowShouldClose());

    // The callbacks refer to locals of this test while the dispatcher lives on, so they go first.
    // The Director then lets go of the view before the test gives up its own reference.
    dispatcher->removeEventListener(mouse);
    dispatcher->removeEventListener(touch);
    dispatcher->removeEventListener(keys);
    director->setOpenGLView(nullptr);
    view->release();
}

TEST(ViewEvents, NoDisplayMeansNoFullScreenView)
{
    // Headless unit tests have no video driver; the caller then opens an ordinary window instead.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetNumVideoDisplays() > 0)
        GTEST_SKIP() << "a display is present";
    // The test command exports an offscreen driver for the rendering tests; name one that cannot exist so
    // this case really has no display.
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    // Copied at once, because the pointer from getenv may no longer hold the old value after
    // setenv.
    const std::string previous = saved ? saved : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    // EXPECT rather than ASSERT, so a failure still reaches the lines that put the variable back.
    EXPECT_EQ(GLViewImpl::createWithFullScreenSize("full", 1024, 768), nullptr);
    if (saved) {
        setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    } else {
        // A variable that was not set is removed again; setting it to an empty string would be a
        // different state.
        unsetenv("SDL_VIDEODRIVER");
    }
}

} // namespace
