#pragma once

namespace cocos2d {

// Texts of the built-in programs; the engine's declarations are put in front when they compile.
extern const char* ccPositionTextureColor_vert;
extern const char* ccPositionTextureColor_noMVP_vert;
extern const char* ccPositionTextureColor_frag;
extern const char* ccPositionTextureColorAlphaTest_frag;
extern const char* ccPositionColor_vert;
extern const char* ccPositionColor_noMVP_vert;
extern const char* ccPositionColor_frag;
extern const char* ccPositionColorLengthTexture_vert;
extern const char* ccPositionColorLengthTexture_frag;
extern const char* ccPositionTexture_vert;
extern const char* ccPositionTexture_frag;
extern const char* ccPosition_uColor_vert;
extern const char* ccPosition_uColor_frag;
extern const char* ccPositionTexture_GrayScale_frag;

} // namespace cocos2d
