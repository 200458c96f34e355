#include "launch/CommandPageOpener.h"

#include "city/PageOpener.h"
#include "gui/CCityDetailInfoUI.h"
#include "gui/CGernalDetailsUI.h"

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

class GamePageOpener final : public pages::IPageOpener {
public:
    void open(const pages::PageCall& call) override
    {
        if (call.page == "CCityDetailInfoUI::showCity") {
            if (CCityDetailInfoUI* screen = CCityDetailInfoUI::getInstance(); screen && firstRecord<CCity>(call))
                return screen->showCity(listOf<CCity>(call), firstRecord<CCity>(call));
        } else if (call.page == "CGernalDetailsUI::showGeneral") {
            CGernalDetailsUI* screen = CGernalDetailsUI::getInstance();
            if (screen && firstRecord<CGeneral>(call))
                return screen->showGeneral(listOf<CGeneral>(call), firstRecord<CGeneral>(call),
                                           !call.numbers.empty() && call.numbers[0] != 0);
        }
        pages::recordingOpener().open(call);
    }
};

} // namespace

pages::IPageOpener& gamePageOpener()
{
    static GamePageOpener opener;
    return opener;
}
