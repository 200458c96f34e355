#pragma once

#include "platform/InputBoxInfo.h"
#include "platform/WorkshopItemInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class IStoreClient;

// The one object through which the game reaches the platform it runs on. This class is the plain platform,
// the one that runs on Linux: it does the platform-independent work itself (files in the writable folder,
// input boxes, the play-time record) and answers neutral values for the store services. CPlatformSdk_Steam
// derives from it over a store client when one is installed.
//
// Hooks are set by the screen that starts an operation; the platform calls a hook only when it is set.
class CPlatformSdk {
public:
    // Achievement steps the game reports.
    static constexpr int kPrestigeMilestone = 11;
    // What the plain platform answers an upload or update with: a failure, there being no store.
    static constexpr int kNoStoreResult = 3;
    // A fixed non-zero id, the same on every run: there is no signed-in store user.
    static constexpr std::uint64_t kPlainUserId = 0x5641524B454C4D31ull;
    static constexpr const char* kPlainLogo = "elements/a1/logo_1.png";
    // The seconds between two runs of the callback pump, and before a typed text is delivered.
    static constexpr float kPumpSeconds = 0.05f;
    static constexpr const char* kVersion = "1.0.1.4019";
    static constexpr std::size_t kVersionTextSize = 64;

    // "V <version>", the version label of the settings and title screens, into a buffer of at most
    // kVersionTextSize characters.
    static void getVersionText(char* buffer, std::size_t size);
    static const char* getVersion() { return kVersion; }

    // The platform object: the one setInstance installed, else the store-backed one while a store client is
    // installed, else the plain one. Never null.
    static CPlatformSdk* getInstance();
    // Replaces the platform object (null restores the built-in choice); returns the previous one. The caller
    // keeps ownership.
    static CPlatformSdk* setInstance(CPlatformSdk* platform);
    // Installs the store client the store-backed platform runs over (null: none, the plain platform serves);
    // the caller keeps ownership. Returns the previous one.
    static IStoreClient* setStoreClient(IStoreClient* client);

    CPlatformSdk() = default;
    CPlatformSdk(const CPlatformSdk&) = delete;
    CPlatformSdk& operator=(const CPlatformSdk&) = delete;
    virtual ~CPlatformSdk();

    // ---- start-up
    // 0 when the platform runs; anything else ends the program before a window opens.
    virtual int initPlatform() { return 0; }
    virtual void shutdownPlatform() {}
    // The language number the user chose: the settings record's unsaved language.
    virtual int getLanguageId() const;
    // Where the language number is kept: the settings record, whose owner installs it at start-up
    // (launch/PlatformServices). Until then the number reads 0 (English) and a store's answer is not kept.
    struct LanguageSetting {
        std::function<int()> read;
        std::function<void(int id)> keep;
    };
    static void setLanguageSetting(LanguageSetting setting);
    // Runs runCallbacks every kPumpSeconds from now on; a second call changes nothing.
    void startCallbackPump();
    bool isCallbackPumpRunning() const { return m_pumpRunning; }
    virtual void runCallbacks();
    // The platform's own logos for the logo screen, shown before the game's.
    virtual const char* getLogoImage() const { return kPlainLogo; }
    virtual const char* getSecondLogoImage() const { return nullptr; }
    virtual std::uint64_t getUserId() const { return kPlainUserId; }
    // The logo screen's hand-over: when the platform permits it, runs logoHandOver at once.
    void onLoginDone();
    // Ends the application at the next frame.
    void quitApplication();

    // ---- achievements
    virtual void unlockAchievement(const std::string& /*name*/) {}
    virtual void clearAchievement(const std::string& /*name*/) {}
    // A milestone of play (turn end, prestige, victories...), each with its own number.
    virtual void reportMilestone(int /*number*/) {}

    // ---- workshop items
    virtual void refreshSubscribedItems() {}
    // Fills items with the installed subscribed scenarios: 1 when a listing began, 0 while one is in
    // progress (the list is then left alone). The plain platform never ends its listing, so only its first
    // call empties the list.
    virtual int listSubscribedItems(std::vector<TWorkshopItemInfo>& items);
    // 0 when the job started (workshopResultHook then hears its end once), 1 while one of its kind runs. The
    // plain platform has no store to send to: it answers kNoStoreResult through the hook at the next pump, so
    // the asker is never left waiting.
    virtual int uploadWorkshopItem(const std::string& contentFolder, const std::string& itemName);
    virtual int updateWorkshopItem(const std::string& contentFolder, const std::string& itemName,
                                   std::uint64_t publishedFileId);
    // The running job's status with its byte counts; -1 with no job.
    virtual int getUploadProgress(std::uint64_t& processed, std::uint64_t& total);
    // The folder that holds the downloaded workshop items (one sub-folder per item id); empty without a
    // store, so a workshop stage is never found.
    virtual std::string getWorkshopFolder() { return {}; }

    // ---- hooks the screens' buttons and tasks call through
    void saveScreenHookA();
    void saveScreenHookB();
    void reserved180();
    // The data center's start and log-in: the plain platform answers through the hooks at once, the start
    // with 0 and the log-in with the computer's name and 0.
    virtual int initDataCenter();
    virtual void loginDataCenter();
    void reserved202(const std::string& first, const std::string& second);

    // ---- lite files: "<writable><user>_zv_auto.xml" and "<writable><user>_liteachievement.xml"
    void writeLiteAutoSave(const std::string& user, const char* data, std::size_t length);
    void writeLiteAchievements(const std::string& user, const char* data, std::size_t length);
    void readLiteAutoSave(const std::string& user);
    void readLiteAchievements(const std::string& user);
    void checkLiteAutoSave(const std::string& user);
    // The lite file's path: the user name cut to its last path component, so it cannot leave the folder.
    std::string liteFilePath(const std::string& user, const char* suffix) const;

    // ---- the play-time record "gametime.xml" of the writable folder
    // Seconds left today; the out-values take the record's day, parent mode, stored code and today's
    // new-day allowance.
    virtual int loadPlayTime(int& year, int& month, int& day, int& parentMode, std::string& code, int& allowance);
    // 0 when written, 1 when the file could not be written. code is the stored form.
    virtual int savePlayTime(int year, int month, int day, int remaining, int parentMode, const std::string& code);
    // 1 when play is allowed now: always without parent mode, else from 8:00 to 21:59 local time.
    virtual int isPlayTimeAllowed(int parentMode);

    // ---- text input
    // Shows an input box; its result function hears the typed text (in a window, kPumpSeconds later).
    void showSingleLineInput(const TInputBoxInfo& request);
    void showMultiLineInput(const TInputBoxInfo& request);
    // Opens the game's own input screen (full screen only); start-up installs it.
    using InGameInputOpener = std::function<void(const TInputBoxInfo& request, bool multiLine)>;
    static void setInGameInputOpener(InGameInputOpener opener);
    // What every box needs of the game: its buttons' captions by text id, and the text dialog of a window,
    // which answers the typed text (the initial one when cancelled). Start-up installs the game's texts and
    // common dialogs; without them the captions are empty and a box in a window answers its initial text, as a
    // cancelled dialog does.
    using GameText = std::function<std::string(int textId)>;
    using WindowInputDialog = std::function<std::string(const TInputBoxInfo& request, bool multiLine)>;
    static void setInputBoxServices(GameText captions, WindowInputDialog dialog);

    // ---- files and pictures
    // The user's writable folder, ending with a separator.
    virtual std::string getWritablePath() const;
    // Sets the folder names that the city scene, battle sprite, map item and big-map picture paths are built
    // from; the settings reader and writer call it.
    virtual void setPictureFolders();
    // Shows the message box; the completion is dropped without being called.
    void showMessageBox(const char* message, const char* title, std::function<void()> completion);

    // ---- hooks
    std::function<void(int)> reservedHook;
    std::function<void(int)> saveHookA;
    std::function<void(int)> saveHookB;
    // Heard once when an upload or update ends, with its code and the item's 64-bit id; emptied then.
    std::function<void(int code, std::uint64_t publishedFileId)> workshopResultHook;
    // The title and description of the next upload or update.
    TWorkshopItemInfo pendingItem;
    std::function<void(int)> dataCenterInitHook;
    std::function<void(const std::string& userId, const std::string& userName, int result)> dataCenterLoginHook;
    std::function<void(const std::string&, const std::string&)> textPairHook;
    std::function<void(bool failed)> liteAutoSaveWrittenHook;
    std::function<void(bool failed)> liteAchievementsWrittenHook;
    std::function<void(const std::string& text, bool failed)> liteAutoSaveReadHook;
    std::function<void(const std::string& text, bool failed)> liteAchievementsReadHook;
    std::function<void(int exists, int missing)> liteAutoSaveCheckedHook;
    // The input box now open and the text waiting to be delivered to it.
    TInputBoxInfo inputRequest;
    std::string inputResultText;
    int listingInProgress = 0;
    // Set by the logo screen while it waits for the hand-over.
    std::function<void()> logoHandOver;
    // Set from construction on and never cleared: the plain platform never holds the hand-over back.
    bool isReady = true;
    // Non-zero when the upgraded item and portrait pictures may be used.
    int newIconSwitch = 0;

protected:
    // Stores a language number answered by the platform into the settings (nothing before the installation).
    static void keepLanguageId(int id);

private:
    void showInputBox(const TInputBoxInfo& request, bool multiLine);
    void deliverLater(const std::string& text);
    bool m_pumpRunning = false;
    // The plain platform's failed upload or update, told at the next pump.
    bool m_workshopFailureDue = false;
    std::uint64_t m_workshopFailureItem = 0;
};
