#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The command pages that the desk, the shared tables, the screens and the big map's menus open by name, so
// that none of them holds another's page: the city and state pages, the diplomacy, officer, military,
// building, save and system pages, the game-flow screens and the editors.
// A page is named by its class and opening operation ("CPolicyUI::open", "CCityDetailInfoUI::showCity") and
// gets its arguments in one record. Until a page is built, the default opener keeps the call in its log (the
// last ones, for checks) and opens nothing; the game's start-up installs an opener that opens what exists.
namespace pages {

struct PageCall {
    // "Class::operation".
    std::string page;
    // Numbers in the order of the operation's arguments (a tab, a mode, a value).
    std::vector<int> numbers;
    // The records passed, in the order of the operation's arguments (a city, a camp, a general, an item).
    std::vector<const void*> records;
    // The browse list of a details screen or an editor, in shown order.
    std::vector<void*> list;
};

class IPageOpener {
public:
    virtual ~IPageOpener() = default;
    virtual void open(const PageCall& call) = 0;
};

// The default: every call kept (the oldest dropped past a few dozen) and nothing opened.
class RecordingPageOpener : public IPageOpener {
public:
    static constexpr std::size_t kKept = 64;
    void open(const PageCall& call) override;
    const std::vector<PageCall>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    std::vector<PageCall> m_calls;
};

// Null puts back the recording default. The caller keeps ownership and resets before the object goes away.
void setPageOpener(IPageOpener* opener);
IPageOpener& pageOpener();
// The recording default, also while another opener is installed (an installed opener may hand it the pages
// it does not open).
RecordingPageOpener& recordingOpener();

void openPage(const std::string& page, std::vector<int> numbers = {}, std::vector<const void*> records = {},
              std::vector<void*> list = {});

} // namespace pages
