#pragma once

#include <functional>
#include <string>

struct TIllustrationInfo;

// The caption of an illustration a page announces its order with: the page writes the caption of a page
// (its text id says which) from what it knew when it showed the illustration, or "" for none.
using PageCaptionWriter = std::function<std::string(const TIllustrationInfo& page)>;

// Holds a page's caption writer as the illustration manager's text callback for one show. The headless
// screen asks every caption within the show, the window's screen page by page later and drops the callback
// at its end itself; so the guard takes it off on leaving only when the show is over, and a later show's
// callback is never taken off by an earlier guard.
class PageCaptionGuard {
public:
    explicit PageCaptionGuard(PageCaptionWriter writer);
    ~PageCaptionGuard();
    PageCaptionGuard(const PageCaptionGuard&) = delete;
    PageCaptionGuard& operator=(const PageCaptionGuard&) = delete;

private:
    int m_generation = 0;
};

// Shows illustration n with the writer's captions.
void showPageIllustration(int n, PageCaptionWriter writer);
