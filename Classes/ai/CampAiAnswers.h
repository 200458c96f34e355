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

// The camp AI module's answers that the cities ask for: the army choices of a march (its command 4) and its
// yes or no to a satrap's rebellion (command 13) and to a free camp. The camp script installs its answers;
// until it does, no army is chosen and nobody rises.
class ICampAiAnswers {
public:
    virtual ~ICampAiAnswers() = default;
    // Appends at most maxUnits choices; returns how many.
    virtual int chooseTroops(CCity* /*city*/, CCity* /*target*/, CWork* /*work*/, int /*mode*/, int /*money*/,
                             int /*flag1*/, int /*flag2*/, int /*maxUnits*/, std::vector<TArmyChoice>& /*out*/)
    {
        return 0;
    }
    virtual bool agreesToRebellion(const CCity* /*city*/) { return false; }
    virtual bool agreesToFreeCamp(const CCity* /*city*/) { return false; }
};

ICampAiAnswers& campAiAnswers();
// Null restores the default; returns the previous answers. The caller keeps ownership.
ICampAiAnswers* setCampAiAnswers(ICampAiAnswers* answers);
