#include "model/Conv.h"

#include "core/Trace.h"

convcl* Conv = nullptr;

convcl::convcl()
    : cmpermachineunit(1.0 / 5669.29133858),
      machineunitspercm(5669.29133858),
      inchpermachineunit(1.0 / 14400.0),
      machineunitsperinch(14400.0),
      unitmetric(true),
      unitimperial(false) {
  TRACE("convcl::convcl");
}
