// convcl: the unit converter between machine units (1/14400 inch), centimetres, inches
// and screen pixels.
#pragma once

class convcl {
 public:
  convcl();
  double cmpermachineunit;
  double machineunitspercm;
  double pixeltomachine = 0;
  double machinetopixel = 0;
  double inchpermachineunit;
  double machineunitsperinch;
  bool unitmetric;
  bool unitimperial;
};

extern convcl* Conv;
