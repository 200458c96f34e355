#pragma once

// The texts of the effect shaders' programs; the engine puts its built-in declarations (CC_MVPMatrix among
// them) in front of each when it compiles them.
namespace effectprograms {

extern const char* const kTransformVertex;
extern const char* const kLayerUvVertex;
extern const char* const kLayerUvSingleVertex;
extern const char* const kLayerUvOffsetVertex;
extern const char* const kIndentedLayerUvVertex;
extern const char* const kOffsetScrollVertex;
extern const char* const kScaleRotateMoveVertex;
extern const char* const kPixelSpaceVertex;

extern const char* const kAtlasGreyFragment;
extern const char* const kAtlasAlphaTextureFragment;
extern const char* const kAtlasMaskFragment;
extern const char* const kOpaqueTexelFragment;
extern const char* const kAlphaScaledFragment;
extern const char* const kPlainFragment;
extern const char* const kIndentedPlainFragment;
extern const char* const kAlphaTestFragment;
extern const char* const kAlphaTextureCutFragment;
extern const char* const kBrightKeyFragment;

} // namespace effectprograms
