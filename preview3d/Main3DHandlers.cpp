// The 3D preview of the View menu.
#include "preview3d/Preview3d.h"
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/MachineKind.h"
#include "platform/Services.h"
#include "preview3d/Rendering3d.h"

// Shows the 3D window; its buffers are made on the first use and kept. When the memory
// is not there the user is told and the window stays closed; the next use tries again.
namespace preview3d {
void N3DRendering1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("preview3d::N3DRendering1Click");
  if (!render3dmode) return;
  TForm_3DRendering* w = Form_3DRendering;
  if (!w->buffersallocated && !w->allocatebuffers()) {
    MessageBox("Not enough memory for the 3D preview.", "3D Rendering", MB_OK | MB_ICONSTOP);
    f.refreshrequest = true;
    return;
  }
  w->Show();
  w->BringToFront();
}

void release3dbuffersfunc() {
  TRACE("preview3d::release3dbuffersfunc");
  TForm_3DRendering* w = Form_3DRendering;
  if (w && w->buffersallocated) w->freebuffers();
}
}  // namespace preview3d
