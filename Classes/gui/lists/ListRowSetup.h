#pragma once

#include <string>

#include "2d/CCNode.h"

class CCampFlagIcon;
class CGameListVertical4;
class CGeneralHead;
class CMouseProtocol;

// The set-up the concrete element lists share: where their row templates live, the widgets they put into
// template cells, the detail panel's two provider texts, and their create factories.

// A row template file in the screen file folder.
std::string rowTemplatePath(const char* name);
// Puts a camp flag (tag 0) into template cell `tag`, fitted into the cell; null when the template has no such cell.
CCampFlagIcon* addCellFlag(cocos2d::Node* rowTemplate, int tag);
// Puts a portrait of the size kind (tag 0) into template cell `tag`; null when the template has no such cell.
CGeneralHead* addCellHead(cocos2d::Node* rowTemplate, int tag, int sizeKind);
// The detail panel's children 0 and 1 get rich texts (left, middle) for the provider's kinds 2 and 3.
void addDetailPanelTexts(cocos2d::Node* rowTemplate);
void fillDetailPanelTexts(CGameListVertical4* list, void* element, cocos2d::Node* panel);

// The tag-0 child of a cell as T, or null.
template <typename T> T* cellContent(cocos2d::Node* cell)
{
    return cell != nullptr ? dynamic_cast<T*>(cell->getChildByTag(0)) : nullptr;
}

// The end of every list factory: initialises the new list and autoreleases it when that worked (a list that
// failed is handed back as it is).
template <typename List>
List* initCreatedList(List* list, int x, int y, int width, int height, CMouseProtocol* owner, cocos2d::Node* parent)
{
    if (list->initList(x, y, unsigned(width), unsigned(height), owner, parent))
        list->autorelease();
    return list;
}
