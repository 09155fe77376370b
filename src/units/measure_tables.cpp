/*
 * Holds the fixed facts about each measure and checks them while compiling. A row's place is the
 * measure's number, so rows cannot be reordered or removed without changing what every later
 * number means; the numbers beside them are only comments. The exponents stand in the order mass,
 * length, time, temperature, charge, angle: Force is 1, 1, -2. Rows 76 to 87 have units in the
 * last generation alone and give neither exponents nor name, which the measure's record takes from
 * here only before NX 10.
 */
#include "units/measure_tables.h"

namespace Tessra {
namespace {

// clang-format off
constexpr MeasureRow kUnitMeasureTable[] = {
  // units in NX 3, 5, 7, 8 and 10; exponents; name
  /*  0 */ {{ 4, 10, 10, 10, 10}, { 0,  1,  0,  0,  0,  0}, "Length"},
  /*  1 */ {{ 4,  5,  5,  5,  5}, { 0,  2,  0,  0,  0,  0}, "Area"},
  /*  2 */ {{ 4,  5,  5,  5,  5}, { 0,  3,  0,  0,  0,  0}, "Volume"},
  /*  3 */ {{ 5,  6,  6,  8,  9}, { 1,  0,  0,  0,  0,  0}, "Mass"},
  /*  4 */ {{ 5,  7,  7,  7, 11}, { 1, -3,  0,  0,  0,  0}, "Mass Density"},
  /*  5 */ {{ 4,  4,  4,  4,  4}, { 1, -1, -2,  0,  0,  0}, "Fatigue Strength Coefficient"},
  /*  6 */ {{ 3,  3,  3,  3,  3}, { 0,  0,  1,  0,  0,  0}, "Time"},
  /*  7 */ {{ 2,  2,  2,  2,  3}, { 0,  0,  0,  0,  0,  1}, "Angle"},
  /*  8 */ {{ 4,  4,  7,  8,  8}, { 0,  1, -1,  0,  0,  0}, "Velocity"},
  /*  9 */ {{ 5,  5,  5,  5,  5}, { 0,  1, -2,  0,  0,  0}, "Acceleration"},
  /* 10 */ {{ 3,  3,  3,  4,  4}, { 1,  1, -2,  0,  0,  0}, "Force"},
  /* 11 */ {{ 5,  5,  5,  5,  6}, { 1,  0, -2,  0,  0,  0}, "Force Per Unit Length"},
  /* 12 */ {{ 7,  7, 12, 12, 12}, { 1, -1, -2,  0,  0,  0}, "Pressure"},
  /* 13 */ {{ 5,  5,  5,  5,  5}, { 1,  2, -2,  0,  0,  0}, "Moment"},
  /* 14 */ {{ 4,  4,  6,  6,  6}, { 1, -1, -2,  0,  0,  0}, "Stress"},
  /* 15 */ {{ 2,  2,  2,  2,  2}, { 0,  0,  0,  0,  0,  0}, "Strain"},
  /* 16 */ {{ 5,  5,  5,  5,  5}, { 1,  2, -2,  0,  0,  0}, "Strain Energy"},
  /* 17 */ {{ 5,  5,  5,  5,  5}, { 1, -1, -2,  0,  0,  0}, "Strain Energy Density"},
  /* 18 */ {{ 3,  4,  4,  4,  4}, { 0,  0,  0,  1,  0,  0}, "Temperature"},
  /* 19 */ {{ 3,  3, 10, 11, 11}, { 1,  0, -3,  0,  0,  0}, "Heat Flux"},
  /* 20 */ {{ 3,  3, 10, 11, 12}, { 1,  0, -3, -1,  0,  0}, "Convection Coefficient"},
  /* 21 */ {{ 5,  5,  5, 11, 12}, { 1,  1, -3, -1,  0,  0}, "Thermal Conductivity"},
  /* 22 */ {{ 3,  3,  3,  3,  3}, { 0,  0,  0, -1,  0,  0}, "Thermal Expansion Coefficient"},
  /* 23 */ {{ 4,  5,  5,  7,  8}, { 0,  2, -2, -1,  0,  0}, "Specific Heat"},
  /* 24 */ {{ 4,  4,  4,  4,  4}, { 0,  0, -1,  0,  0,  1}, "Angular Velocity"},
  /* 25 */ {{ 4,  4,  4,  4,  4}, { 0,  0, -2,  0,  0,  1}, "Angular Acceleration"},
  /* 26 */ {{ 1,  1,  1,  1,  1}, { 0,  0,  0,  0,  0,  0}, "Fatigue Life"},
  /* 27 */ {{ 3,  3,  3,  4,  5}, { 1,  2, -3,  0,  0,  0}, "Heat Flow Rate"},
  /* 28 */ {{ 3,  3,  3, 10, 10}, { 1,  2, -2,  0,  0,  0}, "Thermal Energy"},
  /* 29 */ {{ 0,  3,  3,  3,  7}, { 1,  2,  0,  0,  0,  0}, "Mass Moment of Inertia"},
  /* 30 */ {{ 0,  7, 11, 11, 11}, { 1, -1, -1,  0,  0,  0}, "Dynamic Viscosity"},
  /* 31 */ {{ 0,  6,  6,  7,  7}, { 1, -1, -3,  0,  0,  0}, "Heat Generation"},
  /* 32 */ {{ 0,  4,  6,  7,  7}, { 1,  2, -3, -1,  0,  0}, "Thermal Conductance"},
  /* 33 */ {{ 0,  6,  9, 10, 10}, { 1,  1, -3, -1,  0,  0}, "Conductance per Unit Length"},
  /* 34 */ {{ 0,  4,  6,  7,  7}, {-1, -2,  3,  1,  0,  0}, "Thermal Resistance"},
  /* 35 */ {{ 0,  5, 11, 11, 12}, { 1,  0, -1,  0,  0,  0}, "Mass Flow Rate"},
  /* 36 */ {{ 0,  7, 12, 12, 12}, { 0,  3, -1,  0,  0,  0}, "Volume Flow Rate"},
  /* 37 */ {{ 0,  4,  4,  4,  4}, { 0,  0,  0,  1,  0,  0}, "Temperature Difference"},
  /* 38 */ {{ 0,  4,  4,  4,  4}, { 0,  0, -1,  0,  0,  0}, "Frequency"},
  /* 39 */ {{ 0,  4,  4,  4,  4}, { 0, -1,  0,  0,  0,  0}, "Coefficient per Unit Length"},
  /* 40 */ {{ 0,  4,  4,  4,  4}, { 0,  4,  0,  0,  0,  0}, "Moment of Inertia (Area)"},
  /* 41 */ {{ 0,  3,  3,  6,  6}, { 1,  0, -1,  0,  0,  0}, "Viscous Damping"},
  /* 42 */ {{ 0,  4,  4,  5,  5}, { 1,  2, -2,  0,  0,  0}, "Energy"},
  /* 43 */ {{ 0,  4,  9,  9,  9}, { 1,  2, -3,  0,  0,  0}, "Power"},
  /* 44 */ {{ 0,  5,  5,  5,  5}, { 1,  1, -1,  0,  0,  0}, "Momentum"},
  /* 45 */ {{ 0,  4,  4,  4,  4}, { 0, -1,  0,  1,  0,  0}, "Temperature Gradient"},
  /* 46 */ {{ 0,  4,  4,  4,  4}, { 0,  2, -2,  0,  0,  0}, "Energy per Unit Mass"},
  /* 47 */ {{ 0,  4,  4,  4,  4}, { 0,  2, -3,  0,  0,  0}, "Dissipation Rate of Energy per Unit Mass"},
  /* 48 */ {{ 0,  6,  6,  6,  6}, { 1, -2, -1,  0,  0,  0}, "Mass Flux"},
  /* 49 */ {{ 0,  8,  8,  8,  8}, { 1, -1,  0,  0,  0,  0}, "Mass per Unit Length"},
  /* 50 */ {{ 0,  8,  8,  8,  8}, { 1, -2,  0,  0,  0,  0}, "Mass per Unit Area"},
  /* 51 */ {{ 0,  2,  3,  3,  3}, { 0,  0, -1,  0,  1,  0}, "Electric Current"},
  /* 52 */ {{ 0,  1,  1,  2,  3}, { 1,  2, -1,  0, -2,  0}, "Electrical Resistance"},
  /* 53 */ {{ 0,  4,  9, 10, 11}, { 1,  3, -1,  0, -2,  0}, "Electrical Resistivity"},
  /* 54 */ {{ 0,  1,  1,  2,  3}, {-1, -2,  1,  0,  2,  0}, "Electrical Conductance"},
  /* 55 */ {{ 0,  2,  3,  3,  4}, { 1,  2, -2,  0, -1,  0}, "Voltage"},
  /* 56 */ {{ 0,  4,  4,  5,  6}, { 1,  2, -2, -1, -1,  0}, "Voltage per Temperature"},
  /* 57 */ {{ 0,  7,  7,  7,  7}, { 0,  2, -1,  0,  0,  0}, "Diffusivity"},
  /* 58 */ {{ 0,  5,  5,  8,  8}, { 0,  2, -2,  0,  0,  0}, "Latent Heat per Mass"},
  /* 59 */ {{ 0,  5,  5,  6,  6}, { 1,  0, -2,  0,  0,  0}, "Thermal Energy per Area"},
  /* 60 */ {{ 0,  2,  2,  2,  2}, { 0,  0,  0, -1,  0,  0}, "Thermal PID Gain"},
  /* 61 */ {{ 0,  2,  2,  2,  2}, { 0,  0, -1, -1,  0,  0}, "Thermal PID Integral Term Constant"},
  /* 62 */ {{ 0,  2,  2,  2,  2}, { 0,  0,  1, -1,  0,  0}, "Thermal PID Derivative Term Constant"},
  /* 63 */ {{ 0,  4,  4,  4,  4}, { 1, -2, -1,  0,  0,  0}, "Head Loss Coefficient"},
  /* 64 */ {{ 0,  4,  4,  4,  4}, {-2,  2,  4,  0,  0,  0}, "Tsai-Wu Coefficient"},
  /* 65 */ {{ 0,  0,  3,  3,  7}, { 1,  1,  0,  0,  0,  0}, "Mass Length"},
  /* 66 */ {{ 0,  0,  5,  5,  5}, { 0, -3,  0,  0,  0,  0}, "Per Volume"},
  /* 67 */ {{ 0,  0,  0,  4,  4}, { 0,  6,  0,  0,  0,  0}, "Warping constant"},
  /* 68 */ {{ 0,  0,  0,  6,  6}, {-1,  1,  2,  0,  0,  0}, "Stress Compliance"},
  /* 69 */ {{ 0,  0,  0,  6,  6}, {-1,  2,  2,  0,  0,  0}, "Length Per Unit Pressure"},
  /* 70 */ {{ 0,  0,  0,  6,  7}, { 1, -2, -2,  0,  0,  0}, "Pressure Per Unit Length"},
  /* 71 */ {{ 0,  0,  0,  6, 10}, { 1, -2, -1,  0,  0,  0}, "Pressure Per Unit Velocity"},
  /* 72 */ {{ 0,  0,  0, 10, 10}, { 1,  2, -2,  0,  0, -1}, "Moment Per Angle"},
  /* 73 */ {{ 0,  0,  0,  3,  3}, { 0,  0, -1,  0,  0,  0}, "Coefficient Per Unit Time"},
  /* 74 */ {{ 0,  0,  0, 10, 10}, { 1,  2, -1,  0,  0, -1}, "Angular Momentum Per Unit Angle"},
  /* 75 */ {{ 0,  0,  0,  7,  7}, { 1,  2, -2, -1,  0,  0}, "Thermal Capacitance"},
  /* 76 */ {{ 0,  0,  0,  0,  5}},
  /* 77 */ {{ 0,  0,  0,  0, 11}},
  /* 78 */ {{ 0,  0,  0,  0,  5}},
  /* 79 */ {{ 0,  0,  0,  0, 12}},
  /* 80 */ {{ 0,  0,  0,  0,  4}},
  /* 81 */ {{ 0,  0,  0,  0,  4}},
  /* 82 */ {{ 0,  0,  0,  0,  4}},
  /* 83 */ {{ 0,  0,  0,  0,  3}},
  /* 84 */ {{ 0,  0,  0,  0,  5}},
  /* 85 */ {{ 0,  0,  0,  0, 10}},
  /* 86 */ {{ 0,  0,  0,  0,  3}},
  /* 87 */ {{ 0,  0,  0,  0,  3}},
};
// clang-format on

constexpr int TotalUnits(size_t generation) {
  // The generation is a column of unitCounts and not a version number: 0 stands for NX 3, 1 for NX
  // 5, 2 for NX 7, 3 for NX 8 and 4 for NX 10.
  int total = 0;
  // In column 0 the first four rows add 4, 4, 4 and 5, which makes 17, and row 28 brings the total
  // to 112. From row 29 on that column holds zeros, as NX 3 has no units for those measures, so
  // they add nothing. A measure that a generation lacks needs its zero all the same, to keep the
  // later columns in place.
  for (const MeasureRow& row : kUnitMeasureTable) total += row.unitCounts[generation];
  // Being constexpr, the sum can be used in the assertions below and costs nothing at run time.
  return total;
}
// The last row is 87, so the count must be 88. A row left out at 51 would put Electrical
// Resistance under the number of Electric Current and shift all that follow; this stops the build
// instead. It cannot notice two rows that have changed places, since the count stays the same.
static_assert(std::size(kUnitMeasureTable) == kMeasureCount);
// One total for each generation guards the counts against a slip of the keyboard. A new unit has
// to be entered in its row and in the total together: raising Length from 10 to 11 in the last
// column asks for 540 in place of 539. The totals say nothing about exponents or names, nor about
// two changes in one column that cancel out, so those have to be compared by eye.
static_assert(TotalUnits(0) == 112 && TotalUnits(1) == 278 && TotalUnits(2) == 344 &&
              TotalUnits(3) == 440 && TotalUnits(4) == 539);

}  // namespace

// The table is local to this source, and this span is the way to it. It refers to static storage,
// so it stays valid for the whole run and nobody has to free it. Indexing a span does not promise
// a range check: a caller must bring a measure from 0 to 87.
std::span<const MeasureRow> UnitMeasureTable() { return kUnitMeasureTable; }

}  // namespace Tessra
