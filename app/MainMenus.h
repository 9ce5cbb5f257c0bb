// The main window's menu bar.
#pragma once

class TForm_Zentova;

// Makes MainMenu1 with its fifteen menus and every item, and wires each item to its
// handler.
void BuildMainMenu(TForm_Zentova* form);
