/*
 * Shows a general's family as a zoomable, scrollable tree of portrait cards, with connecting
 * lines, fold buttons and a tip for the touched person. open() builds and lays out the tree, and
 * drawTree() asks familytree::plan() what is visible and turns the answer into nodes. Folding
 * flips a flag in the tree and draws again; cards are kept and reused, whereas lines and buttons
 * are made anew. Buttons and cards hold plain pointers to tree nodes and generals, so the nodes on
 * screen must go before the tree does.
 */
#include "gui/generals/CFamilyTreeUI.h"

#include "2d/CCDrawNode.h"
#include "2d/CCSprite.h"
#include "gui/framework/CPublicLayer.h"
#include "common/SoundManager.h"
#include "extensions/CCScrollView.h"
#include "general/CGeneral.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/StyleTables.h"
#include "gui/framework/WindowFit.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIScale9Sprite.h"
#include "ui/UIText.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace cocos2d;

namespace {

constexpr int kPictureGroupTag = 2;
constexpr int kHeaderTag = 100;
constexpr int kHeaderHeadTag = 2;
constexpr int kHeaderNameTag = 3;
constexpr int kFamilyTreeCloseTag = 5;
constexpr int kViewportTag = 200;
constexpr int kViewportMarksTag = 99;
constexpr int kTipTag = 999;
constexpr int kTipPanelTag = 100;
constexpr int kDead = 6;
constexpr float kTipHeight = 70.f;
constexpr int kUnfoldedStyle = 99;
constexpr int kFoldedStyle = 100;
constexpr const char* kDeadMark = "elements/a1/information_3.png";
constexpr const char* kTipPicture = "elements/a1/new_maincity_08.png";
// The looks of the fold button when the style table has no rows for it.
constexpr const char* kFoldedPicture = "elements/a1/familytree_fold.png";
constexpr const char* kUnfoldedPicture = "elements/a1/familytree_unfold.png";
const Color4F kLineColour(77 / 255.f, 41 / 255.f, 31 / 255.f, 1.f);
const Vec2 kSpouseSlots[3] = {Vec2(162.f, 100.05f), Vec2(162.f, 0.f), Vec2(162.f, -100.05f)};

CFamilyTreeUI* s_familyTreeUI = nullptr;

// Passes a null parent through as null, so lookups can be chained and tested once at the end.
template <class T> T* childOf(Node* parent, int tag)
{
    return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}

// The parent holds the reference; the returned pointer is good only while the layer stays its
// child.
Node* addLayer(Node* parent, int z)
{
    Node* layer = Node::create();
    parent->addChild(layer, z);
    return layer;
}

} // namespace

CFamilyTreeUI* CFamilyTreeUI::getInstance()
{
    return screenSingleton(
        s_familyTreeUI, [] { return new (std::nothrow) CFamilyTreeUI(); },
        [](CFamilyTreeUI* screen) { return screen->initScreen(); });
}

void CFamilyTreeUI::destroyInstance()
{
    dropScreenSingleton(s_familyTreeUI);
}

bool CFamilyTreeUI::initScreen()
{
    if (!Widget::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    Node* backdrop = root ? root->getChildByTag(kBackdropTag) : nullptr;
    Node* panel = root ? root->getChildByTag(kPanelTag) : nullptr;
    Node* header = childOf<Node>(panel, kHeaderTag);
    Node* headHolder = childOf<Node>(header, kHeaderHeadTag);
    m_headerName = childOf<ui::Text>(header, kHeaderNameTag);
    auto* closeButton = childOf<ui::Button>(panel, kFamilyTreeCloseTag);
    m_viewport = childOf<ui::Layout>(panel, kViewportTag);
    m_viewportMarks = childOf<Node>(m_viewport, kViewportMarksTag);
    m_header = CGeneralHead::createHead(5);
    // One test covers the whole chain of lookups. The root and the panel are not listed, because
    // without them the header, close button and viewport are null as well.
    if (backdrop == nullptr || headHolder == nullptr || m_headerName == nullptr || closeButton == nullptr ||
        m_viewport == nullptr || m_viewportMarks == nullptr || m_header == nullptr)
        return false;
    centerOnScreen(backdrop, true);
    centerOnScreen(panel, false);
    if (auto* picture = childOf<ui::ImageView>(childOf<Node>(panel, kPictureGroupTag), 0))
        picture->ignoreContentAdaptWithSize(false);
    m_header->setPosition(Vec2::ZERO);
    headHolder->addChild(m_header);
    closeButton->addClickEventListener([this](Ref* sender) { close(sender); });
    m_scroll = extension::ScrollView::create(m_viewport->getContentSize());
    m_scroll->setTouchEnabled(true);
    m_scroll->setBounceable(false);
    m_viewport->addChild(m_scroll, 1);
    m_drawingRoot = Node::create();
    m_scroll->getContainer()->addChild(m_drawingRoot);
    // The z-orders put lines lowest, fold buttons above them and cards on top, so a line may run
    // from centre to centre and be covered by the portraits. All four layers share one origin,
    // which lets them use the same coordinates.
    m_lineLayer = addLayer(m_drawingRoot, 0);
    m_buttonLayer = addLayer(m_drawingRoot, 1);
    m_spareLayer = addLayer(m_drawingRoot, 2);
    m_cardLayer = addLayer(m_drawingRoot, 10);
    m_viewportMarks->setLocalZOrder(10);
    // The tip layer hangs on the viewport and not in the scroll container, so it neither scrolls
    // nor zooms with the tree. showTip() has to convert positions for that reason.
    m_tipLayer = Node::create();
    m_tipLayer->setVisible(false);
    m_viewport->addChild(m_tipLayer, kTipTag, kTipTag);
    createTipPanel();
    // A starting range only; resetView() works out the minimum for each opened tree.
    m_zoomMin = 0.5f;
    m_zoomMax = kZoomCeiling;
    m_scroll->setMinScale(m_zoomMin);
    m_scroll->setMaxScale(m_zoomMax);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CFamilyTreeUI::createTipPanel()
{
    ui::Scale9Sprite* panel = ui::Scale9Sprite::createWithSpriteFrameName(kTipPicture, Rect(5, 5, 5, 5));
    // If the picture frame cannot be made, a plain node stands in, so the labels still have a
    // parent and the tip works without a background.
    m_tipPanel = panel ? static_cast<Node*>(panel) : Node::create();
    if (panel)
        panel->setPreferredSize(Size(1, kTipHeight));
    m_tipPanel->setContentSize(Size(1, kTipHeight));
    m_tipPanel->setAnchorPoint(Vec2::ZERO);
    m_tipPanel->setTag(kTipPanelTag);
    m_tipLayer->addChild(m_tipPanel);
    for (int k = 0; k < 2; ++k) {
        ui::Text* label = ui::Text::create("", getGameFontPath(), 20);
        label->setAnchorPoint(Vec2(0, 1));
        // The labels are anchored at their top left and hang from two thirds and one third of the
        // height, about 46.7 and 23.3 of 70. Their tags 0 and 1 are how showTip() finds name and
        // years.
        label->setPosition(Vec2(5, kTipHeight * (k == 0 ? 2.f / 3.f : 1.f / 3.f)));
        label->setTag(k);
        m_tipPanel->addChild(label);
    }
}

// The order matters. m_cards and m_draw point at children of these layers, and fold buttons point
// into the tree, so the map is emptied, the layers are cleared and the tree is released last.
void CFamilyTreeUI::clear()
{
    m_cards.clear();
    for (Node* layer : {m_cardLayer, m_spareLayer, m_lineLayer, m_buttonLayer})
        layer->removeAllChildren();
    m_draw = nullptr;
    m_tree.reset();
}

void CFamilyTreeUI::open(CGeneral* general)
{
    // Drops the tree of the previous visit first, so a screen opened twice without close() does
    // not mix two families.
    clear();
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    setVisible(true);
    m_tipLayer->setVisible(false);
    m_tree = familytree::build(general);
    showHeader(general);
    // Without a tree the screen still opens, with the header and an empty drawing.
    if (m_tree) {
        familytree::layout(*m_tree);
        drawTree(true);
    }
    pushOpenScreen(this, this);
}

void CFamilyTreeUI::showHeader(CGeneral* general)
{
    m_viewportMarks->removeAllChildren();
    CGeneral* founder = general ? general->configancestors : nullptr;
    m_header->setGeneral(founder, 0);
    m_headerName->setString(founder ? pagetext::fullName(founder) : "---");
}

void CFamilyTreeUI::close(Ref*)
{
    clear();
    setVisible(false);
    removeOpenScreen(this);
    SoundManager::getInstance()->playUISound(1);
}

// Cards are found by the node's serial number. A null node, or one not drawn yet, gives null.
Node* CFamilyTreeUI::cardOf(const TFamilyNode* node) const
{
    auto it = node ? m_cards.find(node->serial) : m_cards.end();
    return it != m_cards.end() ? it->second : nullptr;
}

// Needs the draw node that drawTree() creates, so it may be called only during a redraw.
void CFamilyTreeUI::line(const Vec2& from, const Vec2& to)
{
    m_draw->drawLine(from, to, kLineColour);
    ++m_lines;
}

// Hides every known card first; placeCard() then shows those in the plan, and cards inside a
// folded branch stay hidden until it is unfolded. With reset false, zoom and scroll position stay
// as the user left them.
void CFamilyTreeUI::drawTree(bool reset)
{
    for (auto& [serial, card] : m_cards)
        card->setVisible(false);
    m_lineLayer->removeAllChildren();
    m_buttonLayer->removeAllChildren();
    m_draw = DrawNode::create(2.f);
    m_lineLayer->addChild(m_draw);
    m_lines = 0;
    if (!m_tree)
        return;
    const TFamilyDrawing drawing = familytree::plan(*m_tree);
    for (const auto& [node, at] : drawing.foldButtons)
        addFoldButton(node, at);
    for (const auto& [from, to] : drawing.lines)
        line(from, to);
    for (const auto& [node, at] : drawing.cards)
        placeCard(node, at);
    if (reset)
        resetView(drawing.largestX, drawing.largestDepth);
}

// Goes back to zoom 1 before anything is measured or set, so content size and offset are in
// unscaled units. For a view of 1000 x 600 and content of 2000 x 900 the ratios are 0.5 and about
// 0.67; the smaller one, 0.5, becomes the minimum zoom.
void CFamilyTreeUI::resetView(float largestX, float largestDepth)
{
    m_scroll->setMinScale(m_zoomMin);
    m_scroll->setZoomScale(1.0f);
    const Size view = m_scroll->getViewSize();
    const float width = std::max(static_cast<float>(static_cast<int>(largestX + familytree::kColumnWidth)), view.width);
    const float height =
        std::max(static_cast<float>(static_cast<int>(largestDepth + familytree::kRowHeight)), view.height);
    // The whole tree fits at the minimum, but a huge one stops at 0.3; the content is never smaller than the
    // view, so the minimum never passes 1.0.
    m_zoomMin = std::clamp(std::min(view.height / height, view.width / width), kZoomFloor, kZoomCeiling);
    m_scroll->setMinScale(m_zoomMin);
    m_scroll->setMaxScale(m_zoomMax);
    m_scroll->setContentSize(Size(width, height));
    // Places the drawing's origin at the top left corner of the content.
    m_drawingRoot->setPosition(Vec2(0, height));
    // Scrolls to the top: a view 600 high and content 900 high give an offset of -300. An offset
    // of 0 would show the bottom edge.
    m_scroll->setContentOffset(Vec2(0, view.height - height), false);
}

void CFamilyTreeUI::setZoom(float scale)
{
    m_scroll->setZoomScale(std::clamp(scale, m_zoomMin, m_zoomMax));
}

float CFamilyTreeUI::zoom() const
{
    return m_scroll->getZoomScale();
}

// Creates a card, with its spouses, when its node first becomes visible, and afterwards only moves
// it. The position is set before drawSpouseLines(), which reads it back from the card.
void CFamilyTreeUI::placeCard(TFamilyNode* node, const Vec2& at)
{
    Node* card = cardOf(node);
    if (card == nullptr) {
        card = createCard(node->general, true);
        m_cardLayer->addChild(card);
        m_cards[node->serial] = card;
        addSpouseCards(*node, card);
    }
    card->setPosition(at);
    card->setVisible(true);
    drawSpouseLines(card);
}

Node* CFamilyTreeUI::createCard(CGeneral* general, bool main)
{
    CGeneralHead* head = CGeneralHead::createHead(main ? 5 : 8);
    head->setGeneral(general, 0);
    // A plain pointer that showTip() casts back to CGeneral, so nothing else may be stored here.
    head->setUserData(general);
    head->setTouchCallback([this](Ref* sender, ui::Widget::TouchEventType event) { onCardTouch(sender, event); });
    if (general && general->getPersonalState() == kDead)
        if (Sprite* mark = Sprite::createWithSpriteFrameName(kDeadMark))
            head->addChild(mark, 10);
    ui::Text* name = ui::Text::create(pagetext::fullName(general), getGameFontPath(), 20);
    applyTextStyle(name, 41);
    name->setAnchorPoint(Vec2(0.5f, 1.f));
    // The name hangs by its top centre from half the frame height below the card's origin.
    name->setPosition(Vec2(0, -head->getFrameSize().height / 2));
    head->addChild(name, 11);
    return head;
}

// A single spouse takes the middle slot at (162, 0); two take the upper and the middle one. Null
// entries are left out of the count and use up neither slot nor tag. The cards are children of the
// main card, so they move and hide with it.
void CFamilyTreeUI::addSpouseCards(const TFamilyNode& node, Node* card)
{
    const auto count = static_cast<int>(
        std::count_if(node.spouses.begin(), node.spouses.end(), [](const CGeneral* s) { return s != nullptr; }));
    int k = 0;
    for (CGeneral* spouse : node.spouses) {
        if (spouse == nullptr)
            continue;
        Node* spouseCard = createCard(spouse, false);
        spouseCard->setName("wife");
        spouseCard->setPosition(count == 1 ? kSpouseSlots[1] : kSpouseSlots[k]);
        card->addChild(spouseCard, 1, kFirstSpouseTag + k);
        ++k;
    }
}

void CFamilyTreeUI::drawSpouseLines(Node* card)
{
    std::vector<Node*> spouses;
    // Tag and name together pick out the spouse cards from the other children, such as the name
    // label and the mark.
    for (Node* child : card->getChildren())
        if (child->getTag() >= kFirstSpouseTag && child->getName() == "wife")
            spouses.push_back(child);
    const Vec2 at = card->getPosition();
    if (spouses.size() == 1) {
        line(at, at + spouses[0]->getPosition());
        return;
    }
    if (spouses.size() < 2)
        return;
    // With two or more spouses the lines branch halfway to the second one, which is reached by a
    // straight line. For a card at (500, -200) the branch is at x = 581; the upper spouse gets a
    // line up to y = -99.95 and another across to x = 662.
    const float mx = at.x + spouses[1]->getPositionX() / 2;
    for (std::size_t k = 0; k < spouses.size(); ++k) {
        const Vec2 to = at + spouses[k]->getPosition();
        if (k == 1) {
            line(at, to);
            continue;
        }
        line(Vec2(mx, at.y), Vec2(mx, to.y));
        line(Vec2(mx, to.y), to);
    }
}

ui::Button* CFamilyTreeUI::addFoldButton(TFamilyNode* parent, const Vec2& at)
{
    ui::Button* button = ui::Button::create();
    // onFold() reads this pointer back; it stays good because clear() removes the buttons before
    // it releases the tree.
    button->setUserData(parent);
    setFoldLook(button, parent->collapsed);
    button->setPosition(at);
    button->addClickEventListener([this](Ref* sender) { onFold(sender); });
    m_buttonLayer->addChild(button);
    return button;
}

void CFamilyTreeUI::setFoldLook(ui::Button* button, bool collapsed)
{
    // Removes the data of the previous look before the new data is attached, since onFold() calls
    // this again on a button that already has some.
    button->removeAllComponents();
    setExtensionData(button, collapsed ? "b100" : "b99");
    const int style = collapsed ? kFoldedStyle : kUnfoldedStyle;
    // Rows count from 0, so style 100 needs at least 101 rows. With exactly 100, the unfolded look
    // comes from the table and the folded one from the built-in picture.
    if (static_cast<int>(StyleTables::get().buttonStyles.size()) > style) {
        applyButtonStyle(button, style);
        return;
    }
    const char* picture = collapsed ? kFoldedPicture : kUnfoldedPicture;
    button->loadTextures(picture, picture, picture, ui::Widget::TextureResType::PLIST);
}

void CFamilyTreeUI::onFold(Ref* sender)
{
    auto* button = dynamic_cast<ui::Button*>(sender);
    auto* node = button ? static_cast<TFamilyNode*>(button->getUserData()) : nullptr;
    if (node == nullptr)
        return;
    SoundManager::getInstance()->playUISound(0);
    node->collapsed = !node->collapsed;
    setFoldLook(button, node->collapsed);
    // The redraw takes the pressed button off its layer while its click is still being handled.
    button->retain();
    button->autorelease();
    drawTree(false);
}

// Main and spouse cards both use this. The tip shows while the finger is down; moving leaves it as
// it is, and release or cancel hides it.
void CFamilyTreeUI::onCardTouch(Ref* portrait, ui::Widget::TouchEventType event)
{
    if (event == ui::Widget::TouchEventType::BEGAN) {
        if (auto* node = dynamic_cast<Node*>(portrait))
            showTip(node);
        return;
    }
    if (event == ui::Widget::TouchEventType::ENDED || event == ui::Widget::TouchEventType::CANCELED)
        m_tipLayer->setVisible(false);
}

void CFamilyTreeUI::showTip(Node* portrait)
{
    auto* person = static_cast<CGeneral*>(portrait->getUserData());
    auto* head = dynamic_cast<CGeneralHead*>(portrait);
    if (person == nullptr || portrait->getParent() == nullptr)
        return;
    const Size size = head ? head->getFrameSize() : portrait->getContentSize();
    const float scale = zoom();
    const Vec2 corner = portrait->getPosition() + Vec2(size.width / 2 * scale, size.height / 2 * scale);
    // Goes through world space because the portrait's parent, the card layer or a main card, lies
    // inside the scrolled and zoomed container and the tip layer does not.
    const Vec2 anchor = m_tipLayer->convertToNodeSpace(portrait->getParent()->convertToWorldSpace(corner));
    m_tipLayer->setVisible(true);
    auto* name = childOf<ui::Text>(m_tipPanel, 0);
    auto* years = childOf<ui::Text>(m_tipPanel, 1);
    name->setString(pagetext::fullName(person));
    const bool dead = person->getPersonalState() == kDead;
    // For the dead the age is fixed at death: born in 160 and died in 200 gives 40, whatever the
    // current year.
    const int age = dead ? person->deathyear - person->getBirthYear() : person->getAge();
    std::string caption = pagetext::formatTextPlain(8906, age);
    // The table's text may be a bare caption; the age then follows it.
    if (std::strchr(pagetext::text(8906), '%') == nullptr)
        caption.append(" ").append(std::to_string(age));
    years->setString(dead ? pagetext::formatPlain("%s (%d - %d)", caption, person->getBirthYear(), person->deathyear)
                          : pagetext::formatPlain("%s (%d - ?)", caption, person->getBirthYear()));
    // Measured after both texts are set, because the sizes follow the strings. With labels
    // starting at x = 5 and a wider text of 120.6, the panel becomes 130 wide: the margin is
    // counted on both sides and the fraction dropped.
    const float width = std::max(name->getContentSize().width, years->getContentSize().width);
    const Size panelSize(static_cast<float>(static_cast<int>(2 * name->getPositionX() + width)), kTipHeight);
    m_tipPanel->setContentSize(panelSize);
    if (auto* sprite = dynamic_cast<ui::Scale9Sprite*>(m_tipPanel))
        sprite->setPreferredSize(panelSize);
    m_tipPanel->setPosition(anchor);
}
