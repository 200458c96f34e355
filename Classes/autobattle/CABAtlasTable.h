#pragma once

#include "common/PlistFrameTable.h"

#include <map>
#include <memory>

class CEffectTexture;

namespace kiwa::mebattle {

// The picture atlases of the auto battle, by their frame-list names.
inline constexpr const char* kFlagAtlas = "autobattle/abflag/helper.plist";
inline constexpr const char* kMeleeAtlas = "autobattle/abmelee/abmelee.plist";
inline constexpr const char* kMeleeHitAtlas = "autobattle/abbedamage/abbedamage.plist";
inline constexpr const char* kArrowAtlas = "autobattle/abarrow/abarrow.plist";
inline constexpr const char* kArrowHitAtlas = "autobattle/abarrowbedamage/abarrowbedamage.plist";
inline constexpr const char* kSkillNameAtlas = "autobattle/skillname/skillname.plist";
inline constexpr const char* kStoneAtlas = "autobattle/abstone/abstone.plist";
inline constexpr const char* kBoltAtlas = "autobattle/abchuangnu/abchuangnu.plist";
inline constexpr const char* kThunderHitAtlas = "autobattle/abbepili/abbepili.plist";
inline constexpr const char* kBoltHitAtlas = "autobattle/abbechuangnu/abbechuangnu.plist";
inline constexpr const char* kStoneHitAtlas = "autobattle/abbetoushi/abbetoushi.plist";
inline constexpr const char* const kAllAtlases[] = {kFlagAtlas,     kMeleeAtlas,      kMeleeHitAtlas, kArrowAtlas,
                                                    kArrowHitAtlas, kSkillNameAtlas,  kStoneAtlas,    kBoltAtlas,
                                                    kThunderHitAtlas, kBoltHitAtlas, kStoneHitAtlas};

// Every atlas is read once per run and kept to the end: fields come and go many times a campaign, and their
// pictures are small.
class CABAtlasTable {
public:
    static CABAtlasTable* getInstance();

    // The key of the atlas (nameHash of its name), reading its frames and picture the first time.
    unsigned Register(const char* plistName);
    // Null for frame -1, an unknown key or a frame the atlas lacks.
    const PlistFrame* GetFrame(unsigned key, int frame) const;
    int GetFrameCount(unsigned key) const;
    CEffectTexture* GetTexture(unsigned key) const;

    // The picture beside a frame list: the same name ending in "png" in place of "plist".
    static void TextureNameOf(const char* plistName, char (&out)[256]);

private:
    struct TAtlas {
        std::unique_ptr<CPlistFrameTable> frames;
        CEffectTexture* texture = nullptr;
    };
    std::map<unsigned, TAtlas> m_atlases;
};

} // namespace kiwa::mebattle
