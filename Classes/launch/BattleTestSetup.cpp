/*
 * Holds the stand-alone battle's set-up, battle type and map file in function-local statics handed
 * out by reference, so callers read and write one shared copy, made on first use.
 */
#include "launch/BattleTestSetup.h"

#include "map/BattleMapCore.h"

TBattleTestSetup& battleTestSetup()
{
    static TBattleTestSetup setup;
    return setup;
}

void setBattleTestSetup(int online, int secondValue, int ownKind, int ownPosition, int enemyKind, int enemyPosition,
                        std::uint32_t seed, int idType, int returnFlag)
{
    TBattleTestSetup& setup = battleTestSetup();
    setup = TBattleTestSetup{online,        secondValue, ownKind, ownPosition, enemyKind,
                             enemyPosition, seed,        idType,  returnFlag,  false};
    battleUnitSerial() = 0;
}

int& battleUnitSerial()
{
    // The count is kept by nextUnitSerial(); this hands out the same variable.
    return nextUnitSerial();
}

int& battleTestType()
{
    static int type = 0;
    return type;
}

std::string& battleTestMapFile()
{
    static std::string file;
    return file;
}
