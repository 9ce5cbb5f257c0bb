/*
 * Releases the main window from the hold set by SendFile1Click and fetches the pages' texts by
 * their table index.
 */
#include "order/OrderPages.h"

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "render/ZentovaAttribute.h"

namespace orderpages {

void ReturnToMainWindow(TForm_Zentova& f) {
  TRACE("orderpages::ReturnToMainWindow");
  f.SetEnabled(true);
  f.Timer1->SetEnabled(true);
  f.BringToFront();
}

String Text(int entry) {
  TRACE("orderpages::Text");
  return Attribute->MessageTable[entry];
}

}  // namespace orderpages
