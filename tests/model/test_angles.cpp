// The program's angle constants: each named factor is the very figure the records, the
// files and the written programs were made with, to the last bit.
#include <gtest/gtest.h>

#include "model/Angles.h"

namespace {

TEST(Angles, NamedFactorsAreTheFiguresInUse) {
  struct Row {
    const char* name;
    double value, figure;
  } rows[] = {
      {"degrees per radian", ProgramDegPerRad, 57.29577951307855},
      {"radians per degree", ProgramRadPerDeg, 0.017453292519944444},
      {"one over the program's pi", 1 / ProgramPi, 0.3183098861837697},
      {"one over pi", 1 / MathPi, 0.3183098861837907},
      {"a whole turn", 2 * MathPi, 6.283185307179586},
      {"radians per record unit", ProgramRadPerUnit, 3.14159265359 / 180.0 / 3600.0},
  };
  for (const Row& r : rows) EXPECT_EQ(r.value, r.figure) << r.name;
  EXPECT_EQ(FullCircle, 1296000);
}

}  // namespace
