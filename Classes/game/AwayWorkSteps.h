#pragma once

#include "common/GameRandom.h"
#include "general/CWork.h"
#include "game/works/AwayPhases.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class CCamp;
class CCity;
class CGeneral;
class CTextBuffer;
class CXMLNode;
struct TIllustrationInfo;

// The steps of the works that take a general away from home (13, 14, 15, 19, 24..31, 37, 39), which the work
// types' table (`WorkTypeTable`) hands each type. A friend of the record, so the steps share its walk and
// report helpers. Each kind of away data has its own queries, its save over that data and its load from the
// work element and its workdata child; the table hands a type its kind's, so none of them asks which kind a
// record holds.
struct AwayWorkSteps {
    static bool handles(int type);
    // The walk out while it exists, else the way home (of any data with `path` and `backPath`, the dispatch
    // task's too); null when the record holds no data of the kind.
    template <class T> static const CWork::TileList* pathOf(const CWork& work)
    {
        const T* d = work.data<T>();
        if (!d)
            return nullptr;
        if (d->path)
            return &d->path->getTiles();
        return d->backPath ? &d->backPath->getTiles() : nullptr;
    }
    template <class T> static CCity* targetCityOf(const CWork& work)
    {
        const T* d = work.data<T>();
        return d ? d->targetCity : nullptr;
    }
    // The mission's own name for a mission work, else 0.
    static int taskTextId(const CWork& work);

    // ---- shared pieces
    // The positions of a work setting out: the start point kept, a jitter of up to 10 pixels when the target
    // lies elsewhere so that figures leaving together do not overlap, the figure standing.
    static void setOut(CWork& work, int& cityx, int& cityy, const CCity* target);
    // Back home: the back path gone, the home report of the player's capital, the work idle; answers 3.
    static int arriveHome(CWork& work);
    static void report(const CWork& work, const CCity* city, int kind, const char* text);
    static int walkHome(CWork& work, std::unique_ptr<CBackWalkPath>& path);
    // Installs the illustration manager's text callback; the writer gets the page, the buffer and its size.
    static void setIllustrationText(std::function<void(const TIllustrationInfo*, char*, int)> writer);
    // Drops the walk out and builds the way home from where the work stands.
    template <class T> static void buildBackPath(CWork& work, T& d)
    {
        d.path.reset();
        d.backPath = std::make_unique<CBackWalkPath>();
        d.backPath->build(&work);
    }
    // The phase of the walk out, the same in every away work.
    static constexpr int kWalkOutPhase = awayphase::kWalkOut;
    // Phase 0: back on the start point, the old routes dropped, a fresh route out to the target; phase 2.
    template <class T> static void beginWalkOut(CWork& work, T& d, CCity* target)
    {
        d.path.reset();
        d.backPath.reset();
        work.state = 1;
        work.posx = d.cityx;
        work.posy = d.cityy;
        walkToward(work, d, target);
        work.phase = kWalkOutPhase;
    }
    // The phases of the way home, the same in every away work.
    static constexpr int kOrderedHomePhase = awayphase::kOrderedHome;
    static constexpr int kWalkHomePhase = awayphase::kWalkHome;
    // Phases 5 and 6: the way home is built once from where the work stands, then walked a day at a time; at
    // home `arrived` runs and the work ends as arriveHome ends it.
    template <class T, class Arrived> static int homeward(CWork& work, T& d, Arrived arrived)
    {
        if (work.phase != kWalkHomePhase) {
            buildBackPath(work, d);
            work.phase = kWalkHomePhase;
        }
        if (walkHome(work, d.backPath) == 0)
            return 0;
        arrived();
        return arriveHome(work);
    }
    template <class T> static int homeward(CWork& work, T& d)
    {
        return homeward(work, d, [] {});
    }
    // The work still holds an away work of that type with its data (a screen's answer may come late).
    template <class T> static T* stillRunning(CWork* work, int type)
    {
        return work && work->type == type ? work->data<T>() : nullptr;
    }

    // ---- moving about an area: search (13), companions (39) and dispatch tasks (38)
    static constexpr int kAreaMoveOn = 4;
    static constexpr int kAreaStay = 7;
    // Moving on within one day is a fresh chance each time the drawn city is the current one; a day never
    // tries more often than this.
    static constexpr int kMaxMovesPerDay = 8;
    // The base cities of an area in table order; the special cities above 107 are never searched nor tasked.
    static std::vector<CCity*> areaCities(int area);
    // A fresh walk toward the target (type data with `path`).
    template <class T> static void walkToward(CWork& work, T& d, CCity* target)
    {
        d.path = std::make_unique<CWalkPath>();
        d.path->build(&work, target);
    }
    // One day's walk toward the target; true on arrival, when the walk path is gone.
    template <class T> static bool walkArrived(T& d)
    {
        if (d.path && d.path->step() == 0)
            return false;
        d.path.reset();
        return true;
    }
    // A day in the target city of the area (type data with `target`, `inTargetCity` and `path`). On day 2 the
    // work may move on to the city `pick` draws and walks there at once: 0 while walking, 1 while staying.
    template <class T> static int stayInArea(CWork& work, T& d, int day, CCity* (*pick)(CWork&))
    {
        for (int moves = 0; moves < kMaxMovesPerDay; ++moves) {
            work.state = 2;
            d.inTargetCity = 1;
            if (day != 2 || !randomChance(0.2f))
                break;
            d.inTargetCity = 0;
            CCity* next = pick(work);
            if (next == d.target) {
                d.inTargetCity = 1;
                continue;
            }
            work.state = 1;
            d.target = next;
            walkToward(work, d, next);
            work.phase = kAreaMoveOn;
            if (!walkArrived(d))
                return 0;
        }
        work.phase = kAreaStay;
        return 1;
    }

    // ---- search (13) and companions (39)
    static int updateSearch(CWork& work, int day);
    static int updateCompanion(CWork& work, int day);
    static int endDaySearch(CWork& work, int day);
    static int cancelSearch(CWork& work);
    static int cancelCompanion(CWork& work);
    static CCity* searchTargetCity(const CWork& work);
    static char* searchTargetText(const CWork& work, const TSearchData& d, char* buffer, std::size_t size);
    static void saveSearch(const CWork& work, const TSearchData& d, CTextBuffer& out);
    static bool loadSearch(CWork& work, const CXMLNode& element, const CXMLNode& w);

    // ---- employ (14) and captives (19)
    static int updateEmploy(CWork& work);
    static int updateSeekGeneral(CWork& work);
    static int cancelEmploy(CWork& work);
    static char* employTargetText(const CWork& work, const TEmployData& d, char* buffer, std::size_t size);
    static void saveEmploy(const CWork& work, const TEmployData& d, CTextBuffer& out);
    static bool loadEmploy(CWork& work, const CXMLNode& element, const CXMLNode& w);

    // ---- mission (15)
    static int updateMission(CWork& work);
    static int endDayMission(CWork& work, int day);
    static int cancelMission(CWork& work);
    static char* missionTargetText(const CWork& work, const TMissionData& d, char* buffer, std::size_t size);
    static void saveMission(const CWork& work, const TMissionData& d, CTextBuffer& out);
    static bool loadMission(CWork& work, const CXMLNode& element, const CXMLNode& w);

    // ---- rumour (30) and incite (37)
    static int updateRumour(CWork& work);
    static int updateIncite(CWork& work);
    static int cancelIntrigue(CWork& work);
    static char* intrigueTargetText(const CWork& work, const TIntrigueData& d, char* buffer, std::size_t size);
    static void saveIntrigue(const CWork& work, const TIntrigueData& d, CTextBuffer& out);
    static bool loadIntrigue(CWork& work, const CXMLNode& element, const CXMLNode& w);

    // ---- sowing discord (29) and cajoling (31)
    static void startAlienate(CWork& work, CCamp* target, CCamp* against, int amount, int isusedliteitem);
    static void startCajole(CWork& work, CGeneral* target, int amount, int itemId, int isusedliteitem);
    static int updateAlienate(CWork& work);
    static int updateCajole(CWork& work);
    static int cancelAlienate(CWork& work);
    static int cancelCajole(CWork& work);
    static char* alienateTargetText(const CWork& work, const TAlienateData& d, char* buffer, std::size_t size);
    static char* cajoleTargetText(const CWork& work, const TCajoleData& d, char* buffer, std::size_t size);
    static void saveAlienate(const CWork& work, const TAlienateData& d, CTextBuffer& out);
    static void saveCajole(const CWork& work, const TCajoleData& d, CTextBuffer& out);
    static bool loadAlienate(CWork& work, const CXMLNode& element, const CXMLNode& w);
    static bool loadCajole(CWork& work, const CXMLNode& element, const CXMLNode& w);

    // ---- envoys (24..28)
    static int updateEnvoy(CWork& work);
    static int cancelEnvoy(CWork& work);
    static char* envoyTargetText(const CWork& work, const TEnvoyData& d, char* buffer, std::size_t size);
    static void saveEnvoy(const CWork& work, const TEnvoyData& d, CTextBuffer& out);
    static bool loadEnvoy(CWork& work, const CXMLNode& element, const CXMLNode& w);
};
