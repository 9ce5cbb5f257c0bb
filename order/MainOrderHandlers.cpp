// Cost estimate and project transmission: the main window's Communicate menu.
#include "platform/Trace.h"
#include "order/CostRates.h"
#include "core/Zentova1.h"
#include "model/Stores.h"
#include "order/CostEstimate.h"
#include "order/PersoInfo.h"
#include "platform/FloatFormat.h"
#include "platform/Services.h"
#include "render/ZentovaAttribute.h"

void TForm_Zentova::ComputeCost1Click(TObject* Sender) {
  TRACE("TForm_Zentova::ComputeCost1Click");
  costworkwidth = workwidth;
  costworkheight = workheight;
  costmaterialkind = currentdesign.materialkind;
  costcolour = currentdesign.materialcolour;
  costthickness = currentdesign.materialthickness;
  double price = static_cast<double>(ComputeCostfunc(this, routs, tracecnt, smoothedges, false));
  // Two decimals whatever the size of the price.
  MessageBox(FloatToStrF(price, ffFixed, 18, 2) + "$", Attribute->MessageTable[466], MB_OK);
  refreshrequest = true;
  if (!tracedisabled) {
    ShowMessage(Attribute->MessageTable[494] + FloatToStrF(machiningtime, ffFixed, 6, 2) + "sec");
    refreshrequest = true;
  }
}

void TForm_Zentova::SendFile1Click(TObject* Sender) {
  TRACE("TForm_Zentova::SendFile1Click");
  Timer1->SetEnabled(false);
  Form_PersoInfo->Show();
  Form_PersoInfo->BringToFront();
  SetEnabled(false);
}

void TForm_Zentova::readcostratesfunc() {
  TRACE("TForm_Zentova::readcostratesfunc");
  readcostfilefunc();
}
