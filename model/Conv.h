// convcl: the unit converter between machine units (1/14400 inch), centimetres, inches
// and screen pixels, and the system's view transform helpers.
//
// Every conversion from a double to an int32 rounds half away from zero and saturates
// at the int32 range (RoundHalfAway of platform/Numbers.h).
#pragma once

#include <cstdint>

#include "model/ObjectRecord.h"

// The result block of the record conversions: callers read it right after the call. A
// conversion writes only the members it converts for the record's type; the others
// keep what the previous conversion left.
struct ConvIntRecord {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, xc = 0, yc = 0, r = 0, ti = 0, tf = 0, type = 0;
};
struct ConvDoubleRecord {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, xc = 0, yc = 0, r = 0, ti = 0, tf = 0;
  int32_t type = 0;
};
struct ConvResult {
  ConvIntRecord machine;       // machine units: UserToMachine, PixelToMachineDouble
  ConvIntRecord pixel;         // rounded view units: MachineToPixel
  ConvDoubleRecord pixeldbl;   // view units: MachineToPixelDouble
};
extern ConvResult convresult;

// Machine units per centimetre (14400 per inch), to the digits the program fixes.
constexpr double MachineUnitsPerCm = 5669.29133858;

class convcl {
 public:
  convcl();
  double cmpermachineunit;     // 1 / MachineUnitsPerCm
  double machineunitspercm;    // MachineUnitsPerCm
  double pixeltomachine = 0;   // machine units per unzoomed pixel
  double machinetopixel = 0;   // unzoomed pixels per machine unit
  double inchpermachineunit;   // 1 / 14400
  double machineunitsperinch;  // 14400
  bool unitmetric;             // lengths shown and typed in centimetres
  bool unitimperial;           // lengths shown and typed in inches

  // Recomputes the two pixel factors from the main window's pixels per centimetre and
  // its inverse (the unit commands, the work-size presets and printing call it).
  void SetPixelFactors(double pixelspercm, double cmperpixel);

  // Typed values (cm or inches by the unit flags; angles in degrees) to machine units,
  // into convresult.machine. Always x1, y1, x2, y2 and type; type 4 also xc, yc, r and
  // ti, tf as 1/3600 degree; types 1 and 2 also xc, yc.
  void UserToMachine(double x1, double y1, double x2, double y2, double xc, double yc, double r, double ti,
                     double tf, int32_t type);
  // View units (angles in degrees) to machine units, into convresult.machine. Always
  // x1, y1, x2, y2 and type; type 4 also xc, yc, r, ti, tf; type 2 also xc, yc.
  void PixelToMachineDouble(double x1, double y1, double x2, double y2, double xc, double yc, double r,
                            double ti, double tf, int32_t type);
  // Machine units to rounded view units, into convresult.pixel. Always x1, y1, x2, y2
  // and type; type 4 also xc, yc, r and ti, tf copied unchanged; types 2 and 5 also xc, yc.
  void MachineToPixel(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t xc, int32_t yc, int32_t r,
                      int32_t ti, int32_t tf, int32_t type);
  // A record in machine units to view units as doubles, into convresult.pixeldbl. Always
  // x1, y1, x2, y2 and type; type 4 also xc, yc, r and ti, tf unscaled (1/3600 degree);
  // types 2 and 5 also xc, yc.
  void MachineToPixelDouble(ObjectRecord rec);

  // Single values.
  int32_t MachToPix(int32_t v);    // round(v * machinetopixel)
  int32_t PixToMach(int32_t v);    // round(v * pixeltomachine)
  int32_t PixToMachDbl(double v);  // round(v * pixeltomachine)

  bool operator==(const convcl&) const = default;
};

extern convcl* Conv;
