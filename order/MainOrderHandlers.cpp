// Cost estimate and project transmission: the main window's Communicate menu.
#include "order/Order.h"
#include "platform/Trace.h"
#include "order/CostRates.h"
#include "core/Zentova1.h"
#include "model/Stores.h"
#include "order/CostEstimate.h"
#include "order/PersoInfo.h"
#include "platform/FloatFormat.h"
#include "platform/Services.h"
#include "render/ZentovaAttribute.h"

namespace order {
// The estimate reads its stock and material from the cost fields, so they are copied from the
// drawing each time. Pricing listed files on the payment page overwrites the same fields, and
// values left from there would price the wrong stock.
void ComputeCost1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("order::ComputeCost1Click");
  f.costworkwidth = f.workwidth;
  f.costworkheight = f.workheight;
  f.costmaterialkind = f.currentdesign.materialkind;
  f.costcolour = f.currentdesign.materialcolour;
  f.costthickness = f.currentdesign.materialthickness;
  double price = static_cast<double>(ComputeCostfunc(&f, routs, f.tracecnt, f.smoothedges, false));
  // Two decimals whatever the size of the price.
  MessageBox(FloatToStrF(price, ffFixed, 18, 2) + "$", Attribute->MessageTable[466], MB_OK);
  f.refreshrequest = true;
  if (!tracedisabled) {
    // This time was stored by the estimate just made, so the message has to follow the
    // ComputeCostfunc call.
    ShowMessage(Attribute->MessageTable[494] + FloatToStrF(f.machiningtime, ffFixed, 6, 2) + "sec");
    f.refreshrequest = true;
  }
}

// Holds the main window while the order pages are open. ReturnToMainWindow undoes both the stopped
// timer and the disabling, so every way out of the pages must reach it.
void SendFile1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("order::SendFile1Click");
  f.Timer1->SetEnabled(false);
  Form_PersoInfo->Show();
  Form_PersoInfo->BringToFront();
  f.SetEnabled(false);
}

void readcostratesfunc(TForm_Zentova& f) {
  TRACE("order::readcostratesfunc");
  readcostfilefunc(f);
}
}  // namespace order
