#pragma once

// What the tests of the pages that win generals over share: clicking a list's row for an item as the player
// would, and the generals of the test world they set up as candidates.

#include "ListTestSupport.h"
#include "PageFixture.h"

#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameListVertical2.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "UniformOfficeRatios.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/GameSettings.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <string>
#include <memory>
#include <vector>

namespace recruittest {

// Clicks the row of the item (the list's own click: selection and delegates); false when it is not listed.
inline bool clickItem(CGameListVertical2* list, const void* item)
{
    for (int i = 0; i < list->getItemCount(); ++i) {
        if (list->getItem(i) != item)
            continue;
        cocos2d::Node* row = shownRow(list, i);
        if (row == nullptr)
            row = list->obtainRow(i);
        list->onItemClicked(row, i);
        return true;
    }
    return false;
}

// The words in the talk box, its runs joined ("" without the box).
inline std::string talkWords()
{
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    std::string words;
    if (box && box->textLog())
        for (const auto& line : box->textLog()->lines().lines())
            for (const auto& run : line)
                words += run.style.text;
    return words;
}

inline std::vector<void*> itemsOf(const CGameListVertical2* list)
{
    std::vector<void*> items;
    list->getAllItems(items);
    return items;
}

// Candidates over the test world: free generals 41 (city 2) and 42 (city 1), the campless captive 40 held
// in the capital, and the officers of camps 1 and 2 at loyalty 30 (13), 50 (15) and 50 (16) in known cities.
class CandidateWorld : public pagetest::PageTest {
protected:
    void TearDown() override
    {
        m_ratios.reset();
        CCityManager::getInstance()->parseWorldPaths(R"({"rows":[]})");
        PageTest::TearDown();
    }
    void SetUp() override
    {
        PageTest::SetUp();
        // Every rule level in the middle and the office ratios at 1, so that chances are not all 0.
        for (int s = 0; s < kGameSettingCount; ++s)
            CCampManager::getInstance()->setSetting(s, 2);
        m_ratios = std::make_unique<UniformOfficeRatios>(1.0f);
        CCityManager::getInstance()->parseWorldPaths(
            R"({"rows":[{"ID":1,"TargetID":2,"Distance":40},{"ID":1,"TargetID":3,"Distance":60},)"
            R"({"ID":1,"TargetID":5,"Distance":100},{"ID":1,"TargetID":6,"Distance":50}]})");
        free41 = general(41);
        free42 = general(42);
        captive40 = general(40);
        city(2)->addFreeGeneral(free41, false);
        city(1)->addFreeGeneral(free42, false);
        for (CGeneral* g : {free41, free42})
            g->setConnectionWithPlayer(1);
        city(1)->addCaptive(captive40);
        for (int c : {3, 5, 6})
            city(c)->intellige = 3000;
        officer(3)->loyalty = 30;
        officer(5)->loyalty = 50;
        officer(6)->loyalty = 50;
        officer(4)->loyalty = 95; // too loyal to be listed
    }
    std::vector<void*> expectedOrder() const { return {free41, free42, captive40, officer(3), officer(5), officer(6)}; }

    // Asking general(id) again would make the record blank: the fixture keeps them.
    CGeneral* free41 = nullptr;
    CGeneral* free42 = nullptr;
    CGeneral* captive40 = nullptr;

private:
    std::unique_ptr<UniformOfficeRatios> m_ratios;
};

} // namespace recruittest
