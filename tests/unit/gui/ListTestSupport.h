#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "GuiFixture.h"
#include "common/Delegate.h"
#include "general/CGeneral.h"
#include "gui/widgets/CCommonTypeSelect.h"
#include "gui/widgets/CFliterSortList.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical2.h"
#include "gui/elements/ElementOrder.h"
#include "common/GuideMode.h"
#include "gui/framework/ListFeedback.h"

// A delegate that runs a function, for checking what widgets tell their owners.
template <typename... Args> class FnDelegate : public galehold::IDelegate<Args...> {
public:
    explicit FnDelegate(std::function<void(Args...)> f) : _f(std::move(f)) {}
    void invoke(Args... args) override { _f(args...); }
    bool equals(const galehold::IDelegate<Args...>*) const override { return false; }

private:
    std::function<void(Args...)> _f;
};

template <typename... Args, typename F> galehold::IDelegate<Args...>* fn(F f)
{
    return new FnDelegate<Args...>(std::function<void(Args...)>(std::move(f)));
}

// A selectable list with 100 x 50 cells (pitch 58) that counts how often it fills a row.
class CountingList : public CGameListVertical2 {
public:
    static CountingList* make(float width = 400.f, float height = 300.f)
    {
        auto* list = new CountingList();
        list->initAt(0, 0, unsigned(width), unsigned(height), nullptr);
        list->autorelease();
        return list;
    }
    cocos2d::Size getCellSize() override { return cell; }
    void fillItemRow(void*, cocos2d::Node*, const cocos2d::Vector<cocos2d::Node*>&) override { ++fills; }

    // The shown row of an item, or null.
    cocos2d::Node* rowOf(int index)
    {
        for (cocos2d::Node* n : getRowPool()) {
            if (n->isVisible() && n->getTag() == index)
                return n;
        }
        return nullptr;
    }
    void click(int index) { onRowClicked(rowOf(index)); }
    int visibleRows() const
    {
        int n = 0;
        for (cocos2d::Node* r : getRowPool())
            n += r->isVisible() ? 1 : 0;
        return n;
    }

    cocos2d::Size cell{100.f, 50.f};
    int fills = 0;
};

// Gives the list these items, unsorted, none preselected or marked, with that pick limit.
inline void showItems(CGameListVertical2* list, std::vector<void*> items, int limit = 1)
{
    list->setItems(TGameListItems{&items, limit, nullptr, nullptr, false});
}

// The shown row of an item index in a list's pool, or null.
inline cocos2d::Node* shownRow(CGameListVertical2* list, int index)
{
    for (cocos2d::Node* n : list->getRowPool()) {
        if (n->isVisible() && n->getTag() == index)
            return n;
    }
    return nullptr;
}

// The cell of that tag in the shown row of an item index, or null.
inline cocos2d::Node* shownCell(CGameListVertical2* list, int index, int tag)
{
    cocos2d::Node* row = shownRow(list, index);
    return row != nullptr ? row->getChildByTag(tag) : nullptr;
}

// Generals whose ids are their only data: column 0 shows the id.
class GeneralRows {
public:
    explicit GeneralRows(std::vector<int> ids)
    {
        for (int id : ids)
            generals.push_back(std::make_unique<CGeneral>(id));
        for (auto& g : generals)
            items.push_back(g.get());
    }
    static int idOf(void* e) { return static_cast<CGeneral*>(e)->getId(); }
    std::vector<int> order(const std::vector<void*>& list) const
    {
        std::vector<int> out;
        for (void* e : list)
            out.push_back(idOf(e));
        return out;
    }

    std::vector<std::unique_ptr<CGeneral>> generals;
    std::vector<void*> items;
};

// The GUI fixture with every list singleton reset and the sounds and notices captured.
class ListTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        resetLists();
        setListSoundSink([this](int kind) { sounds.push_back(kind); });
        setListNoticeSink([this](int id) { notices.push_back(id); });
    }

    void TearDown() override
    {
        resetLists();
        setListSoundSink(nullptr);
        setListNoticeSink(nullptr);
        GuiTest::TearDown();
    }

    static void resetLists()
    {
        CGameElementList::destroyPool();
        CFliterSortList::destroyInstance();
        CCommonTypeSelect::destroyInstance();
        setElementSortColumn(kNoSortColumn);
        setElementSortDescending(true);
        guideMode = guideRunning = false;
    }

    std::vector<int> sounds;
    std::vector<int> notices;
};
