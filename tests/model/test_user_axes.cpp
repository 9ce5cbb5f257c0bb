// The user's axes: every origin of the work area in both handednesses, in the three
// families (user units, machine units as int32 with separately rounded W and W/2,
// machine units as doubles), the angles, and the way back from typed values.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "support/ProgramFixture.h"

namespace {

class UserAxes : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
    Conv->unitmetric = true;
    Conv->unitimperial = false;
    f->workwidth = 50.0;
    f->workheight = 30.0;
  }
  TForm_Zentova* f = nullptr;
};

// Work area 50 x 30 cm. In machine units W = 283464.566929 (rounded 283465), W/2 rounded
// 141732 (not 283465 / 2), H = 170078.740157 (170079), H/2 rounded 85039.
TEST_F(UserAxes, EveryOriginInBothHandednesses) {
  struct Case {
    int32_t origin;
    bool lefthanded;
    double ux, uy;      // user units of the internal point (10, 4)
    int32_t mx, my;     // machine units of the internal point (1000, 2000)
    double mdx, mdy;    // the same as doubles
  };
  const double W = 50 * 5669.29133858, H = 30 * 5669.29133858;
  const Case cases[] = {
      {0, true, 10, 4, 1000, 2000, 1000, 2000},
      {1, true, 10, -26, 1000, -168079, 1000, 2000 - H},
      {2, true, -15, -11, -140732, -83039, 1000 - W / 2, 2000 - H / 2},
      {3, true, -40, 4, -282465, 2000, 1000 - W, 2000},
      {4, true, -40, -26, -282465, -168079, 1000 - W, 2000 - H},
      {0, false, 10, -4, 1000, -2000, 1000, -2000},
      {1, false, 10, 26, 1000, 168079, 1000, H - 2000},
      {2, false, -15, 11, -140732, 83039, 1000 - W / 2, H / 2 - 2000},
      {3, false, -40, -4, -282465, -2000, 1000 - W, -2000},
      {4, false, -40, 26, -282465, 168079, 1000 - W, H - 2000},
      // An origin outside 0 to 4 leaves every coordinate alone.
      {5, true, 10, 4, 1000, 2000, 1000, 2000},
      {-1, false, 10, 4, 1000, 2000, 1000, 2000},
  };
  for (const Case& c : cases) {
    f->workspaceorigin = c.origin;
    f->lefthanded = c.lefthanded;
    SCOPED_TRACE(testing::Message() << "origin " << c.origin << " lefthanded " << c.lefthanded);
    EXPECT_DOUBLE_EQ(f->axistouserxdfunc(10), c.ux);
    EXPECT_DOUBLE_EQ(f->axistouserydfunc(4), c.uy);
    EXPECT_DOUBLE_EQ(f->usertoaxisxdfunc(c.ux), 10);
    EXPECT_DOUBLE_EQ(f->usertoaxisydfunc(c.uy), 4);
    EXPECT_EQ(f->axistouserxfunc(1000), c.mx);
    EXPECT_EQ(f->axistouseryfunc(2000), c.my);
    EXPECT_DOUBLE_EQ(f->axistouserxmdfunc(1000), c.mdx);
    EXPECT_DOUBLE_EQ(f->axistouserymdfunc(2000), c.mdy);
  }
}

TEST_F(UserAxes, TheUsualMachineFrameAndTheCentre) {
  // Right-handed, origin bottom left: the bottom-left corner is (0, 0), the top-left
  // corner (0, H); a typed (1, 2) lies 1 right of the left edge and 2 above the bottom.
  f->lefthanded = false;
  f->workspaceorigin = 1;
  EXPECT_DOUBLE_EQ(f->axistouserydfunc(30), 0);
  EXPECT_DOUBLE_EQ(f->axistouserydfunc(0), 30);
  EXPECT_DOUBLE_EQ(f->usertoaxisxdfunc(1), 1);
  EXPECT_DOUBLE_EQ(f->usertoaxisydfunc(2), 28);
  // The centre of the work area is (0, 0) in both handednesses.
  f->workspaceorigin = 2;
  for (bool lh : {true, false}) {
    f->lefthanded = lh;
    EXPECT_DOUBLE_EQ(f->axistouserxdfunc(25), 0);
    EXPECT_DOUBLE_EQ(f->axistouserydfunc(15), 0);
  }
}

TEST_F(UserAxes, InchesConvertTheWorkSizeToCentimetresFirst) {
  Conv->unitmetric = false;
  Conv->unitimperial = true;
  f->workwidth = 20.0;  // inches: 287999.999999864 machine units
  f->workheight = 10.0;
  f->workspaceorigin = 4;
  f->lefthanded = false;
  EXPECT_EQ(f->axistouserxfunc(0), -288000);
  EXPECT_EQ(f->axistouseryfunc(0), 144000);
  EXPECT_NEAR(f->axistouserxmdfunc(0), -288000.0, 1e-6);
  EXPECT_DOUBLE_EQ(f->axistouserxdfunc(5), -15);  // user units need no conversion
}

TEST_F(UserAxes, AnglesTurnOverInARightHandedFrameOnly) {
  f->lefthanded = true;
  EXPECT_EQ(f->usertoaxistdfunc(90), 90);
  EXPECT_EQ(f->axistousertfunc(648000), 648000);
  f->lefthanded = false;
  EXPECT_EQ(f->usertoaxistdfunc(90), -90);
  EXPECT_EQ(f->axistousertdfunc(180), -180);
  EXPECT_EQ(f->axistousertfunc(648000), -648000);
  EXPECT_EQ(f->axistousertfunc(INT32_MIN), INT32_MAX) << "saturates";
}

// The user's origin on the work area, and the point there that every int32 conversion
// takes to (0, 0), on many work sizes in both units.
TEST_F(UserAxes, TheOriginLiesWhereTheUserAxesAreZero) {
  struct Case {
    int32_t origin;
    double across, down;
  };
  const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0.5, 0.5}, {3, 1, 0}, {4, 1, 1}, {5, 0, 0}, {-1, 0, 0}};
  std::mt19937 rng(72);
  std::uniform_real_distribution<double> size(0.1, 400);
  for (int k = 0; k < 200; ++k) {
    const bool inches = k % 2;
    Conv->unitmetric = !inches;
    Conv->unitimperial = inches;
    f->workwidth = size(rng), f->workheight = size(rng);
    for (const Case& c : cases) {
      for (bool lh : {true, false}) {
        f->workspaceorigin = c.origin;
        f->lefthanded = lh;
        SCOPED_TRACE(testing::Message() << "origin " << c.origin << " lefthanded " << lh << " work " << f->workwidth
                                        << " x " << f->workheight << (inches ? " in" : " cm"));
        const ZentovaMainState::UserOrigin o = f->userorigin();
        EXPECT_EQ(o.across, c.across);
        EXPECT_EQ(o.down, c.down);
        EXPECT_EQ(f->axistouserxfunc(o.x), 0);
        EXPECT_EQ(f->axistouseryfunc(o.y), 0);
      }
    }
  }
}

TEST_F(UserAxes, MachineUnitResultsSaturateAtTheEdgeOfTheRange) {
  f->workspaceorigin = 3;
  EXPECT_EQ(f->axistouserxfunc(INT32_MIN), INT32_MIN);
  f->lefthanded = false;
  f->workspaceorigin = 1;
  EXPECT_EQ(f->axistouseryfunc(INT32_MIN), INT32_MAX);
}

}  // namespace
