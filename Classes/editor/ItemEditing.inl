#pragma once

namespace item_edit {

template <class Texts> TBonusView bonusView(const TItemTemplate* item, const TItemScreenInfo* row, const Texts& texts)
{
    TBonusView v;
    for (auto* labels : {v.abilityName, v.abilityValue})
        for (int k = 0; k < 3; ++k)
            labels[k] = kEmptyValue;
    for (auto* labels : {v.skillName, v.effectName, v.effectValue})
        for (int k = 0; k < 2; ++k)
            labels[k] = kEmptyValue;
    if (item == nullptr) {
        v.abilityButtons = true;
        v.skillButtons = true;
        return v;
    }
    const bool attrs = row != nullptr && row->hasAttrs == 1;
    const bool skills = row != nullptr && row->hasSkills == 1;
    const int effects = row == nullptr ? 0 : row->effectCount;
    v.abilityButtons = attrs;
    v.skillButtons = skills;
    for (int i = 0; i < 4; ++i)
        v.effectButtons[i] = i < 2 * effects;
    if (row == nullptr)
        return v;
    for (int r = 0; r < 3; ++r) {
        const int slot = item->abilityId[r];
        if (attrs && slot != -1)
            v.abilityName[r] = texts.abilityCaption(slot);
        if (slot != -1 && (r != 1 || attrs))
            v.abilityValue[r] = std::to_string(item->abilityValue[r]);
    }
    for (int r = 0; r < 2; ++r) {
        const int slot = item->skillId[r];
        if (skills && slot != -1 && skillNameText(slot) != 0)
            v.skillName[r] = texts.text(skillNameText(slot));
    }
    for (int r = 0; r < 2; ++r) {
        const int code = item->effectKind[r];
        if (effects >= r + 1 && code != 0)
            if (const TItemEffectInfo* effect = effectOfCode(code))
                v.effectName[r] = upToPlus(texts.text(effect->nameText));
        if (effectHasValue(code))
            v.effectValue[r] = std::to_string(item->effectValue[r]) + "%";
    }
    return v;
}

} // namespace item_edit
