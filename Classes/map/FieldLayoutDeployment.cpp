/*
 * Runs a battle's deployment by forwarding to a layout object that Start creates. Until Start has
 * run, Update answers false and taps and menu commands are dropped. Stop detaches the layout from
 * the layer's unit sprites and sets a flag; from then on Update answers true and input is ignored,
 * while Phase still reads the layout.
 */
#include "map/FieldLayoutDeployment.h"

#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"

CFieldLayoutDeployment::CFieldLayoutDeployment() = default;

CFieldLayoutDeployment::~CFieldLayoutDeployment()
{
    // Reaches into the layer unless Stop has already run, so the layer must still exist here.
    Stop();
}

void CFieldLayoutDeployment::Start(CMapLayer* layer, const TDeploymentStart& start)
{
    // Stands in for a null tile list; being static, it outlives this call.
    static const std::vector<CMapTile*> none;
    m_layer = layer;
    m_layout = std::make_unique<CFieldFightLayout>();
    const std::vector<CMapTile*>& own = start.tiles[0] ? *start.tiles[0] : none;
    layer->m_placePreview.SetGroups(start.edge[0], start.edge[1]);
    layer->m_placePreview.InitPreview(layer, own);
    m_layout->InitLayout(layer, start.corps[0], start.edge[0], start.siegeRole[0], start.corps[1], start.edge[1],
                         start.siegeRole[1], own, start.tiles[1] ? *start.tiles[1] : none,
                         start.gateWay ? *start.gateWay : none, start.fieldBattle);
    m_layout->SetTrapsAllowed(start.specialForce[0], start.specialForce[1]);
}

bool CFieldLayoutDeployment::Update(float dt)
{
    // A stopped layout has given its units to the pool: it places nothing more.
    return m_stopped || (m_layout && m_layout->Update(dt) == ITask::TASK_FINISHED);
}

void CFieldLayoutDeployment::Stop()
{
    // Before Start this leaves the flag clear, so a later Start still works.
    if (m_stopped || !m_layout || !m_layer)
        return;
    m_stopped = true;
    m_layout->Detach(m_layer->m_unitSprites);
}

void CFieldLayoutDeployment::OnTap(CMapTile* tile, float x, float y)
{
    if (m_layout && !m_stopped)
        m_layout->OnTileTapped(tile, x, y);
}

int CFieldLayoutDeployment::Phase() const
{
    return m_layout ? m_layout->ClickMode() : 0;
}

void CFieldLayoutDeployment::OnMenuCommand(int command)
{
    if (m_layout && !m_stopped)
        m_layout->StartTrapPlacement(command);
}

void InstallFieldLayouts()
{
    SetDeploymentMaker([] { return new CFieldLayoutDeployment; });
}
