/*
 * Builds the closing roll from the state of the campaign and scrolls it upwards. init() hangs the
 * node inside the ending animation; show() gathers the lines as plain data, turns them into nodes
 * stacked downwards in m_container and moves that container as a whole. When the move ends, the
 * last node holds and fades, and onRollFinished() takes the roll off its parent. s_gameOverUI is
 * cleared there and in the destructor, so a later getInstance() starts a fresh roll.
 */
#include "gui/flow/CGameOverUI.h"
#include "gui/framework/ScreenSingleton.h"

#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "2d/CCLabel.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/flow/CGameEndAnimationUI.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleCodes.h"
#include "story/GameEventInfoManager.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <new>

using namespace cocos2d;
using pagetext::text;

namespace {

constexpr int kHeadingStyle = 79;
constexpr int kTextStyle = 78;
constexpr int kDeadState = 6;
constexpr int kDeathEventKind = 9;
constexpr int kLineSize = 256;
constexpr int kTitleText = 8233;
constexpr int kDeedsText = 71599;
constexpr int kGeneralsText = 71600;
constexpr int kCreditsText = 71601;
constexpr int kThanksText = 71594;
constexpr int kClosingTexts[] = {71716, 71717, 72131, 71595, 71596, 71597, 71598};

CGameOverUI* s_gameOverUI = nullptr;

GameOverLine heading(const std::string& words)
{
    return GameOverLine{0, words, kHeadingStyle, 0.5f, 0.5f};
}

GameOverLine centred(const std::string& words)
{
    return GameOverLine{0, words, kTextStyle, 0.5f, 0.5f};
}

GameOverLine left(const std::string& words)
{
    // The line's left edge sits at a tenth of the window's width: x is 80 in a window 800 wide.
    return GameOverLine{0, words, kTextStyle, 0.f, 0.1f};
}

GameOverLine blank()
{
    // A space rather than an empty text, so that the label has a height and the layout leaves a
    // gap.
    return centred(" ");
}

void addSection(std::vector<GameOverLine>& lines, int headingText)
{
    lines.push_back(blank());
    lines.push_back(heading(text(headingText)));
    lines.push_back(centred(CGameOverUI::kSeparator));
}

} // namespace

CGameOverUI* CGameOverUI::getInstance()
{
    return screenSingleton(
        s_gameOverUI, [] { return new (std::nothrow) CGameOverUI(); },
        [](CGameOverUI* screen) {
            if (!screen->init())
                return false;
            // Held by the ending animation's panel from here on.
            screen->autorelease();
            return true;
        });
}

// The roll dies with the animation, whichever ends first.
CGameOverUI::~CGameOverUI()
{
    // The test leaves the pointer alone when it already belongs to a newer roll.
    if (s_gameOverUI == this)
        s_gameOverUI = nullptr;
}

bool CGameOverUI::init()
{
    if (!Node::init())
        return false;
    Node* root = loadScreenLayout(this, "gameOver.csb");
    Node* panel = root ? root->getChildByTag(kPanelTag) : nullptr;
    m_window = panel ? dynamic_cast<ui::Layout*>(panel->getChildByTag(kWindowTag)) : nullptr;
    // The animation is fetched through getInstance() because the roll needs it as a parent, even
    // if nobody has opened it yet.
    CGameEndAnimationUI* animation = CGameEndAnimationUI::getInstance();
    if (m_window == nullptr || animation == nullptr)
        return false;
    m_container = Node::create();
    m_window->addChild(m_container, 2);
    animation->attachRoll(this);
    clearRoll();
    return true;
}

void CGameOverUI::clearRoll()
{
    m_container->removeAllChildren();
    m_lines.clear();
    m_cursor = 0.f;
    // The node it pointed to has just been removed with the container's children.
    m_lastNode = nullptr;
    m_container->setPosition(Vec2::ZERO);
}

void CGameOverUI::show()
{
    clearRoll();
    m_lines = buildLines();
    layoutAndScroll();
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    // current() does not create an animation: the one to play is the one this roll was attached
    // to.
    if (CGameEndAnimationUI* animation = CGameEndAnimationUI::current())
        animation->play();
}

std::vector<GameOverLine> CGameOverUI::buildLines()
{
    std::vector<GameOverLine> lines;
    const TCampaignInPlay& calendar = campaignInPlay();
    char line[GameEventInfoManager::kFormatSize];
    // A language's title may ask for more than the date: the rest stays empty.
    lines.push_back(heading(formatTextBlankMissing(line, sizeof line, text(kTitleText), calendar.year, calendar.month)));
    lines.push_back(blank());
    lines.push_back(centred(text(kDeedsText)));
    lines.push_back(centred(kSeparator));
    // The events share one buffer, since each GameOverLine keeps its own copy of the text. An
    // event that formats to an empty text gets no line.
    for (const GameEventInfo& event : GameEventInfoManager::getInstance()->events)
        if (GameEventInfoManager::formatEvent(event, line)[0] != '\0')
            lines.push_back(left(line));
    addSection(lines, kGeneralsText);

    std::vector<CGeneral*> generals = collectGenerals();
    // Highest experience first. The sort is stable, so generals with equal experience keep the
    // order of collectGenerals(), city officers ahead of the recorded dead.
    std::stable_sort(generals.begin(), generals.end(),
                     [](const CGeneral* a, const CGeneral* b) { return a->getExp() > b->getExp(); });
    // Cutting after the sort drops those with the least experience; 45 generals become the top 30.
    if (generals.size() > static_cast<std::size_t>(kMostGenerals))
        generals.resize(kMostGenerals);
    for (const CGeneral* g : generals) {
        addGeneralLines(g, lines);
        lines.push_back(blank());
    }
    addSection(lines, kCreditsText);
    for (int pair = 0; pair < 6; ++pair) {
        if (pair > 0)
            lines.push_back(blank());
        // Headings and names alternate in the text table: pair 0 reads 9917 and 9918, pair 5 reads
        // 9927 and 9928.
        lines.push_back(heading(text(9917 + 2 * pair)));
        lines.push_back(centred(text(9918 + 2 * pair)));
    }
    addSection(lines, kThanksText);
    for (int id : kClosingTexts)
        lines.push_back(centred(text(id)));
    // The picture has to stay the last line, because layoutAndScroll() centres and fades whichever
    // node comes last.
    lines.push_back(GameOverLine{1, kClosingPicture, kTextStyle, 0.5f, 0.5f});
    return lines;
}

std::vector<CGeneral*> CGameOverUI::collectGenerals()
{
    std::vector<CGeneral*> generals;
    if (const CCamp* camp = CCampManager::getInstance()->getPlayerCamp())
        for (CCity* city : camp->getCities())
            for (CGeneral* g : city->getOfficerList())
                if (g)
                    generals.push_back(g);
    // For this kind of event parame0 is the general's id; an id that finds no general is passed
    // over.
    for (const GameEventInfo& event : GameEventInfoManager::getInstance()->events)
        if (event.kind == kDeathEventKind)
            if (CGeneral* g = CGeneralManager::getInstance()->getGeneral(event.parame0))
                generals.push_back(g);
    return generals;
}

void CGameOverUI::addGeneralLines(const CGeneral* g, std::vector<GameOverLine>& lines)
{
    char line[kLineSize];
    char name[kLineSize];
    // The name is copied into the line here, which frees the buffer for the office name further
    // down.
    lines.push_back(left(g->getFullName(name, sizeof name)));
    const bool dead = g->getPersonalState() == kDeadState;
    char death[16];
    formatText(death, sizeof death, dead ? "%d" : "???", g->deathyear);
    lines.push_back(left(formatText(line, sizeof line, "%s: %d --- %s", text(71737), g->getBirthYear(), death)));
    lines.push_back(left(formatText(line, sizeof line, "%s: %d", text(6007), g->getExp())));
    // The dead are shown with "---", as are the living without an office or with office ID 0.
    const COfficial* office = dead ? nullptr : g->getOfficial();
    const char* officeName = office && office->ID != 0 ? office->getName(name, sizeof name) : "---";
    lines.push_back(left(formatText(line, sizeof line, "%s: %s", text(5750), officeName)));
    const int won = g->getBattleVictory();
    const int lost = g->getBattleFail();
    lines.push_back(
        left(formatText(line, sizeof line, "%s:%d  %s:%d  %s:%d", text(38455), won + lost, text(49), won, text(50), lost)));
}

Node* CGameOverUI::createLineNode(const GameOverLine& line) const
{
    if (line.kind == 1) {
        auto* picture = ui::ImageView::create();
        char frame[128];
        // The name in the line is only the middle of the frame name: "new_end_03" becomes
        // "elements/a1/new_end_03_cn.png", and then the same with the current language code.
        picture->loadTexture(formatText(frame, sizeof frame, "elements/a1/%s_cn.png", line.text),
                             ui::Widget::TextureResType::PLIST);
        picture->loadTexture(formatText(frame, sizeof frame, "elements/a1/%s_%s.png", line.text, languageCode()),
                             ui::Widget::TextureResType::PLIST);
        picture->setAnchorPoint(Vec2(line.anchorX, 1.f));
        return picture;
    }
    Label* label = Label::createWithTTF("", getGameFontPath(), static_cast<float>(line.style));
    // An empty node stands in for a failed label, so the layout never meets a null and the line
    // merely takes no height.
    if (label == nullptr)
        return Node::create();
    label->setMaxLineWidth(m_window->getContentSize().width);
    // Anchored at the top edge, because the layout's cursor marks where a line begins and moves
    // down by its height.
    label->setAnchorPoint(Vec2(line.anchorX, 1.f));
    label->setString(line.text);
    applyTextStyle(label, line.style);
    return label;
}

void CGameOverUI::layoutAndScroll()
{
    m_cursor = 0.f;
    const float width = m_window->getContentSize().width;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        Node* node = createLineNode(m_lines[i]);
        // y starts at 0, the window's lower edge, and falls from there, so the roll begins wholly
        // below the window.
        node->setPosition(Vec2(m_lines[i].xFactor * width, m_cursor));
        m_cursor -= node->getContentSize().height + kLineGap;
        m_container->addChild(node, 1, static_cast<int>(i));
        m_lastNode = node;
    }
    const float lastHeight = m_lastNode ? m_lastNode->getContentSize().height : 0.f;
    m_distance = std::abs(m_cursor) - kLineGap + (m_window->getContentSize().height - lastHeight) / 2.f;
    if (m_lastNode == nullptr)
        return;
    // Lets the fade reach the children that draw the node, such as an image view's renderer.
    m_lastNode->setCascadeOpacityEnabled(true);
    Node* last = m_lastNode;
    // The fade runs on the last node by itself, so the container waits the same 5 + 2 seconds
    // before it finishes, 138.8 seconds after the start.
    m_container->runAction(Sequence::create(
        MoveBy::create(kRollSeconds, Vec2(0.f, m_distance)),
        CallFunc::create([last] {
            last->runAction(Sequence::create(DelayTime::create(kHoldSeconds), FadeOut::create(kFadeSeconds), nullptr));
        }),
        DelayTime::create(kHoldSeconds + kFadeSeconds), CallFunc::create([this] { onRollFinished(); }), nullptr));
}

void CGameOverUI::onRollFinished()
{
    unscheduleAllCallbacks();
    setVisible(false);
    if (s_gameOverUI == this)
        s_gameOverUI = nullptr;
    // Comes last because it may drop the final reference and delete this object.
    removeFromParent();
}
