/*
 * Loads illustration pages and illustrations from two config tables and hands a chosen
 * illustration to the current screen. The screen asks back through writeCaption for each text and
 * ends the show with finishIllustration, while the caller polls isIllustrationDone. The text
 * callback has to be set before showIllustration, because the headless screen asks for its
 * captions inside that call. Entries point at page objects owned by the manager, so pages must be
 * loaded before the illustrations that name them.
 */
#include "common/IllustrationManager.h"

#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "common/FormatText.h"

#include <cstring>

namespace {

// Copies a name into its 64-byte field; a longer one is cut (and reported) so the field always ends in NUL.
void copyName(char (&field)[TIllustrationInfo::kNameSize], const char* text, const char* table)
{
    // The field needs one byte for the NUL: a 63-byte name fits, a 64-byte one loses its last
    // byte.
    if (std::strlen(text) >= sizeof field)
        debugLog("%s: name \"%s\" cut to %d bytes", table, text, static_cast<int>(sizeof field - 1));
    formatText(field, sizeof field, "%s", text);
}

// Without the game-flow screens: every caption is asked for, then the show ends at once.
class CHeadlessIllustrationScreen : public IIllustrationScreen {
public:
    explicit CHeadlessIllustrationScreen(CIllustrationManager& manager) : m_manager(manager) {}

    // The whole show happens inside this call: on return the finished mark is set and the text
    // callback is gone.
    void present(const TIllustrationEntry& illustration) override
    {
        m_finished = false;
        for (const TIllustrationInfo* page : illustration.pages) {
            char caption[CIllustrationManager::kCaptionSize];
            m_manager.writeCaption(*page, caption, sizeof caption);
        }
        m_manager.finishIllustration();
    }
    void setFinished(bool finished) override { m_finished = finished; }
    bool isFinished() const override { return m_finished; }

private:
    CIllustrationManager& m_manager;
    bool m_finished = false;
};

} // namespace

std::string TIllustrationInfo::picturePath() const
{
    // strnlen keeps the read inside the field. "camp.abc" becomes "illustration/camp.jpg"; a name
    // shorter than four characters leaves nothing before ".jpg".
    const size_t length = strnlen(Resource, sizeof Resource);
    return "illustration/" + std::string(Resource, length < 4 ? 0 : length - 4) + ".jpg";
}

CIllustrationManager* CIllustrationManager::getInstance()
{
    static CIllustrationManager* instance = [] {
        auto* manager = new CIllustrationManager();
        // Pages go first: addIllustrations looks each position up in the page list as it stands at
        // that moment.
        manager->addPages(CConfigTable::load(kPagePath));
        manager->addIllustrations(CConfigTable::load(kIllustrationPath));
        return manager;
    }();
    return instance;
}

CIllustrationManager::CIllustrationManager() : m_headlessScreen(std::make_unique<CHeadlessIllustrationScreen>(*this)) {}

CIllustrationManager::~CIllustrationManager() = default;

void CIllustrationManager::addPages(const CConfigTable& table)
{
    for (int i = 0; i < table.rowCount(); ++i) {
        const CConfigRow row = table.row(i);
        // Each page is its own heap object, so the pointers kept in the entries stay valid when
        // m_pages grows.
        auto page = std::make_unique<TIllustrationInfo>();
        page->ID = row.getInt("ID");
        if (!row.has("Resource"))
            debugLog("%s: page %d has no Resource", kPagePath, page->ID);
        copyName(page->Resource, row.getText("Resource"), kPagePath);
        page->TextID = row.getInt("TextID");
        page->Time = row.getInt("Time");
        page->WndType = row.getInt("WndType");
        copyName(page->Sound, row.getText("Sound"), kPagePath);
        m_pages.push_back(std::move(page));
    }
}

void CIllustrationManager::addIllustrations(const CConfigTable& table)
{
    static const char* const kSlots[] = {"Info0", "Info1", "Info2", "Info3"};
    for (int i = 0; i < table.rowCount(); ++i) {
        const CConfigRow row = table.row(i);
        TIllustrationEntry entry;
        entry.ID = row.getInt("ID");
        for (const char* slot : kSlots) {
            // The value is a position in the page list, not a page's ID. A negative one is skipped
            // silently, one past the end is logged: with 10 pages, 9 is the last valid value.
            const int position = row.getInt(slot);
            if (position < 0)
                continue;
            if (const TIllustrationInfo* info = page(position))
                entry.pages.push_back(info);
            else
                debugLog("%s: illustration %d names page %d of %d", kIllustrationPath, entry.ID, position, pageCount());
        }
        m_illustrations.push_back(std::move(entry));
    }
}

void CIllustrationManager::setTextCallback(TextCallback* callback)
{
    m_textCallback.reset(callback);
}

void CIllustrationManager::clearTextCallback()
{
    m_textCallback.reset();
}

void CIllustrationManager::showIllustration(int n)
{
    const TIllustrationEntry* entry = illustration(n);
    if (entry == nullptr) {
        if (n >= 0)
            debugLog("showIllustration: no illustration %d of %d", n, illustrationCount());
        // This sets only the finished mark; unlike finishIllustration it leaves the text callback
        // in place.
        screen().setFinished(true);
        return;
    }
    screen().present(*entry);
}

bool CIllustrationManager::isIllustrationDone()
{
    return screen().isFinished();
}

void CIllustrationManager::writeCaption(const TIllustrationInfo& page, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return;
    // The NUL at the start gives an empty caption when no callback is set or it writes nothing;
    // the one at the end bounds the text if the callback fills the whole buffer.
    buffer[0] = '\0';
    if (m_textCallback)
        m_textCallback->invoke(&page, buffer, size);
    buffer[size - 1] = '\0';
}

void CIllustrationManager::finishIllustration()
{
    screen().setFinished(true);
    // This destroys the callback object, so a callback must not end the show from inside its own
    // invoke.
    m_textCallback.reset();
}

void CIllustrationManager::setScreen(IIllustrationScreen* screen)
{
    // The finished mark belongs to the screen, so after a change isIllustrationDone answers from
    // the new one.
    m_screen = screen;
}

void CIllustrationManager::releaseScreen(const IIllustrationScreen* screen)
{
    // A screen that was already replaced can still release itself late without removing its
    // successor.
    if (m_screen == screen)
        m_screen = nullptr;
}

const TIllustrationInfo* CIllustrationManager::page(int position) const
{
    return position >= 0 && position < pageCount() ? m_pages[static_cast<size_t>(position)].get() : nullptr;
}

const TIllustrationEntry* CIllustrationManager::illustration(int position) const
{
    // The pointer leads into the vector itself, so a later addIllustrations may invalidate it.
    return position >= 0 && position < illustrationCount() ? &m_illustrations[static_cast<size_t>(position)] : nullptr;
}

IIllustrationScreen& CIllustrationManager::screen()
{
    // The constructor creates the headless screen, so there is a screen to return even when none
    // is installed.
    return m_screen != nullptr ? *m_screen : *m_headlessScreen;
}
