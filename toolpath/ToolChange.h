// Objects and routs made for another tool than the one set. An offset lies half the
// width of the tool it was made for from the drawn outline, so a new tool leaves it
// wrong; the record's tool diameter is the tool it was made for. A tool change and the
// milling export say which tools those were and what to do.
#pragma once

#include "core/Zentova1.h"

namespace toolpath {

// After the tool was changed from `before`: in the milling and plasma kinds, when the
// drawing holds cutting objects made for another tool than the one now set, a message
// says which and that offsets among them must be made again. Sets refreshrequest after
// a message.
void toolchangenoticefunc(TForm_Zentova& f, double before);

// Before the milling export writes anything: when routed paths were made for another tool
// than the one set, a question says which and whether to export all the same. False
// when the user stops the export.
bool exportothertoolsfunc(TForm_Zentova& f);

// After a job was opened, in the milling and plasma kinds: when its routed paths were all
// made for one tool other than the one set, asks whether to set that tool, and sets it as
// the Machine menu does when the user agrees. True when the tool was set.
bool openedtoolfunc(TForm_Zentova& f);

}  // namespace toolpath
