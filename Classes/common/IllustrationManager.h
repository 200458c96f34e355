#pragma once

#include "common/Delegate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CConfigTable;

// One page of an illustration (a row of "config/utility/illustrationinfo.txt").
struct TIllustrationInfo {
    static constexpr size_t kNameSize = 64;

    int32_t ID = 0;
    char Resource[kNameSize] = {}; // layout file under "res/illustration/"
    int32_t TextID = 0;            // for the text callback
    int32_t Time = 0;              // display seconds
    int32_t WndType = 0;
    char Sound[kNameSize] = {}; // ambient sound under "sound/environment/"; empty for none

    // "illustration/" + Resource without its last four characters + ".jpg".
    std::string picturePath() const;
};

// One illustration: up to four pages, in order (a row of "config/utility/illustration.txt").
struct TIllustrationEntry {
    int32_t ID = 0;
    std::vector<const TIllustrationInfo*> pages;
};

class CIllustrationManager;

// The screen that shows an illustration's pages. The game-flow screens install the real one; until then a
// headless stand-in asks for every caption and finishes at once, so the game logic never waits on nothing.
class IIllustrationScreen {
public:
    virtual ~IIllustrationScreen() = default;
    // Clears the finished mark and shows the pages; at the end the screen calls finishIllustration.
    virtual void present(const TIllustrationEntry& illustration) = 0;
    virtual void setFinished(bool finished) = 0;
    virtual bool isFinished() const = 0;
};

class CIllustrationManager {
public:
    // (page, caption buffer, buffer size): writes the caption of a page.
    using TextCallback = galehold::IDelegate3<const TIllustrationInfo*, char*, int>;
    static constexpr int kCaptionSize = 4096;
    static constexpr const char* kPagePath = "config/utility/illustrationinfo.txt";
    static constexpr const char* kIllustrationPath = "config/utility/illustration.txt";

    // Loads both tables on first use; a broken file ends the program with the load-error message.
    static CIllustrationManager* getInstance();

    CIllustrationManager();
    ~CIllustrationManager();

    // Appends pages / illustrations from a table. Names of 64 bytes or more are cut to 63; an Info value
    // outside the page table leaves its slot empty.
    void addPages(const CConfigTable& table);
    void addIllustrations(const CConfigTable& table);

    // Takes ownership; deletes the previous callback.
    void setTextCallback(TextCallback* callback);
    void clearTextCallback();

    // n < 0, or a position the table does not have: marks the screen finished and shows nothing (callers poll
    // isIllustrationDone and must not wait forever). Otherwise hands illustration n to the screen.
    void showIllustration(int n);
    bool isIllustrationDone();

    // The screen's side: the caption of a page (empty without a callback), and the end of the show, which
    // drops the callback.
    void writeCaption(const TIllustrationInfo& page, char* buffer, int size);
    void finishIllustration();

    // Replaces the screen (not owned; null restores the headless stand-in).
    void setScreen(IIllustrationScreen* screen);
    // Restores the stand-in when that screen is the one installed (a screen going away).
    void releaseScreen(const IIllustrationScreen* screen);
    // The screen installed, null while the headless stand-in shows the pictures.
    const IIllustrationScreen* installedScreen() const { return m_screen; }

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    int illustrationCount() const { return static_cast<int>(m_illustrations.size()); }
    const TIllustrationInfo* page(int position) const;
    const TIllustrationEntry* illustration(int position) const;

private:
    IIllustrationScreen& screen();

    std::unique_ptr<TextCallback> m_textCallback;
    std::vector<std::unique_ptr<TIllustrationInfo>> m_pages;
    std::vector<TIllustrationEntry> m_illustrations;
    std::unique_ptr<IIllustrationScreen> m_headlessScreen;
    IIllustrationScreen* m_screen = nullptr;
};
