// The unit sprite factory: a corps member becomes the unit of its troop class.

#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "map/BattleMapCore.h"
#include "map/mapsprite/CBattleUnit.h"

#include <algorithm>

namespace {

using Maker = CBattleUnit* (*)(CTileManager*);

// A constructor's address cannot be taken, so this wraps each one in a plain function that the
// table can point to.
template <typename T> CBattleUnit* make(CTileManager* tiles)
{
    return new T(tiles);
}

// One row of the lookup: both numbers must match the army type's record before the maker is
// called.
struct TroopRow {
    int armyClass;
    int type;
    Maker maker;
};

// A type listed under one class is only made for that class: a record of another class gives nothing.
constexpr TroopRow kTroops[] = {
    {1, 1, make<CQingBu>},       {1, 2, make<CDaoDun>},
    {1, 3, make<CTengJia>},      {1, 4, make<CXianDeng>},
    {1, 5, make<CBaiEr>},        {1, 6, make<CDanYang>},
    {1, 7, make<CDaJi>},         {1, 8, make<CJieFan>},
    {1, 9, make<CXianZhen>},     {1, 10, make<CHuangJinQingBu>},
    {1, 11, make<CNanMan>},      {1, 12, make<CShanYue>},
    {1, 31, make<CQiangBing>},   {1, 47, make<CXiaMaZhongQi>},
    {2, 13, make<CQingQi>},      {2, 14, make<CJiaZhuang>},
    {2, 15, make<CXiLiang>},     {2, 16, make<CFeiXiong>},
    {2, 17, make<CBaiMa>},       {2, 18, make<CHuBao>},
    {2, 19, make<CXiangBing>},   {2, 20, make<CWuWan>},
    {2, 21, make<CXianBei>},     {2, 22, make<CQiang>},
    {2, 23, make<CShi>},         {2, 24, make<CHuangJinQi>},
    {2, 48, make<CDaNianShou>},  {2, 49, make<CXiaoNianShou>},
    {2, 50, make<CMorlund>},     {2, 51, make<CXiChuJingRui>},
    {2, 56, make<CBaiHu>},       {2, 57, make<CXuanWu>},
    {3, 25, make<CQingGong>},    {3, 26, make<CQiangNu>},
    {3, 27, make<CWuDang>},      {3, 28, make<CLianNu>},
    {3, 29, make<CWuXi>},        {3, 30, make<CHuangJinQingGong>},
    {3, 46, make<CXiaMaQingQi>}, {3, 52, make<CQingLong>},
    {3, 53, make<CShuJing>},     {3, 54, make<CZhuQue>},
    {3, 55, make<CLingYu>},
};

} // namespace

int CCorpsMember::DismountedType(int armyType)
{
    // Types 13, 16 and 17 become 46, type 19 becomes 11 and the rest 47. Even a foot type such as
    // 1 would give 47, so ask only for a member that has dismounted.
    if (armyType == 13 || armyType == 16 || armyType == 17)
        return 46;
    if (armyType == 19)
        return 11;
    return 47;
}

const CArmyType* CCorpsMember::getArmyType() const
{
    // The stored type is left alone, so clearing m_dismounted brings the mounted type back.
    const int type = m_dismounted ? DismountedType(m_armyTypeId) : m_armyTypeId;
    return CArmyTypeManager::getInstance()->getArmyType(type);
}

CMapSprite* CCorpsMember::CreateUnitSprite(int side, int facing, CTileManager* tiles)
{
    const CArmyType* type = getArmyType();
    if (type == nullptr)
        return nullptr;
    // A dismounted member of type 13 is looked up as 46, and is found only if that record's class
    // is 3.
    const auto row = std::find_if(std::begin(kTroops), std::end(kTroops), [type](const TroopRow& r) {
        return r.armyClass == type->Class && r.type == type->Type;
    });
    // As with an unknown army type, the caller gets null and must be ready for it.
    if (row == std::end(kTroops))
        return nullptr;
    CBattleUnit* unit = row->maker(tiles);
    // The side is set before InitFromCorps, so the setup already finds it on the unit.
    unit->m_side = side;
    unit->InitFromCorps(this, facing, -1, -1);
    return unit;
}
