// The handlers of the main window's own events and of its controls' events.
#pragma once

class TForm_Zentova;

// Wires every event of the main window and of its controls (not its menu items, which
// BuildMainMenu wires) to its handler.
void WireMainWindow(TForm_Zentova* f);
