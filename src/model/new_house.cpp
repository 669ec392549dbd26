// The new house: the description every run starts from and the `New` command builds.
#include "model/house_model.h"

namespace loghouse {

// A field of the house that is not assigned here keeps its old value.
void NewDefaultHouse(House& house) {
  house.settings = HouseSettings{};
  HouseSettings& s = house.settings;
  s.firstCourseDirection = 1;
  s.crossCutMode = 0;
  s.bottomLogHalf = 0;
  s.topLogHalf = 0;
  s.defaultLowerCourse = 1;
  s.defaultUpperCourse = 16;
  s.defaultLogWidth = 14;
  s.defaultLogHeight = 14;
  s.defaultLogEndProjection = 7;

  // The axes are the outer faces of a 560 x 370 box of walls.
  house.xAxes = {{20, +1}, {580, -1}};
  // AddBeamLogs shifts an axis half a log width towards its side: 30 becomes 37, 400 becomes 393.
  house.yAxes = {{30, +1}, {400, -1}};

  house.courseHeight = 14;

  // Must precede the calls below, which address walls by number from 1.
  house.walls.assign(4, Wall{});
  SetAxisWall(house, 1, 1, 1, 1, 2);
  SetAxisWall(house, 2, 1, 2, 1, 2);
  SetAxisWall(house, 3, 2, 1, 1, 2);
  SetAxisWall(house, 4, 2, 2, 1, 2);

  house.wall(1).openings = {{.offset = 100, .sill = 100, .type = 1}};
  // Types count from 1 and supply the size: type 2 is 100 by 200, so this opening spans heights 14
  // to 214.
  house.wall(3).openings = {{.offset = 100, .sill = 100, .type = 1}, {.offset = 300, .sill = 14, .type = 2}};

  house.openingTypes = {
      {100, 100, std::string("Окно"_cp866)},
      {100, 200, std::string("Дверь"_cp866)},
      {50, 50, std::string("Оконце"_cp866)},
  };

  house.wall(1).dowels = {{80, 87, 220}, {220, 87, 220}};

  // Direction 1 runs along Y, so position becomes the log's x; AddBeamLogs skips the beam unless
  // both axes are Y=Const.
  const Beam beam{.direction = 1, .position = 0, .height = 210, .axisBegin = 1, .axisEnd = 2,
                  .projectionBegin = 50, .projectionEnd = 7};
  house.beams = {beam, beam};
  house.beams[0].position = 450;
  house.beams[1].position = 250;
}

std::string RussianAxisLetters() { return std::string(kRussianAxisLetters); }
// The leading 0 puts A at index 1.
std::string LatinAxisLetters() { return "0ABCDEFGHIJKLMNOPQRSTUWXYZ"; }

}  // namespace loghouse
