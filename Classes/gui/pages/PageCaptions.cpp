/*
 * Puts a page's caption writer behind the illustration manager's text callback for one show. Each
 * guard takes the next generation number and records it as installed, which lets its destructor
 * tell whether the callback in place is still its own.
 */
#include "gui/pages/PageCaptions.h"

#include "common/IllustrationManager.h"

#include "base/CCConsole.h"

#include <cstring>

namespace {

int s_generation = 0;
int s_installed = -1;

class CaptionCallback final : public CIllustrationManager::TextCallback {
public:
    explicit CaptionCallback(PageCaptionWriter writer) : m_writer(std::move(writer)) {}

    void invoke(const TIllustrationInfo* page, char* buffer, int size) override
    {
        if (!page || !buffer || size <= 0)
            return;
        const std::string caption = m_writer ? m_writer(*page) : std::string();
        // A cut caption would be broken markup: a caption too long for the buffer is left out whole.
        if (caption.size() >= static_cast<std::size_t>(size)) {
            cocos2d::log("illustration %d: caption of %zu bytes left out", page->ID, caption.size());
            buffer[0] = '\0';
            return;
        }
        // The extra byte copies the terminator: with a size of 256, a caption of 255 bytes still
        // fits.
        std::memcpy(buffer, caption.c_str(), caption.size() + 1);
    }

    bool equals(const CIllustrationManager::TextCallback* other) const override { return other == this; }

private:
    PageCaptionWriter m_writer;
};

} // namespace

PageCaptionGuard::PageCaptionGuard(PageCaptionWriter writer) : m_generation(++s_generation)
{
    s_installed = m_generation;
    CIllustrationManager::getInstance()->setTextCallback(new CaptionCallback(std::move(writer)));
}

PageCaptionGuard::~PageCaptionGuard()
{
    CIllustrationManager* manager = CIllustrationManager::getInstance();
    // If guard 2 is made before guard 1 goes, guard 1 finds 2 installed and leaves that callback
    // alone.
    if (s_installed == m_generation && manager->isIllustrationDone()) {
        manager->clearTextCallback();
        s_installed = -1;
    }
}

void showPageIllustration(int n, PageCaptionWriter writer)
{
    // Must exist before the show starts, since captions may be asked for during the call below.
    PageCaptionGuard guard(std::move(writer));
    CIllustrationManager::getInstance()->showIllustration(n);
}
