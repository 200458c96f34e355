#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"
#include "platform/WorkshopStaging.h"

#include <cstdint>
#include <memory>
#include <string>

namespace cocos2d::ui {
class Button;
class Text;
} // namespace cocos2d::ui

// Shares one scenario of the writable folder with other players: a staged copy goes to the platform as a new
// item or, when this user published from the folder before, as a new version of that item. config.json in the
// scenario remembers the item and its author. A job belongs to the scenario it was started for: opening the
// screen on another scenario meanwhile cannot redirect its completion, and no second upload starts while it
// runs. Closing the screen does not stop a job.
class CSteamWorkShopUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "steam_workshop.csb";
    static constexpr int kBodyTag = 1000;
    static constexpr int kStatusTag = 2;
    static constexpr int kPathTag = 4;
    static constexpr int kUploadTag = 100;
    static constexpr int kCloseTag = 200;
    static constexpr int kBusyText = 71609;
    static constexpr int kSharedText = 71606;
    static constexpr int kFailedText = 71607;
    static constexpr float kPollSeconds = 0.1f;
    // The platform's answer while it holds a job.
    static constexpr int kJobHeld = 1;

    enum State { kReady = 0, kRunning = 1, kSucceeded = 2, kFailed = 3 };

    static CSteamWorkShopUI* getInstance();
    static void destroyInstance();
    // Makes the scenario selection's Share open this screen (false: back to the selection's default).
    static void install(bool on);
    // Where the staged copies are made; empty: the user's temporary folder.
    static void setTempFolder(const std::string& folder);

    void showForScenario(const std::string& title, const std::string& description, const std::string& folder);
    void uploadScenario();
    void close();
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override { close(); }
    void onUploadFinished(int resultCode, int itemId);
    void pollUploadProgress(float delta);
    void setState(int state);

    int state() const { return m_state; }
    int lastResult() const { return m_lastResult; }
    bool jobHeld() const { return m_job != nullptr; }
    const std::string& shownFolder() const { return m_shownFolder; }
    // The dated folder of the running job (empty without one).
    std::string jobStagingFolder() const { return m_job ? m_job->staged.datedFolder : std::string(); }
    cocos2d::ui::Text* statusText() const { return m_status; }
    cocos2d::ui::Text* pathText() const { return m_path; }
    cocos2d::ui::Button* uploadButton() const { return m_upload; }
    cocos2d::ui::Button* closeButton() const { return m_close; }

    // What a job holds from its start to its end: its own scenario and staging folders.
    struct UploadJob {
        std::string scenarioFolder;
        workshop::TStagedCopy staged;
    };
    // The end of a job on disk: config.json of its scenario names the item and this user (whatever the code;
    // a failed first upload writes id 0), and the staged copy is deleted. A job that never reached a store
    // (CPlatformSdk::kNoStoreResult) published nothing and records nothing.
    static void completeJob(const UploadJob& job, int itemId);

private:
    CSteamWorkShopUI() = default;
    ~CSteamWorkShopUI() override = default;
    bool initScreen();
    void fail(int code);

    cocos2d::ui::Text* m_status = nullptr;
    cocos2d::ui::Text* m_path = nullptr;
    cocos2d::ui::Button* m_upload = nullptr;
    cocos2d::ui::Button* m_close = nullptr;
    std::string m_shownFolder;
    workshop::TWorkInfo m_info;
    int m_state = kReady;
    int m_lastResult = 0;
    int m_dots = 0;
    std::unique_ptr<UploadJob> m_job;
    // Lets a job's completion know whether the screen is still there.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The low 32 bits of the platform user id, as config.json keeps them.
std::int32_t workshopAuthorId();
