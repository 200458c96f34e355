#pragma once

#include "WorksFixture.h"

#include "game/works/AwayServices.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

struct TMissionInfo;

// The screens of the away works, scripted: each question, card game, talk box and duel answers with the next
// scripted value once the test releases it (held screens keep the day loop waiting meanwhile).
class ScriptedAwayScreens : public IAwayScreens {
public:
    void askQuestion(CGeneral* speaker, const std::string& markup, std::function<void(int)> onAnswer) override;
    void startCardGame(bool flower, CGeneral* a, CGeneral* b, int mode, std::function<void(int)> onResult) override;
    void talk(CGeneral* speaker, CCamp* camp, int office, const std::string& markup, bool autoClose,
              std::function<void()> onClose) override;
    void showDuelReady(CGeneral* general, CGeneral* opponent, std::function<void(int)> onResult) override;
    void whenIllustrationFinished(std::function<void()> onFinished) override;
    void refreshMissionList() override { ++refreshes; }
    bool flowerCardGame() override { return flower; }

    // Answers every open screen, oldest first; true when one was open.
    bool releaseAll();

    int answer = 0;     // the query box's answer
    int cardResult = 1; // the card game's result
    int duelResult = 3;
    bool hold = false; // screens wait for releaseAll instead of answering at once
    bool flower = false;
    int refreshes = 0;
    std::vector<std::string> opened; // "question", "cards", "talk", "duel", "illustration", in order
    std::vector<std::string> texts;  // the markup of questions and talks

private:
    void open(const std::string& what, std::function<void()> answerNow);
    std::vector<std::function<void()>> m_pending;
};

class ScriptedAwayRules : public IAwayRules {
public:
    TMissionInfo* findMission(int id) override;
    int dispatchTaskDuration(int taskId) override { return taskMonths; }
    void noteSearchFind(int generalId) override { found.push_back(generalId); }
    int satrapRebellion(CCity* city) override;

    std::vector<TMissionInfo*> missions;
    std::vector<int> found;
    std::vector<CCity*> risings;
    int rebellionAnswer = 1;
    int taskMonths = 3;
};

// The small world with the away works' screens and rules scripted and their lists emptied.
class AwayFixture : public WorksFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs days from `from` until the work answers 3 or the limit; the day it ended, or -1.
    int runUntilDone(CWork& work, int from = 1, int limit = 60);
    // Runs days until the work's state reaches `state`; that day, or -1.
    int runUntilState(CWork& work, int state, int from = 1, int limit = 60);
    const std::vector<CReportLog::Line>& reports() const { return CReportLog::getInstance()->lines(); }
    bool reported(const std::string& part) const;

    ScriptedAwayScreens screens;
    ScriptedAwayRules rules;

private:
    std::vector<std::array<float, 40>> m_savedRatios;
};
