#pragma once

// Journeys: the assembled game, started as the program starts it, on its own offscreen window at the default
// size, played only through the window's input events at the points where controls are drawn.
//
//   journey::Journey j("new_game");            // the game up to its title menu
//   ASSERT_TRUE(j.started());
//   ASSERT_TRUE(j.press(j.findText("New game"), "title new game"));
//   EXPECT_EQ(j.topScreenName(), "CScriptselectUI");
//
// Every press moves the mouse to the control's drawn centre, presses and releases the left button there
// (SDL events, turned into mouse events and touches by the window), runs frames until the game is idle,
// keeps a screenshot of the step and checks the screens shown: every visible node of a shown screen lies
// inside the window, no text was answered with the language tables' missing-text marker, and the screens read
// as a person reads them (ScreenCheck.h: texts inside their boxes, buttons and frames, no two texts over each
// other, no closed page left drawn, no stand-ins or numbers run together). A press that
// another control takes, or a control that is not drawn, fails the journey naming both. A journey owns the
// process's game: one journey per process (ctest runs each test alone).

#include <SDL2/SDL_keycode.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "math/CCGeometry.h"
// Steps press buttons and boxes handed out by the screens: their types must be complete where they are passed.
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"

#include "ScreenCheck.h"

namespace cocos2d {
class Image;
class Node;
namespace ui {
class Widget;
}
} // namespace cocos2d

namespace journey {

// A point in window pixels, origin top left, as the window reports the mouse.
struct WindowPoint {
    int x = 0;
    int y = 0;
};

class Journey {
public:
    static constexpr int kWindowWidth = 1280;
    static constexpr int kWindowHeight = 720;
    // Every frame stands for this much game time unless a run asks for another step.
    static constexpr float kFrameSeconds = 1.0f / 60;
    // The frames of the logo's and the caching screen's timed waits on the way to the title menu.
    static constexpr float kTimedWaitFrameSeconds = 0.5f;

    // Starts the game with a fresh data folder, a pinned clock (the rules' seed) and a log kept for reading,
    // and runs it to the title menu. `name` prefixes the step screenshots. As in the program's loop, a frame
    // that would show the same picture again is not drawn.
    // The journey's fresh settings say the tutorial was offered already, so the title shows its menu; a
    // journey of the tutorial's offer asks for the title a first-time player meets.
    // A journey may also bring a notice server's address in those settings (none by default).
    enum class TutorialOffer { Answered, Shown };
    explicit Journey(const std::string& name, TutorialOffer offer = TutorialOffer::Answered,
                     const std::string& noticeServer = "");
    ~Journey();
    Journey(const Journey&) = delete;
    Journey& operator=(const Journey&) = delete;

    // The game reached its title menu in a window of the default size.
    bool started() const { return m_started; }

    // ---- running
    // Frames until the game is idle (nothing loading, no action finishing, no task coming or going, the
    // section, the screens and the turn's phase and day unchanged for a few frames) or the game time limit
    // passed; false at the limit.
    bool settle(float limitSeconds = 5.f);
    // Frames of `step` game seconds until done() or the limit (game seconds; a wall-clock limit of four times
    // as long holds too); false when the limit came first. The pause after a day's works is one frame.
    bool runUntil(const std::function<bool()>& done, float limitSeconds, float step = kFrameSeconds);
    // Runs `seconds` of game time with no input and returns the frames drawn meanwhile, as the window's loop
    // draws them: a frame that would show the same picture again is not drawn.
    unsigned framesDrawnIn(float seconds, float step = kFrameSeconds);

    // ---- finding what is drawn
    // The shown node at a path of names or tags ("CMainUI/func_node/turnbased", "dlg/3"): the first segment
    // a screen's class name, a node name or a tag anywhere in the running scene, each next one at any depth
    // below the previous, the nearest first. Shown nodes are preferred to hidden ones; null when there is none.
    cocos2d::Node* find(const std::string& path) const;
    // The shown node that shows exactly this text (a text, a label, a button's title), topmost first; null
    // when none shows it. Searched below `within` when given.
    cocos2d::Node* findText(const std::string& text, const cocos2d::Node* within = nullptr) const;
    // The topmost shown, touch-enabled widget whose area holds the point (a greyed one too, unless it lets
    // presses through); null when none.
    cocos2d::ui::Widget* widgetAt(WindowPoint point) const;
    // The topmost shown screen of the open-screen stack, else the running scene; its class name ("CMainUI"),
    // for a bare node "Node:" and its name.
    cocos2d::Node* topScreen() const;
    std::string topScreenName() const;
    // Where the node's drawn box lies on the window (top-left origin), and the centre of its part inside the
    // window.
    cocos2d::Rect windowRect(const cocos2d::Node* node) const;
    WindowPoint centreOf(const cocos2d::Node* node) const;
    // "Screen: path" of names, tags and class names from the screen down to the node, for messages.
    std::string describe(const cocos2d::Node* node) const;

    // ---- the way into a campaign
    // From the title menu: "New game", the sample scenario and its first camp, the opening's skip, until the desk shows the player's
    // turn; false (with the failure named) when a step does not come. The named contents are switched on in the
    // camp selection's contents list before its start.
    bool startNewGame(const std::vector<std::string>& contents = {});
    // From the scenario selection: the official tab's first story, the first camp in play by its capital on
    // the world map, the camp selection's start and the settings' confirm; false when a screen does not come.
    bool chooseSampleScenario(const std::string& tag, const std::vector<std::string>& contents = {});

    // ---- input, delivered as the window delivers it
    // Presses the control where it is drawn: fails the journey (and returns false) when it is missing,
    // hidden, outside the window, or when the press is taken by something else. The step is then settled,
    // shot and checked.
    bool press(cocos2d::Node* control, const std::string& step);
    bool pressText(const std::string& text, const std::string& step) { return press(findText(text), step); }
    bool pressPath(const std::string& path, const std::string& step) { return press(find(path), step); }
    // A bare click at a point (mouse move, left press, left release), one frame after each; no checks.
    void clickAt(WindowPoint point);
    void moveTo(WindowPoint point);
    // A left press at `from`, the mouse moved with the button held to `to` in a few steps and released there
    // (the map follows it), then a settle, a shot and the checks.
    void drag(WindowPoint from, WindowPoint to, const std::string& step);
    // A left press on the control held for `seconds` of game time while the game runs, then released; a shot
    // and the checks. False (and a failure) when the control is not drawn.
    bool hold(cocos2d::Node* control, float seconds, const std::string& step);
    // A right press and release at the point (screens close on it), then a settle, a shot and the checks.
    void pressRight(WindowPoint point, const std::string& step);
    // A key pressed and released, then a settle, a shot and the checks.
    void pressKey(SDL_Keycode key, const std::string& step);
    // A key held down for `seconds` of game time while the game runs, then released; a settle, a shot and the
    // checks.
    void holdKey(SDL_Keycode key, float seconds, const std::string& step);
    // The pointer moved to the point and the wheel turned there by `clicks` notches (positive: away from the
    // player), then a settle, a shot and the checks.
    void turnWheel(WindowPoint point, int clicks, const std::string& step);

    // ---- reading
    // The text a text, label or button shows; empty for other nodes.
    static std::string textOf(const cocos2d::Node* node);
    // Every text shown below the node, in draw order.
    std::vector<std::string> shownTexts(const cocos2d::Node* root) const;
    // The log's lines since the start.
    const std::vector<std::string>& logLines() const { return m_log; }
    // The data folder of the run (saves and settings).
    std::string dataFolder() const;

    // ---- pictures and checks
    // Saves the frame as <screenshot folder>/journey_<name>_<nn>_<step>.png and returns it read back (the
    // caller releases it); null when capturing failed.
    cocos2d::Image* shot(const std::string& step);
    // The picture of the last step (kept until the next one; null when none was taken).
    cocos2d::Image* lastShot() const { return m_lastShot; }
    // The check every press runs: nodes of the shown screens inside the window (but for what a clipping node
    // or a map the player drags holds, and backdrops of the window's size), no missing texts, and the screen
    // reading's rules (screenReading()), which judge texts over pictures on the frame when it is given (the
    // step's shot of the screens as they are now). Failures name the step.
    void checkScreens(const std::string& step, const cocos2d::Image* frame = nullptr);
    // How many times an id was answered with the missing-text marker since the journey started.
    std::size_t missingTexts() const;
    // The rules of how the shown screens read (ScreenCheck.h), which checkScreens runs too; its closed-screen
    // watch serves journeys that ask about one page.
    ScreenReading& screenReading() { return m_reading; }

private:
    void tearDown();
    void pushMouse(unsigned type, WindowPoint point, unsigned button);
    void afterStep(const std::string& step);

    struct Saved;
    std::unique_ptr<Saved> m_saved;
    std::string m_name;
    std::string m_noticeServer;
    bool m_started = false;
    int m_step = 0;
    cocos2d::Image* m_lastShot = nullptr;
    std::size_t m_missingAtStart = 0;
    std::size_t m_missingSeen = 0;
    std::vector<std::string> m_log;
    ScreenReading m_reading;
};

// Pixels of the picture's box (window pixels, top-left origin) that differ clearly from the box's most common
// colour: how much a page drew on its body.
int drawnInBox(cocos2d::Image* image, const cocos2d::Rect& box);
// Pixels of the box that differ clearly between two pictures of the window: what a step changed there.
int changedInBox(cocos2d::Image* before, cocos2d::Image* after, const cocos2d::Rect& box);

} // namespace journey
