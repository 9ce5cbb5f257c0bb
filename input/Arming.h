// What the arming handlers share with the side panel.
#pragma once

class TForm_Zentova;

// Switches to window selection (or back to picking one object): ESC, the armed
// command's TIP for the new mode, the menu check marks.
void SetSelectionMode(TForm_Zentova* f, bool window);
