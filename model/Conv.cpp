/*
 * Converts coordinates between user units, machine units and pixels. Whole records are left in the
 * shared convresult, in a separate block for each target, so a caller must read its block before
 * the next conversion of that kind overwrites it. The single-value functions return their result
 * and leave convresult alone. Everything involving pixels depends on the two factors set by
 * SetPixelFactors.
 */
#include "model/Conv.h"

#include "platform/Trace.h"
#include "platform/Numbers.h"

convcl* Conv = nullptr;
ConvResult convresult;

convcl::convcl()
    : cmpermachineunit(1.0 / MachineUnitsPerCm),
      machineunitspercm(MachineUnitsPerCm),
      inchpermachineunit(1.0 / 14400.0),
      machineunitsperinch(14400.0),
      unitmetric(true),
      unitimperial(false) {
  TRACE("convcl::convcl");
}

void convcl::SetPixelFactors(double pixelspercm, double cmperpixel) {
  TRACE("convcl::SetPixelFactors");
  // Each factor passes through centimetres. The two are reciprocals only if the arguments are, as
  // with 40 pixels per cm and 0.025 cm per pixel.
  pixeltomachine = cmperpixel * machineunitspercm;
  machinetopixel = cmpermachineunit * pixelspercm;
}

namespace {

// Scales a record's lengths by f into the machine-unit part of the result block; arc
// angles (degrees) become 1/3600 degree. withTransient: the transient type counts as
// a parabola (the typed entries build parabolas through it).
void ScaleToMachine(double f, double x1, double y1, double x2, double y2, double xc, double yc, double r,
                    double ti, double tf, int32_t type, bool withTransient) {
  // Fields that the type does not use keep the values of an earlier call, so read them only after
  // checking type.
  ConvIntRecord& m = convresult.machine;
  m.x1 = RoundHalfAway(x1 * f);
  m.y1 = RoundHalfAway(y1 * f);
  m.x2 = RoundHalfAway(x2 * f);
  m.y2 = RoundHalfAway(y2 * f);
  m.type = type;
  if (type == otArc) {
    m.xc = RoundHalfAway(xc * f);
    m.yc = RoundHalfAway(yc * f);
    m.r = RoundHalfAway(r * f);
    // Angles do not depend on the length unit, so f is not applied: 90.5 degrees gives 325800.
    m.ti = RoundHalfAway(ti * 3600.0);
    m.tf = RoundHalfAway(tf * 3600.0);
  } else if (type == otParabola || (withTransient && type == otTransient)) {
    m.xc = RoundHalfAway(xc * f);
    m.yc = RoundHalfAway(yc * f);
  }
}

}  // namespace

void convcl::UserToMachine(double x1, double y1, double x2, double y2, double xc, double yc, double r,
                           double ti, double tf, int32_t type) {
  TRACE("convcl::UserToMachine");
  // Only unitmetric decides here; when it is false, a length of 2 becomes 28800.
  const double f = unitmetric ? machineunitspercm : machineunitsperinch;
  ScaleToMachine(f, x1, y1, x2, y2, xc, yc, r, ti, tf, type, true);
}

void convcl::PixelToMachineDouble(double x1, double y1, double x2, double y2, double xc, double yc, double r,
                                  double ti, double tf, int32_t type) {
  TRACE("convcl::PixelToMachineDouble");
  ScaleToMachine(pixeltomachine, x1, y1, x2, y2, xc, yc, r, ti, tf, type, false);
}

void convcl::MachineToPixel(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t xc, int32_t yc, int32_t r,
                            int32_t ti, int32_t tf, int32_t type) {
  TRACE("convcl::MachineToPixel");
  const double f = machinetopixel;
  ConvIntRecord& p = convresult.pixel;
  p.x1 = RoundHalfAway(x1 * f);
  p.y1 = RoundHalfAway(y1 * f);
  p.x2 = RoundHalfAway(x2 * f);
  p.y2 = RoundHalfAway(y2 * f);
  p.type = type;
  if (type == otArc) {
    p.xc = RoundHalfAway(xc * f);
    p.yc = RoundHalfAway(yc * f);
    p.r = RoundHalfAway(r * f);
    // Angles pass through unchanged, still in the units of the input record.
    p.ti = ti;
    p.tf = tf;
  } else if (type == otParabola || type == otRotatedParabola) {
    p.xc = RoundHalfAway(xc * f);
    p.yc = RoundHalfAway(yc * f);
  }
}

void convcl::MachineToPixelDouble(ObjectRecord rec) {
  TRACE("convcl::MachineToPixelDouble");
  // Nothing is rounded here, so fractions of a pixel survive, unlike in MachineToPixel.
  const double f = machinetopixel;
  ConvDoubleRecord& d = convresult.pixeldbl;
  d.x1 = rec.x1 * f;
  d.y1 = rec.y1 * f;
  d.x2 = rec.x2 * f;
  d.y2 = rec.y2 * f;
  d.type = rec.type;
  if (rec.type == otArc) {
    d.xc = rec.xc * f;
    d.yc = rec.yc * f;
    d.r = rec.r * f;
    d.ti = rec.ti;
    d.tf = rec.tf;
  } else if (rec.type == otParabola || rec.type == otRotatedParabola) {
    d.xc = rec.xc * f;
    d.yc = rec.yc * f;
  }
}

int32_t convcl::MachToPix(int32_t v) {
  TRACE("convcl::MachToPix");
  // Rounding loses detail: at 0.01 pixel per unit, 120 gives 1, which converts back to 100.
  return RoundHalfAway(v * machinetopixel);
}

int32_t convcl::PixToMach(int32_t v) {
  TRACE("convcl::PixToMach");
  return RoundHalfAway(v * pixeltomachine);
}

int32_t convcl::PixToMachDbl(double v) {
  TRACE("convcl::PixToMachDbl");
  // Takes fractions of a pixel: at 100 units per pixel, 1.25 gives 125.
  return RoundHalfAway(v * pixeltomachine);
}
