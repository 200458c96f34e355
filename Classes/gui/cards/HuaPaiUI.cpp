/*
 * Runs the flower-card screen around the table canvas, either for one game or for a match of
 * several games played for money. startGame and startMatch reset the panels, have the canvas deal
 * a table and listen for its events. Those events fill the two side panels and open the settlement
 * view, whose buttons answer the table and lead to the next game or to endScreen. The rules, the
 * details and the match opening block the canvas while they show, which also stops the table's
 * clock. endScreen drops the table and the listeners, detaches the screen and then reports the
 * result through a callback.
 */
#include "gui/cards/HuaPaiUI.h"

#include "common/BgMusicConfigManager.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/NamedEventDispatcher.h"
#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "gui/cards/CardScreens.h"
#include "gui/cards/HuaPaiCanvas.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "huapai/CGameTable.h"
#include "huapai/FlowerCardPictures.h"

#include "2d/CCActionAnimate.h"
#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "2d/CCAnimation.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIListView.h"
#include "ui/UIScale9Sprite.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "ui/UITextBMFont.h"

#include <algorithm>
#include <initializer_list>

using namespace cocos2d;
using cardscreens::nodeAt;
using cardscreens::setLabel;

namespace {

constexpr const char* kFlowerScreenFile = "huapai.csb";
constexpr int kPointsText = 72185;
constexpr int kRulesText = 72210;
constexpr int kFlowerHeadKind = 3;
constexpr int kNoFrame = 2;
constexpr int kLeaderRows = 4;
// Rows of the details list from this id upwards are scrolled back to their left end when the list
// opens.
constexpr int kFamousRow = 9;
constexpr int kMaxShownCombos = 3;
// The settlement list's inner height does not fall below this, so a short list still starts at the
// top of the view.
constexpr float kMinListHeight = 383.f;
constexpr float kEntryStep = 100.f;
// Points shown for a combination that has not been made, indexed by the tag of its row, so those
// tags must stay within 0 to 11.
const int kBasePoints[12] = {16, 10, 8, 6, 6, 3, 3, 6, 6, 1, 1, 1};
const Color3B kKindColours[4] = {Color3B(255, 194, 31), Color3B(185, 27, 237), Color3B(24, 216, 245),
                                 Color3B(34, 231, 136)};

// endScreen clears this before the object is destroyed, so the next getInstance builds a new
// screen instead of returning one that is closing.
HuaPaiUI* s_flowerScreen = nullptr;

void setShown(Node* node, bool shown)
{
    if (node != nullptr)
        node->setVisible(shown);
}

std::string number(int value)
{
    char buffer[32];
    return formatText(buffer, sizeof buffer, "%d", value);
}

std::string pointsLabel(int points)
{
    char buffer[128];
    // The page text itself is the format string, so every language's version must take exactly one
    // int.
    return formatText(buffer, sizeof buffer, pagetext::text(kPointsText), points);
}

// Highest points first, the lower id first among equals.
TComboList byPoints(const TComboList& combos)
{
    // A copy is sorted because the caller's list may be the table's own. With 6 points for ids 4
    // and 3 and 10 points for id 1, the order becomes 1, 3, 4.
    TComboList sorted = combos;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TComboEntry& a, const TComboEntry& b) {
        return a.points != b.points ? a.points > b.points : a.id < b.id;
    });
    return sorted;
}

void onClickOf(Node* node, std::function<void()> handler)
{
    // A node that is missing or is no widget is passed over, so a layout without one of the
    // optional buttons still loads.
    auto* widget = dynamic_cast<ui::Widget*>(node);
    if (widget == nullptr)
        return;
    widget->setTouchEnabled(true);
    widget->addClickEventListener([handler = std::move(handler)](Ref*) { handler(); });
}

} // namespace

HuaPaiUI* HuaPaiUI::getInstance()
{
    return screenSingleton(
        s_flowerScreen, [] { return new (std::nothrow) HuaPaiUI(); }, [](HuaPaiUI* screen) { return screen->initScreen(); });
}

HuaPaiUI* HuaPaiUI::existing()
{
    // Never creates a screen, unlike getInstance; the result is null once endScreen has run.
    return s_flowerScreen;
}

HuaPaiUI::~HuaPaiUI()
{
    auto* cache = SpriteFrameCache::getInstance();
    for (const std::string& sheet : m_sheets)
        cache->removeSpriteFramesFromFile(sheet);
    // endScreen may have cleared the pointer long before this runs, and a newer screen may hold it
    // by now, so it is reset only if it still means this object.
    if (s_flowerScreen == this)
        s_flowerScreen = nullptr;
}

bool HuaPaiUI::initScreen()
{
    m_onResult = nullptr;
    if (!Layer::init())
        return false;
    const char* language = flowerPictureLanguage(languageCode());
    // The list is filled before anything can fail below, so the destructor also unloads the sheets
    // of a screen whose setup broke off.
    m_sheets = {"res/elements/plist/Plist_huapai_start_animation.plist", "res/elements/plist/Plist_huapai_2.plist",
                "res/elements/plist/Plist_huapai_3.plist", "res/elements/plist/Plist_huapai_4.plist",
                "res/elements/plist/Plist_huapai_selecteffect.plist",
                std::string("res/elements/plist/Plist_huapai_1_") + language + ".plist",
                flowerCardAtlasPath(language, ".plist")};
    for (const std::string& sheet : m_sheets)
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);

    m_root = loadScreenLayout(this, kFlowerScreenFile);
    if (m_root == nullptr)
        return false;
    m_main = m_root->getChildByTag(1000);
    m_rules = m_root->getChildByTag(2000);
    m_details = m_root->getChildByTag(3000);
    m_settlement = m_root->getChildByTag(4000);
    Node* holder = nodeAt(m_main, {1004});
    m_panels[0] = nodeAt(m_main, {1006});
    m_panels[1] = nodeAt(m_main, {1007});
    m_header = nodeAt(m_main, {1008});
    m_gamesCounter = nodeAt(m_main, {915});
    m_opening = nodeAt(m_main, {500});
    m_settleList = nodeAt(m_settlement, {5});
    // The nodes tested here are used later without a null test, and showSettlement casts the list
    // statically to a ScrollView. The opening and the games counter are not required; their users
    // go through helpers that accept null.
    if (m_main == nullptr || m_rules == nullptr || m_details == nullptr || m_settlement == nullptr ||
        holder == nullptr || m_panels[0] == nullptr || m_panels[1] == nullptr || m_header == nullptr ||
        dynamic_cast<ui::ScrollView*>(m_settleList) == nullptr)
        return false;
    centerOnScreen(m_root->getChildByTag(0), true);
    for (Node* node : {m_main, m_rules, m_details, m_settlement})
        centerOnScreen(node, false);

    m_canvas = HuaPaiCanvas::create();
    if (m_canvas == nullptr)
        return false;
    // The canvas stays hidden and is not stepped until show is called for a game.
    m_canvas->setVisible(false);
    holder->addChild(m_canvas);

    // The touches are taken by this layout widget and not by the canvas; the end position is in
    // window coordinates and is converted in onCanvasTouchEnded.
    if (auto* table = dynamic_cast<ui::Widget*>(nodeAt(m_main, {1002}))) {
        table->setTouchEnabled(true);
        table->addTouchEventListener([this, table](Ref*, ui::Widget::TouchEventType type) {
            if (type == ui::Widget::TouchEventType::ENDED)
                onCanvasTouchEnded(table->getTouchEndPosition());
        });
    }
    onClickOf(nodeAt(m_main, {1003}), [this] { onRulesButton(); });
    onClickOf(nodeAt(m_rules, {2}), [this] { onRulesButton(); });
    onClickOf(m_panels[0], [this] { onRedPanelClicked(); });
    onClickOf(nodeAt(m_panels[0], {18}), [this] { onRedPanelClicked(); });
    onClickOf(m_panels[1], [this] { onBluePanelClicked(); });
    onClickOf(nodeAt(m_panels[1], {18}), [this] { onBluePanelClicked(); });
    onClickOf(nodeAt(m_settlement, {10}), [this] { onDecisionButton(10); });
    onClickOf(nodeAt(m_settlement, {11}), [this] { onDecisionButton(11); });
    onClickOf(nodeAt(m_settlement, {12}), [this] { onResultConfirmed(); });
    onClickOf(nodeAt(m_settlement, {13}), [this] { onLeave(); });
    onClickOf(m_details, [this] { onDetailsClosed(); });
    onClickOf(nodeAt(m_details, {2}), [this] { onDetailsClosed(); });

    // Side 0 is red and side 1 is blue, the same order as in m_panels and showGenerals.
    for (int side = 0; side < 2; ++side) {
        Node* headHolder = nodeAt(m_header, {side == 0 ? 9 : 6});
        m_heads[side] = CGeneralHead::createHead(kFlowerHeadKind);
        if (headHolder != nullptr && m_heads[side] != nullptr)
            headHolder->addChild(m_heads[side]);
    }
    // The combination rows' card pictures come from the card atlas of the running language.
    if (auto* rows = dynamic_cast<ui::ListView*>(nodeAt(m_details, {4, 0})))
        for (ui::Widget* row : rows->getItems())
            if (auto* strip = dynamic_cast<ui::ScrollView*>(nodeAt(row, {3})))
                for (Node* cell : strip->getInnerContainer()->getChildren())
                    if (auto* image = dynamic_cast<ui::ImageView*>(cell); image && image->getTag() < 100)
                        image->loadTexture(flowerCardFaceFrame(image->getTag(), language) + ".png",
                                           ui::Widget::TextureResType::PLIST);
    m_gamesPlayed = 0;
    m_redMoney = 0;

    if (Node* textHost = nodeAt(m_rules, {436})) {
        if (MyRichScrollView2* view = MyRichScrollView2::createPanelText(textHost->getContentSize(), 32)) {
            view->appendMarkup(pagetext::text(kRulesText));
            textHost->addChild(view);
        }
        textHost->setVisible(true);
    }
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

Node* HuaPaiUI::settlementTitle(int tag) const
{
    return nodeAt(m_settlement, {tag});
}

ui::Widget* HuaPaiUI::settlementButton(int tag) const
{
    return dynamic_cast<ui::Widget*>(nodeAt(m_settlement, {tag}));
}

std::string HuaPaiUI::pointsText(int side) const
{
    if (auto* t = dynamic_cast<ui::Text*>(nodeAt(m_panels[side == 0 ? 0 : 1], {2})))
        return t->getString();
    return "";
}

void HuaPaiUI::showOnTop()
{
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
}

void HuaPaiUI::showGenerals(CGeneral* red, CGeneral* blue)
{
    // Both pointers are borrowed. endScreen still reads blue's id, so that general must stay valid
    // until the screen has ended.
    m_red = red;
    m_blue = blue;
    CGeneral* generals[2] = {red, blue};
    const int nameTags[2] = {7, 4};
    for (int side = 0; side < 2; ++side) {
        if (m_heads[side] != nullptr)
            m_heads[side]->setGeneral(generals[side], kNoFrame);
        // The buffer starts empty, so a null general clears the name left from an earlier game.
        char buffer[256] = "";
        if (generals[side] != nullptr)
            generals[side]->getFullName(buffer, sizeof buffer);
        setLabel(nodeAt(m_header, {nameTags[side]}), buffer);
    }
}

void HuaPaiUI::resetPanels()
{
    // The panels must be cleared before a new game because showCollection skips a sum or count of
    // zero and would leave the last game's values standing. Tags 7 to 10 are the four kind counts,
    // 2 the points, and the children of 100 are the icons by combination id.
    for (Node* panel : m_panels) {
        for (int k = 0; k < 4; ++k)
            setLabel(nodeAt(panel, {7 + k}), "0");
        setLabel(nodeAt(panel, {2}), pointsLabel(0));
        for (int c = 0; c < 12; ++c)
            setShown(nodeAt(panel, {100, c}), false);
    }
}

void HuaPaiUI::playMusic()
{
    std::string music;
    CBgMusicConfigManager::getInstance()->getRandomMusic("leafcardBg", music);
    if (!music.empty())
        SoundManager::getInstance()->playMusic(music, true);
}

void HuaPaiUI::listen()
{
    // This method only adds listeners, so both callers clear the dispatcher first; otherwise those
    // of the previous game would remain beside the new ones.
    CEventDispatcher* events = CEventDispatcher::getInstance();
    const int owner = CGameTable::kEventOwner;
    events->addListener("101", owner, galehold::newDelegate(this, &HuaPaiUI::onIgnored));
    events->addListener("102", owner, galehold::newDelegate(this, &HuaPaiUI::onRedCollection));
    events->addListener("103", owner, galehold::newDelegate(this, &HuaPaiUI::onBlueCollection));
    events->addListener("104", owner, galehold::newDelegate(this, &HuaPaiUI::onIgnored));
    events->addListener("105", owner, galehold::newDelegate(this, &HuaPaiUI::onSettlement));
    events->addListener("107", owner, galehold::newDelegate(this, &HuaPaiUI::onRedCombination));
}

void HuaPaiUI::startGame(int blueStarts, CGeneral* red, CGeneral* blue)
{
    showOnTop();
    m_singleResult = 1;
    m_match = 0;
    for (Node* node : {m_rules, m_details, m_settlement, m_opening})
        setShown(node, false);
    showGenerals(red, blue);
    setShown(nodeAt(m_header, {3}), false);
    setShown(nodeAt(m_header, {2}), false);
    setShown(m_gamesCounter, false);
    resetPanels();
    playMusic();
    // The opponent's ability picks the level: 49 gives 0, 50 gives 1, 89 gives 1 and 90 gives 2.
    // Without a blue general the ability counts as 0.
    const int ability = blue != nullptr ? blue->getAbility(27) : 0;
    const int level = ability < 50 ? 0 : ability < 90 ? 1 : 2;
    m_canvas->newGame(blueStarts, level);
    m_canvas->show();
    // The table's events have no other listener than this screen: every old one goes.
    CEventDispatcher::getInstance()->clear();
    listen();
}

void HuaPaiUI::startMatch(CGeneral* red, CGeneral* blue, int games)
{
    showOnTop();
    playMusic();
    for (Node* node : {m_rules, m_details, m_settlement})
        setShown(node, false);
    setShown(nodeAt(m_header, {3}), true);
    setShown(nodeAt(m_header, {2}), true);
    setShown(m_gamesCounter, true);
    m_singleResult = 1;
    m_match = 1;
    // The money has to be set before setMoneyTexts shows it. It carries over from game to game,
    // while the stake is reset for each.
    m_redMoney = kMatchMoney;
    m_blueMoney = kMatchMoney;
    m_stake = 0;
    m_gamesPlayed = 0;
    showGenerals(red, blue);
    resetPanels();
    setMoneyTexts();
    setShown(m_opening, true);
    setShown(nodeAt(m_gamesCounter, {0}), false);
    // How many games is the table's own chance, not the campaign's: the cosmetic generator draws it.
    const int n = games >= 1 && games <= kMaxMatchGames ? games - 1 : crtRandomBelow(kMaxMatchGames);
    // n counts from zero. A request for 3 games gives n = 2 and a match of 3; a request outside 1
    // to kMaxMatchGames leaves the number to chance.
    m_gamesInMatch = n + 1;
    playMatchOpening(n);
}

void HuaPaiUI::playMatchOpening(int n)
{
    // No click or step reaches the table during the animation; beginMatchGames lifts the block, so
    // every path below has to end there.
    m_canvas->setBlocked(true);
    const char* language = flowerPictureLanguage(languageCode());
    auto* cache = SpriteFrameCache::getInstance();
    char name[96];
    Node* cardHolder = nodeAt(m_opening, {1});
    Node* numberHolder = nodeAt(m_opening, {2});
    Node* target = nodeAt(m_opening, {4});
    Sprite* number = nullptr;
    if (SpriteFrame* f = cache->getSpriteFrameByName(
            formatText(name, sizeof name, "elements/a1/huapai_ani_start_num_%d.png", n + 1)))
        number = Sprite::createWithSpriteFrame(f);
    if (number != nullptr && numberHolder != nullptr) {
        number->setOpacity(0);
        numberHolder->addChild(number);
    }
    // The number is a child of numberHolder and moves in that node's space, so the target's origin
    // goes through world space into it.
    const Vec2 to = target != nullptr && numberHolder != nullptr
                        ? numberHolder->convertToNodeSpace(target->convertToWorldSpace(Vec2::ZERO))
                        : Vec2::ZERO;
    // The number swings in to the games counter from its left and from below it.
    const ccBezierConfig flight{to, Vec2(to.x - 100.f, to.y), Vec2(to.x, to.y - 100.f)};
    // Runs when the card's sequence calls it. The number needs 0.1 + 1 + 0.5 + 1 = 2.6 seconds
    // before the first game begins.
    auto flyNumber = [this, number, flight] {
        number->runAction(Sequence::create(FadeIn::create(0.1f), DelayTime::create(1.f), BezierTo::create(0.5f, flight),
                                           FadeOut::create(1.f), CallFunc::create([this] { beginMatchGames(); }),
                                           RemoveSelf::create(), nullptr));
    };
    Sprite* card = nullptr;
    if (SpriteFrame* f = cache->getSpriteFrameByName(
            formatText(name, sizeof name, "elements/a1/huapai_card_%d_%s.png", 4 * n, language)))
        card = Sprite::createWithSpriteFrame(f);
    if (card == nullptr || cardHolder == nullptr || number == nullptr) {
        // Without its pictures the opening is skipped, never the match.
        runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] { beginMatchGames(); }), nullptr));
        return;
    }
    card->setOpacity(0);
    cardHolder->addChild(card);
    // The card calls flyNumber after 1.5 + 0.1 + 1.3 = 2.9 seconds, so the match starts about 5.5
    // seconds after the opening does.
    card->runAction(Sequence::create(DelayTime::create(1.5f), FadeIn::create(0.1f), DelayTime::create(1.3f),
                                     CallFunc::create(flyNumber), FadeOut::create(0.3f), RemoveSelf::create(),
                                     nullptr));
    if (Node* flourishHolder = nodeAt(m_opening, {3})) {
        Vector<SpriteFrame*> frames;
        // A missing frame is left out and the rest still play. All 46 at 0.05 seconds take 2.3
        // seconds, which with the fade ends before the number appears.
        for (int k = 0; k < 46; ++k)
            if (SpriteFrame* f = cache->getSpriteFrameByName(
                    formatText(name, sizeof name, "elements/a1/huapai_card_ani_start_%d.png", k)))
                frames.pushBack(f);
        if (!frames.empty()) {
            Sprite* flourish = Sprite::createWithSpriteFrame(frames.front());
            flourish->setOpacity(0);
            flourishHolder->addChild(flourish);
            flourish->runAction(Sequence::create(FadeIn::create(0.3f),
                                                 Animate::create(Animation::createWithSpriteFrames(frames, 0.05f)),
                                                 RemoveSelf::create(), nullptr));
        }
    }
}

void HuaPaiUI::beginMatchGames()
{
    setShown(m_opening, false);
    setShown(nodeAt(m_gamesCounter, {0}), true);
    m_canvas->setBlocked(false);
    m_canvas->show();
    startNextGame();
}

void HuaPaiUI::startNextGame()
{
    // The old table goes first, so nothing can be posted by it once the new game's listeners are
    // in place.
    m_canvas->destroyTable();
    CEventDispatcher::getInstance()->clear();
    resetPanels();
    m_stake = 0;
    // Counts the game now starting, not the finished ones: during the last game it equals
    // m_gamesInMatch, which is what the checks for a further game and endScreen rely on.
    ++m_gamesPlayed;
    setMoneyTexts();
    char buffer[32];
    setLabel(nodeAt(m_gamesCounter, {0}), formatText(buffer, sizeof buffer, "%d/%d", m_gamesPlayed, m_gamesInMatch));
    // Every game of a match is played at the Simple level.
    m_canvas->newGame(0, 0);
    listen();
}

void HuaPaiUI::setMoneyTexts()
{
    setLabel(nodeAt(m_header, {3, 0}), number(m_redMoney));
    setLabel(nodeAt(m_header, {2, 0}), number(m_blueMoney));
}

void HuaPaiUI::showCollection(int side, const TCollectionInfo* info)
{
    if (info == nullptr)
        return;
    Node* panel = m_panels[side];
    const int sum = info->combos != nullptr ? comboPoints(*info->combos) : 0;
    // With no points yet, the label and icons stay as resetPanels left them.
    if (sum != 0) {
        setLabel(nodeAt(panel, {2}), pointsLabel(sum));
        // All icons are hidden first, since a new combination can push an older one out of the
        // best three.
        for (int c = 0; c < 12; ++c)
            setShown(nodeAt(panel, {100, c}), false);
        const TComboList sorted = byPoints(*info->combos);
        for (std::size_t k = 0; k < sorted.size() && k < static_cast<std::size_t>(kMaxShownCombos); ++k)
            if (Node* icon = nodeAt(panel, {100, sorted[k].id})) {
                // The icons stack downwards at 0, -50 and -100. With 10, 6, 3 and 1 points made,
                // the one worth 1 point is not shown.
                icon->setPositionY(-50.f * static_cast<float>(k));
                icon->setVisible(true);
            }
    }
    for (int kind = 0; kind < 4; ++kind) {
        // A zero count keeps the "0" from resetPanels in its plain colour; the kind's own colour
        // appears with its first card.
        if (info->kindCounts[kind] == 0)
            continue;
        Node* count = nodeAt(panel, {7 + kind});
        setLabel(count, number(info->kindCounts[kind]));
        if (auto* t = dynamic_cast<ui::Text*>(count))
            t->setTextColor(Color4B(kKindColours[kind]));
    }
}

void HuaPaiUI::onRedCollection(int, int, void* p)
{
    showCollection(0, static_cast<const TCollectionInfo*>(p));
}

void HuaPaiUI::onBlueCollection(int, int, void* p)
{
    showCollection(1, static_cast<const TCollectionInfo*>(p));
}

void HuaPaiUI::onSettlement(int result, int, void*)
{
    CGameTable* table = m_canvas->table();
    // Results -1 and 1 wait for the player to confirm, and onResultConfirmed then posts 106. Any
    // other result, or a table already gone, posts it at once without a settlement view.
    if ((result == -1 || result == 1) && table != nullptr)
        showSettlement(result, table->blueCombos);
    else
        CEventDispatcher::getInstance()->postEvent("106", 0, 0, nullptr);
}

void HuaPaiUI::onRedCombination(int, int, void* p)
{
    const auto* prompt = static_cast<const TRedComboPrompt*>(p);
    static const TComboList kNone;
    // Mode 0 asks the player whether to go on. A missing prompt or list still opens the question,
    // with no rows and a total of 0.
    showSettlement(0, prompt != nullptr && prompt->combos != nullptr ? *prompt->combos : kNone);
}

void HuaPaiUI::showSettlement(int mode, const TComboList& combos)
{
    // The mode picks one of three titles below: 0 shows tag 2, 1 shows tag 4 and -1 shows tag 3.
    for (int tag : {2, 3, 4})
        setShown(nodeAt(m_settlement, {tag}), false);
    auto* list = static_cast<ui::ScrollView*>(m_settleList);
    for (int c = 0; c < 12; ++c)
        setShown(list->getInnerContainer()->getChildByTag(c), false);
    // Cleared for every settlement, so an amount from an earlier question cannot be charged later.
    m_stake = 0;
    // Mode -1 lists nothing, whatever combinations the caller passes.
    const TComboList sorted = mode == -1 ? TComboList{} : byPoints(combos);
    // Rows are placed from the bottom of the inner container. Five rows need a height of 500 and
    // sit at 420, 320, 220, 120 and 20; two rows use 383 and sit at 303 and 203.
    const float h = std::max(kMinListHeight, kEntryStep * static_cast<float>(sorted.size()));
    list->setInnerContainerSize(Size(540.f, h));
    list->jumpToTop();
    int total = 0;
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        Node* entry = list->getInnerContainer()->getChildByTag(sorted[k].id);
        // A combination without a row in the layout is also left out of the total.
        if (entry == nullptr)
            continue;
        setLabel(nodeAt(entry, {3}), number(sorted[k].points));
        entry->setPositionY(h - 80.f - kEntryStep * static_cast<float>(k));
        entry->setVisible(true);
        total += sorted[k].points;
    }
    const bool inMatch = m_match != 0;
    setShown(nodeAt(m_settlement, {6}), inMatch);
    setShown(nodeAt(m_settlement, {7}), inMatch);
    if (inMatch) {
        setLabel(nodeAt(m_settlement, {7}), number(total * kMoneyPerPoint));
        // When blue has scored, red pays at once and never below 0. When red is asked, the amount
        // is merely remembered, because blue pays only if the player stops; going on risks it.
        if (mode == 1) {
            m_redMoney = std::max(0, m_redMoney - total * kMoneyPerPoint);
            setMoneyTexts();
        } else if (mode == 0) {
            m_stake = total * kMoneyPerPoint;
        }
    }
    const bool question = mode == 0;
    setShown(nodeAt(m_settlement, {10}), question);
    setShown(nodeAt(m_settlement, {11}), question);
    setShown(nodeAt(m_settlement, {12}), !question);
    // Leaving is offered only in a match, and only while the side that pays still has money. In
    // mode 1 red's money has already been reduced above.
    setShown(nodeAt(m_settlement, {13}), inMatch && (question ? m_blueMoney > 0 : m_redMoney > 0));
    setShown(nodeAt(m_settlement, {question ? 2 : mode == 1 ? 4 : 3}), true);
    m_settlement->setVisible(true);
}

void HuaPaiUI::onDecisionButton(int tag)
{
    // Once endScreen has run, a late click must not post events or start a game; the other two
    // settlement handlers have the same guard.
    if (m_ending)
        return;
    m_settlement->setVisible(false);
    CEventDispatcher* events = CEventDispatcher::getInstance();
    // Tag 10 lets the same game continue: the stake is not charged, and a later settlement works
    // out a new one.
    if (tag == 10) {
        events->postEvent("108", 1, 0, nullptr);
        return;
    }
    if (m_match == 0) {
        events->postEvent("108", 0, 0, nullptr);
        // endScreen turns this 0 into result 3, the player having stopped with points.
        m_singleResult = 0;
        endScreen();
        return;
    }
    m_blueMoney = std::max(0, m_blueMoney - m_stake);
    setMoneyTexts();
    // Posted while the table still exists, since both startNextGame and endScreen destroy it.
    events->postEvent("108", 0, 0, nullptr);
    // The match also ends early when blue has nothing left to pay with.
    if (m_gamesPlayed < m_gamesInMatch && m_blueMoney != 0)
        startNextGame();
    else
        endScreen();
}

void HuaPaiUI::onResultConfirmed()
{
    if (m_ending)
        return;
    m_settlement->setVisible(false);
    CEventDispatcher::getInstance()->postEvent("106", 0, 0, nullptr);
    // Here red was the one to pay, so its money decides whether the match goes on. A single game
    // ends with m_singleResult still 1, which is reported as 0.
    if (m_match != 0 && m_gamesPlayed < m_gamesInMatch && m_redMoney != 0)
        startNextGame();
    else
        endScreen();
}

void HuaPaiUI::onLeave()
{
    if (m_ending)
        return;
    m_settlement->setVisible(false);
    // The value counts only outside a match. Leaving a match does not charge a pending stake, and
    // endScreen reports nothing if games remain and both sides have money.
    m_singleResult = -1;
    endScreen();
}

void HuaPaiUI::onRulesButton()
{
    // One handler serves both the button that opens the rules and the one inside them, so it
    // toggles; the game stands still while they are open.
    if (m_rules->isVisible()) {
        m_rules->setVisible(false);
        m_canvas->setBlocked(false);
        return;
    }
    m_rules->setVisible(true);
    if (Node* host = nodeAt(m_rules, {436}))
        for (Node* child : host->getChildren())
            if (auto* view = dynamic_cast<ui::ScrollView*>(child))
                view->jumpToTop();
    m_canvas->setBlocked(true);
}

void HuaPaiUI::onRedPanelClicked()
{
    showDetails(0);
}

void HuaPaiUI::onBluePanelClicked()
{
    showDetails(1);
}

void HuaPaiUI::onDetailsClosed()
{
    m_details->setVisible(false);
    m_canvas->setBlocked(false);
}

void HuaPaiUI::showDetails(int side)
{
    const std::vector<CGameCard*>* cards = nullptr;
    const TComboList* combos = nullptr;
    // Both pointers are set even without a table, then to empty lists, so they can be followed
    // below without a test.
    m_canvas->getSideLists(side, cards, combos);
    auto* rows = dynamic_cast<ui::ListView*>(nodeAt(m_details, {4, 0}));
    if (rows != nullptr) {
        rows->jumpToTop();
        for (ui::Widget* row : rows->getItems()) {
            // A row's tag is its combination id, which links it to the table's entries and to
            // kBasePoints.
            const int id = row->getTag();
            const TComboEntry* made = nullptr;
            for (const TComboEntry& e : *combos)
                if (e.id == id)
                    made = &e;
            const bool achieved = made != nullptr;
            setShown(nodeAt(row, {99}), achieved);
            setShown(nodeAt(row, {8}), !achieved);
            setShown(nodeAt(row, {9}), achieved);
            setShown(nodeAt(row, {100}), achieved);
            setShown(nodeAt(row, {101}), !achieved);
            setShown(nodeAt(row, {10}), achieved && id < kLeaderRows);
            // A made combination shows the points it really brought, any other its base value: an
            // unmade id 3 shows 6.
            setLabel(nodeAt(row, {6}), number(achieved ? made->points : kBasePoints[id]));
            auto* strip = dynamic_cast<ui::ScrollView*>(nodeAt(row, {3}));
            if (strip == nullptr)
                continue;
            if (id >= kFamousRow)
                strip->jumpToLeft();
            for (Node* cell : strip->getInnerContainer()->getChildren()) {
                auto* image = dynamic_cast<ui::ImageView*>(cell);
                // Tags below 100 are card ids; cells with higher tags are no cards.
                if (image == nullptr || image->getTag() >= 100)
                    continue;
                const bool taken = std::any_of(cards->begin(), cards->end(), [image](const CGameCard* c) {
                    return static_cast<int>(c->id) == image->getTag();
                });
                if (auto* picture = dynamic_cast<ui::Scale9Sprite*>(image->getVirtualRenderer()))
                    picture->setState(taken ? ui::Scale9Sprite::State::NORMAL : ui::Scale9Sprite::State::GRAY);
                // The cover's tag is the card id plus 100, so card 17 has its cover at 117. It is
                // shown while the side has not captured the card, together with the grey picture.
                setShown(image->getChildByTag(image->getTag() + 100), !taken);
            }
        }
    }
    m_details->setVisible(true);
    m_canvas->setBlocked(true);
}

void HuaPaiUI::onCanvasTouchEnded(const Vec2& window)
{
    const Vec2 design = m_canvas->designPoint(window);
    // The sound is played for every touch, even when a blocked canvas then ignores the click.
    SoundManager::getInstance()->playUISound(0);
    m_canvas->click(design.x, design.y);
}

void HuaPaiUI::endScreen()
{
    if (m_ending)
        return;
    // Set before anything else, so a second call while the screen is closing returns at once and
    // the result is not reported twice.
    m_ending = true;
    m_canvas->destroyTable();
    m_canvas->hide();
    CEventDispatcher::getInstance()->clear();
    setVisible(false);
    SoundManager::getInstance()->playPreviousMusic();
    // The screen is still inside one of its own handlers: the getter forgets it now, and its last reference
    // goes with the frame's pool once the handler has returned.
    if (s_flowerScreen == this)
        s_flowerScreen = nullptr;
    // The pool's reference keeps the object alive past removeFromParent and release, because its
    // members are still read below.
    retain();
    autorelease();
    removeFromParent();
    release();
    // The callbacks are moved out before either is called, so the screen no longer holds them or
    // what they captured while they run.
    std::function<void(int)> onResult = std::move(m_onResult);
    std::function<void(int, int)> onMatchResult = std::move(m_onMatchResult);
    m_onResult = nullptr;
    m_onMatchResult = nullptr;
    if (m_match == 0) {
        // Stopping with points gives 3, leaving gives -1 and a confirmed result gives 0.
        const int result = m_singleResult == 0 ? 3 : m_singleResult < 0 ? -1 : 0;
        if (onResult)
            onResult(result);
        return;
    }
    // A match left early, with games to play and money on both sides, ends without calling either
    // callback.
    if (m_gamesPlayed != m_gamesInMatch && m_redMoney != 0 && m_blueMoney != 0)
        return;
    // Blue without money gives 3 even before the last game. After the last game, more money for
    // red gives 1; a tie or less gives 0, and so does red running out early.
    const int result = m_blueMoney == 0 ? 3 : m_gamesPlayed == m_gamesInMatch && m_redMoney > m_blueMoney ? 1 : 0;
    // For this one general the plain result callback is used; for any other, or none, the match
    // callback also receives what blue has lost.
    if (m_blue != nullptr && m_blue->getId() == kCardVisitor) {
        if (onResult)
            onResult(result);
    } else if (onMatchResult) {
        onMatchResult(result, kMatchMoney - m_blueMoney);
    }
}
