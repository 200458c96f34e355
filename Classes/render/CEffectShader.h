#pragma once

#include <cstdint>

#include "math/Mat4.h"

#include <array>

namespace cocos2d {
class GLProgram;
class GLProgramState;
class Texture2D;
} // namespace cocos2d

class CEffectTexture;

// One of the game's own GL programs with the engine's program state, its three attribute locations and a
// table of uniform locations in a fixed order: callers set uniforms by table index, bind textures, then draw
// effect geometry. Values live in the program state and persist between draws. The kinds are made by
// createEffectShader (render/EffectShaderKinds.h); the base itself (kind 13) has no program of its own and
// draws the flag labels with the engine's textured program (setTexture with one argument, use without one).
class CEffectShader {
public:
    static constexpr int kUniformSlots = 20;
    static constexpr int kBaseKind = 13;

    // How a class takes its main texture: an engine texture, and an effect texture.
    enum class MainTexture {
        None,            // neither
        BindIfSet,       // both, a null texture changes nothing
        Bind,            // both, a null texture binds none
        EffectIfSet,     // effect textures only, a null one changes nothing
        EffectUnlessSame // effect textures only, skipping the one already bound
    };

    explicit CEffectShader(int kind = kBaseKind, MainTexture main = MainTexture::None);
    virtual ~CEffectShader();
    CEffectShader(const CEffectShader&) = delete;
    CEffectShader& operator=(const CEffectShader&) = delete;

    // Builds the program and looks up the locations; 0, or 1 when no program could be made.
    virtual int init() { return 0; }
    int createProgram(const char* vertexText, const char* fragmentText);
    // Uses the program with the model-view matrix and uploads every stored value.
    virtual int use(const cocos2d::Mat4& modelView);
    virtual int setTexture(int index, cocos2d::Texture2D* texture);
    virtual int setEffectTexture(int index, const CEffectTexture* texture);
    virtual int setMainTexture(cocos2d::Texture2D* texture);
    virtual int setMainEffectTexture(const CEffectTexture* texture);
    int setUniformMat4(int index, const cocos2d::Mat4& value);
    int setUniformVec4(int index, float x, float y, float z, float w);
    int setUniformVec3(int index, float x, float y, float z);
    int setUniformVec2(int index, float x, float y);
    int setUniformFloat(int index, float value);
    int setUniformInt(int index, int value);
    int applyUniforms();

    int kind() const { return m_kind; }
    cocos2d::GLProgram* program() const { return m_program; }
    cocos2d::GLProgramState* programState() const { return m_programState; }
    int positionLocation() const { return m_positionLocation; }
    int texCoordLocation() const { return m_texCoordLocation; }
    int colorLocation() const { return m_colorLocation; }
    int mainTextureIndex() const { return m_mainTextureIndex; }
    // The location of table entry index (0 before init, -1 for a name the program lacks).
    int uniformLocation(int index) const;

    // The flag labels' path, for the base: the engine's textured, vertex-coloured program.
    virtual void setTexture(cocos2d::Texture2D* texture) { m_labelTexture = texture; }
    void setTransform(const cocos2d::Mat4& modelView) { m_transform = modelView; }
    const cocos2d::Mat4& transform() const { return m_transform; }
    // Folds what a draw with this shader would use (its values, transform and text texture) into a content key.
    std::uint64_t foldDrawState(std::uint64_t key) const;
    virtual void use();

protected:
    // Steps 2 to 4 of every class's init after its program is made: attributes, the table, the main index.
    template <std::size_t N> int lookUp(const char* const (&names)[N], int mainIndex, const char* v, const char* f)
    {
        static_assert(N <= kUniformSlots, "the uniform table has twenty slots");
        return lookUp(names, static_cast<int>(N), mainIndex, v, f);
    }
    int lookUp(const char* const* names, int count, int mainIndex, const char* vertexText, const char* fragmentText);
    int bindAt(int index, cocos2d::Texture2D* texture);

    int m_kind;
    cocos2d::GLProgram* m_program = nullptr;
    cocos2d::GLProgramState* m_programState = nullptr;
    int m_positionLocation = -1;
    int m_texCoordLocation = -1;
    int m_colorLocation = -1;
    int m_mainTextureIndex = -1;
    std::array<int, kUniformSlots> m_uniforms{};

private:
    MainTexture m_main;
    // The engine texture the skipping classes bound last; the program state holds a reference to it.
    const cocos2d::Texture2D* m_lastMain = nullptr;
    cocos2d::Texture2D* m_labelTexture = nullptr;
    cocos2d::Mat4 m_transform;
};
