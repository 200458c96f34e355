#pragma once

// An illustration screen that finishes every illustration at once and keeps what it showed, with the caption
// of each of its pages in order.

#include "common/IllustrationManager.h"

#include <string>
#include <vector>

class RecordingIllustrations final : public IIllustrationScreen {
public:
    void present(const TIllustrationEntry& illustration) override
    {
        shown.push_back(illustration.ID);
        for (const TIllustrationInfo* page : illustration.pages) {
            char buffer[CIllustrationManager::kCaptionSize] = {};
            if (page)
                CIllustrationManager::getInstance()->writeCaption(*page, buffer, sizeof buffer);
            captions.emplace_back(buffer);
        }
        finished = true;
    }
    void setFinished(bool value) override { finished = value; }
    bool isFinished() const override { return finished; }

    std::vector<int> shown;
    std::vector<std::string> captions;
    bool finished = true;
};
