#pragma once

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
    // Non-zero when the upgraded item and portrait pictures may be used.
    int newIconSwitch = 0;
};
