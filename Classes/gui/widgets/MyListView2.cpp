/*
 * Shows a long list with only as many row nodes as fit the view, reusing them as it scrolls. A
 * scroll event or a change of layout leads to updateRows, which works out the visible rows, takes
 * hidden nodes from _pool through obtainRow and has fillRow write them. The offset from the top is
 * the common measure: the slider's percent holds it in points, and slider, thumb and arrows all
 * move the list through scrollToOffset. During a touch _pressTarget remembers which part was
 * pressed, and the later touch events go to that part.
 */
#include "gui/widgets/MyListView2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCDirector.h"
#include "base/CCEventMouse.h"
#include "base/CCTouch.h"
#include "common/GuideMode.h"
#include "gui/framework/StyleCodes.h"
#include "math/Vec3.h"
#include "platform/CCGLView.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIScale9Sprite.h"
#include "ui/UISlider.h"

using namespace cocos2d;

namespace {

constexpr const char* kBackground = "elements/a1/public_36_n.png";
constexpr const char* kTrack = "elements/a1/public_38_1.png";
constexpr const char* kThumbPicture = "elements/a1/public_38.png";
constexpr int kArrowButtonStyle = 67;
// Row indexes start at 0, so a node with this tag is never found when updateRows looks for a row
// by its index.
constexpr int kHiddenTag = -2;
// A sideways move shorter than this (in inches) is still a vertical drag.
constexpr float kSwipeInches = 0.04375f;
constexpr float kPointsPerInch = 160.f;
constexpr float kRepeatDelay = 0.5f;
constexpr float kRepeatInterval = 0.03f;

bool hasFrame(const char* name)
{
    return SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
}

// hitTest looks at the area alone, so visibility and touch enablement are asked for separately.
bool pressHits(ui::Widget* w, Touch* touch)
{
    return w != nullptr && w->isVisible() && w->isTouchEnabled() && w->hitTest(touch->getLocation());
}

} // namespace

MyListView2* MyListView2::create(const Size& size)
{
    auto* list = new (std::nothrow) MyListView2();
    if (list != nullptr && list->initWithSize(size)) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

MyListView2::~MyListView2() = default;

bool MyListView2::initWithSize(const Size& size)
{
    if (!ScrollView::init())
        return false;
    setContentSize(size);
    setInnerContainerSize(size);
    setInnerContainerPosition(Vec2::ZERO);
    setDirection(Direction::VERTICAL);
    setScrollBarEnabled(true);

    if (hasFrame(kBackground))
        setBackGroundImage(kBackground, TextureResType::PLIST);
    setBackGroundImageScale9Enabled(true);
    setBackGroundImageCapInsets(Rect(10.f, 10.f, 10.f, 10.f));

    _pressTarget = kBody;
    setTouchEnabled(true);

    _barPanel = ui::Widget::create();
    _barPanel->setTouchEnabled(true);
    // A protected child belongs to the scroll view itself; addChild would put the bar into the
    // inner container and it would scroll away with the rows.
    addProtectedChild(_barPanel, 10, 10);

    _slider = ui::Slider::create();
    if (hasFrame(kTrack)) {
        _slider->loadBarTexture(kTrack, TextureResType::PLIST);
        Size frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(kTrack)->getOriginalSize();
        _slider->setScale9Enabled(true);
        _slider->setCapInsetsBarRenderer(Rect(1.f, 1.f, frame.width - 1.f, frame.height - 1.f));
    }
    _slider->setPercent(0);
    // The slider is a horizontal one turned a quarter clockwise, so its content width is the
    // length of the track on screen. That is why the code below uses its width for heights and its
    // height for thickness.
    _slider->setRotation(90.f);
    _slider->setAnchorPoint(Vec2(0.5f, 0.5f));
    _slider->setTouchEnabled(true);
    _slider->setPropagateTouchEvents(false);
    _slider->addEventListener([this](Ref*, ui::Slider::EventType type) {
        if (type == ui::Slider::EventType::ON_PERCENTAGE_CHANGED)
            scrollToOffset(float(_slider->getPercent()));
    });
    _barPanel->addChild(_slider);

    _thumb =
        hasFrame(kThumbPicture) ? ui::ImageView::create(kThumbPicture, TextureResType::PLIST) : ui::ImageView::create();
    _thumb->setAnchorPoint(Vec2(0.5f, 0.5f));
    _thumb->setTouchEnabled(true);
    _thumb->setPropagateTouchEvents(false);
    // Without this the thumb would keep its picture's size and ignore the height that
    // resizeContent gives it.
    _thumb->ignoreContentAdaptWithSize(false);
    _barPanel->addChild(_thumb);

    _upButton = ui::Button::create();
    _downButton = ui::Button::create();
    int tag = 1;
    for (ui::Button* b : {_upButton, _downButton}) {
        applyButtonStyle(b, kArrowButtonStyle);
        b->setPropagateTouchEvents(false);
        b->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type) { onArrowButton(sender, type); });
        b->setTag(tag++);
        _barPanel->addChild(b);
    }
    _downButton->setRotation(180.f);

    _rowsNode = ui::Widget::create();
    addChild(_rowsNode);

    resizeContent(getContentSize());
    layoutScrollBar();
    // The listener comes last because updateRows uses the slider and the thumb, which must exist
    // by then.
    addEventListener([this](Ref* sender, EventType type) { onScrollEvent(sender, type); });

    setScrollBarShown(_scrollBarShown);
    return true;
}

void MyListView2::clearRows()
{
    // With -1 updateRows stays off its incremental branch, which would show the old nodes again by
    // their tags.
    _firstRow = -1;
    for (Node* n : _pool)
        n->setVisible(false);
    resetLayout();
}

void MyListView2::onScrollEvent(Ref*, EventType)
{
    updateRows(false);
}

// Hidden marks a node as free for obtainRow. The tag is wiped too, so that a later incremental
// pass does not take the node for a row it no longer shows.
void MyListView2::hideAllRows()
{
    for (Node* n : _pool) {
        n->setVisible(false);
        n->setTag(kHiddenTag);
    }
}

Size MyListView2::getRowPitch()
{
    Size cell = getCellSize();
    return Size(cell.width, cell.height + float(_itemSpacing));
}

void MyListView2::buildRows(int firstRow, int endRow)
{
    for (int r = firstRow; r < endRow; ++r) {
        for (int c = 0; c < _columns; ++c) {
            Vec2 p = getCellPosition(r, c);
            // Rows are counted, not entries: 10 entries in 3 columns make 4 rows, and fillRow is
            // also called for indexes 10 and 11.
            int index = r * _columns + c;
            Node* node = obtainRow(index);
            if (node == nullptr)
                continue;
            node->setPosition(p);
            // This also marks the node as taken. Left hidden, it would be handed out again by the
            // next obtainRow.
            node->setVisible(true);
            fillRow(node, index);
        }
    }
}

void MyListView2::resetLayout()
{
    // With no rows the update at the end only hides nodes and sets the bar; the container still
    // keeps at least the height of the view.
    _rowCount = 0;
    const Size& view = getContentSize();
    resizeContent(Size(view.width, std::max(view.height, getExtraSize().height)));
    setInnerContainerPosition(Vec2::ZERO);
    _gapRow = 0;
    _gapHeight = 0;
    updateRows(true);
}

// Hands out the first hidden node, whatever row it showed before, and makes a new one only when
// none is free. The node comes back with the new index as its tag but with its old contents, and a
// reused one is still hidden: the caller places, shows and fills it.
Node* MyListView2::obtainRow(int index)
{
    Node* node = nullptr;
    for (Node* n : _pool) {
        if (!n->isVisible()) {
            node = n;
            break;
        }
    }
    if (node == nullptr) {
        node = createRow(index, _rowTemplate);
        if (node == nullptr)
            return nullptr;
        _pool.push_back(node);
        _rowsNode->addChild(node);
    }
    node->setTag(index);
    // The name follows the index at each reuse, so the node found under a name is one last given
    // to that row.
    char name[128];
    std::snprintf(name, sizeof name, "guide_listview_celllistname_%d", index);
    node->setName(name);
    return node;
}

Node* MyListView2::createRow(int index, void*)
{
    Node* node = Node::create();
    node->setTag(index);
    return node;
}

void MyListView2::updateRows(bool force)
{
    if (_rowsNode == nullptr)
        return;
    const Size view = getContentSize();
    const Size inner = getInnerContainerSize();
    const Size pitch = getRowPitch();
    const int extra = int(getExtraSize().height);
    const float y = getInnerContainerPosition().y;
    const int previousFirst = _firstRow;

    int first = 0;
    int end = 0;
    // A zero pitch would put every row at the same place and divide by zero: such a list shows nothing.
    if (pitch.height > 0.f) {
        // The container's y is 0 at the end of the list and view minus inner height at its top.
        // With inner 1000, view 300 and y -500 the offset is 200; at a pitch of 60 the first row
        // is 3.
        int offset = std::max(0, int(inner.height + y - view.height));
        first = int(float(offset) / pitch.height);
        // Past the gap row the extra height is taken off before dividing: offset 400, extra 120
        // and pitch 60 give row 4, not 6. The result can fall below zero, so it is clamped next.
        if (_gapRow < first)
            first = int(float(offset - extra) / pitch.height);
        first = std::max(0, first);
        // The 2 covers the rows cut at the upper and lower edge: a view of 300 at pitch 60 from
        // row 3 ends before row 10, or earlier when the list is shorter.
        end = std::min(_rowCount, int(view.height / pitch.height + float(first) + 2.0f));
    }
    _firstRow = first;
    _endRow = end;

    // Rows that stay in view are only placed again and keep their contents; fillRow runs just for
    // those that came in. When the data behind the rows has changed, force is needed.
    if (_incremental && previousFirst >= 0 && !force) {
        for (Node* n : _pool)
            n->setVisible(false);
        // Missing rows are collected first and filled afterwards. obtainRow takes any hidden node,
        // so filling at once could use up the node of a row that this loop has yet to reach.
        std::vector<int> missing;
        for (int r = first; r < end; ++r) {
            for (int c = 0; c < _columns; ++c) {
                int index = r * _columns + c;
                Node* kept = _rowsNode->getChildByTag(index);
                if (kept != nullptr) {
                    kept->setVisible(true);
                    kept->setPosition(getCellPosition(r, c));
                } else {
                    missing.push_back(index);
                }
            }
        }
        for (int index : missing) {
            Node* node = obtainRow(index);
            if (node == nullptr)
                continue;
            // The index is split back into its cell: with 3 columns, index 7 is row 2, column 1.
            node->setPosition(getCellPosition(index / _columns, index % _columns));
            node->setVisible(true);
            fillRow(node, index);
        }
    } else {
        hideAllRows();
        buildRows(first, end);
    }
    _firstRow = first;
    _endRow = end;

    int range = int(inner.height - view.height);
    _slider->setMaxPercent(range);
    // Turns y back into the offset from the top: range 700 and y -500 give 200.
    _slider->setPercent(int(float(range) - std::fabs(y)));
    // A range of 0 must not be divided by. The thumb then fills the track and has no way to
    // travel.
    placeThumb(range != 0 ? 1.f - std::fabs(y) / float(range) : 1.f);
}

// Sets the length of the list, 20 rows of pitch 60 giving 1200 plus the extra height. No forced
// update follows, so this alone does not promise that rows already shown are filled again.
void MyListView2::setRowCount(int n)
{
    _rowCount = n;
    const Size& view = getContentSize();
    float height = float(n) * getRowPitch().height + getExtraSize().height;
    resizeContent(Size(view.width, std::max(view.height, height)));
}

void MyListView2::resizeContent(const Size& size)
{
    Vec2 pos = getInnerContainerPosition();
    float oldHeight = getInnerContainerSize().height;
    // Keeps the same rows in view when the length changes: growing from 1000 to 1200 moves y from
    // -500 to -700, and the offset stays 200. The cap at 0 keeps a shortened list from lifting its
    // end above the lower edge of the view.
    pos.y = std::min(0.f, pos.y - (size.height - oldHeight));
    setInnerContainerSize(size);
    setInnerContainerPosition(pos);
    if (_rowsNode != nullptr)
        _rowsNode->setPosition(Vec2(0.f, size.height));
    if (_slider != nullptr)
        _slider->setMaxPercent(int(size.height));
    if (_thumb != nullptr && size.height > 0.f) {
        // The thumb takes the share of the track that the view has of the content: 300 of 1200 is
        // a quarter.
        float track = _slider->getContentSize().width;
        _thumb->setContentSize(Size(_thumb->getContentSize().width, getContentSize().height / size.height * track));
    }
}

float MyListView2::usableWidth() const
{
    float sliderThickness = _slider != nullptr ? _slider->getContentSize().height : 0.f;
    return getContentSize().width - sliderThickness - 2.f;
}

Vec2 MyListView2::getCellPosition(int row, int col)
{
    const Size pitch = getRowPitch();
    // Several columns share the usable width equally, each cell centred in its share: with 600 for
    // 3 columns, column 1 lies at 300. A single column sits at half its cell width.
    float x = _columns > 1 ? usableWidth() / float(_columns) * (float(col) + 0.5f)
                           : float(int(float(int(pitch.width)) * 0.5f));
    float y = -float(int(pitch.height) * row);
    // The gap opens below its row: with row 2 and height 80, rows 0 to 2 stay and row 3 onwards
    // lie 80 lower.
    if (_gapRow < row)
        y -= float(_gapHeight);
    return Vec2(x, y);
}

int MyListView2::getScrollOffset() const
{
    return std::max(0, int(getInnerContainerSize().height + getInnerContainerPosition().y - getContentSize().height));
}

void MyListView2::scrollToOffset(float offset)
{
    _slider->setPercent(int(offset));
    // Reading the percent back gives the value after the slider has limited it to its range. With
    // 700 to scroll, offset 200 becomes y -500, and the limits on y hold even if the slider's
    // maximum is larger than that.
    int p = _slider->getPercent();
    int d = int(getInnerContainerSize().height - getContentSize().height);
    float y = float(std::max(std::min(p - d, 0), -d));
    setInnerContainerPosition(Vec2(0.f, y));
}

void MyListView2::scrollByRows(int n)
{
    scrollToOffset(float(int(float(n) * getRowPitch().height + float(_slider->getPercent()))));
}

// n counts from 1 and is mapped in proportion, not by pitch: row 1 is the top, the last row the
// end. With 11 rows and a range of 700, row 6 gives 5 / 10 * 700 = 350. A list of one row or none
// goes to the top.
void MyListView2::scrollToRow(int n)
{
    int rows = _rowCount;
    float offset = 0.f;
    if (rows - 1 > 0) {
        float range = getInnerContainerSize().height - getContentSize().height;
        offset = float(std::min(rows, std::max(n, 1)) - 1) / float(rows - 1) * range;
    }
    scrollToOffset(offset);
}

void MyListView2::scrollToEnd()
{
    // Forgetting the first row makes the next update fill the rows it shows afresh, even in
    // incremental mode.
    _firstRow = -1;
    scrollToOffset(float(_slider->getMaxPercent()));
}

// Only the rows' positions change here; room for the gap in the content height has to come from
// getExtraSize.
void MyListView2::setRowGap(int row, int height)
{
    _gapRow = row;
    _gapHeight = height;
    updateRows(true);
}

void MyListView2::clearRowGap(bool refresh)
{
    _gapRow = 0;
    _gapHeight = 0;
    if (refresh)
        updateRows(true);
}

void MyListView2::setBackgroundShown(bool shown)
{
    _backgroundShown = shown;
    if (_bgImage != nullptr)
        _bgImage->setOpacity(shown ? 255 : 0);
}

void MyListView2::setScrollBarShown(bool shown)
{
    _scrollBarShown = shown;
    _barPanel->setVisible(shown);
    setScrollBarEnabled(shown);
    _barPanel->setVisible(false);
}

void MyListView2::onMouseScroll(EventMouse* event, int kind)
{
    if (kind != 32 || guideMode || event == nullptr)
        return;
    if (std::fabs(event->getScrollX()) > 0.0001f) {
        setInnerContainerPosition(Vec2(getInnerContainerPosition().x + event->getScrollX(), 0.f));
        return;
    }
    // One row for each wheel event, however large its amount; a negative one goes towards the top.
    scrollByRows(event->getScrollY() < 0.f ? -1 : 1);
}

void MyListView2::layoutScrollBar()
{
    const Size view = getContentSize();
    Size button = _upButton->getContentSize();
    // The track is what the two arrows leave: view 300 and arrows of 30 give 240, with the up
    // arrow centred at 285 and the down arrow at 15.
    float track = view.height - 2.f * button.height;
    _slider->setContentSize(Size(track, _slider->getContentSize().height));
    float column = std::max(button.width, _slider->getContentSize().height);
    _contentRect.size = Size(view.width - column, view.height);
    float barX = view.width - column * 0.5f;
    _slider->setPosition(Vec2(barX, view.height * 0.5f));
    _upButton->setPosition(Vec2(barX, view.height * 0.5f + track / 2.f + button.height / 2.f));
    _downButton->setPosition(Vec2(barX, view.height * 0.5f - track / 2.f - button.height / 2.f));
    _thumb->setPositionX(barX);
    placeThumb(0.f);
}

// Ratio 0 is the top of the track and 1 the bottom. The thumb's centre travels the track less the
// thumb's own height, so its ends stay on the track.
void MyListView2::placeThumb(float ratio)
{
    float h = _thumb->getContentSize().height;
    float travel = _slider->getContentSize().width - h;
    float top = _slider->getPositionY() + travel / 2.f;
    float bottom = _slider->getPositionY() - travel / 2.f;
    _thumb->setPositionY(std::max(bottom, std::min(top, top - std::clamp(ratio, 0.f, 1.f) * travel)));
}

bool MyListView2::isSwipe(Touch* touch)
{
    if (!_swipeEnabled)
        return false;
    Vec3 current;
    Vec3 previous;
    if (!calculateCurrAndPrevTouchPoints(touch, &current, &previous))
        return false;
    // The distance is that between two successive touch points, not from where the touch began, so
    // a slow sideways drag may never count as a swipe.
    Vec2 delta(current.x - previous.x, current.y - previous.y);
    if (std::fabs(delta.y) > std::fabs(delta.x))
        return false;
    GLView* glView = Director::getInstance()->getOpenGLView();
    float scale = glView != nullptr ? (glView->getScaleX() + glView->getScaleY()) * 0.5f : 1.f;
    // At scale 1 the limit comes to 0.04375 * 160 = 7 points.
    if (std::fabs(scale * delta.length() / kPointsPerInch) < kSwipeInches)
        return false;
    // onTouchEnded reads this: after a swipe the scroll view is not told of the release, so the
    // swipe does not end as a click on the list.
    _swipeSeen = true;
    if (!onHorizontalSwipe)
        return false;
    onHorizontalSwipe(delta.x);
    return true;
}

void MyListView2::handleMoveLogic(Touch* touch)
{
    Vec3 current;
    Vec3 previous;
    if (!calculateCurrAndPrevTouchPoints(touch, &current, &previous) || guideMode)
        return;
    // Drags begun on a row arrive through interceptTouchEvent and not through onTouchMoved, so the
    // swipe has to be tested here as well.
    if (isSwipe(touch))
        return;
    _pressTarget = kBody;
    Vec2 delta(current.x - previous.x, current.y - previous.y);
    scrollChildren(delta);
    gatherTouchMove(delta);
}

void MyListView2::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    // A vertical list measures a press on a row by its travel up and down only: a sideways drag begun on a row
    // would stay the row's and click it on release. Where sideways swipes scroll the columns, such a drag is the
    // list's from the moment it leaves the row's press distance.
    if (event == TouchEventType::MOVED && _swipeEnabled && !_childTouchTaken && sender != nullptr &&
        isTouchEnabled()) {
        const Vec2 travel = sender->getTouchBeganPosition() - touch->getLocation();
        GLView* glView = Director::getInstance()->getOpenGLView();
        const float scale = glView != nullptr ? (glView->getScaleX() + glView->getScaleY()) * 0.5f : 1.f;
        if (std::fabs(travel.x) > std::fabs(travel.y) &&
            scale * travel.length() / kPointsPerInch > _childFocusCancelOffsetInInch) {
            // Once this is set, further moves go to ScrollView's own handling below. Taking the
            // highlight off makes the engine treat the row's release as a cancel, so the row gets
            // no click.
            _childTouchTaken = true;
            sender->setHighlighted(false);
            handleMoveLogic(touch);
            return;
        }
    }
    ScrollView::interceptTouchEvent(event, sender, touch);
}

void MyListView2::handleReleaseLogic(Touch* touch)
{
    ScrollView::handleReleaseLogic(touch);
}

bool MyListView2::offerToBar(Touch* touch, Event* event)
{
    if (!_barPanel->isVisible())
        return false;
    // The thumb lies on the slider, so it has to be asked first, or the slider would take its
    // presses.
    if (pressHits(_thumb, touch)) {
        _pressTarget = kThumb;
        _lastThumbY = touch->getLocation().y;
        return _thumb->onTouchBegan(touch, event);
    }
    if (pressHits(_slider, touch)) {
        _pressTarget = kSlider;
        return _slider->onTouchBegan(touch, event);
    }
    for (ui::Button* b : {_upButton, _downButton}) {
        if (pressHits(b, touch)) {
            _pressTarget = b == _upButton ? kUpButton : kDownButton;
            // The press itself does not scroll. The step comes with the release in onArrowButton,
            // and holding for half a second starts the repeat.
            _buttonHeld = true;
            scheduleOnce(CC_SCHEDULE_SELECTOR(MyListView2::startRepeat), kRepeatDelay);
            return b->onTouchBegan(touch, event);
        }
    }
    return false;
}

bool MyListView2::onTouchBegan(Touch* touch, Event* event)
{
    _pressTarget = kBody;
    _swipeSeen = false;
    stopRepeat();
    // The scroll view decides first; a touch it refuses is not offered to the bar. Whether the bar
    // takes the press does not change the result.
    bool accepted = ScrollView::onTouchBegan(touch, event);
    if (!accepted)
        return false;
    offerToBar(touch, event);
    return accepted;
}

void MyListView2::onTouchMoved(Touch* touch, Event* event)
{
    switch (_pressTarget) {
    case kBody:
        if (!isSwipe(touch) && !guideMode)
            ScrollView::onTouchMoved(touch, event);
        break;
    case kSlider:
        _slider->onTouchMoved(touch, event);
        break;
    case kUpButton:
        _upButton->onTouchMoved(touch, event);
        break;
    case kDownButton:
        _downButton->onTouchMoved(touch, event);
        break;
    case kThumb:
        _thumb->onTouchMoved(touch, event);
        followThumb(touch);
        break;
    default:
        break;
    }
}

void MyListView2::followThumb(Touch* touch)
{
    float y = _thumb->getPositionY();
    float h = _thumb->getContentSize().height;
    float travel = _slider->getContentSize().width - h;
    float top = _slider->getPositionY() + travel / 2.f;
    float bottom = _slider->getPositionY() - travel / 2.f;
    float touchY = touch->getLocation().y;
    float newY = std::max(bottom, std::min(top, y + (touchY - _lastThumbY)));
    // A move of less than one whole point is not lost: _lastThumbY stays where it was, so small
    // moves add up until they count.
    if (int(newY - y) != 0 && int(travel) != 0) {
        // The thumb's way from the top is scaled to the offset: 45 of a travel of 180 with a
        // maximum of 700 gives 175. The thumb itself is moved by updateRows when the list scrolls.
        scrollToOffset(float(_slider->getMaxPercent()) * (top - newY) / travel);
        _lastThumbY = touchY;
    }
}

void MyListView2::onTouchEnded(Touch* touch, Event* event)
{
    stopRepeat();
    switch (_pressTarget) {
    case kBody:
        if (!_swipeSeen)
            ScrollView::onTouchEnded(touch, event);
        break;
    case kSlider:
        _slider->onTouchEnded(touch, event);
        break;
    case kUpButton:
        _upButton->onTouchEnded(touch, event);
        break;
    case kDownButton:
        _downButton->onTouchEnded(touch, event);
        break;
    // The thumb is the one target left for this branch.
    default:
        _thumb->onTouchEnded(touch, event);
        break;
    }
}

void MyListView2::onTouchCancelled(Touch* touch, Event* event)
{
    stopRepeat();
    switch (_pressTarget) {
    case kSlider:
        _slider->onTouchCancelled(touch, event);
        break;
    case kUpButton:
        _upButton->onTouchCancelled(touch, event);
        break;
    case kDownButton:
        _downButton->onTouchCancelled(touch, event);
        break;
    case kThumb:
        _thumb->onTouchCancelled(touch, event);
        break;
    default:
        ScrollView::onTouchCancelled(touch, event);
        break;
    }
}

void MyListView2::onArrowButton(Ref* sender, ui::Widget::TouchEventType type)
{
    // A finger lifted outside the button is reported as cancelled, not ended, and moves nothing.
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    scrollByRows(sender == _upButton ? -1 : 1);
}

void MyListView2::startRepeat(float)
{
    schedule(CC_SCHEDULE_SELECTOR(MyListView2::repeatScroll), kRepeatInterval);
}

void MyListView2::repeatScroll(float)
{
    if (!_buttonHeld)
        return;
    // The direction comes from the pressed part, as a scheduled call has no sender.
    scrollByRows(_pressTarget == kUpButton ? -1 : 1);
}

// Both timers are removed because the release may come during the first delay or while rows are
// already repeating.
void MyListView2::stopRepeat()
{
    _buttonHeld = false;
    unschedule(CC_SCHEDULE_SELECTOR(MyListView2::startRepeat));
    unschedule(CC_SCHEDULE_SELECTOR(MyListView2::repeatScroll));
}
