// The unit converter: its constants and pixel factors, the record and single-value
// conversions, the rounding rule (half away from zero, saturating) and which members of
// the result block each conversion writes.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "support/ProgramFixture.h"

namespace {

class Units : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Metric();
  }
  void Metric() {
    Conv->unitmetric = true;
    Conv->unitimperial = false;
    Conv->SetPixelFactors(20.0, 0.05);
  }
  void Imperial() {
    Conv->unitmetric = false;
    Conv->unitimperial = true;
    Conv->SetPixelFactors(50.0 / 2.54, 0.0508);
  }
};

TEST_F(Units, ConstantsAndPixelFactorsOfBothUnits) {
  convcl fresh;
  EXPECT_EQ(fresh.machineunitspercm, 5669.29133858);
  EXPECT_DOUBLE_EQ(fresh.cmpermachineunit, 0.00017638888888897217);
  EXPECT_EQ(fresh.machineunitsperinch, 14400.0);
  EXPECT_EQ(fresh.inchpermachineunit, 1.0 / 14400.0);
  EXPECT_TRUE(fresh.unitmetric);
  EXPECT_FALSE(fresh.unitimperial);

  EXPECT_NEAR(Conv->pixeltomachine, 283.464566929, 1e-9);
  EXPECT_DOUBLE_EQ(Conv->machinetopixel, 0.0035277777777794435);
  Imperial();
  EXPECT_NEAR(Conv->pixeltomachine, 287.999999999864, 1e-9);
  EXPECT_DOUBLE_EQ(Conv->machinetopixel, 0.0034722222222238618);
}

TEST_F(Units, TypedValuesBecomeMachineUnitsInBothUnits) {
  // Metric: 1 cm is round(5669.29133858).
  Conv->UserToMachine(1.0, -1.0, 2.5, 0.0, 0, 0, 0, 0, 0, otLine);
  EXPECT_EQ(convresult.machine.x1, 5669);
  EXPECT_EQ(convresult.machine.y1, -5669);
  EXPECT_EQ(convresult.machine.x2, 14173);  // 14173.228...
  EXPECT_EQ(convresult.machine.type, otLine);
  // Imperial: 1 inch is 14400; half a unit rounds away from zero.
  Imperial();
  Conv->UserToMachine(1.0, -1.0, 1.0 / 28800.0, -1.0 / 28800.0, 0, 0, 0, 0, 0, otLine);
  EXPECT_EQ(convresult.machine.x1, 14400);
  EXPECT_EQ(convresult.machine.y1, -14400);
  EXPECT_EQ(convresult.machine.x2, 1);
  EXPECT_EQ(convresult.machine.y2, -1);
  // An arc: centre and radius scaled, angles in 1/3600 degree.
  Conv->UserToMachine(0, 0, 0, 0, 0.5, 0.25, 2.0, 90.0, 180.0, otArc);
  EXPECT_EQ(convresult.machine.xc, 7200);
  EXPECT_EQ(convresult.machine.yc, 3600);
  EXPECT_EQ(convresult.machine.r, 28800);
  EXPECT_EQ(convresult.machine.ti, 324000);
  EXPECT_EQ(convresult.machine.tf, 648000);
}

TEST_F(Units, EachConversionWritesOnlyTheMembersOfItsType) {
  struct Case {
    int32_t type;
    bool centre;  // xc, yc converted
    bool arc;     // r, ti, tf converted
  };
  // UserToMachine: centres of types 1, 2 and 4; arc members of type 4 only.
  for (Case c : {Case{otTransient, true, false}, Case{otParabola, true, false}, Case{otLine, false, false},
                 Case{otArc, true, true}, Case{otRotatedParabola, false, false}, Case{otPoint, false, false}}) {
    convresult.machine = ConvIntRecord{-7, -7, -7, -7, -7, -7, -7, -7, -7, -7};
    Conv->UserToMachine(1, 1, 1, 1, 1, 1, 1, 1, 1, c.type);
    EXPECT_EQ(convresult.machine.x2, 5669) << c.type;
    EXPECT_EQ(convresult.machine.xc == 5669, c.centre) << c.type;
    EXPECT_EQ(convresult.machine.tf == 3600, c.arc) << c.type;
  }
  // PixelToMachineDouble: centres of types 2 and 4 only.
  for (Case c : {Case{otTransient, false, false}, Case{otParabola, true, false}, Case{otArc, true, true}}) {
    convresult.machine = ConvIntRecord{-7, -7, -7, -7, -7, -7, -7, -7, -7, -7};
    Conv->PixelToMachineDouble(1, 1, 1, 1, 1, 1, 1, 1, 1, c.type);
    EXPECT_EQ(convresult.machine.x1, 283) << c.type;
    EXPECT_EQ(convresult.machine.yc == 283, c.centre) << c.type;
    EXPECT_EQ(convresult.machine.ti == 3600, c.arc) << c.type;
  }
  // MachineToPixel: centres of types 2, 4 and 5; arc angles copied unchanged.
  for (Case c : {Case{otParabola, true, false}, Case{otRotatedParabola, true, false}, Case{otArc, true, true},
                 Case{otLine, false, false}}) {
    convresult.pixel = ConvIntRecord{-7, -7, -7, -7, -7, -7, -7, -7, -7, -7};
    Conv->MachineToPixel(5669, 5669, 5669, 5669, 5669, 5669, 5669, 123456, 654321, c.type);
    EXPECT_EQ(convresult.pixel.x1, 20) << c.type;
    EXPECT_EQ(convresult.pixel.xc == 20, c.centre) << c.type;
    EXPECT_EQ(convresult.pixel.ti == 123456 && convresult.pixel.tf == 654321, c.arc) << c.type;
  }
  // MachineToPixelDouble of a line leaves the centre of the previous conversion.
  ObjectRecord arc = blankrecord;
  arc.type = otArc;
  arc.xc = 5669;
  arc.r = 11338;
  arc.ti = -324000;
  arc.tf = 324000;
  Conv->MachineToPixelDouble(arc);
  EXPECT_NEAR(convresult.pixeldbl.xc, 19.99897, 1e-5);
  EXPECT_NEAR(convresult.pixeldbl.r, 39.99794, 1e-5);
  EXPECT_EQ(convresult.pixeldbl.ti, -324000.0);
  ObjectRecord line = blankrecord;
  line.type = otLine;
  line.x2 = 5669;
  Conv->MachineToPixelDouble(line);
  EXPECT_NEAR(convresult.pixeldbl.x2, 19.99897, 1e-5);
  EXPECT_NEAR(convresult.pixeldbl.xc, 19.99897, 1e-5) << "left from the arc";
  EXPECT_EQ(convresult.pixeldbl.type, otLine);
}

TEST_F(Units, SingleValuesRoundHalfAwayFromZeroAndSaturate) {
  // 1 cm from the origin lies at pixel 20 at zoom 1.
  EXPECT_EQ(Conv->MachToPix(5669), 20);
  EXPECT_EQ(Conv->PixToMach(20), 5669);
  EXPECT_EQ(Conv->PixToMachDbl(-20.0), -5669);
  Conv->pixeltomachine = 1.0;
  struct Case {
    double v;
    int32_t expect;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (Case c : {Case{0.5, 1}, Case{-0.5, -1}, Case{2.5, 3}, Case{-2.5, -3}, Case{2.49, 2}, Case{-2.49, -2},
                 Case{1e12, INT32_MAX}, Case{-1e12, INT32_MIN}, Case{nan, 0}})
    EXPECT_EQ(Conv->PixToMachDbl(c.v), c.expect) << c.v;
  Conv->machinetopixel = 1e6;
  EXPECT_EQ(Conv->MachToPix(INT32_MAX), INT32_MAX);
  EXPECT_EQ(Conv->MachToPix(INT32_MIN), INT32_MIN);
  // Typed values beyond the model saturate instead of wrapping.
  Conv->UserToMachine(1e300, -1e300, 0, 0, 0, 0, 0, 0, 0, otLine);
  EXPECT_EQ(convresult.machine.x1, INT32_MAX);
  EXPECT_EQ(convresult.machine.y1, INT32_MIN);
}

}  // namespace
