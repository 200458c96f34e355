/*
 * Runs the match screen around the canvas that holds the table. The layout is loaded and the
 * callbacks bound once; each startGame then dresses the screen for its two generals and starts the
 * table. The table answers through the callbacks, which light markers, show speech and switch the
 * play button, while clicks travel the other way through the canvas. Closing the result stops the
 * table before the result code is reported. The same instance serves match after match, so
 * whatever belongs to one match must be set again in startGame.
 */
#include "gui/cards/CLeafCardUI.h"

#include "common/BgMusicConfigManager.h"
#include "common/ElementColumns.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "gui/cards/CLeafCardCanvas.h"
#include "gui/cards/CardScreens.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/widgets/CGeneralHead.h"
#include "leafcard/CAITable.h"

#include "2d/CCActionInterval.h"
#include "2d/CCLabel.h"
#include "2d/CCSpriteFrameCache.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

using namespace cocos2d;
using cardscreens::nodeAt;
using cardscreens::setLabel;
using cardscreens::widgetAt;

namespace {

constexpr const char* kLeafScreenFile = "leafcardui.csb";
constexpr const char* kLeafSheet = "res/elements/plist/Plist_leafcard.plist";
constexpr const char* kUnlit = "elements/a1/public_24_1.png";
constexpr const char* kLit = "elements/a1/public_24.png";
constexpr int kLeafHeadKind = 5;
// The element columns of abilities 26 and 27, which split the deck.
constexpr int kAbilityColumns[2] = {76, 77};
constexpr float kBubbleFade = 0.75f;
constexpr int kFirstBubble = 0;
constexpr int kSecondBubble = 1;

CLeafCardUI* s_leafScreen = nullptr;

void showFrame(ui::ImageView* image, const std::string& frame)
{
    if (image != nullptr)
        image->loadTexture(frame, ui::Widget::TextureResType::PLIST);
}

std::string generalName(const CGeneral* general)
{
    char buffer[256] = "";
    return general != nullptr ? general->getFullName(buffer, sizeof buffer) : "";
}

// "caption: value" of an element column for the general.
std::string abilityLine(CGeneral* general, int column)
{
    char caption[128] = "";
    char value[128] = "";
    getColumnCaption(column, caption, sizeof caption);
    // The text is taken from the returned pointer, and a null there leaves the part after the
    // colon empty.
    const char* cell = getElementCellText(general, column, value, sizeof value, nullptr);
    // Two full buffers of 128 bytes make 127 + 2 + 127 characters and a terminator, 257 bytes,
    // which fits.
    char line[300];
    return formatText(line, sizeof line, "%s: %s", caption, cell ? cell : "");
}

} // namespace

CLeafCardUI* CLeafCardUI::getInstance()
{
    return screenSingleton(
        s_leafScreen, [] { return new (std::nothrow) CLeafCardUI(); }, [](CLeafCardUI* s) { return s->initScreen(); });
}

// Unlike getInstance it never creates the screen, so the answer can be null.
CLeafCardUI* CLeafCardUI::existing()
{
    return s_leafScreen;
}

CLeafCardUI::~CLeafCardUI()
{
    // An instance that is not the shared one must leave the pointer alone when it goes.
    if (s_leafScreen == this)
        s_leafScreen = nullptr;
}

bool CLeafCardUI::initScreen()
{
    if (!Layer::init())
        return false;
    // Frames loaded by name with PLIST are looked up in this cache, so the sheet has to be in it
    // before showFrame is used.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kLeafSheet);
    m_root = loadScreenLayout(this, kLeafScreenFile);
    if (m_root == nullptr)
        return false;
    m_main = m_root->getChildByTag(1788);
    m_helpPanel = m_root->getChildByTag(217);
    m_resultPanel = m_root->getChildByTag(26);
    Node* holder = m_root->getChildByTag(1000);
    // The screen cannot work without these four, nor without the play and help buttons tested
    // below. The remaining widgets are optional, and their users check for null.
    if (m_main == nullptr || m_helpPanel == nullptr || m_resultPanel == nullptr || holder == nullptr)
        return false;
    centerOnScreen(m_main, false);
    centerOnScreen(m_helpPanel, false);
    centerOnScreen(holder, false);
    centerOnScreen(m_root->getChildByTag(46), true);
    m_helpPanel->setVisible(false);
    m_helpClose = widgetAt<ui::Button>(m_helpPanel, {1});
    if (m_helpClose != nullptr)
        m_helpClose->addClickEventListener([this](Ref*) { onHelpClosed(); });
    if (auto* table = widgetAt<ui::Widget>(m_main, {592})) {
        table->setTouchEnabled(true);
        // Only ENDED counts: a touch that has slid off the widget when it lifts arrives as
        // CANCELED and plays nothing.
        table->addTouchEventListener([this, table](Ref*, ui::Widget::TouchEventType type) {
            if (type == ui::Widget::TouchEventType::ENDED)
                onTableTouchEnded(table->getTouchEndPosition());
        });
    }
    m_play = widgetAt<ui::Button>(m_main, {4});
    m_help = widgetAt<ui::Button>(m_main, {188888});
    m_countdown = widgetAt<ui::Text>(m_main, {5});
    // The markers have consecutive tags, 41 to 45 for the opponent and 31 to 35 for the player.
    for (int i = 0; i < 5; ++i) {
        m_opponentMarkers[i] = widgetAt<ui::ImageView>(m_main, {41 + i});
        m_playerMarkers[i] = widgetAt<ui::ImageView>(m_main, {31 + i});
    }
    // The tags run against the sides: the first general's bubble is 1002, the second's 1001. The
    // head holders 528 and 527 do the same.
    m_bubbles[kFirstBubble] = nodeAt(m_main, {1002});
    m_bubbles[kSecondBubble] = nodeAt(m_main, {1001});
    if (m_play == nullptr || m_help == nullptr)
        return false;

    m_canvas = CLeafCardCanvas::create();
    if (m_canvas == nullptr)
        return false;
    // These must be set before the canvas is started, because Start hands them on to each new
    // table.
    m_canvas->onGameOver = [this](unsigned wins) { showResult(wins); };
    m_canvas->onPlayEnabled = [this](unsigned flag) { setPlayEnabled(flag); };
    m_canvas->onScore = [this](int p, int o) { showScore(p, o); };
    m_canvas->onCardClicked = [this] { playClickSound(); };
    m_canvas->onTalk = [this](int kind) { talk(kind); };
    m_canvas->onCountdown = [this](int seconds) { showCountdown(seconds); };
    holder->addChild(m_canvas);
    setVisible(false);
    // Joined to the public layer as the last step, so an init that fails earlier leaves nothing
    // attached there.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Counts the heads actually hanging in the two holders, not the entries of m_heads.
int CLeafCardUI::headCount() const
{
    int n = 0;
    for (int tag : {528, 527})
        if (Node* holder = nodeAt(m_main, {tag}))
            for (Node* child : holder->getChildren())
                n += dynamic_cast<CGeneralHead*>(child) != nullptr ? 1 : 0;
    return n;
}

// Must run once only, which m_started sees to: a second pass would add another pair of heads and
// another label to each bubble.
void CLeafCardUI::prepareFirstStart()
{
    m_play->addClickEventListener([this](Ref*) { onPlayClicked(); });
    m_help->addClickEventListener([this](Ref*) { onHelpClicked(); });
    // The button stays off until the table switches it on through setPlayEnabled.
    m_play->setEnabled(false);
    m_resultPicture = widgetAt<ui::ImageView>(m_resultPanel, {28});
    m_resultBackdrop = widgetAt<ui::ImageView>(m_resultPanel, {23});
    m_resultClose = widgetAt<ui::Button>(m_resultPanel, {5});
    for (int i = 0; i < 5; ++i)
        m_resultMarkers[i] = widgetAt<ui::ImageView>(m_resultPanel, {2001 + i});
    centerOnScreen(m_resultPanel, true);
    if (m_resultClose != nullptr)
        m_resultClose->addClickEventListener([this](Ref*) { onResultClosed(); });
    // The heads are made once and given each match's generals.
    const int holders[2] = {528, 527};
    for (int side = 0; side < 2; ++side) {
        auto* holder = widgetAt<ui::Widget>(m_main, {holders[side]});
        m_heads[side] = CGeneralHead::createHead(kLeafHeadKind);
        if (holder == nullptr || m_heads[side] == nullptr)
            continue;
        m_heads[side]->setTag(0);
        const Size size = holder->getContentSize();
        const Size head = m_heads[side]->getFrameSize();
        // Half of the space left over goes on each side: a frame 100 wide in a holder 120 wide
        // stands at x = 10.
        m_heads[side]->setPosition(Vec2((size.width - head.width) / 2, (size.height - head.height) / 2));
        holder->addChild(m_heads[side]);
    }
    for (Node* bubble : m_bubbles) {
        if (bubble == nullptr)
            continue;
        Node* words = bubble->getChildByTag(1);
        const int side = bubble == m_bubbles[kFirstBubble] ? kFirstBubble : kSecondBubble;
        if (words != nullptr) {
            words->setLocalZOrder(10);
            Label* label = createGameLabel(static_cast<int>(words->getContentSize().width), 24);
            // Dark words on the pale bubble.
            label->setTextColor(Color4B(40, 30, 20, 255));
            // In cocos2d y grows upwards, so the full height is the top edge and the label's
            // anchor lands on the box's upper left corner.
            label->setPosition(Vec2(0, words->getContentSize().height));
            words->addChild(label);
            m_labels[side] = label;
        }
        showFrame(dynamic_cast<ui::ImageView*>(bubble->getChildByTag(0)), "elements/a1/new_public_60.png");
    }
}

void CLeafCardUI::startGame(int mode, CGeneral* first, CGeneral* second)
{
    // The layer is kept between matches, so its z order is taken afresh each time it is shown.
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    if (!m_started) {
        prepareFirstStart();
        m_started = true;
    }
    m_resultPanel->setVisible(false);
    // Mode 1 differs in two ways here: the countdown is shown, and the result panel's close button
    // does not react to the player.
    if (m_countdown != nullptr)
        m_countdown->setVisible(mode == 1);
    if (m_resultClose != nullptr)
        m_resultClose->setEnabled(mode != 1);
    m_generals[0] = first;
    m_generals[1] = second;
    for (int side = 0; side < 2; ++side)
        if (m_heads[side] != nullptr)
            m_heads[side]->setGeneral(m_generals[side], 0);
    setLabel(nodeAt(m_main, {14}), generalName(first));
    setLabel(nodeAt(m_main, {13}), generalName(second));
    setLabel(nodeAt(m_main, {12}), abilityLine(first, kAbilityColumns[0]));
    setLabel(nodeAt(m_main, {11}), abilityLine(first, kAbilityColumns[1]));
    setLabel(nodeAt(m_main, {10}), abilityLine(second, kAbilityColumns[0]));
    setLabel(nodeAt(m_main, {9}), abilityLine(second, kAbilityColumns[1]));
    // Clears the lights left from the previous match.
    for (int i = 0; i < 5; ++i) {
        showFrame(m_playerMarkers[i], kUnlit);
        showFrame(m_opponentMarkers[i], kUnlit);
    }
    std::string music;
    CBgMusicConfigManager::getInstance()->getRandomMusic("leafcardBg", music);
    // With no track found, whatever is playing goes on.
    if (!music.empty())
        SoundManager::getInstance()->playMusic(music, true);
    // Comes after the dressing, since the table may call back for a score or a line at once, and
    // the markers and m_generals must belong to this match by then.
    m_canvas->Start(mode, first, second);
    // A start on top of a running match has not passed through either closing method, so the old
    // update is dropped here before a new one is registered.
    m_canvas->unscheduleUpdate();
    m_canvas->scheduleUpdate();
}

void CLeafCardUI::showResult(unsigned wins)
{
    // Kept until the panel is closed, when onResultClosed turns it into the result code.
    m_lastResult = static_cast<int>(wins);
    showFrame(m_resultBackdrop, "elements/a1/new_solo_bc13.png");
    for (int i = 0; i < 5; ++i)
        showFrame(m_resultMarkers[i], i < static_cast<int>(wins) ? kLit : kUnlit);
    char frame[96];
    // Three wins of the five rounds are the dividing line: 2 lights two markers and picks the 24
    // picture, 3 lights three and picks the 25 one.
    formatText(frame, sizeof frame, wins < 3 ? "elements/a1/new_solo_24_%s.png" : "elements/a1/new_solo_25_%s.png",
               languageCode());
    // A language without a picture of its own in the frame cache gets the English one.
    if (m_resultPicture != nullptr && SpriteFrameCache::getInstance()->getSpriteFrameByName(frame) == nullptr)
        formatText(frame, sizeof frame, wins < 3 ? "elements/a1/new_solo_24_en.png" : "elements/a1/new_solo_25_en.png");
    showFrame(m_resultPicture, frame);
    m_resultPanel->setVisible(true);
}

void CLeafCardUI::setPlayEnabled(unsigned flag)
{
    m_play->setEnabled(flag != 0);
}

void CLeafCardUI::showScore(int playerWins, int opponentWins)
{
    // All five markers are redrawn from the totals, so repeating a call changes nothing. A score
    // of 2 to 1 lights the player's first two and the opponent's first.
    for (int i = 0; i < 5; ++i) {
        showFrame(m_playerMarkers[i], i < playerWins ? kLit : kUnlit);
        showFrame(m_opponentMarkers[i], i < opponentWins ? kLit : kUnlit);
    }
}

void CLeafCardUI::playClickSound()
{
    SoundManager::getInstance()->playUISound(0);
}

void CLeafCardUI::fade(int side, bool in, float seconds)
{
    Node* bubble = m_bubbles[side];
    if (bubble == nullptr)
        return;
    // A fade still under way would go on changing the opacity alongside the new one.
    bubble->stopAllActions();
    // FadeIn and FadeOut are sibling types, so one is cast to their base to give the conditional a
    // common type.
    bubble->runAction(in ? static_cast<Action*>(FadeIn::create(seconds)) : FadeOut::create(seconds));
}

// One of the speaker's lines: with even chance a line naming the other general, else a plain one. The words are
// the table's colour only: the cosmetic generator draws them.
void CLeafCardUI::say(int side, int namedText, int namedCount, int plainText, int plainCount)
{
    // A side without a label stays silent, and its bubble is not faded in either.
    if (m_labels[side] == nullptr)
        return;
    char line[256];
    // Each kind of line is a run of consecutive text numbers: 49000 with a count of 4 draws from
    // 49000 to 49003, 48000 with 9 from 48000 to 48008. A count must not reach past the texts that
    // exist.
    if (crtRandomBelow(2) != 0)
        formatText(line, sizeof line, pagetext::text(namedText + crtRandomBelow(namedCount)),
                   generalName(m_generals[side == kFirstBubble ? 1 : 0]).c_str());
    else
        formatText(line, sizeof line, pagetext::text(plainText + crtRandomBelow(plainCount)));
    m_labels[side]->setString(line);
    fade(side, true, kBubbleFade);
}

// Even kinds 0, 2 and 4 and odd kind 5 speak, while 1 and 3 hide a bubble. Kinds 4 and 5 use a
// second set of texts, so kind 5 lets the second general say one of 49500 to 49504 or 48500 to
// 48504. Any other number hides both bubbles over a full second, which is why the closing methods
// pass 100.
void CLeafCardUI::talk(int kind)
{
    switch (kind) {
    case 0:
        say(kFirstBubble, 49000, 4, 48000, 9);
        break;
    case 1:
        fade(kFirstBubble, false, kBubbleFade);
        break;
    case 2:
        say(kSecondBubble, 49000, 4, 48000, 9);
        break;
    case 3:
        fade(kSecondBubble, false, kBubbleFade);
        break;
    case 4:
        say(kFirstBubble, 49500, 5, 48500, 5);
        break;
    case 5:
        say(kSecondBubble, 49500, 5, 48500, 5);
        break;
    default:
        fade(kFirstBubble, false, 1.f);
        fade(kSecondBubble, false, 1.f);
        break;
    }
}

void CLeafCardUI::showCountdown(int seconds)
{
    // The longest int has 11 characters with its sign, so 16 bytes are enough.
    char buffer[16];
    if (m_countdown != nullptr)
        m_countdown->setString(formatText(buffer, sizeof buffer, "%d", seconds));
}

void CLeafCardUI::onPlayClicked()
{
    SoundManager::getInstance()->playUISound(0);
    m_canvas->PlayCard();
}

void CLeafCardUI::onHelpClicked()
{
    m_helpPanel->setVisible(true);
    // While help is open the table gets neither time nor clicks, so the match waits for the
    // reader.
    m_canvas->setPaused(true);
}

void CLeafCardUI::onHelpClosed()
{
    m_helpPanel->setVisible(false);
    m_canvas->setPaused(false);
}

void CLeafCardUI::onTableTouchEnded(const Vec2& window)
{
    // The touch comes in window coordinates but the table works in design units, so the canvas
    // converts it first. The sound plays for every such touch, whether or not a card is hit.
    const Vec2 design = m_canvas->designPoint(window);
    SoundManager::getInstance()->playUISound(0);
    m_canvas->Click(design.x, design.y);
}

void CLeafCardUI::onResultClosed()
{
    // The table stops before anything else, so it cannot call back into a screen that is being
    // closed.
    m_canvas->Stop();
    m_canvas->unscheduleUpdate();
    talk(100);
    setVisible(false);
    SoundManager::getInstance()->playPreviousMusic();
    // Moved out and cleared before the call, because the callback may start another match and set
    // a new m_onResult; clearing it afterwards would wipe that one. The explicit null is needed
    // since a moved-from std::function may hold anything.
    std::function<void(int)> onResult = std::move(m_onResult);
    m_onResult = nullptr;
    // By now the table is stopped and the screen hidden, so a match started from inside the
    // callback is not undone by the steps above.
    if (onResult)
        onResult(leafMatchResultCode(static_cast<unsigned>(m_lastResult)));
    SoundManager::getInstance()->playUISound(1);
}

// Shares the teardown of onResultClosed but reports no code, leaves m_onResult as it is and does
// not touch the music.
void CLeafCardUI::closeWithoutResult()
{
    m_canvas->Stop();
    m_canvas->unscheduleUpdate();
    talk(100);
    setVisible(false);
}
