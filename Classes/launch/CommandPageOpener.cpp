#include "launch/CommandPageOpener.h"

#include "city/PageOpener.h"
#include "gui/state/CCityDetailInfoUI.h"
#include "gui/generals/CGernalDetailsUI.h"

#include <string>
#include <vector>

namespace {

template <class T> std::vector<T*> listOf(const pages::PageCall& call)
{
    std::vector<T*> list;
    for (void* element : call.list)
        list.push_back(static_cast<T*>(element));
    return list;
}

template <class T> T* firstRecord(const pages::PageCall& call)
{
    return call.records.empty() ? nullptr : static_cast<T*>(const_cast<void*>(call.records.front()));
}

bool showCityDetails(const pages::PageCall& call)
{
    CCityDetailInfoUI* screen = CCityDetailInfoUI::getInstance();
    if (!screen || !firstRecord<CCity>(call))
        return false;
    screen->showCity(listOf<CCity>(call), firstRecord<CCity>(call));
    return true;
}

bool showGeneralDetails(const pages::PageCall& call)
{
    CGernalDetailsUI* screen = CGernalDetailsUI::getInstance();
    if (!screen || !firstRecord<CGeneral>(call))
        return false;
    screen->showGeneral(listOf<CGeneral>(call), firstRecord<CGeneral>(call),
                        !call.numbers.empty() && call.numbers[0] != 0);
    return true;
}

// The pages that open for real; the one table both opening and the question of what opens read.
struct OpenedPage {
    const char* page;
    bool (*show)(const pages::PageCall&);
};
constexpr OpenedPage kOpenedPages[] = {{"CCityDetailInfoUI::showCity", &showCityDetails},
                                       {"CGernalDetailsUI::showGeneral", &showGeneralDetails}};

class GamePageOpener final : public pages::IPageOpener {
public:
    void open(const pages::PageCall& call) override
    {
        for (const OpenedPage& opened : kOpenedPages)
            if (call.page == opened.page && opened.show(call))
                return;
        pages::recordingOpener().open(call);
    }
};

} // namespace

pages::IPageOpener& gamePageOpener()
{
    static GamePageOpener opener;
    return opener;
}

bool gamePageOpenerHandles(const std::string& page)
{
    for (const OpenedPage& opened : kOpenedPages)
        if (page == opened.page)
            return true;
    return false;
}
