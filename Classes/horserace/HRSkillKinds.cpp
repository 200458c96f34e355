/*
 * Turns a skill kind number into a new object of the matching skill class, so that callers need
 * only the number and the base class.
 */
#include "horserace/CHRSkillMgr.h"

#include "horserace/CHRSkillTieBi.h"
#include "horserace/CHRSkillXunJie.h"
#include "horserace/CHRSkillJiMou.h"
#include "horserace/CHRSkillQiCe.h"
#include "horserace/CHRSkillGuWu.h"
#include "horserace/CHRSkillHunLuan.h"
#include "horserace/CHRSkillZhenJin.h"
#include "horserace/CHRSkillWenJin.h"
#include "horserace/CHRSkillTuXi.h"
#include "horserace/CHRSkillXingHuo.h"
#include "horserace/CHRSkillGanRao.h"
#include "horserace/CHRSkillGuiJi.h"
#include "horserace/CHRSkillShenSu.h"
#include "horserace/CHRSkillXianJin.h"
#include "horserace/CHRSkillFenQi.h"
#include "horserace/CHRSkillTianLei.h"
#include "horserace/CHRSkillTiaoXin.h"
#include "horserace/CHRSkillBenShe.h"

CHRSkillBase* makeRaceSkill(int kind)
{
    // The numbers are shared with the cost table in HRSkillSupport.cpp, which is indexed by the
    // same kind. A new kind needs an entry in both, and renumbering one alone would charge a skill
    // the cost of another. Each call makes a separate object and keeps no pointer to it, so the
    // receiver has to see to its deletion.
    switch (kind) {
    case 0:
        return new CHRSkillTieBi();
    case 1:
        return new CHRSkillXunJie();
    case 2:
        return new CHRSkillJiMou();
    case 3:
        return new CHRSkillQiCe();
    case 4:
        return new CHRSkillGuWu();
    case 5:
        return new CHRSkillHunLuan();
    case 6:
        return new CHRSkillZhenJin();
    case 7:
        return new CHRSkillWenJin();
    case 8:
        return new CHRSkillTuXi();
    case 9:
        return new CHRSkillXingHuo();
    case 10:
        return new CHRSkillGanRao();
    case 11:
        return new CHRSkillGuiJi();
    case 12:
        return new CHRSkillShenSu();
    case 13:
        return new CHRSkillXianJin();
    case 14:
        return new CHRSkillFenQi();
    case 15:
        return new CHRSkillTianLei();
    case 16:
        return new CHRSkillTiaoXin();
    case 17:
        return new CHRSkillBenShe();
    // Kind 18 has a cost entry but no class here, so it ends in null like a negative or larger
    // number; callers must check.
    default:
        return nullptr;
    }
}
