#include "preview3d/Rendering3d.h"

#include "platform/Trace.h"

TForm_3DRendering* Form_3DRendering = nullptr;

TForm_3DRendering::TForm_3DRendering() {
  // The window is reachable through its global while it is being made.
  Form_3DRendering = this;
  TRACE("TForm_3DRendering::TForm_3DRendering");
  Hide();
}
