/*
 * Draws lines and deformable sprite meshes into a recorder and checks the triangles that arrive.
 * World points reach the recorder as pixels, at 100 pixels per unit with the origin at (100, 100)
 * and y pointing down. Bad indices are also tried, and must be logged without changing the shape.
 */
#include <gtest/gtest.h>

#include "TriangleRecorder.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/SpriteMesh.h"
#include "engine/render/Sprite.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec2;

class LineAndMeshTest : public ::testing::Test {
protected:
    test::TestWorld world;
    test::TriangleRecorder backend;
};

TEST_F(LineAndMeshTest, ALineIsAStripThroughItsPointsAsTheyAreNow) {
    auto* line = world.Create("FishingLine")->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = 0.2f;
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0});
    line->SetPosition(1, {1, 0});
    line->Draw(backend.Context());
    ASSERT_EQ(backend.vertices.size(), 4u);
    EXPECT_NEAR(backend.vertices[0].position.y, 90.0f, 1e-3f);  // 0.1 above the line, y down in pixels
    EXPECT_NEAR(backend.vertices[2].position.x, 200.0f, 1e-3f);

    line->SetPosition(1, {0, -1});  // the bobber moved in the next fixed step
    line->Draw(backend.Context());
    // Vertex 1 lies at the line's end, so y = -1 becomes pixel 200. The recorder holds the latest
    // draw, not the first one.
    EXPECT_NEAR(backend.vertices[1].position.y, 200.0f, 1e-3f);
}

TEST_F(LineAndMeshTest, PointsOutsideTheLineAreErrorLines) {
    auto* line = world.Create("FishingLine")->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    engine::LogCapture log;
    line->SetPosition(2, {5, 5});
    line->SetPositionCount(-1);
    EXPECT_TRUE(log.Contains("LineRenderer on 'FishingLine': no point 2 of 2"));
    // The refused count of -1 leaves the two points in place, and reading a point out of range
    // gives zero.
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(7), (Vec2{0, 0}));
}

TEST_F(LineAndMeshTest, ASpriteMeshKeepsItsDeformationWhenItsSpriteSwaps) {
    auto* tail = world.Create("idleTail")->AddComponent<engine::SpriteMesh>();
    tail->sprite = engine::Sprite::FromTexture(engine::Texture::Solid(100, 200, 0xFFFFFFFF), "tail");
    tail->SetGrid(1, 2);
    // One column and two rows make 2 * 3 = 6 corners. The two cells take two triangles each, hence
    // the 12 indices below.
    ASSERT_EQ(tail->vertexCount(), 6);
    // Vertex 5 is the top right corner, at (0.5, 1) when undeformed, so the offset moves it to x =
    // 0.75.
    tail->SetVertexOffset(5, {0.25f, 0});  // the tip sways right
    EXPECT_EQ(tail->VertexPosition(5), (Vec2{0.75f, 1.0f}));

    tail->sprite = engine::Sprite::FromTexture(engine::Texture::Solid(100, 200, 0xFF0000FF), "tail-striped");
    tail->Draw(backend.Context());
    EXPECT_EQ(backend.lastTexture, tail->sprite->texture.get());
    ASSERT_EQ(backend.vertices.size(), 6u);
    EXPECT_EQ(backend.indices.size(), 12u);
    // The offset belongs to the mesh, so it survives the new sprite: 100 + 0.75 * 100 = 175.
    EXPECT_NEAR(backend.vertices[5].position.x, 175.0f, 1e-3f);
    EXPECT_NEAR(backend.vertices[5].uv.y, 0.0f, 1e-6f);  // the top row of the picture

    engine::LogCapture log;
    tail->SetVertexOffset(6, {1, 1});
    EXPECT_TRUE(log.Contains("SpriteMesh on 'idleTail': no vertex 6 of 6"));
}

}  // namespace
