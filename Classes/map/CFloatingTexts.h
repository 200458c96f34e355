#pragma once

// What floats up from a unit for one second: a skill's name (from the language's skill-name atlas) and the
// coloured plus and minus numbers of losses and gains (battlesprite/sprite/PassiveSkill.png). Both are pooled
// by the map object pool; the layer keeps their lists, steps them (answering false ends one) and draws them
// after the effects.

#include <string>

class CEffectGeometry;
class CEffectShader;
class CEffectTexture;
class CPlistFrameTable;
struct PlistFrame;

class CSkillNameText {
public:
    static constexpr int kSkillNames = 206;
    static constexpr int kEquipmentNames = 13;

    CSkillNameText() = default;
    ~CSkillNameText();
    CSkillNameText(const CSkillNameText&) = delete;
    CSkillNameText& operator=(const CSkillNameText&) = delete;

    // A skill name (index 0..205) or an equipment-skill name (0..12) rising from (x, y). An index outside
    // its table, or a frame the atlas lacks, shows nothing (logged once).
    void Start(float x, float y, int index);
    void StartEquipment(float x, float y, int index);
    bool Update(float dt);
    void Draw(CEffectShader* shader) const;

    // The atlas frame number of a skill-name index; -1 outside 0..205.
    static int SkillNameFrame(int index);
    // The atlas language of a language code: cn, jp, kr, tc, else en.
    static const char* AtlasLanguage(const char* code);
    // The atlases and their pictures are kept until the object pool is emptied.
    static void ReleaseAtlases();

    CEffectGeometry* m_geometry = nullptr;
    float m_life = 0;
    float m_x = 0, m_y = 0;
    float m_rise = 0;
    int m_index = -1;
    bool m_equipment = false;
    bool m_inPool = false;

private:
    void Begin(float x, float y, int index, bool equipment);
    void Rebuild();
    const PlistFrame* m_frame = nullptr;
    const CEffectTexture* m_texture = nullptr;
};

class CFloatingNumber {
public:
    enum Mode { kDamage = 0, kCriticalDamage = 1, kGain = 2 };
    enum Layout { kDamageLayout = 0, kGainLayout = 1 };

    CFloatingNumber() = default;
    ~CFloatingNumber();
    CFloatingNumber(const CFloatingNumber&) = delete;
    CFloatingNumber& operator=(const CFloatingNumber&) = delete;

    void Start(float x, float y, int mode, int layout);
    // Damage modes show any amount as a loss.
    void SetValue(int n);
    bool Update(float dt);
    void Draw(CEffectShader* shader) const;

    // The cells of character i of the current text: pixel x of its left edge, its atlas row (0 A, 1 B, 2 C)
    // and cell. For tests and the quad builder.
    struct Cell {
        float left = 0;
        int row = 0;
        int cell = 0;
    };
    Cell CellOf(int i) const;
    static void ReleasePicture();

    CEffectGeometry* m_geometry = nullptr;
    CEffectGeometry* m_captionGeometry = nullptr;
    std::string m_text;
    int m_value = 0;
    float m_life = 0;
    float m_x = 0, m_y = 0;
    float m_rise = 0;
    int m_mode = 0;
    int m_layout = 0;
    int m_showCaption = 0;
    bool m_inPool = false;

private:
    void Rebuild();
};
