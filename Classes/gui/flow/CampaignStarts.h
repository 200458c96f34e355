#pragma once

#include <cstdint>
#include <string>

// What the game's flow screens ask of the start-up: the stage list starts a stage, the save list restores a
// save, and they, the camp selection and the campaign's first and last screens leave for another section of
// the program. The start-up installs the real one where the programs start (`installCampaignStarts`); until
// then the stand-in writes each call to the log, starts and restores nothing and switches nowhere.
class ICampaignStarts {
public:
    virtual ~ICampaignStarts() = default;
    // The title menu, the loading of the campaign just built, the world.
    virtual void toTitle() = 0;
    virtual void toLoading() = 0;
    virtual void toWorld() = 0;
    // Builds a new world from the stage folder of that name and location: a LoadResult code.
    virtual int startStage(const std::string& folder, std::uint64_t location) = 0;
    // Restores the save file of that name in the writable folder: a LoadResult code.
    virtual int restoreSave(const std::string& fileName) = 0;
    // After a failed start or restore: shows why and goes to the title menu. Nothing for kLoadDone.
    virtual void leaveAfterFailure(int code) = 0;
};

ICampaignStarts& campaignStarts();
// Replaces the start-up's side (null restores the stand-in); returns the previous one, null for the stand-in.
// The caller keeps ownership.
ICampaignStarts* setCampaignStarts(ICampaignStarts* starts);
