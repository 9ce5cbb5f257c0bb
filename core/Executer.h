// ExecuterClass: the case flags of the click machine (one per case, in case order) and
// the file its state dump is written to.
#pragma once

#include <cstdint>

#include "platform/Types.h"

constexpr int ExecuterCaseCount = 63;

class ExecuterClass {
 public:
  uint8_t cases[ExecuterCaseCount] = {};
  String dumpfilename;
  // Writes the main window's command state and the case flags into dumpfilename.
  void Assign();
};

extern ExecuterClass* Executer;
