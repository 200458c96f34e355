#pragma once

#include <vector>

class CCity;
class CGeneral;
class CWork;

// One unit the camp AI wants built out of a city's garrison.
struct TArmyChoice {
    CGeneral* general = nullptr;
    CGeneral* viceGeneral = nullptr;
    int weaponType = 0;
    int boatType = 32;
    int armyType = 0;
    int soldiers = 0;
};

// The camp AI module's answers that the cities ask for: the army choices of a march (its command 4), its
// yes or no to a satrap's rebellion (command 13) and to a free camp (command 14), and a child's lessons
// (command 11). The game installs its answers at start-up; without them no army is chosen, nobody rises and
// no child is taught.
class ICampAiAnswers {
public:
    virtual ~ICampAiAnswers() = default;
    // Appends at most maxUnits choices; returns how many. flag1 and flag2 let the units carry weapons and
    // boats.
    virtual int chooseTroops(CCity* /*city*/, CCity* /*target*/, CWork* /*work*/, int /*mode*/, int /*money*/,
                             int /*flag1*/, int /*flag2*/, int /*maxUnits*/, std::vector<TArmyChoice>& /*out*/)
    {
        return 0;
    }
    // The same choice where the caller names the officers to choose from: a set general-list flag takes the
    // idle officers and those on a work of type 20 (the military screen's automatic choice), a clear one every
    // officer not away, as chooseTroops does.
    virtual int chooseTroopsFromList(CCity* city, CCity* target, CWork* work, int mode, int money, int flag1, int flag2,
                                     int maxUnits, int /*generalList*/, std::vector<TArmyChoice>& out)
    {
        return chooseTroops(city, target, work, mode, money, flag1, flag2, maxUnits, out);
    }
    virtual bool agreesToRebellion(const CCity* /*city*/) { return false; }
    virtual bool agreesToFreeCamp(const CCity* /*city*/) { return false; }
    // The month's lessons of a child of the player's camp from its teachers (command 11).
    virtual void educateChild(CGeneral* /*child*/) {}
};

ICampAiAnswers& campAiAnswers();
// Null restores the default; returns the previous answers. The caller keeps ownership.
ICampAiAnswers* setCampAiAnswers(ICampAiAnswers* answers);
