// Shared set-up of the G-code tests: rout elements, the default export settings of
// the cases and the two stages (script, G-code) run into strings.
#pragma once

#include <string>
#include <vector>

#include "support/ProgramFixture.h"
#include "model/ObjectRecord.h"

ObjectRecord LineRec(int x1, int y1, int x2, int y2, double depth, int tap = 0);
ObjectRecord ArcRec(int xc, int yc, int r, int ti, int tf, double depth);
ObjectRecord PointRec(int x, int y, double depth, int tap = 0);

// Puts the elements into objects and routs, each object routed by its element.
void SetRouts(const std::vector<ObjectRecord>& elements);

// The milling and lathe scripts of the routs with the main window's settings (the
// milling script as the export writes it: its links kept clear of the drawing not routed).
std::string MillScriptText();
std::string LatheScriptText();
// A script translated with the main window's settings; CR LF line ends are kept.
std::string MillGcodeText(const std::string& script);
std::string LatheGcodeText(const std::string& script);
// CR LF to LF.
std::string Lf(const std::string& text);
// Lines joined with LF, each ended.
std::string Lines(const std::vector<std::string>& lines);

// The settings every case starts from: the program's defaults, metric, material kind
// 1 with 0.4 cm per pass, finish depth 2.0 cm, no peck drilling, milling mode.
class GcodeTest : public ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};
