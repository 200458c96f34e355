/*
 * Checks how Renderer sorts, groups and merges commands, using its counters and the order in which
 * callbacks run instead of any picture. Tests queue commands, call render once and then read the
 * drawn batches, the drawn vertices or Script's list of names. The renderer gets plain pointers,
 * so the commands and the quads they point at must stay alive until render is done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "renderer/CCCustomCommand.h"
#include "renderer/CCGroupCommand.h"
#include "renderer/CCQuadCommand.h"
#include "renderer/CCRenderer.h"

using namespace cocos2d;

namespace {

// Records the order in which custom commands run; quads between them only count as draw calls.
struct Script {
    std::vector<std::string> ran;
    // Held by pointer because the renderer keeps the addresses: when the vector grows, the
    // pointers move but the commands stay put.
    std::vector<std::unique_ptr<CustomCommand>> customs;
    std::vector<std::unique_ptr<QuadCommand>> quads;
    // One zeroed quad shared by every quad command; only texture, blend and order matter to these
    // tests.
    V3F_C4B_T2F_Quad quad{};

    CustomCommand* custom(const std::string& name, float z)
    {
        customs.push_back(std::make_unique<CustomCommand>());
        CustomCommand* c = customs.back().get();
        c->init(z);
        // The name is copied into the callback, since the argument may be gone by the time render
        // runs it.
        c->func = [this, name] { ran.push_back(name); };
        return c;
    }
    QuadCommand* quadOf(GLuint texture, float z, BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED)
    {
        quads.push_back(std::make_unique<QuadCommand>());
        QuadCommand* q = quads.back().get();
        q->init(z, texture, nullptr, blend, &quad, 1, Mat4::IDENTITY, 0);
        return q;
    }
};

TEST(Renderer, OrdersByGlobalZThenArrival)
{
    Renderer renderer;
    Script s;
    renderer.addCommand(s.custom("a0", 0));
    renderer.addCommand(s.custom("b5", 5));
    renderer.addCommand(s.custom("c-1", -1));
    renderer.addCommand(s.custom("d0", 0));
    renderer.addCommand(s.custom("e5", 5));
    renderer.addCommand(s.custom("f-1", -1));
    renderer.render();
    // Equal z values keep their order of arrival, so c-1 stays before f-1 and a0 before d0.
    EXPECT_EQ(s.ran, (std::vector<std::string>{"c-1", "f-1", "a0", "d0", "b5", "e5"}));
    EXPECT_TRUE(renderer.getQueuedCommands().empty());
}

TEST(Renderer, MergesConsecutiveQuadsOfOneMaterial)
{
    // Only neighbours merge: 7, 8, 7, 8 stays four batches although it uses two textures. Merging
    // doesn't change the vertices, 6 for each quad, so five quads give 30.
    struct Case {
        const char* name;
        std::vector<GLuint> textures;
        int batches;
    } cases[] = {
        {"one sheet", {7, 7, 7, 7, 7}, 1},
        {"two sheets alternating", {7, 8, 7, 8}, 4},
        {"two runs", {7, 7, 8, 8}, 2},
        {"nothing", {}, 0},
    };
    for (const Case& c : cases) {
        Renderer renderer;
        Script s;
        for (GLuint t : c.textures)
            renderer.addCommand(s.quadOf(t, 0));
        renderer.render();
        EXPECT_EQ(renderer.getDrawnBatches(), c.batches) << c.name;
        EXPECT_EQ(renderer.getDrawnVertices(), ssize_t(c.textures.size() * 6)) << c.name;
    }
}

TEST(Renderer, BlendChangesAndCustomCommandsBreakBatches)
{
    Renderer renderer;
    Script s;
    renderer.addCommand(s.quadOf(7, 0));
    renderer.addCommand(s.quadOf(7, 0, BlendFunc::ADDITIVE));
    renderer.addCommand(s.custom("between", 0));
    renderer.addCommand(s.quadOf(7, 0, BlendFunc::ADDITIVE));
    renderer.addCommand(s.quadOf(7, 0, BlendFunc::ADDITIVE));
    renderer.render();
    // The first quad stands alone, the blend change starts a second batch, and the custom command
    // cuts that off, so the last two quads form the third. The custom command itself adds no
    // batch.
    EXPECT_EQ(renderer.getDrawnBatches(), 3);
    EXPECT_EQ(s.ran.size(), 1u);
}

TEST(Renderer, GroupDrawsItsQueueInPlaceSortedOnItsOwn)
{
    Renderer renderer;
    Script s;
    GroupCommand group;
    // The group's own z of 1 places it between 0 and 2. The 9 and -9 inside are compared only with
    // each other, or inner9 would run after "after".
    group.init(1);
    renderer.addCommand(s.custom("before", 0));
    renderer.addCommand(&group);
    // From here until popGroup, added commands go to the group's queue instead of the main one.
    renderer.pushGroup(group.getRenderQueueID());
    renderer.addCommand(s.custom("inner9", 9));
    renderer.addCommand(s.custom("inner-9", -9));
    renderer.popGroup();
    renderer.addCommand(s.custom("after", 2));
    renderer.render();
    EXPECT_EQ(s.ran, (std::vector<std::string>{"before", "inner-9", "inner9", "after"}));
}

TEST(Renderer, QuadCommandsOfAnySizeKeepTheirIndices)
{
    // A later, larger command must not move the indices an earlier one of the same frame points at.
    Renderer renderer;
    std::vector<V3F_C4B_T2F_Quad> one(1), many(3000);
    QuadCommand first, second;
    first.init(0, 7, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, one.data(), 1, Mat4::IDENTITY, 0);
    const unsigned short* indices = first.getIndices();
    // Needs 18,000 indices against 6 for the first command. The pointer taken above must survive
    // that, as the first command has not been drawn yet.
    second.init(0, 8, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, many.data(), 3000, Mat4::IDENTITY, 0);
    EXPECT_EQ(first.getIndices(), indices);
    renderer.addCommand(&first);
    renderer.addCommand(&second);
    renderer.render();
    EXPECT_EQ(renderer.getDrawnVertices(), 6 * 3001);
    // Two triangles, 0 1 2 and 2 1 3, share the edge between corners 1 and 2. Read after drawing,
    // so render must not have changed them either.
    EXPECT_EQ(std::vector<unsigned short>(indices, indices + 6), (std::vector<unsigned short>{0, 1, 2, 2, 1, 3}));
}

TEST(Renderer, CleanDropsEverythingAndExtraPopIsHarmless)
{
    Renderer renderer;
    Script s;
    // No group is open here; the pop must leave the renderer able to take the command that
    // follows.
    renderer.popGroup();
    renderer.addCommand(s.custom("dropped", 0));
    renderer.clean();
    renderer.render();
    EXPECT_TRUE(s.ran.empty());
    EXPECT_EQ(renderer.getDrawnBatches(), 0);
}

} // namespace
