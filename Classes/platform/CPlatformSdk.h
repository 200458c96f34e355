#pragma once

#include <string>

// The storefront layer. This build has no storefront: every hook does nothing and the extra-picture switch
// stays off.
class CPlatformSdk {
public:
    // Achievement steps the game reports.
    static constexpr int kPrestigeMilestone = 11;

    static CPlatformSdk* getInstance();
    // Replaces the platform object (null restores the built-in one); returns the previous one. The caller
    // keeps ownership.
    static CPlatformSdk* setInstance(CPlatformSdk* platform);

    virtual ~CPlatformSdk() = default;

    // An achievement's progress step.
    virtual void reportAchievementProgress(int /*step*/) {}
    // The user's writable folder, ending with a separator.
    virtual std::string getWritablePath() const;
    // The folder that holds the downloaded workshop items (one sub-folder per item id); empty without a
    // storefront, so a workshop stage is never found.
    virtual std::string getWorkshopFolder() const { return {}; }
    // Non-zero when the upgraded item and portrait pictures may be used.
    int newIconSwitch = 0;
};
