// The scene's layer matrix: which layers touch, and bad config entries logged and skipped.

#include "engine/physics/layer_matrix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_fixture.h"

namespace zd::test {
namespace {

using json = nlohmann::json;

struct LayerCase {
  const char* name;
  int zoneLayer, moverLayer;
  bool reports;
};

class LayerFilterTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerFilterTest, IgnoredLayerPairsNeverReport) {
  const LayerCase& c = GetParam();
  // Ignore entries may mix names and numbers: Monster is 8 by name, while 3 is used without one.
  makeScene(
      json::parse(R"({"layers": {"Monster": 8, "Sensor": 9}, "ignore": [["Sensor", "Sensor"], ["Monster", 3]]})"));
  Entity& z = zone();
  // The layer is set after the collider is added but before the first step, so that step already
  // filters by it.
  z.layer = c.zoneLayer;
  Entity& m = thing("mover");
  m.layer = c.moverLayer;
  body(m, true);
  box(m);
  // The first step can give the enter and the second the stay, so a touching pair counts exactly
  // one of each.
  step(2);
  EXPECT_EQ(count("zone:enter:mover"), c.reports ? 1u : 0u);
  EXPECT_EQ(count("mover:stay:zone"), c.reports ? 1u : 0u);
}

// Monster with 3 is tried both ways round, because an ignored pair must hold in either order.
INSTANTIATE_TEST_SUITE_P(
    Matrix, LayerFilterTest,
    ::testing::Values(LayerCase{"DefaultLayers", 0, 0, true}, LayerCase{"SensorWithSensor", 9, 9, false},
                      LayerCase{"SensorWithMonster", 9, 8, true}, LayerCase{"MonsterWithThree", 8, 3, false},
                      LayerCase{"ThreeWithMonster", 3, 8, false}, LayerCase{"MonsterWithMonster", 8, 8, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerFilterTest, AChangedLayerAppliesAtTheNextStep) {
  makeScene(json::parse(R"({"ignore": [[0, 5]]})"));
  zone();
  Entity& m = mover("mover", {0, 0, 0});
  step();
  // Nothing moves and the boxes still overlap; the pair ends, with exits to both sides, only
  // because layers 0 and 5 ignore each other.
  m.layer = 5;
  step();
  EXPECT_THAT(takeLog(),
              ::testing::ElementsAre("zone:enter:mover", "mover:enter:zone", "zone:exit:mover", "mover:exit:zone"));
}

TEST(LayerMatrixConfig, BadEntriesAreLoggedAndTheRestApplies) {
  LogCapture log;
  // The valid pairs come after broken ones, so they apply only if reading goes on past each error.
  const LayerMatrix m = LayerMatrix::fromConfig(json::parse(R"({
    "layers": {"Monster": 8, "Huge": 40},
    "ignore": [["Monster", "Nobody"], [1], "x", [2, 33], [1, 2], ["Monster", 4]]
  })"));
  EXPECT_TRUE(log.contains("layers: Huge must be a number from 0 to 31"));
  EXPECT_TRUE(log.contains("ignore: \"Nobody\" is not a layer"));
  EXPECT_TRUE(log.contains("ignore: [1] is not a pair of layers"));
  EXPECT_TRUE(log.contains("ignore: \"x\" is not a pair of layers"));
  EXPECT_TRUE(log.contains("ignore: 33 is not a layer"));
  EXPECT_FALSE(m.touches(1, 2));
  EXPECT_FALSE(m.touches(2, 1));
  // Monster still resolves to 8 although Huge, in the same block, was refused.
  EXPECT_FALSE(m.touches(4, 8));
  EXPECT_TRUE(m.touches(2, 8));
  EXPECT_FALSE(m.touches(0, 32));  // outside 0..31 touches nothing
}

TEST(LayerMatrixConfig, AMissingConfigTouchesEverything) {
  const LayerMatrix m = LayerMatrix::fromConfig(nullptr);
  // With no config each layer's mask has all its bits set.
  for (int a = 0; a < LayerMatrix::kLayers; ++a) EXPECT_EQ(m.mask(a), ~0u);
}

}  // namespace
}  // namespace zd::test
