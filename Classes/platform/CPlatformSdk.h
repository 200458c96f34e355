#pragma once

#include <cstdint>
#include <functional>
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
    // Unlocks the named achievement on the storefront and stores its statistics; this build has no store
    // achievements.
    virtual void unlockAchievement(const std::string& /*name*/) {}
    // The user's writable folder, ending with a separator.
    virtual std::string getWritablePath() const;
    // The folder that holds the downloaded workshop items (one sub-folder per item id); empty without a
    // storefront, so a workshop stage is never found.
    virtual std::string getWorkshopFolder() const { return {}; }
    // Non-zero when the upgraded item and portrait pictures may be used.
    int newIconSwitch = 0;

    // ---- start-up
    // 0 when the platform runs; anything else ends the program before a window opens.
    virtual int initPlatform() { return 0; }
    virtual void shutdownPlatform() {}
    // The language number the user chose: this build takes it from the settings record.
    virtual int getLanguageId() const;
    // The platform's own logos for the logo screen; this build has none.
    virtual const char* getLogoImage() const { return nullptr; }
    virtual const char* getSecondLogoImage() const { return nullptr; }
    // A fixed non-zero id: there is no signed-in store user.
    virtual std::uint64_t getUserId() const { return 0x5641524B454C4D31ull; }
    virtual void reportMilestone(int /*number*/) {}
    // Sets the folder names that the city scene, battle sprite, map item and big-map picture paths are built
    // from; the settings reader and writer call it. This build keeps the names where the pictures are, so
    // there is nothing to set.
    virtual void setPictureFolders() {}
    // The logo screen's hand-over: when the platform permits it, runs logoHandOver at once.
    void onLoginDone();
    // Set by the logo screen while it waits for the hand-over.
    std::function<void()> logoHandOver;
    // Set from construction on and never cleared: this build never holds the hand-over back.
    bool isReady = true;
};
