#include "EffectGLRecorder.h"

#include "../common/LogLines.h"

#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"
#include "render/EffectShaderKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<TEffectVertex> numbered(int count)
{
    std::vector<TEffectVertex> vertices(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        vertices[static_cast<std::size_t>(i)].x = static_cast<float>(i);
    return vertices;
}

// Counts its own deletions, to see which release or clear deleted what.
class CountedGeometry : public CEffectGeometry {
public:
    explicit CountedGeometry(int& deletions) : m_deletions(deletions) {}
    ~CountedGeometry() override { ++m_deletions; }

private:
    int& m_deletions;
};

} // namespace

TEST(EffectGeometry, AnEmptyGeometryBindsAndDrawsNothingAndAnswersOne)
{
    EffectGLRecorder gl;
    std::unique_ptr<CEffectShader> shader(createEffectShader(0));
    CEffectGeometry geometry;
    EXPECT_EQ(geometry.bindAttributes(shader.get()), 1);
    EXPECT_EQ(geometry.draw(CEffectGeometry::kTriangles), 1);
    const auto six = numbered(6);
    geometry.setVertices(six.data(), 6);
    geometry.setVertices(six.data(), 0);
    EXPECT_EQ(geometry.vertexCount(), 0);
    EXPECT_EQ(geometry.draw(CEffectGeometry::kTriangles), 1) << "emptied by a count of 0";
    EXPECT_TRUE(gl.enabled.empty());
    EXPECT_TRUE(gl.pointers.empty());
    EXPECT_TRUE(gl.draws.empty());
}

TEST(EffectGeometry, ShrinkingAndGrowingWithinItsCapacityNeverReallocatesAndDrawsExactlyWhatWasCopied)
{
    EffectGLRecorder gl;
    std::unique_ptr<CEffectShader> shader(createEffectShader(0));
    CEffectGeometry geometry;
    const auto hundred = numbered(100);
    geometry.setVertices(hundred.data(), 100);
    const TEffectVertex* array = geometry.vertices().data();
    geometry.setVertices(hundred.data(), 10);
    auto fifty = numbered(50);
    for (auto& v : fifty)
        v.y = 7;
    geometry.setVertices(fifty.data(), 50);
    EXPECT_EQ(geometry.vertices().data(), array) << "the array is not reallocated";
    EXPECT_EQ(geometry.capacity(), 100u);
    ASSERT_EQ(geometry.vertexCount(), 50);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(geometry.vertices()[static_cast<std::size_t>(i)].x, static_cast<float>(i));
        EXPECT_EQ(geometry.vertices()[static_cast<std::size_t>(i)].y, 7.0f);
    }
    EXPECT_EQ(geometry.bindAttributes(shader.get()), 0);
    EXPECT_EQ(geometry.draw(CEffectGeometry::kTriangles), 0);
    ASSERT_EQ(gl.draws.size(), 1u);
    EXPECT_EQ(gl.draws[0].primitive, CEffectGeometry::kTriangles);
    EXPECT_EQ(gl.draws[0].first, 0);
    EXPECT_EQ(gl.draws[0].count, 50);
}

TEST(EffectGeometry, AttributesPointIntoTheVerticesWithAStrideOf36)
{
    EffectGLRecorder gl;
    std::unique_ptr<CEffectShader> shader(createEffectShader(10));
    CEffectGeometry geometry;
    const auto six = numbered(6);
    geometry.setVertices(six.data(), 6);
    ASSERT_EQ(geometry.bindAttributes(shader.get()), 0);
    const auto* base = reinterpret_cast<const unsigned char*>(geometry.vertices().data());
    ASSERT_EQ(gl.pointers.size(), 3u);
    struct Expected {
        int location, size;
        std::size_t offset;
    };
    const Expected expected[] = {
        {shader->positionLocation(), 3, 0}, {shader->colorLocation(), 4, 12}, {shader->texCoordLocation(), 2, 28}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(gl.enabled[i], expected[i].location);
        EXPECT_EQ(gl.pointers[i].location, expected[i].location);
        EXPECT_EQ(gl.pointers[i].size, expected[i].size);
        EXPECT_EQ(gl.pointers[i].stride, 36);
        EXPECT_EQ(gl.pointers[i].offset, expected[i].offset);
        EXPECT_EQ(gl.pointers[i].data, base + expected[i].offset);
    }
}

TEST(GeometryRegistry, ReleasingTwiceDeletesOnceAndClearDeletesEveryGeometry)
{
    CGeometryRegistry registry;
    int deletions = 0;
    CEffectGeometry* once = registry.add(std::make_unique<CountedGeometry>(deletions));
    registry.release(once);
    registry.release(once);
    EXPECT_EQ(deletions, 1);
    for (int i = 0; i < 3; ++i)
        registry.add(std::make_unique<CountedGeometry>(deletions));
    EXPECT_EQ(registry.size(), 3u);
    registry.clear();
    EXPECT_EQ(deletions, 4);
    EXPECT_EQ(registry.size(), 0u);
    registry.clear();
    EXPECT_EQ(deletions, 4) << "clearing an empty registry does nothing";
}

TEST(GeometryRegistry, EachSceneHasItsOwnRegistryForTheWholeRun)
{
    CGeometryRegistry* const scenes[] = {getBattleMapGeometries(), getBigMapGeometries(), getCitySceneGeometries(),
                                         getLeafCardGeometries(), getAutoBattleGeometries()};
    for (std::size_t i = 0; i < 5; ++i)
        for (std::size_t j = i + 1; j < 5; ++j)
            EXPECT_NE(scenes[i], scenes[j]);
    EXPECT_EQ(getCitySceneGeometries(), scenes[2]);
    CEffectGeometry* geometry = createRegisteredGeometry(getAutoBattleGeometries());
    EXPECT_TRUE(getAutoBattleGeometries()->holds(geometry));
    getAutoBattleGeometries()->release(geometry);
    EXPECT_FALSE(getAutoBattleGeometries()->holds(geometry));
}

// A release into the wrong scene's registry would leak the geometry where the caller meant to delete it.
TEST(GeometryRegistry, AGeometryReleasedIntoAnotherScenesRegistryIsReportedAndKept)
{
    CGeometryRegistry battle;
    CGeometryRegistry city;
    CEffectGeometry* geometry = createRegisteredGeometry(&battle);
#ifdef NDEBUG
    LogLines log;
    city.release(geometry);
    EXPECT_TRUE(log.contains("another scene's registry"));
    EXPECT_TRUE(battle.holds(geometry)) << "left where it is";
#else
    EXPECT_DEATH(city.release(geometry), "another scene");
#endif
    LogLines quiet;
    battle.release(geometry);
    battle.release(geometry);
    city.release(geometry);
    EXPECT_TRUE(quiet.lines.empty()) << "a geometry in no registry is a quiet no-op";
}
