/*
 * Holds the GLSL sources of the effect shaders as string constants, vertex programs first, from
 * which the init methods choose a pair. The two halves of a pair must agree on their varyings:
 * kPixelSpaceVertex and kBrightKeyFragment use vUv and vColor, the others v_texCoord and v_color.
 * Uniform names must match the tables given to lookUp. CC_MVPMatrix is used without a declaration
 * because cocos2d-x puts its built-in uniforms ahead of a shader's source.
 */
#include "render/EffectShaderPrograms.h"

namespace effectprograms {

namespace {

// Neighbouring literals are joined into one string, and many programs have no line breaks, so a //
// comment inside such a program would swallow all the code after it.
#define VARKELM_VARYINGS "varying vec2 v_texCoord;varying vec4 v_color;"
#define VARKELM_ATTRIBUTES "attribute vec4 a_position;attribute vec2 a_texCoord;attribute vec4 a_color;"

// The coordinate turned about the picture's centre by r; the atlas lookup splits a coordinate into its whole
// cells and the fraction within one (truncated toward zero, as int() does).
#define VARKELM_ROTATE                                                                                                 \
    "vec2 rotateUv(vec2 t, float r){ vec2 d = t - vec2(0.5); float c = cos(r); float s = sin(r);"                      \
    " return vec2(d.x * c - d.y * s, d.x * s + d.y * c) + vec2(0.5); }"
#define VARKELM_CELL                                                                                                   \
    "uniform vec2 subsize;uniform vec2 suboffset;"                                                                     \
    "vec2 cellUv(vec2 t){ vec2 w = sign(t) * floor(abs(t)); return w + (t - w) * subsize + suboffset * subsize; }"

} // namespace

// No engine matrix is applied, so u_Transform alone has to take the vertex to clip space.
const char* const kTransformVertex =
    "uniform mat4 u_Transform;attribute vec4 a_position;attribute vec2 a_texCoord;attribute vec4 a_color;varying "
    "vec2 v_texCoord;varying vec4 v_color;void main(){    gl_Position = u_Transform * a_position;    v_texCoord = "
    "a_texCoord;    v_color = a_color;}";

// Rotation comes before scale and offset, so that it turns about the centre of the unscaled
// picture. A quarter turn takes (1, 0.5) to (0.5, 1); scale (2, 1) and offset (0.25, 0) then make
// it (1.25, 1).
const char* const kLayerUvVertex =
    "uniform vec4 u_MainTex_ST;uniform vec4 u_Layer1UV;uniform float u_Layer1Rotate;" VARKELM_ATTRIBUTES
        VARKELM_VARYINGS VARKELM_ROTATE "void main(){ gl_Position = CC_MVPMatrix * a_position;"
    " v_texCoord = rotateUv(a_texCoord, u_Layer1Rotate) * u_MainTex_ST.xy + u_MainTex_ST.zw; v_color = a_color; }";

// The coordinate formula is repeated in all four layer programs, so a change to it has to be made
// in each.
const char* const kLayerUvSingleVertex =
    "uniform vec4 u_MainTex_ST;uniform float u_Layer1Rotate;" VARKELM_ATTRIBUTES VARKELM_VARYINGS VARKELM_ROTATE
    "void main(){ gl_Position = CC_MVPMatrix * a_position;"
    " v_texCoord = rotateUv(a_texCoord, u_Layer1Rotate) * u_MainTex_ST.xy + u_MainTex_ST.zw; v_color = a_color; }";

// The offset moves the position; its w of 1 is the point's own, not added to it.
const char* const kLayerUvOffsetVertex =
    "uniform vec4 u_MainTex_ST;uniform vec4 u_Layer1UV;uniform float u_Layer1Rotate;uniform vec4 "
    "u_Position;" VARKELM_ATTRIBUTES VARKELM_VARYINGS VARKELM_ROTATE
    "void main(){ gl_Position = CC_MVPMatrix * vec4(a_position.xyz + u_Position.xyz, 1.0);"
    " v_texCoord = rotateUv(a_texCoord, u_Layer1Rotate) * u_MainTex_ST.xy + u_MainTex_ST.zw; v_color = a_color; }";

const char* const kIndentedLayerUvVertex = "\n"
                                           "    uniform vec4 u_MainTex_ST;\n"
                                           "    uniform vec4 u_Layer1UV;\n"
                                           "    uniform float u_Layer1Rotate;\n"
                                           "    attribute vec4 a_position;\n"
                                           "    attribute vec2 a_texCoord;\n"
                                           "    attribute vec4 a_color;\n"
                                           "    varying vec2 v_texCoord;\n"
                                           "    varying vec4 v_color;\n"
                                           "    " VARKELM_ROTATE "\n"
                                           "    void main()\n"
                                           "    {\n"
                                           "        gl_Position = CC_MVPMatrix * a_position;\n"
                                           "        v_texCoord = rotateUv(a_texCoord, u_Layer1Rotate)\n"
                                           "                     * u_MainTex_ST.xy + u_MainTex_ST.zw;\n"
                                           "        v_color = a_color;\n"
                                           "    }\n";

// Both uniforms are vec2 here, not vec4 as in the layer programs, and u_MainTex_ST only shifts,
// without scaling. A shift of 0.3 takes 0.9 to 1.2, where the texture's wrap mode decides what is
// read.
const char* const kOffsetScrollVertex =
    "uniform vec2 u_Position;uniform vec2 u_MainTex_ST;" VARKELM_ATTRIBUTES VARKELM_VARYINGS
    "void main(){ gl_Position = CC_MVPMatrix * vec4(a_position.xy + u_Position, a_position.z, 1.0);"
    " v_texCoord = a_texCoord + u_MainTex_ST; v_color = a_color; }";

// The order is scale, rotate, move: moving earlier would turn the move as well, and scaling after
// the turn would skew the picture when the two scales differ. With scale (2, 1), a quarter turn
// and position (10, 0), vertex (1, 0) becomes (2, 0), (0, 2) and then (10, 2). The vertex's own z
// is ignored.
const char* const kScaleRotateMoveVertex =
    "uniform vec2 u_Position;uniform float u_Rotation;uniform vec2 u_Scale;" VARKELM_ATTRIBUTES VARKELM_VARYINGS
    "void main(){ vec2 p = a_position.xy * u_Scale; float c = cos(u_Rotation); float s = sin(u_Rotation);"
    " p = vec2(p.x * c - p.y * s, p.x * s + p.y * c) + u_Position;"
    " gl_Position = CC_MVPMatrix * vec4(p.x, p.y, 0.0, 1.0); v_texCoord = a_texCoord; v_color = a_color; }";

// ViewSize carries 2 / width and 2 / height, so Translate is in pixels. In a 1000 by 500 view,
// vertex (250, 100) gives (-0.5, -0.6), and negating y puts it at 0.6, in the upper half, as pixel
// y runs downwards.
const char* const kPixelSpaceVertex =
    "uniform vec3 ViewSize;uniform vec3 Translate;attribute vec3 a_position;attribute vec2 a_texCoord;"
    "attribute vec4 a_color;varying vec2 vUv;varying vec4 vColor;"
    "void main(){ vec3 q = (a_position + Translate) * ViewSize - vec3(1.0, 1.0, 0.0);"
    " gl_Position = vec4(q.x, -q.y, q.z, 1.0); vUv = a_texCoord; vColor = a_color; }";

// The discard looks at the texel's own alpha, so fading through color does not trigger it. gray is
// a switch, not a blend: above 0 the tinted colour turns fully grey. The weights add up to 1, so
// white stays white, while pure red becomes 0.2126 in all three channels.
const char* const kAtlasGreyFragment =
    "uniform sampler2D u_Texture;uniform float gray;uniform vec4 color;" VARKELM_CELL VARKELM_VARYINGS
    "void main(){ vec4 c = texture2D(u_Texture, cellUv(v_texCoord)); if (c.a < 0.01) discard;"
    " vec4 o = c * v_color * color;"
    " if (gray > 0.0) o.rgb = vec3(dot(o.rgb, vec3(0.2126, 0.7152, 0.0722)));"
    " gl_FragColor = o; }";

// From 1.0 up, texttype takes alpha from u_Texture1 and keeps the colour of u_Texture. This
// happens before the discard, so the cut follows the second texture's alpha.
const char* const kAtlasAlphaTextureFragment =
    "uniform sampler2D u_Texture;uniform sampler2D u_Texture1;uniform float texttype;uniform vec4 color;" VARKELM_CELL
        VARKELM_VARYINGS "void main(){ vec2 p = cellUv(v_texCoord); vec4 c = texture2D(u_Texture, p);"
    " if (texttype >= 1.0) c.a = texture2D(u_Texture1, p).a; if (c.a < 0.01) discard;"
    " gl_FragColor = c * v_color * color; }";

// Inside the mask the texel's red acts as a brightness for maskcolor: red 0.5 with maskcolor (1,
// 0, 0, 1) gives (0.5, 0, 0, 1). The texel's alpha is replaced by that of maskcolor there; a
// maskcolor alpha of 0 turns the mask off.
const char* const kAtlasMaskFragment =
    "uniform sampler2D u_Texture;uniform sampler2D u_MaskTexture;uniform vec4 maskcolor;uniform vec4 "
    "color;" VARKELM_CELL VARKELM_VARYINGS
    "void main(){ vec2 p = cellUv(v_texCoord); vec4 c = texture2D(u_Texture, p); if (c.a < 0.01) discard;"
    " vec4 m = texture2D(u_MaskTexture, p);"
    " if (maskcolor.a > 0.0 && m.r > 0.1) c = maskcolor * vec4(c.r, c.r, c.r, 1.0);"
    " gl_FragColor = c * v_color * color; }";

// Only texels of full alpha pass, so even 254 of 255 is dropped. The tint comes from color alone;
// vertex colours do not enter the product.
const char* const kOpaqueTexelFragment =
    "uniform sampler2D u_Texture;uniform float time;uniform vec4 color;varying vec2 v_texCoord;varying vec4 "
    "v_color;void main(){    vec4 c0 = texture2D(u_Texture, vec2( v_texCoord.s, v_texCoord.t));\tif( c0.a < 1.0 "
    ")discard;    gl_FragColor = c0 * color;}";

// GL sets uniforms to 0 when a program is linked, so under alpha blending nothing shows until
// u_Alpha is set.
const char* const kAlphaScaledFragment =
    "    uniform sampler2D u_Texture;    uniform float u_Alpha;    varying vec2 v_texCoord;    varying vec4 v_color;  "
    "  void main(){    vec4 c = texture2D(u_Texture, v_texCoord);    gl_FragColor = c * v_color * "
    "vec4(1,1,1,u_Alpha);    }";

// With no colour or alpha uniform, any tint or fade has to come from the vertex colours.
const char* const kPlainFragment = "uniform sampler2D u_Texture;varying vec2 v_texCoord;varying vec4 v_color;void "
                                   "main(){    vec4 c = texture2D(u_Texture, v_texCoord);    gl_FragColor = c * "
                                   "v_color;}";

const char* const kIndentedPlainFragment = "\n"
                                           "    uniform sampler2D u_Texture;\n"
                                           "    varying vec2 v_texCoord;\n"
                                           "    varying vec4 v_color;\n"
                                           "    void main()\n"
                                           "    {\n"
                                           "        vec4 c = texture2D(u_Texture, v_texCoord);\n"
                                           "        gl_FragColor = c * v_color;\n"
                                           "    }\n";

// u_mode is the alpha threshold: at 0.5 a texel of 0.4 is dropped and one of 0.6 is kept with its
// alpha raised to 1. A fade therefore has to come from color or the vertex colour.
const char* const kAlphaTestFragment =
    "uniform sampler2D u_Texture;uniform float u_mode;uniform vec4 color;" VARKELM_VARYINGS
    "void main(){ vec4 c = texture2D(u_Texture, v_texCoord); if (c.a < u_mode) discard; c.a = 1.0;"
    " gl_FragColor = c * color * v_color; }";

// The red channel of u_TextureAlpha decides the cut, while the colour and alpha drawn come from
// u_Texture. Unlike kAlphaTestFragment, surviving texels keep their partial alpha.
const char* const kAlphaTextureCutFragment =
    "uniform sampler2D u_Texture;uniform sampler2D u_TextureAlpha;uniform vec4 color;uniform float "
    "u_mode;" VARKELM_VARYINGS "void main(){ if (texture2D(u_TextureAlpha, v_texCoord).r < u_mode) discard;"
    " gl_FragColor = texture2D(u_Texture, v_texCoord) * color * v_color; }";

// Texel alpha between 0.75 and 0.85 marks the parts to recolour. With Color.a above 0.5, a texel
// of alpha 0.8 is made opaque and multiplied by Color; other texels ignore Color. Filtering that
// blends neighbouring alphas can move a texel into or out of this band. bright multiplies all four
// channels, so its alpha fades the picture.
const char* const kBrightKeyFragment =
    "uniform sampler2D diffuseMap;uniform vec4 Color;uniform vec4 bright;varying vec2 vUv;varying vec4 vColor;"
    "void main(){ vec4 c = texture2D(diffuseMap, vUv); vec4 o;"
    " if (Color.a > 0.5 && c.a > 0.75 && c.a < 0.85) o = vec4(c.rgb, 1.0) * vColor * Color; else o = c * vColor;"
    " gl_FragColor = bright * o; }";

#undef VARKELM_VARYINGS
#undef VARKELM_ATTRIBUTES
#undef VARKELM_ROTATE
#undef VARKELM_CELL

} // namespace effectprograms
