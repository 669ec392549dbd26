// The logs' picture recorded once and replayed: every sink receives the calls
// the picture makes when it is built afresh (colours, classes, each element
// with its points and texts, the questions for a waiting key), and a record
// follows the logs and the view settings when they change.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "base/worker_pool.h"
#include "drawings/drawing.h"
#include "drawings/drawing_record.h"
#include "drawings/house_view.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

// Writes down every call, element by element (Draw is the sink's default).
class CallLog : public DrawingSink {
 public:
  bool Interrupted() override {
    out << "?";
    return false;
  }
  void SetColor(int c) override { out << "colour " << c << "\n"; }
  void SetColorClass(int c) override { out << "class " << c << "\n"; }
  void Point(const Vec3& p) override { out << "point " << p.x << ' ' << p.y << ' ' << p.z << "\n"; }
  void Polyline(std::span<const Vec3> points) override { Points("polyline", points); }
  void Segments(std::span<const Vec3> points) override { Points("segments", points); }
  void Face(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) override {
    const Vec3 p[4] = {a, b, c, d};
    Points("face", p);
  }
  void Text(const DrawingText& t) override {
    out << "text " << t.text << ' ' << int(t.style) << ' ' << int(t.colour);
    for (const Vec3& c : {t.corner1, t.corner2, t.corner3}) out << ' ' << c.x << ' ' << c.y << ' ' << c.z;
    out << "\n";
  }
  void ObjectsDone() override { out << "done\n"; }
  std::ostringstream out;

 private:
  void Points(const char* what, std::span<const Vec3> points) {
    out << what;
    for (const Vec3& p : points) out << ' ' << p.x << ' ' << p.y << ' ' << p.z;
    out << "\n";
  }
};

struct RecordedHouse : ::testing::TestWithParam<int> {
  RecordedHouse() {
    house = test_support::GridHouse({.xAxes = 4, .yAxes = 3, .courses = 8});
    GenerateLogs(house, logs);
    view.shadedView = GetParam();
    view.scaleX = 3;
  }
  // The calls of DrawHouse built afresh and through the cache.
  void ExpectSameCalls(const char* when) { ExpectSameCallsFor(logs, when); }
  void ExpectSameCallsFor(const LogTable& table, const char* when) {
    CallLog fresh, replayed;
    Drawing d1, d2;
    DrawHouse(fresh, d1, house, shown, table, view);
    DrawHouse(replayed, d2, cache, house, shown, table, view);
    ASSERT_GT(fresh.out.str().size(), 1000u) << when;
    EXPECT_EQ(fresh.out.str(), replayed.out.str()) << when;
  }
  House house;
  HouseViewSettings shown;
  LogTable logs;
  ViewState view;
  HousePictureCache cache;
};

TEST_P(RecordedHouse, EverySinkReceivesTheCallsOfAFreshPicture) {
  ExpectSameCalls("recorded");
  ExpectSameCalls("replayed");
  shown.currentWall = 2;
  ExpectSameCalls("one wall shown");
  shown.currentWall = 0;
  house = test_support::GridHouse({.xAxes = 3, .yAxes = 3, .courses = 5});
  GenerateLogs(house, logs);
  ExpectSameCalls("logs generated again");
  view.shadedView = 1 - view.shadedView;
  ExpectSameCalls("the other drawing mode");
}

// A large house is recorded in ranges of logs on the worker threads, put
// together in table order: the calls are those of the one picture.
TEST_P(RecordedHouse, ALargeHouseRecordedInPartsMakesTheSameCalls) {
  SetWorkerThreads(4);
  house = test_support::GridHouse({.xAxes = 8, .yAxes = 7, .courses = 8});
  GenerateLogs(house, logs);
  ASSERT_GT(logs.count(), 2 * 256) << "too few logs for recording in parts";
  ExpectSameCalls("recorded in parts");
  shown.currentWall = 5;
  ExpectSameCalls("one wall of a large house");
  SetWorkerThreads(0);
}

// Logs that GenerateLogs did not make have no generation: every picture of
// them is recorded afresh, so a change in place is seen.
TEST_P(RecordedHouse, LogsFilledByHandAreRecordedEveryTime) {
  LogTable byHand;
  byHand.logs = logs.logs;
  ExpectSameCallsFor(byHand, "filled by hand");
  byHand.logs[3].length += 100;
  byHand.logs[5].z += 50;
  ExpectSameCallsFor(byHand, "changed in place");
}

INSTANTIATE_TEST_SUITE_P(Logs, RecordedHouse, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param ? "Shaded" : "WireFrame");
                         });

TEST(DrawingRecord, RestoresADrawingWhoseLastObjectIsOpen) {
  Drawing d;
  ClearDrawing(d, 9);
  BeginPolyline(d);
  AddPoint(d, 1, 2, 3);
  AddPoint(d, 4, 5, 6);
  EndObject(d);
  BeginSegments(d);
  AddPoint(d, 7, 8, 9);
  AddPoint(d, 1, 1, 1);  // not ended
  AddText(d, "ab", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2);
  DrawingRecord record;
  record.AddDrawing(d);
  Drawing back;
  RestoreDrawing(record, record.drawings[0], back);
  CallLog original, restored;
  original.Draw(d);
  restored.Draw(back);
  EXPECT_EQ(original.out.str(), restored.out.str());
  EXPECT_NE(original.out.str().find("segments 7 8 9 1 1 1"), std::string::npos) << original.out.str();
}

}  // namespace
}  // namespace loghouse
