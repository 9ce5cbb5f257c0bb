/*
 * Turns one line of text into the price factors in the main window's state. readcostfilefunc names
 * the file and reports a missing one, ReadCostFile fetches the line, and ParseCostLine writes each
 * number straight into the state. Nothing is reset first, so the state must already hold its
 * default rates when the reading starts.
 */
#include "order/CostRates.h"

#include <QFile>
#include <cmath>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "render/ZentovaAttribute.h"

void ParseCostLine(const std::string& fullline, ZentovaMainState& state) {
  TRACE("ParseCostLine");
  const std::string line = fullline.substr(0, 254);
  double* rates[12] = {&state.costplasticrate,    &state.costaluminiumrate, &state.costwoodrate,
                       &state.costpersecond,      &state.costtapsmall,      &state.costtapmedium,
                       &state.costtaplarge,       &state.costcolourfactor,  &state.costburgundyfactor,
                       &state.costsmoothedges,    &state.costfixedcharge,   &state.costspare};
  state.costsetting = static_cast<int32_t>(CAtol(line.c_str()));
  size_t start = 0;
  for (double* rate : rates) {
    // Two blanks in a row count as two separators, not one. With "3 0.5 0.7" the setting becomes 3
    // and the first two rates 0.5 and 0.7; the search for a third blank fails and the other ten
    // rates stay.
    size_t blank = line.find(' ', start);
    if (blank == std::string::npos) return;  // a short line keeps the remaining values
    start = blank + 1;
    // A rate that is no finite number ("nan", "inf", 1e999) keeps its value: it would
    // make every estimate a non-number.
    const double value = CAtof(line.c_str() + start);
    if (std::isfinite(value)) *rate = value;
  }
}

CostFileResult ReadCostFile(const String& path, ZentovaMainState& state) {
  TRACE("ReadCostFile");
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return CostFileResult::Missing;
  QByteArray line = file.readLine(255);
  if (line.isEmpty()) return CostFileResult::Empty;
  ParseCostLine(line.toStdString(), state);
  return CostFileResult::Read;
}

void readcostfilefunc(ZentovaMainState& s) {
  TRACE("readcostfilefunc");
  // An empty file passes without a message; only a missing one warns.
  if (ReadCostFile(ProgramFile("cost.txt"), s) != CostFileResult::Missing) return;
  Beep();
  MessageBox(Attribute->MessageTable[261], Attribute->MessageTable[213], MB_OK);
  s.refreshrequest = true;
}
