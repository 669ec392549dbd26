// Houses built in code for tests and benchmarks: a regular grid with walls on
// every axis, random houses that exercise every feature of the generator, and
// a house of many courses that makes no log.
#pragma once

#include <random>

#include "model/house_model.h"
#include "model/log_generation.h"

namespace loghouse::test_support {

struct GridHouseParams {
  int xAxes = 11, yAxes = 11;
  float spacing = 400;
  int courses = 26;
  bool openings = true;
  bool dowels = true;
  bool beams = true;
};

// A grid of axes with a wall along every axis from the first to the last
// cross axis, a window and a door in each wall span, dowels and beams.
inline House GridHouse(const GridHouseParams& p = {}) {
  House house;
  NewDefaultHouse(house);
  house.settings.defaultUpperCourse = p.courses;
  house.xAxes.clear();
  house.yAxes.clear();
  house.walls.clear();
  house.beams.clear();
  for (int i = 0; i < p.xAxes; ++i) AddXAxis(house, {i * p.spacing, i == 0 ? 1 : i == p.xAxes - 1 ? -1 : 0});
  for (int j = 0; j < p.yAxes; ++j) AddYAxis(house, {j * p.spacing, j == 0 ? 1 : j == p.yAxes - 1 ? -1 : 0});
  auto addWall = [&](int wallClass, int axis, int spans) {
    const int w = AddWall(house);
    SetAxisWall(house, w, wallClass, axis, 1, spans);
    Wall& wall = house.wall(w);
    if (p.openings) {
      for (int span = 0; span + 1 < spans; ++span) {
        const float at = span * p.spacing;
        AddOpening(wall, {.offset = at + 60, .sill = 100, .type = 1});
        AddOpening(wall, {.offset = at + 220, .sill = 14, .type = 2});
      }
    }
    if (p.dowels)
      for (int span = 0; span + 1 < spans; ++span) AddDowel(wall, {span * p.spacing + 30, 87, 400});
  };
  for (int i = 1; i <= p.xAxes; ++i) addWall(1, i, p.yAxes);
  for (int j = 1; j <= p.yAxes; ++j) addWall(2, j, p.xAxes);
  if (p.beams)
    for (int i = 1; i < p.xAxes; ++i)
      AddBeam(house, {.direction = 1, .position = i * p.spacing - p.spacing / 2, .height = 210, .axisBegin = 1,
                      .axisEnd = p.yAxes, .projectionBegin = 20, .projectionEnd = 20});
  return house;
}

// A random house: axes, axis and diagonal walls of all classes, several tiers
// with projections and gable steps, openings of every type, dowels, beams
// (some with their axes in the wrong order) and random house-wide settings.
inline House RandomHouse(std::mt19937& rng) {
  auto uniform = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  auto real = [&rng](float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng); };
  // Many values are whole or half centimetres, so that crossings, ends and
  // equal lengths coincide exactly as they do in real houses.
  auto step = [&](int low, int high) { return float(uniform(low, high)) * 0.5f; };

  House house;
  NewDefaultHouse(house);
  HouseSettings& s = house.settings;
  s.firstCourseDirection = uniform(1, 2);
  s.crossCutMode = uniform(-1, 1);
  s.bottomLogHalf = uniform(0, 1);
  s.topLogHalf = uniform(0, 1);
  s.defaultLogWidth = float(uniform(10, 30));
  s.defaultLogHeight = float(uniform(10, 30));
  house.xAxes.clear();
  house.yAxes.clear();
  house.walls.clear();
  house.beams.clear();
  const int xCount = uniform(1, 5), yCount = uniform(1, 5);
  for (int i = 0; i < xCount; ++i) AddXAxis(house, {float(i * 300 + uniform(0, 4) * 25), uniform(-1, 1)});
  for (int j = 0; j < yCount; ++j) AddYAxis(house, {float(j * 250 + uniform(0, 4) * 25), uniform(-1, 1)});

  const int wallCount = uniform(1, 8);
  for (int n = 0; n < wallCount; ++n) {
    const int w = AddWall(house);
    const int kind = uniform(0, 3);
    if (kind == 0) SetAxisWall(house, w, 1, uniform(1, xCount), uniform(1, yCount), uniform(1, yCount));
    else if (kind == 1) SetAxisWall(house, w, 2, uniform(1, yCount), uniform(1, xCount), uniform(1, xCount));
    else SetNodeWall(house, w, uniform(1, 4), uniform(1, xCount), uniform(1, xCount), uniform(1, yCount), uniform(1, yCount));
    Wall& wall = house.wall(w);
    wall.logHeight = float(uniform(1, 3)) * 7;
    wall.logWidth = float(uniform(1, 3)) * 7;
    wall.tiers.clear();
    int course = uniform(1, 3);
    for (int t = uniform(1, 3); t > 0; --t) {
      Tier tier;
      tier.lowerCourse = course;
      tier.upperCourse = course + uniform(0, 6);
      course = tier.upperCourse + 1;
      tier.beginProjection = step(-14, 30);
      tier.endProjection = step(-14, 30);
      tier.beginGableStep = step(-20, 20) * float(uniform(0, 1));
      tier.endGableStep = step(-20, 20) * float(uniform(0, 1));
      tier.lowerBeginEnd = uniform(0, 2), tier.lowerEndEnd = uniform(0, 2);
      tier.middleBeginEnd = uniform(0, 2), tier.middleEndEnd = uniform(0, 2);
      tier.upperBeginEnd = uniform(0, 2), tier.upperEndEnd = uniform(0, 2);
      AddTier(wall, tier);
    }
    for (int k = uniform(0, 5); k > 0; --k) {
      Opening opening;
      opening.type = uniform(-2, 3);
      opening.offset = step(-20, 900);
      opening.sill = float(uniform(-1, 12)) * wall.logHeight / 2;
      opening.width = opening.type == kLogSplit ? 0 : step(20, 240);
      opening.height = opening.type == kLogSplit ? wall.logHeight : float(uniform(1, 8)) * wall.logHeight / 2;
      opening.cornerStep = float(uniform(0, 3)) * 5;
      if (uniform(0, 5) == 0) opening.sill = real(-10, 100);  // a sill off the course grid
      AddOpening(wall, opening);
    }
    for (int k = uniform(0, 3); k > 0; --k) AddDowel(wall, {step(-10, 900), step(-20, 200), step(0, 400)});
  }
  for (int b = uniform(0, 3); b > 0; --b) {
    Beam beam;
    beam.direction = uniform(1, 2);
    beam.position = step(0, 1000);
    beam.height = float(uniform(0, 20)) * 7;
    if (beam.direction == 1) beam.axisBegin = uniform(1, yCount), beam.axisEnd = uniform(1, yCount);
    else beam.axisBegin = yCount + uniform(1, xCount), beam.axisEnd = yCount + uniform(1, xCount);
    beam.projectionBegin = step(0, 60);
    beam.projectionEnd = step(0, 60);
    AddBeam(house, beam);
  }
  return house;
}

// Walls of many tiers over many courses whose reaches are so negative that
// no course makes a log.
inline House NoLogHouse(int walls, int tiers, int lowest, int highest) {
  House house;
  NewDefaultHouse(house);
  house.walls.clear();
  house.beams.clear();
  for (int w = 0; w < walls; ++w) {
    const int number = AddWall(house);
    SetAxisWall(house, number, 1 + w % 2, 1, 1, 2);
    Wall& wall = house.wall(number);
    wall.tiers.clear();
    for (int t = 0; t < tiers; ++t) {
      Tier tier;
      tier.lowerCourse = lowest;
      tier.upperCourse = highest;
      tier.beginProjection = tier.endProjection = -5000;
      AddTier(wall, tier);
    }
  }
  return house;
}

// The default grid house with its logs, generated once for the benchmarks
// that read them many times.
struct GridHouseWithLogs {
  House house = GridHouse();
  LogTable logs;
  GridHouseWithLogs() { GenerateLogs(house, logs); }
};
inline const GridHouseWithLogs& SharedGridHouse() {
  static const GridHouseWithLogs grid;
  return grid;
}

}  // namespace loghouse::test_support
