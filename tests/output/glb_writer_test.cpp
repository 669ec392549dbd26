// The 3-D model read back with tinygltf: every node puts the faces of the
// shaded view in the place of its log, one mesh per group of identical logs,
// marks and log data on the nodes, one material per shading colour.
#include <gtest/gtest.h>

#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/cp866.h"
#include "base/palette_colors.h"
#include "drawings/drawing.h"
#include "drawings/house_view.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "output/glb_writer.h"
#include "output/view_draw.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

using ModelPoint = std::array<double, 3>;

// A failed parse is recorded but does not stop the test: the model comes back as far as it was
// filled, and the at() calls of the callers then throw on what is absent. A warning from the
// reader counts as a failure too.
tinygltf::Model ReadGlb(const std::string& bytes) {
  tinygltf::Model model;
  tinygltf::TinyGLTF reader;
  std::string error, warning;
  const bool ok = reader.LoadBinaryFromMemory(&model, &error, &warning,
                                              reinterpret_cast<const unsigned char*>(bytes.data()),
                                              unsigned(bytes.size()));
  EXPECT_TRUE(ok) << error;
  EXPECT_EQ(warning, "");
  return model;
}

// The positions and the triangles of a mesh's one primitive.
struct MeshData {
  std::vector<ModelPoint> positions;
  std::vector<std::uint32_t> indices;
  int material = -1;
};
// Follows the primitive to its accessor, from there to the buffer view and then into buffer 0,
// where the data starts at the sum of the two byte offsets. The data is taken as tightly packed: a
// byte stride in the view is not looked at.
MeshData ReadMesh(const tinygltf::Model& model, int mesh) {
  MeshData data;
  const tinygltf::Mesh& m = model.meshes.at(std::size_t(mesh));
  EXPECT_EQ(m.primitives.size(), 1u);
  const tinygltf::Primitive& primitive = m.primitives.at(0);
  EXPECT_EQ(primitive.mode, TINYGLTF_MODE_TRIANGLES);
  data.material = primitive.material;
  const tinygltf::Accessor& position = model.accessors.at(std::size_t(primitive.attributes.at("POSITION")));
  const tinygltf::BufferView& positionView = model.bufferViews.at(std::size_t(position.bufferView));
  const unsigned char* p = model.buffers.at(0).data.data() + positionView.byteOffset + position.byteOffset;
  for (std::size_t i = 0; i < position.count; ++i) {
    float v[3];
    // A position is three 4-byte floats, so point i starts at byte 12 * i. The bytes are copied
    // because the buffer promises no alignment for floats.
    std::memcpy(v, p + 12 * i, sizeof v);
    data.positions.push_back({v[0], v[1], v[2]});
  }
  const tinygltf::Accessor& index = model.accessors.at(std::size_t(primitive.indices));
  const tinygltf::BufferView& indexView = model.bufferViews.at(std::size_t(index.bufferView));
  // The copy below takes 4 bytes per index, which holds for this component type alone.
  EXPECT_EQ(index.componentType, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
  const unsigned char* q = model.buffers.at(0).data.data() + indexView.byteOffset + index.byteOffset;
  data.indices.resize(index.count);
  std::memcpy(data.indices.data(), q, 4 * index.count);
  return data;
}

// A point of a mesh where its node puts it: turned about Y by the node's
// rotation, then moved by its translation.
ModelPoint Placed(const tinygltf::Node& node, const ModelPoint& p) {
  // A node without a rotation is not turned: the identity quaternion is qy = 0, qw = 1, which
  // gives cosine 1 and sine 0 below.
  double qy = 0, qw = 1;
  if (!node.rotation.empty()) {
    // glTF stores a quaternion as x, y, z, w. With x and z at zero the turn is about Y, and the
    // short formula below is complete.
    EXPECT_EQ(node.rotation[0], 0.0);
    EXPECT_EQ(node.rotation[2], 0.0);
    qy = node.rotation[1], qw = node.rotation[3];
  }
  // qw and qy are the cosine and sine of half the angle. For a quarter turn both are about 0.7071,
  // so c = 0 and s = 1, and the point (1, 0, 0) goes to (0, 0, -1).
  const double c = qw * qw - qy * qy, s = 2 * qw * qy;  // the turn's cosine and sine
  const ModelPoint turned{c * p[0] + s * p[2], p[1], -s * p[0] + c * p[2]};
  // The translation has no default here: at() throws for a node that leaves it out, so every node
  // has to carry one, even at the origin.
  return {turned[0] + node.translation.at(0), turned[1] + node.translation.at(1), turned[2] + node.translation.at(2)};
}

// The corners from the view pass through GlbFromHouse, so the comparisons take its axes and scale
// as given and test shape and placement.
ModelPoint ToModel(const Vec3& p) {
  const GlbPoint g = GlbFromHouse(p.x, p.y, p.z);
  return {g.x, g.y, g.z};
}

// The triangles of a log as the shaded view fills them, in model coordinates.
class ViewTriangles : public DrawingSink {
 public:
  void Face(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) override {
    const Vec3 p[4] = {p1, p2, p3, p4};
    // The split gives two triples of indices into p, one for each triangle of the quadrangle.
    const QuadSplit split = SplitQuad(p1, p2, p3, p4);
    for (const auto& t : {split.a, split.b}) {
      const Vec3 &a = p[t[0]], &b = p[t[1]], &c = p[t[2]];
      auto same = [](const Vec3& u, const Vec3& v) { return u.x == v.x && u.y == v.y && u.z == v.z; };
      // A triangle with two equal corners has no area and is left out, so that the count can be
      // compared with the mesh's. If the split is 0-1-2 and 0-2-3 and corners 2 and 3 coincide,
      // only the first triangle stays.
      if (same(a, b) || same(b, c) || same(a, c)) continue;
      triangles.push_back({ToModel(a), ToModel(b), ToModel(c)});
    }
  }
  std::vector<std::array<ModelPoint, 3>> triangles;
};

// The area of triangles given three corners each.
double Area(const std::vector<ModelPoint>& corners) {
  double area = 0;
  // Takes the corners three at a time; one or two left over at the end are ignored. Each triangle
  // adds half the length of the cross product of two of its sides.
  for (std::size_t k = 0; k + 2 < corners.size(); k += 3) {
    const ModelPoint &a = corners[k], &b = corners[k + 1], &c = corners[k + 2];
    const ModelPoint u{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const double x = u[1] * v[2] - u[2] * v[1], y = u[2] * v[0] - u[0] * v[2], z = u[0] * v[1] - u[1] * v[0];
    area += std::sqrt(x * x + y * y + z * z) / 2;
  }
  return area;
}

// Whether every point of `points` lies within 20 micrometres of one of `others`.
bool EachNear(const std::vector<ModelPoint>& points, const std::vector<ModelPoint>& others) {
  // The tolerance applies to each axis by itself. The test goes one way and is true for no points
  // at all, so callers ask it in both directions.
  return std::all_of(points.begin(), points.end(), [&](const ModelPoint& p) {
    return std::any_of(others.begin(), others.end(), [&](const ModelPoint& q) {
      return std::fabs(p[0] - q[0]) < 2e-5 && std::fabs(p[1] - q[1]) < 2e-5 && std::fabs(p[2] - q[2]) < 2e-5;
    });
  });
}

// The sRGB value of a linear colour channel.
double Srgb(double linear) {
  // glTF keeps base colours linear while the palette holds sRGB bytes, so a colour read from the
  // file passes through here before it is compared.
  return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// The house is given as a function, so each test run builds its own. The name becomes part of the
// test's name and may hold only letters and digits.
struct HouseCase {
  const char* name;
  House (*make)();
};

House NewHouse() {
  House house;
  NewDefaultHouse(house);
  return house;
}
House SmallGrid() { return test_support::GridHouse({.xAxes = 3, .yAxes = 3, .courses = 6}); }
// The generator is seeded from the argument alone, so a failing case can be run again with the
// same house. The wrappers below exist because HouseCase takes a function without arguments.
House Random(unsigned seed) {
  std::mt19937 rng(seed);
  return test_support::RandomHouse(rng);
}
House Random1() { return Random(1); }
House Random7() { return Random(7); }
House Random23() { return Random(23); }

class GlbHouse : public ::testing::TestWithParam<HouseCase> {};

// Walks the logs and the nodes in step, so the nodes must stand in the order of the log table.
TEST_P(GlbHouse, EveryNodePutsTheShadedFacesOfItsLogWhereTheViewDrawsThem) {
  House house = GetParam().make();
  LogTable logs;
  GenerateLogs(house, logs);
  const std::string bytes = HouseGlb(house, logs);
  EXPECT_EQ(HouseGlb(house, logs), bytes) << "the same house gives the same bytes";
  const tinygltf::Model model = ReadGlb(bytes);
  ASSERT_EQ(model.scenes.size(), 1u);
  // Every node hangs directly from the scene, with no parent whose transform would have to be
  // applied as well.
  EXPECT_EQ(model.scenes[0].nodes.size(), model.nodes.size());

  Drawing d;
  std::size_t node = 0;
  std::set<int> groups, meshesUsed;
  std::array<double, 3> viewLow, viewHigh, modelLow, modelHigh;
  // The bounds start inverted, so the first corner sets both ends.
  viewLow.fill(std::numeric_limits<double>::max()), modelLow = viewLow;
  viewHigh.fill(std::numeric_limits<double>::lowest()), modelHigh = viewHigh;
  // Indexed by the log that stands for the group; -1 until a log of that group has been met.
  std::vector<int> meshOfGroup(logs.logs.size(), -1);
  for (std::size_t i = 0; i < logs.logs.size(); ++i) {
    const Log& log = logs.logs[i];
    const int colorClass = DrawShadedLog(d, log, 15);
    // A log of colour class 0 has no node, so it is passed over before the node counter moves.
    if (colorClass == 0) continue;
    ViewTriangles view;
    DrawDrawing(view, d);
    SCOPED_TRACE("log " + std::to_string(i + 1));
    ASSERT_LT(node, model.nodes.size());
    const tinygltf::Node& n = model.nodes[node++];
    EXPECT_EQ(n.name, Cp866ToUtf8(LogMark(house, log)));
    const tinygltf::Value& extras = n.extras;
    // Lengths go from centimetres to metres: a log of 600 is written as 6.
    EXPECT_DOUBLE_EQ(extras.Get("length").GetNumberAsDouble(), log.length * 0.01);
    EXPECT_DOUBLE_EQ(extras.Get("section").Get("width").GetNumberAsDouble(), log.width * 0.01);
    EXPECT_DOUBLE_EQ(extras.Get("section").Get("height").GetNumberAsDouble(), log.height * 0.01);
    EXPECT_EQ(extras.Get("wall").GetNumberAsInt(), log.wall);
    EXPECT_EQ(extras.Get("tier").GetNumberAsInt(), log.tier);
    EXPECT_EQ(extras.Get("course").GetNumberAsInt(), log.course);
    EXPECT_EQ(extras.Has("beam"), log.isBeam());

    // Identical logs share their group's mesh.
    const std::size_t group = log.group < 0 ? std::size_t(-log.group - 1) : i;
    // A negative group names a log of the table by index: -1 is index 0, -5 is index 4. Any other
    // log is a group by itself.
    groups.insert(int(group));
    meshesUsed.insert(n.mesh);
    if (meshOfGroup[group] < 0) {
      meshOfGroup[group] = n.mesh;
      EXPECT_EQ(model.meshes.at(std::size_t(n.mesh)).name, n.name) << "a mesh is named by its first log";
    }
    // Sharing is required only of logs as wide as the one their group is named by; a log of
    // another width may have a mesh of its own.
    if (log.width == logs.logs[group].width) {
      EXPECT_EQ(n.mesh, meshOfGroup[group]);
    }

    const MeshData mesh = ReadMesh(model, n.mesh);
    const tinygltf::Material& material = model.materials.at(std::size_t(mesh.material));
    // The palette entry is 0xRRGGBB, so the shift below is 16 for red, 8 for green and 0 for blue.
    const std::uint32_t rgb = kPaletteColors[std::size_t(64 * colorClass + 77)];
    for (std::size_t channel = 0; channel < 3; ++channel)
      EXPECT_NEAR(Srgb(material.pbrMetallicRoughness.baseColorFactor.at(channel)) * 255,
                  double((rgb >> (16 - 8 * channel)) & 255), 1e-6);

    // The same surface: as many triangles of the same area, over the same
    // corners (a flat quadrangle may be split along either diagonal when both
    // are as long: the view decides that in its own rounding).
    ASSERT_EQ(mesh.indices.size(), 3 * view.triangles.size());
    std::vector<ModelPoint> placed;
    for (const std::uint32_t index : mesh.indices) placed.push_back(Placed(n, mesh.positions.at(index)));
    std::vector<ModelPoint> wanted;
    for (const auto& t : view.triangles) wanted.insert(wanted.end(), t.begin(), t.end());
    // The tolerance grows with the surface: for 2 square metres it is 0.00004.
    EXPECT_NEAR(Area(placed), Area(wanted), 2e-5 * Area(wanted));
    EXPECT_TRUE(EachNear(placed, wanted)) << "every corner of the mesh is a corner of the log";
    EXPECT_TRUE(EachNear(wanted, placed)) << "every corner of the log is a corner of the mesh";
    // One index serves both lists, which are equally long because the triangle counts were
    // asserted equal above.
    for (std::size_t axis = 0; axis < 3; ++axis)
      for (std::size_t k = 0; k < placed.size(); ++k) {
        viewLow[axis] = std::min(viewLow[axis], wanted[k][axis]);
        viewHigh[axis] = std::max(viewHigh[axis], wanted[k][axis]);
        modelLow[axis] = std::min(modelLow[axis], placed[k][axis]);
        modelHigh[axis] = std::max(modelHigh[axis], placed[k][axis]);
      }
  }
  EXPECT_EQ(node, model.nodes.size()) << "a node for every log the view draws, and no other";
  EXPECT_EQ(meshesUsed.size(), model.meshes.size()) << "every mesh is placed";
  EXPECT_GE(model.meshes.size(), groups.size());
  // The margin is for group members of another width. With 20 groups there may be 20 to 25 meshes;
  // with 3 the integer division leaves no margin.
  EXPECT_LE(model.meshes.size(), groups.size() + groups.size() / 4) << "the groups' logs share their meshes";
  // The bounds of the positions are the extents of the logs.
  for (std::size_t axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(modelLow[axis], viewLow[axis], 2e-5);
    EXPECT_NEAR(modelHigh[axis], viewHigh[axis], 2e-5);
  }
}

INSTANTIATE_TEST_SUITE_P(Houses, GlbHouse,
                         ::testing::Values(HouseCase{"NewHouse", NewHouse}, HouseCase{"Grid", SmallGrid},
                                           HouseCase{"Random1", Random1}, HouseCase{"Random7", Random7},
                                           HouseCase{"Random23", Random23}),
                         [](const ::testing::TestParamInfo<HouseCase>& info) { return info.param.name; });

TEST(Glb, AccessorBoundsAreThoseOfTheirPositions) {
  House house = SmallGrid();
  LogTable logs;
  GenerateLogs(house, logs);
  const tinygltf::Model model = ReadGlb(HouseGlb(house, logs));
  // Without a mesh the loop below would pass having compared nothing.
  ASSERT_FALSE(model.meshes.empty());
  for (std::size_t m = 0; m < model.meshes.size(); ++m) {
    const MeshData mesh = ReadMesh(model, int(m));
    const tinygltf::Accessor& a = model.accessors.at(std::size_t(model.meshes[m].primitives[0].attributes.at("POSITION")));
    for (std::size_t axis = 0; axis < 3; ++axis) {
      double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
      for (const ModelPoint& p : mesh.positions) low = std::min(low, p[axis]), high = std::max(high, p[axis]);
      // The comparison is exact, so the decimal text in the JSON must give back the stored float
      // in full. For a float of 0.1 the text "0.1" would fail, since the float widened to double
      // is 0.10000000149.
      EXPECT_EQ(a.minValues.at(axis), low);
      EXPECT_EQ(a.maxValues.at(axis), high);
    }
  }
}

TEST(Glb, MaterialsAreTheShadingColoursOfTheLogs) {
  House house = SmallGrid();
  LogTable logs;
  GenerateLogs(house, logs);
  const tinygltf::Model model = ReadGlb(HouseGlb(house, logs));
  // The two wall classes and the beams along Y: cyan and yellow, both sides of every face.
  ASSERT_EQ(model.materials.size(), 2u);
  // The order counts as well as the names, because meshes refer to materials by index.
  EXPECT_EQ(model.materials[0].name, "logs cyan");
  EXPECT_EQ(model.materials[1].name, "logs yellow");
  for (const tinygltf::Material& m : model.materials) {
    // Both values differ from glTF's defaults, which are single-sided and fully metallic, so the
    // writer has to state them.
    EXPECT_TRUE(m.doubleSided);
    EXPECT_EQ(m.pbrMetallicRoughness.metallicFactor, 0.0);
  }
}

TEST(Glb, AHouseWithoutLogsIsAnEmptyScene) {
  House house = NewHouse();
  // Walls and beams both give logs, so both are emptied; the assertion below makes sure that none
  // is left.
  house.walls.clear();
  house.beams.clear();
  LogTable logs;
  GenerateLogs(house, logs);
  ASSERT_EQ(logs.count(), 0);
  const tinygltf::Model model = ReadGlb(HouseGlb(house, logs));
  EXPECT_TRUE(model.meshes.empty());
  EXPECT_TRUE(model.nodes.empty());
  // glTF does not allow a buffer of zero bytes, so with no data the buffer itself must be absent.
  EXPECT_TRUE(model.buffers.empty());
  EXPECT_EQ(model.scenes.size(), 1u);
}

}  // namespace
}  // namespace loghouse
