/*
 * Drives a pixel space shader whose setters address uniforms by their place in kSimBattleTable, so
 * a change to the table's order must be followed in the setters and in the texture index 2 given
 * to lookUp.
 */
#include "render/CSimBattleShader.h"

#include "render/CEffectTexture.h"
#include "render/EffectShaderPrograms.h"

using namespace effectprograms;

namespace {

const char* const kSimBattleTable[] = {"ViewSize", "Translate", "diffuseMap", "Color", "bright"};

} // namespace

int CSimBattleShader::init()
{
    return lookUp(kSimBattleTable, 2, kPixelSpaceVertex, kBrightKeyFragment);
}

int CSimBattleShader::setViewSize(float width, float height)
{
    // Both sizes must be non-zero. The zero z factor gives depth 0 whatever z setTranslate
    // receives.
    return setUniformVec3(0, 2 / width, 2 / height, 0);
}

int CSimBattleShader::setTranslate(float x, float y, float z)
{
    return setUniformVec3(1, x, y, z);
}

int CSimBattleShader::setColor(float r, float g, float b, float a)
{
    return setUniformVec4(3, r, g, b, a);
}

int CSimBattleShader::setBrightness(float value)
{
    // Alpha keeps its last value, as the uniform is sent whole.
    m_bright[0] = m_bright[1] = m_bright[2] = value;
    return setUniformVec4(4, m_bright[0], m_bright[1], m_bright[2], m_bright[3]);
}

int CSimBattleShader::setBrightAlpha(float value)
{
    m_bright[3] = value;
    return setUniformVec4(4, m_bright[0], m_bright[1], m_bright[2], m_bright[3]);
}
