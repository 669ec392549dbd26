// The .glb model of the house: the shaded faces of every log built by the
// shaded view's own face builder, in the log's own frame, so that logs with
// the same faces share one mesh and each log is only a node that places it.
#include "output/glb_writer.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "base/cp866.h"
#include "base/palette_colors.h"
#include "drawings/drawing.h"
#include "drawings/house_view.h"
#include "output/exporters.h"
#include "output/view_draw.h"

namespace loghouse {

namespace {

// The faces a drawing hands to its sink, four corners each.
class FaceCollector : public DrawingSink {
 public:
  explicit FaceCollector(std::vector<Vec3>& corners) : corners_(corners) {}
  void Face(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) override {
    corners_.insert(corners_.end(), {p1, p2, p3, p4});
  }

 private:
  std::vector<Vec3>& corners_;
};

// The shaded faces of `log` as if it started at the origin and ran along X:
// (along the log, across it, up from its axis). Gives the shading class, 0
// for a log the shaded view does not draw.
int LogFrameFaces(Drawing& d, const Log& log, Log& scratch, std::vector<Vec3>& corners) {
  scratch.length = log.length, scratch.width = log.width, scratch.height = log.height;
  scratch.direction = log.direction, scratch.half = log.half;
  scratch.lowerCuts = log.lowerCuts, scratch.upperCuts = log.upperCuts;
  scratch.x = scratch.y = scratch.z = 0;
  scratch.dirX = 1, scratch.dirY = 0;
  corners.clear();
  const int colorClass = DrawShadedLog(d, scratch, 15);
  if (colorClass == 0) return 0;
  FaceCollector collector(corners);
  DrawDrawing(collector, d);
  return colorClass;
}

bool SameCorners(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const Vec3& p, const Vec3& q) {
           return p.x == q.x && p.y == q.y && p.z == q.z;
         });
}

// One mesh in the making: the faces of its logs and where its data goes.
struct MeshBuild {
  std::vector<Vec3> corners;  // in the log's frame, four per face
  int colorClass = 0;
  std::size_t firstLog = 0;  // the mesh is named by this log's mark
};

struct PointKey {
  std::uint32_t x, y, z;
  bool operator==(const PointKey&) const = default;
};
struct PointKeyHash {
  std::size_t operator()(const PointKey& k) const {
    return std::size_t((std::uint64_t(k.x) * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t(k.y) * 0xC2B2AE3D27D4EB4Full) ^
                       (std::uint64_t(k.z) * 0x165667B19E3779F9ull));
  }
};
PointKey KeyOf(float x, float y, float z) {
  // +0 and -0 are one corner.
  auto bits = [](float v) {
    std::uint32_t b = 0;
    v = v == 0 ? 0.0f : v;
    std::memcpy(&b, &v, sizeof b);
    return b;
  };
  return {bits(x), bits(y), bits(z)};
}

template <typename T>
void Append(std::vector<unsigned char>& bytes, const T& value) {
  const auto* p = reinterpret_cast<const unsigned char*>(&value);
  bytes.insert(bytes.end(), p, p + sizeof value);
}

// The colour of a shading class: the brightest shade the view fills its faces
// with (ShadeColor's largest step), as linear RGB for glTF.
std::vector<double> ClassColour(int colorClass) {
  const std::uint32_t rgb = kPaletteColors[std::size_t(64 * colorClass + 27 + 50)];
  auto linear = [](std::uint32_t channel) {
    const double c = double(channel & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return {linear(rgb >> 16), linear(rgb >> 8), linear(rgb), 1.0};
}

// The standard colour the shading class ramps up to, by its name.
constexpr std::array<const char*, 8> kClassNames = {"grey", "blue", "green", "cyan", "red", "magenta", "yellow", "grey"};

double Metres(float units) { return double(units) / kGlbUnitsPerMetre; }

tinygltf::Value NodeExtras(const Log& log) {
  tinygltf::Value::Object section{{"width", tinygltf::Value(Metres(log.width))},
                                  {"height", tinygltf::Value(Metres(log.height))}};
  tinygltf::Value::Object extras{{"length", tinygltf::Value(Metres(log.length))},
                                 {"section", tinygltf::Value(std::move(section))},
                                 {"wall", tinygltf::Value(int(log.wall))},
                                 {"tier", tinygltf::Value(int(log.tier))},
                                 {"course", tinygltf::Value(int(log.course))}};
  if (log.isBeam()) extras.emplace("beam", tinygltf::Value(int(log.piece)));
  return tinygltf::Value(std::move(extras));
}

// Places a mesh built in the log's frame at the log: its start point, and a
// turn about the up axis from X to the log's direction.
void PlaceNode(tinygltf::Node& node, const Log& log) {
  const GlbPoint start = GlbFromHouse(log.x, log.y, log.z);
  node.translation = {start.x, start.y, start.z};
  const double angle = std::atan2(double(log.dirY), double(log.dirX));
  if (angle != 0) node.rotation = {0.0, std::sin(angle / 2), 0.0, std::cos(angle / 2)};
}

// Adds the mesh's vertices and triangles to the buffer, each corner once,
// each face split as the shaded view splits it; gives the mesh.
tinygltf::Mesh BuildMesh(tinygltf::Model& model, std::vector<unsigned char>& positions,
                         std::vector<unsigned char>& indices, const MeshBuild& build, int material) {
  std::unordered_map<PointKey, std::uint32_t, PointKeyHash> corner;
  std::vector<std::array<float, 3>> vertices;
  std::vector<std::uint32_t> triangles;
  std::array<std::uint32_t, 4> face{};
  for (std::size_t f = 0; f + 3 < build.corners.size(); f += 4) {
    for (std::size_t k = 0; k < 4; ++k) {
      const Vec3& p = build.corners[f + k];
      const GlbPoint g = GlbFromHouse(p.x, p.y, p.z);
      const std::array<float, 3> v{float(g.x), float(g.y), float(g.z)};
      const auto [it, added] = corner.try_emplace(KeyOf(v[0], v[1], v[2]), std::uint32_t(vertices.size()));
      if (added) vertices.push_back(v);
      face[k] = it->second;
    }
    const Vec3* p = &build.corners[f];
    const QuadSplit split = SplitQuad(p[0], p[1], p[2], p[3]);
    for (const auto& t : {split.a, split.b}) {
      const std::uint32_t a = face[std::size_t(t[0])], b = face[std::size_t(t[1])], c = face[std::size_t(t[2])];
      // A face folded to a line or a point shows nothing.
      if (a == b || b == c || a == c) continue;
      triangles.insert(triangles.end(), {a, b, c});
    }
  }

  std::array<double, 3> low{}, high{};
  low.fill(std::numeric_limits<double>::max());
  high.fill(std::numeric_limits<double>::lowest());
  for (const auto& v : vertices)
    for (std::size_t k = 0; k < 3; ++k) {
      low[k] = std::min(low[k], double(v[k]));
      high[k] = std::max(high[k], double(v[k]));
      Append(positions, v[k]);
    }
  for (const std::uint32_t i : triangles) Append(indices, i);

  tinygltf::Accessor position;
  position.bufferView = 0;
  position.byteOffset = positions.size() - vertices.size() * 12;
  position.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
  position.type = TINYGLTF_TYPE_VEC3;
  position.count = vertices.size();
  position.minValues.assign(low.begin(), low.end());
  position.maxValues.assign(high.begin(), high.end());
  tinygltf::Accessor index;
  index.bufferView = 1;
  index.byteOffset = indices.size() - triangles.size() * 4;
  index.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
  index.type = TINYGLTF_TYPE_SCALAR;
  index.count = triangles.size();

  tinygltf::Primitive primitive;
  primitive.attributes["POSITION"] = int(model.accessors.size());
  model.accessors.push_back(std::move(position));
  primitive.indices = int(model.accessors.size());
  model.accessors.push_back(std::move(index));
  primitive.material = material;
  primitive.mode = TINYGLTF_MODE_TRIANGLES;
  tinygltf::Mesh mesh;
  mesh.primitives.push_back(std::move(primitive));
  return mesh;
}

}  // namespace

std::string HouseGlb(const House& house, const LogTable& logs) {
  tinygltf::Model model;
  model.asset.version = "2.0";
  model.asset.generator = "loghouse";

  // The meshes: each log joins a mesh of its group with the same faces, so a
  // group of identical logs is one mesh (two when its logs' faces differ).
  Drawing d;
  Log scratch;
  std::vector<Vec3> corners;
  std::vector<MeshBuild> meshes;
  std::unordered_map<std::size_t, std::vector<int>> meshesOfGroup;
  std::vector<int> meshOfLog(logs.logs.size(), -1);
  for (std::size_t i = 0; i < logs.logs.size(); ++i) {
    const Log& log = logs.logs[i];
    const int colorClass = LogFrameFaces(d, log, scratch, corners);
    if (colorClass == 0 || corners.empty()) continue;
    const std::size_t group = log.group < 0 ? std::size_t(-log.group - 1) : i;
    std::vector<int>& candidates = meshesOfGroup[group];
    for (const int m : candidates)
      if (meshes[std::size_t(m)].colorClass == colorClass && SameCorners(meshes[std::size_t(m)].corners, corners))
        meshOfLog[i] = m;
    if (meshOfLog[i] < 0) {
      meshOfLog[i] = int(meshes.size());
      candidates.push_back(meshOfLog[i]);
      meshes.push_back({corners, colorClass, i});
    }
  }

  // A material for every shading class the logs are drawn in.
  std::map<int, int> materialOfClass;
  for (const MeshBuild& mesh : meshes) materialOfClass.emplace(mesh.colorClass, 0);
  for (auto& [colorClass, material] : materialOfClass) {
    material = int(model.materials.size());
    tinygltf::Material m;
    m.name = std::string("logs ") + kClassNames[std::size_t(colorClass)];
    m.pbrMetallicRoughness.baseColorFactor = ClassColour(colorClass);
    m.pbrMetallicRoughness.metallicFactor = 0;
    m.pbrMetallicRoughness.roughnessFactor = 1;
    // The view shades both sides of a face alike, whichever way it turns.
    m.doubleSided = true;
    model.materials.push_back(std::move(m));
  }

  std::vector<unsigned char> positions, indices;
  for (const MeshBuild& build : meshes) {
    model.meshes.push_back(BuildMesh(model, positions, indices, build, materialOfClass.at(build.colorClass)));
    model.meshes.back().name = Cp866ToUtf8(LogMark(house, logs.logs[build.firstLog]));
  }

  tinygltf::Scene scene;
  // Named always: a scene with neither a name nor nodes would be written as null.
  scene.name = house.projectName.empty() ? std::string("loghouse") : Cp866ToUtf8(house.projectName);
  for (std::size_t i = 0; i < logs.logs.size(); ++i) {
    if (meshOfLog[i] < 0) continue;
    const Log& log = logs.logs[i];
    tinygltf::Node node;
    node.name = Cp866ToUtf8(LogMark(house, log));
    node.mesh = meshOfLog[i];
    PlaceNode(node, log);
    node.extras = NodeExtras(log);
    scene.nodes.push_back(int(model.nodes.size()));
    model.nodes.push_back(std::move(node));
  }
  model.scenes.push_back(std::move(scene));
  model.defaultScene = 0;

  if (!meshes.empty()) {
    tinygltf::Buffer buffer;
    buffer.data = std::move(positions);
    const std::size_t indexStart = buffer.data.size();
    buffer.data.insert(buffer.data.end(), indices.begin(), indices.end());
    tinygltf::BufferView vertexView;
    vertexView.buffer = 0;
    vertexView.byteOffset = 0;
    vertexView.byteLength = indexStart;
    vertexView.byteStride = 12;
    vertexView.target = TINYGLTF_TARGET_ARRAY_BUFFER;
    tinygltf::BufferView indexView;
    indexView.buffer = 0;
    indexView.byteOffset = indexStart;
    indexView.byteLength = buffer.data.size() - indexStart;
    indexView.target = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
    model.bufferViews = {std::move(vertexView), std::move(indexView)};
    model.buffers.push_back(std::move(buffer));
  }

  std::ostringstream out;
  tinygltf::TinyGLTF writer;
  writer.WriteGltfSceneToStream(&model, out, false, true);
  return std::move(out).str();
}

ExportResult ExportHouseGlb(const ExportSources& s) { return {HouseGlb(*s.house, *s.logs), {}}; }

}  // namespace loghouse
