// The element table's search asks through the platform's input box: the typed text reaches the table a
// moment after the box, and a table gone by then is left alone.
#include <gtest/gtest.h>

#include "../ListTestSupport.h"
#include "common/InputDialogs.h"
#include "gui/elements/CGameListVertical3.h"
#include "common/ElementColumns.h"
#include "launch/PlatformServices.h"
#include "platform/CPlatformSdk.h"
#include "platform/Platform.h"

#include "base/CCTouch.h"
#include "ui/UIButton.h"

#include <functional>

using namespace cocos2d;

namespace {

constexpr int kSearchTag = 112;

// Searches depth first, testing the node itself before its children. Tag and type must both match,
// so another kind of node with the same tag is passed over while its children are still searched.
// The node must not be null.
ui::Button* findButton(Node* node, int tag)
{
    if (auto* button = dynamic_cast<ui::Button*>(node); button && node->getTag() == tag)
        return button;
    for (Node* child : node->getChildren())
        if (ui::Button* found = findButton(child, tag))
            return found;
    return nullptr;
}

class ElementSearchInput : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        installPlatformLinks();
        auto scripted = std::make_unique<CScriptedInputDialogs>();
        // The raw pointer is taken before the move gives up ownership, so it may be used only
        // while this runner stays installed.
        dialogs = scripted.get();
        setInputDialogRunner(std::move(scripted));
        platform::setFullScreenFlag(false);
    }
    void TearDown() override
    {
        setInputDialogRunner(nullptr);
        ListTest::TearDown();
    }

    CScriptedInputDialogs* dialogs = nullptr;
};

} // namespace

TEST_F(ElementSearchInput, TheTypedTextReachesTheTableAMomentLater)
{
    GeneralRows rows({5, 15, 27, 150, 8});
    CGameElementList* t = CGameElementList::getMain();
    ASSERT_NE(t, nullptr);
    ColumnGroup g;
    g.columns[0] = 0;
    g.count = 1;
    g.caption = 1700;
    t->openList(rows.items, {g}, 2, nullptr, nullptr, 1, true, true, 0);
    ui::Button* search = findButton(t, kSearchTag);
    ASSERT_NE(search, nullptr);
    const std::vector<int> before = [&] {
        std::vector<void*> all;
        t->getInnerList()->getAllItems(all);
        return rows.order(all);
    }();

    // Queued before the click because the box is answered inside onTouchEnded: the result text is
    // checked straight after it.
    dialogs->push({CScriptedInputDialogs::Step::Action::kOk, "27", true});
    Touch touch;
    touch.setTouchInfo(0, 0, 0);
    // A cocos2d widget counts a touch end as a click only while it is highlighted; otherwise it
    // reports a cancel.
    search->setHighlighted(true);
    search->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(CPlatformSdk::getInstance()->inputResultText, "27");
    std::vector<void*> all;
    t->getInnerList()->getAllItems(all);
    EXPECT_EQ(rows.order(all), before) << "nothing is searched during the box";
    // Ten steps of a sixtieth make about 0.17 s, enough for the delayed text to arrive. The id 27
    // then moves from third place to the front.
    step(10, 1.f / 60.f);
    all.clear();
    t->getInnerList()->getAllItems(all);
    EXPECT_EQ(rows.order(all).front(), 27);
}
