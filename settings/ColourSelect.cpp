// The colour window: twelve colour buttons in a grid of three columns, each with its
// swatch; the buttons of codes 1, 6 and 9 are hidden.
#include "settings/ColourSelect.h"

#include "core/Zentova1.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "settings/DesignSelect.h"

TForm_ColourSelect* Form_ColourSelect = nullptr;

// Builds the controls from one table, then fills in the captions, the icon and the close handler.
// Attribute must exist by then, because SetTexts reads its message table.
TForm_ColourSelect::TForm_ColourSelect(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_ColourSelect = this;
  TRACE("TForm_ColourSelect::TForm_ColourSelect");
  Hide();
  SetCaption("Colour Selection");
  SetBounds(260, 160, 306, 325);
  SetClientWidth(298);
  SetClientHeight(298);
  // Grid places (row, column) of codes 1 to 12; row 3 is the hidden row.
  const struct {
    // The address of the member that holds the button: the loop fills it through Place and then
    // reaches the new button through it.
    TButton** button;
    const char* name;
    int row, column;
    void (TForm_ColourSelect::*click)(TObject*);
  } grid[12] = {
      {&DarkBlue, "DarkBlue", 3, 0, &TForm_ColourSelect::DarkBlueClick},
      {&LightBlue, "LightBlue", 0, 1, &TForm_ColourSelect::LightBlueClick},
      {&Red, "Red", 1, 2, &TForm_ColourSelect::RedClick},
      {&Button3, "Button3", 1, 0, &TForm_ColourSelect::Button3Click},
      {&Button2, "Button2", 1, 1, &TForm_ColourSelect::Button2Click},
      {&Button4, "Button4", 3, 2, &TForm_ColourSelect::Button4Click},
      {&Button1, "Button1", 0, 2, &TForm_ColourSelect::Button1Click},
      {&Button5, "Button5", 2, 1, &TForm_ColourSelect::Button5Click},
      {&Button6, "Button6", 3, 1, &TForm_ColourSelect::Button6Click},
      {&Button7, "Button7", 2, 0, &TForm_ColourSelect::Button7Click},
      {&Button8, "Button8", 2, 2, &TForm_ColourSelect::Button8Click},
      {&Button9, "Button9", 0, 0, &TForm_ColourSelect::Button9Click},
  };
  // Entry i belongs to colour code i + 1, so the table must keep the code order that ColourButton
  // and the swatch pictures rely on.
  for (int i = 0; i < 12; ++i) {
    // Code 8 (row 2, column 1) puts its swatch at 16 + 92 = 108, 12 + 140 = 152 and its button at
    // 104, 181.
    const int left = 16 + grid[i].column * 92;
    const int top = 12 + grid[i].row * 70;
    Place(this, Swatches[i], "Swatch", left, top, 73, 25);
    Swatches[i]->SetStretch(true);
    // Caught for each swatch on its own, so that one missing picture does not stop the remaining
    // buttons from being made.
    try {
      Swatches[i]->Picture()->LoadFromFile(ProgramFile(ColourPictureFile(i + 1)));
    } catch (const Exception&) {
      // A swatch that cannot be read stays empty; the button still works.
    }
    Place(this, *grid[i].button, grid[i].name, left - 4, top + 29, 81, 25);
    // Copied out of the table because the handler captures it by value and outlives grid, which
    // ends with the constructor.
    auto click = grid[i].click;
    (*grid[i].button)->OnClick = [this, click](TObject* s) { (this->*click)(s); };
    if (grid[i].row == 3) {
      (*grid[i].button)->Hide();
      (*grid[i].button)->SetEnabled(false);
      Swatches[i]->Hide();
    }
  }
  // Has to follow the loop: it sets a caption on all twelve buttons, which are null until placed.
  SetTexts();
  try {
    TIcon icon;
    icon.LoadFromFile(ProgramFile("ztlogo.ico"));
    SetIcon(&icon);
  } catch (const Exception&) {
    // The window keeps the application's icon.
  }
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
}

// Gives null for a code outside 1 to 12. The array is filled anew from the members at each call,
// so it holds the buttons as they are now.
TButton* TForm_ColourSelect::ColourButton(int32_t code) const {
  TRACE("TForm_ColourSelect::ColourButton");
  TButton* const buttons[12] = {DarkBlue, LightBlue, Red,     Button3, Button2, Button4,
                                Button1,  Button5,   Button6, Button7, Button8, Button9};
  return (code >= 1 && code <= 12) ? buttons[code - 1] : nullptr;
}

// Code 1 takes message 339 and code 12 message 350. Hidden buttons get their captions as well.
void TForm_ColourSelect::SetTexts() {
  TRACE("TForm_ColourSelect::SetTexts");
  for (int code = 1; code <= 12; ++code) ColourButton(code)->SetCaption(Attribute->MessageTable[338 + code]);
}

// Expects a code from 1 to 12, as the handlers below pass, and Form_DesignSelect already made. The
// choice goes into both the material window's controls and the main window's currentdesign, which
// must agree.
void TForm_ColourSelect::ColourClick(int32_t code) {
  TRACE("TForm_ColourSelect::ColourClick");
  TForm_DesignSelect* m = Form_DesignSelect;
  DesignAttributes& d = main_.currentdesign;
  m->colour->SetText(Attribute->MessageTable[338 + code]);
  d.materialcolour = code;
  // The name is kept as text in the language in force at the click, beside the code, which does
  // not depend on the language.
  d.colourname = Attribute->MessageTable[338 + code];
  m->ShowColourPicture(ColourPictureFile(code));
  Hide();
  // Enabled before it is brought to the front, since a disabled window takes no input.
  m->SetEnabled(true);
  m->BringToFront();
}

// Closing without a choice leaves currentdesign as it was, but must still enable the material
// window again, or the user could not go on there.
void TForm_ColourSelect::CloseWindowClicked(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_ColourSelect::CloseWindowClicked");
  Hide();
  Form_DesignSelect->SetEnabled(true);
  Form_DesignSelect->BringToFront();
}

// The colour buttons, in code order.
void TForm_ColourSelect::DarkBlueClick(TObject* Sender) {
  TRACE("TForm_ColourSelect::DarkBlueClick");
  ColourClick(1);
}
void TForm_ColourSelect::LightBlueClick(TObject* Sender) {
  TRACE("TForm_ColourSelect::LightBlueClick");
  ColourClick(2);
}
void TForm_ColourSelect::RedClick(TObject* Sender) {
  TRACE("TForm_ColourSelect::RedClick");
  ColourClick(3);
}
// The number in a button's name is not its colour code: Button3 passes 4 and Button2 passes 5. The
// code decides the message, the picture and the stored colour.
void TForm_ColourSelect::Button3Click(TObject* Sender) {
  TRACE("TForm_ColourSelect::Button3Click");
  ColourClick(4);
}
void TForm_ColourSelect::Button2Click(TObject* Sender) {
  TRACE("TForm_ColourSelect::Button2Click");
  ColourClick(5);
}
// Code 6 sits in the hidden row, so its disabled button gives the user nothing to click.
void TForm_ColourSelect::Button4Click(TObject* Sender) {
  TRACE("TForm_ColourSelect::Button4Click");
  ColourClick(6);
}
void TForm_ColourSelect::Button1Click(TObject* Sender) {
  TRACE("TForm_ColourSelect::Button1Click");
  ColourClick(7);
}
void TForm_ColourSelect::Button5Click(TObject* Sender) {
  TRACE("TForm_ColourSelect::Button5Click");
  ColourClick(8);
}
void TForm_ColourSelect::Button6Click(TObject* Sender) {
  TRACE("TForm_ColourSelect::Button6Click");
  ColourClick(9);
}
void TForm_ColourSelect::Button7Click(TObject* Sender) {
  TRACE("TForm_ColourSelect::Button7Click");
  ColourClick(10);
}
void TForm_ColourSelect::Button8Click(TObject* Sender) {
  TRACE("TForm_ColourSelect::Button8Click");
  ColourClick(11);
}
// The last code, although its button stands first in the grid, at row 0, column 0.
void TForm_ColourSelect::Button9Click(TObject* Sender) {
  TRACE("TForm_ColourSelect::Button9Click");
  ColourClick(12);
}
