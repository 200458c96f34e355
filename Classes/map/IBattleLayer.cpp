#include "map/IBattleLayer.h"

// No battle layer is built: no units stand on the field, so there is nothing to add, remove or pick.
void IBattleLayer::AddUnitSprite(CMapSprite* /*unit*/, int /*column*/, int /*row*/) {}

void IBattleLayer::RemoveUnit(CMapSprite* /*unit*/) {}

void IBattleLayer::WithdrawUnit(CMapSprite* /*unit*/) {}

void IBattleLayer::RemoveWipedOutUnit(CMapSprite* /*unit*/) {}

void IBattleLayer::RemoveDefeatedUnits() {}

void IBattleLayer::SelectUnit(CMapSprite* /*unit*/) {}

void IBattleLayer::RemoveGeneralCompanion(int /*generalId*/) {}

void IBattleLayer::CountCalledWeapon(const CMapSprite& /*unit*/) {}

CWeaponMember* IBattleLayer::MakeWeaponMember(int /*soldiers*/, int /*armyType*/, const CCorps* /*corps*/)
{
    return nullptr;
}

CMapTile* IBattleLayer::MachineTile() const
{
    return nullptr;
}

CMapTile* IBattleLayer::ChosenDestination() const
{
    return nullptr;
}

CCombatStatistics* IBattleLayer::Statistics() const
{
    return nullptr;
}

std::unique_ptr<IRoundAction> IBattleLayer::MakeMoveAction(CMapSprite* /*unit*/, CMapTile* /*tile*/, int /*mode*/)
{
    return nullptr;
}

int IBattleLayer::StepRoundAction(IRoundAction& /*action*/, float /*dt*/)
{
    return 0;
}

// No skill is held or cast without a layer.
void IBattleLayer::AddSpecialSkill(CSpecialSkill* /*skill*/) {}

CSpecialSkill* IBattleLayer::CastUnitSkill(CMapSprite& /*unit*/)
{
    return nullptr;
}

void IBattleLayer::RemoveUnitSkill(int /*id*/, const CMapSprite* /*unit*/) {}

void IBattleLayer::ReapplySkillModifiers(CMapSprite* /*unit*/) {}

const std::vector<CSpecialSkill*>& IBattleLayer::SpecialSkills() const
{
    static const std::vector<CSpecialSkill*> none;
    return none;
}

// No tiles, no targets and no fire; a word handed out by reference reads its blank value again at every call.
CTileManager* IBattleLayer::GetTileManager() const
{
    return nullptr;
}

void IBattleLayer::CollectAllTiles(std::vector<CMapTile*>& /*out*/) const {}

CBuffer* IBattleLayer::CreateTileBuff(CMapTile* /*tile*/, int /*value*/, int /*kind*/)
{
    return nullptr;
}

CMapTile*& IBattleLayer::ActionTile()
{
    static CMapTile* none;
    none = nullptr;
    return none;
}

void IBattleLayer::CollectMoveRange(CMapTile* /*start*/, const CMapSprite* /*unit*/, std::vector<CMapTile*>& /*out*/,
                                    bool /*save*/)
{
}

const std::vector<CMapTile*>& IBattleLayer::ActionTargets(int /*kind*/) const
{
    static const std::vector<CMapTile*> none;
    return none;
}

CMapEffectSprite* IBattleLayer::MapEffect() const
{
    return nullptr;
}

int& IBattleLayer::BurningTiles()
{
    static int none;
    none = 0;
    return none;
}

std::vector<int>& IBattleLayer::TileFireEffectIds()
{
    static std::vector<int> none;
    none.clear();
    return none;
}

// No text is shown, and the map sits nowhere on the screen.
void IBattleLayer::ShowUnitSkillText(const CMapSprite* /*unit*/, int /*textId*/) {}

void IBattleLayer::AddFloatingNumber(CFloatingNumber* /*text*/) {}

void IBattleLayer::AddSkillText(CSkillNameText* /*text*/) {}

void IBattleLayer::AddEquipSkillText(CSkillNameText* /*text*/) {}

void IBattleLayer::MapScreenOrigin(float& /*x*/, float& /*y*/) const {}

// No battle's state: every flag and counter reads 0, and what is set is kept nowhere.
int IBattleLayer::IgnoreGate() const
{
    return 0;
}

int IBattleLayer::SecondPhase() const
{
    return 0;
}

int IBattleLayer::TodayWind() const
{
    return 0;
}

void IBattleLayer::MarkTacticLanded() {}

void IBattleLayer::SetConditionValue(int /*value*/) {}

int& IBattleLayer::FreeNextAction()
{
    static int none;
    none = 0;
    return none;
}

int& IBattleLayer::FreeNextActionBySkill()
{
    static int none;
    none = 0;
    return none;
}

std::array<int, 2>& IBattleLayer::FallenSkill75Count()
{
    static std::array<int, 2> none{};
    none = {};
    return none;
}

TBattleRoundWords& IBattleLayer::RoundWords()
{
    static TBattleRoundWords none;
    none = TBattleRoundWords{};
    return none;
}

void IBattleLayer::PlanWeatherKind(int /*entry*/, int /*kind*/) {}

// No attack runs, so there is no second struck unit to keep.
void IRunningAttack::SetSecondTarget(CMapSprite* /*unit*/) {}
