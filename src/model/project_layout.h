// The lines of the project file as tables of fields, shared by the writer and
// the reader: each record line is a row of fields in file order, with the width
// and decimals the writer uses and the version from which a reader finds it.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/cp866.h"
#include "model/house.h"

namespace loghouse::project_layout {

enum class FieldKind {
  index,     // the record's number: written, read and ignored
  scratch,   // a column the writer fills with 0 and the reader keeps aside (slot)
  integer,   // an int32 member
  real,      // a float member
};

template <class Record>
struct Field {
  FieldKind kind = FieldKind::index;
  int width = 0;
  int decimals = 0;
  int32_t Record::*integer = nullptr;
  float Record::*real = nullptr;
  int slot = 0;          // for scratch columns
  int fromVersion = 0;   // the field is in files of this version and later
};

template <class R>
constexpr Field<R> Index(int width) { return {FieldKind::index, width}; }
template <class R>
constexpr Field<R> Scratch(int width, int slot) { return {FieldKind::scratch, width, 0, nullptr, nullptr, slot}; }
template <class R>
constexpr Field<R> Int(int width, int32_t R::*member, int fromVersion = 0) {
  return {FieldKind::integer, width, 0, member, nullptr, 0, fromVersion};
}
template <class R>
constexpr Field<R> Real(int width, int decimals, float R::*member) {
  return {FieldKind::real, width, decimals, nullptr, member};
}

// Line 3 (version 3 and later).
inline constexpr Field<HouseSettings> kSettingsLine[] = {
    Real(8, 2, &HouseSettings::defaultLogHeight),
    Real(8, 2, &HouseSettings::defaultLogWidth),
    Real(8, 2, &HouseSettings::defaultLogEndProjection),
    Int(6, &HouseSettings::firstCourseDirection),
    Int(6, &HouseSettings::bottomLogHalf),
    Int(6, &HouseSettings::topLogHalf),
    Int(6, &HouseSettings::crossCutMode),
};

inline constexpr Field<WallAxis> kAxisLine[] = {
    Index<WallAxis>(5),
    Real(8, 3, &WallAxis::coord),
    Int(3, &WallAxis::side),
};

// Below version 4 the three scratch columns hold the wall's axis and its range
// along it; version 4 writes zeros there (" 0   0   0 " after the direction's
// separator, so the first is 2 wide) and the four node columns after them.
inline constexpr int kWallScratchSlots = 3;
inline constexpr Field<Wall> kWallLine[] = {
    Index<Wall>(3),
    Int(3, &Wall::direction),
    Scratch<Wall>(2, 0),
    Scratch<Wall>(3, 1),
    Scratch<Wall>(3, 2),
    Int(3, &Wall::xAxisBegin, 4),
    Int(3, &Wall::xAxisEnd, 4),
    Int(3, &Wall::yAxisBegin, 4),
    Int(3, &Wall::yAxisEnd, 4),
    Int(3, &Wall::lowerCourse),
    Int(3, &Wall::upperCourse),
    Real(8, 3, &Wall::logWidth),
    Real(8, 3, &Wall::logHeight),
    Int(3, &Wall::ks),
};

inline constexpr Field<Tier> kTierLine[] = {
    Index<Tier>(8),
    Int(6, &Tier::lowerCourse),
    Int(6, &Tier::upperCourse),
    Real(8, 3, &Tier::beginProjection),
    Real(8, 3, &Tier::beginGableStep),
    Real(8, 3, &Tier::endProjection),
    Real(8, 3, &Tier::endGableStep),
};

// Version 2 and later.
inline constexpr Field<Tier> kTierEndsLine[] = {
    Index<Tier>(8),
    Int(4, &Tier::lowerBeginEnd),
    Int(4, &Tier::lowerEndEnd),
    Int(4, &Tier::middleBeginEnd),
    Int(4, &Tier::middleEndEnd),
    Int(4, &Tier::upperBeginEnd),
    Int(4, &Tier::upperEndEnd),
};

// The opening line is written whole; the reader reads the size part only for
// openings that are not of a standard type.
inline constexpr Field<Opening> kOpeningHead[] = {
    Index<Opening>(8),
    Real(8, 3, &Opening::offset),
    Real(8, 3, &Opening::sill),
    Int(3, &Opening::type),
};
inline constexpr Field<Opening> kOpeningSize[] = {
    Real(8, 3, &Opening::width),
    Real(8, 3, &Opening::height),
    Real(8, 3, &Opening::cornerStep),
};

inline constexpr Field<Dowel> kDowelLine[] = {
    Index<Dowel>(8),
    Real(8, 3, &Dowel::offset),
    Real(8, 3, &Dowel::fromHeight),
    Real(8, 3, &Dowel::toHeight),
};

inline constexpr Field<Beam> kBeamLine[] = {
    Index<Beam>(8),
    Int(8, &Beam::direction),
    Real(8, 3, &Beam::position),
    Real(8, 3, &Beam::height),
    Int(8, &Beam::axisBegin),
    Int(8, &Beam::axisEnd),
    Real(8, 3, &Beam::projectionBegin),
    Real(8, 3, &Beam::projectionEnd),
};

// Followed by one space and the name.
inline constexpr Field<OpeningType> kOpeningTypeLine[] = {
    Index<OpeningType>(3),
    Real(8, 3, &OpeningType::width),
    Real(8, 3, &OpeningType::height),
};

// Width of the number on each count line ("I 8" or, after the wall number, "I 3").
inline constexpr int kCountWidth = 8;
inline constexpr int kWallCountWidth = 3;  // wall number and count of its tiers, openings, dowels
inline constexpr int kBeamCountWidth = 3;
inline constexpr int kVersionWidth = 3;

// Sections present from these versions on.
inline constexpr int kSettingsFromVersion = 3;
inline constexpr int kTierEndsFromVersion = 2;
inline constexpr int kDowelsAndBeamsFromVersion = 1;

// Label lines, in code page 866.
inline constexpr std::string_view kXAxesLabel = " Осей по X "_cp866;
inline constexpr std::string_view kXAxesHeader = " I      X"_cp866;
inline constexpr std::string_view kYAxesLabel = " Осей по Y "_cp866;
inline constexpr std::string_view kYAxesHeader = " I      Y"_cp866;
inline constexpr std::string_view kWallsLabel = " Стен"_cp866;
inline constexpr std::string_view kWallsHeader =
    " I  JS  IS IA1 IA2 IX1 IX2 IY1 IY2  N1  N2 D H KS Стена  Напр.  Ось  Нач. Кон. "_cp866;
inline constexpr std::string_view kTiersLabel = " Стена  Ярусов"_cp866;
inline constexpr std::string_view kTiersHeader = " Ярус    Венец н.  Венец в.  A1   B1       A2     B2"_cp866;
inline constexpr std::string_view kTierEndsHeader = " Ярус    Типы законцовок"_cp866;
inline constexpr std::string_view kOpeningsLabel = " Стена  Проемов"_cp866;
inline constexpr std::string_view kOpeningsHeader = "     Проем  Смещение  Тип"_cp866;
inline constexpr std::string_view kDowelsLabel = " Стена  Нагелей"_cp866;
inline constexpr std::string_view kDowelsHeader = "     Нагель  Смещение  H1     H2"_cp866;
inline constexpr std::string_view kBeamsLabel = " Балок"_cp866;
inline constexpr std::string_view kBeamsHeader = " Балка Напр. X,Y     Z   Оси стен  Выпуск концов"_cp866;
inline constexpr std::string_view kOpeningTypesLabel = " Типов проемов"_cp866;
inline constexpr std::string_view kOpeningTypesHeader = " Тип    Ширина  Высота"_cp866;

}  // namespace loghouse::project_layout
