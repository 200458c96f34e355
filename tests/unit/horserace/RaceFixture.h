#pragma once

#include "HeadlessDirector.h"

#include "common/LanguageManager.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "horserace/CHorseRacePlayer.h"

#include "math/CCGeometry.h"

#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class Node;
}

// While it lives, the main language table holds only the given records and the language is English (names
// joined with a blank); both come back afterwards.
class RaceTexts {
public:
    explicit RaceTexts(const char* records)
        : m_saved(CLanguageManager::getInstance()->mainTable()), m_code(languageCode())
    {
        setLanguageCode("en");
        CLanguageManager::getInstance()->mainTable().clear();
        CLanguageManager::getInstance()->mainTable().addRecords(records);
    }
    ~RaceTexts()
    {
        CLanguageManager::getInstance()->mainTable() = m_saved;
        setLanguageCode(m_code.c_str());
    }
    RaceTexts(const RaceTexts&) = delete;
    RaceTexts& operator=(const RaceTexts&) = delete;

private:
    CLanguage m_saved;
    std::string m_code;
};

// A straight-lane race without a race ground: a track node on the headless director, riders made from test
// generals on test horses, action frames and effect sheets in a temporary data folder, and the stand-by frame
// (a 7 x 9 rectangle) answering for missing pictures. The test steps riders and managers itself.
class RaceFixture : public HeadlessDirectorTest {
protected:
    static constexpr const char* kModel = "racetester";
    // The stand-by frame's rectangle, to tell it from every authored frame (4 x 4).
    static inline const cocos2d::Rect kStandByRect{0, 0, 7, 9};

    void SetUp() override;
    void TearDown() override;

    // A rider on the lane from a general of ability 10 `ability` on a horse of values (a, b, c), Init'ed.
    CHorseRacePlayer* addRider(int lane, int ability = 20, int a = 15, int b = 10, int c = 15);
    // A general of ability 10 `ability` on a horse of values (a, b, c) with the race skill kind, riding the
    // current riderModel; the fixture keeps him.
    CGeneral* makeGeneral(int id, int ability = 20, int a = 15, int b = 10, int c = 15, int skill = 0);
    // A rider that has started running.
    CHorseRacePlayer* addRunner(int lane, int ability = 20);
    // Frames "<kModel>/<action>/bin/NNN.png" in the cache and count anchors in the table, anchor i at (i/100, 0.1).
    void addAction(const std::string& action, int count);
    // An effect ("effect") or obstacle ("avatar") sheet of count frames: its plist in the data folder and its
    // frames in the cache.
    void addSheet(const std::string& folder, const std::string& name, int count);
    // A file of the temporary data folder (relative to it), with its folders.
    void writeDataFile(const std::string& relative, const std::string& text);
    // Steps riders, then the managers, as the race does, n times.
    void stepRace(int n, float dt);

    cocos2d::Node* track = nullptr;
    // The duel model of the riders made from now on.
    std::string riderModel = kModel;
    HRAnchorTable anchors;
    std::vector<std::unique_ptr<CHorseRacePlayer>> riders;

private:
    std::vector<std::unique_ptr<CGeneral>> m_generals;
    std::vector<std::unique_ptr<CGameItem>> m_horses;
    std::vector<std::string> m_frameNames;
    std::vector<std::string> m_previousSearchPaths;
    std::string m_root;
};
