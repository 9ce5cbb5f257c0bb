// Modal windows stay in front of their owner: every window of the program but the main
// one is made transient for the window it was opened over (the window manager then keeps
// it above that window, which X11 shows as WM_TRANSIENT_FOR), and message boxes belong to
// the active window, else to the main window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "core/Zentova1.h"
#include "input/LineParameters.h"
#include "platform/ModalOwner.h"
#include "platform/Services.h"
#include "settings/ConfigPanel.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

namespace {

using ModalWindows = ProgramTest;

QWindow* Handle(TForm* form) { return form->ContainerWidget()->window()->windowHandle(); }

// Each window, shown over the main window, stays in front of it; the chain of owners
// from any window ends at the main window and never comes back to the window itself.
TEST_F(ModalWindows, EveryWindowStaysInFrontOfTheMainWindow) {
  TForm_Zentova* f = Form_Zentova;
  Fakes().messages->okBoxesAnswerThemselves = true;  // whatever a first showing says
  int checked = 0;
  for (int i = 0; i < Application->FormCount(); ++i) {
    TForm* form = Application->Forms(i);
    if (form == f) continue;
    SCOPED_TRACE(form->Name.toStdString());
    f->SetFocus();
    form->Show();
    QWindow* w = Handle(form);
    QWindow* main = Handle(f);
    ASSERT_TRUE(w && main);
    EXPECT_EQ(main->transientParent(), nullptr) << "the main window belongs to no other";
    // X11 names the owner (WM_TRANSIENT_FOR) of dialog windows only.
    EXPECT_EQ(form->ContainerWidget()->window()->windowType(), Qt::Dialog);
    EXPECT_NE(f->ContainerWidget()->window()->windowType(), Qt::Dialog);
    int steps = 0;
    const QWindow* owner = w->transientParent();
    while (owner && owner != main && ++steps < 30) owner = owner->transientParent();
    EXPECT_EQ(owner, main) << "the window does not stay in front of the main window";
    form->Hide();
    ++checked;
  }
  EXPECT_EQ(checked, 19);
}

// As a user opens them: Draw > Line and Configuration > Configuration Panel, each over the
// main window it disables.
TEST_F(ModalWindows, LineParametersAndTheConfigurationPanelBelongToTheMainWindow) {
  TForm_Zentova* f = Form_Zentova;
  Fakes().messages->okBoxesAnswerThemselves = true;
  f->Line1->Click();
  ASSERT_TRUE(Form_LineParameters->Visible());
  EXPECT_FALSE(f->Enabled());
  EXPECT_EQ(Handle(Form_LineParameters)->transientParent(), Handle(f));
  Form_LineParameters->Hide();
  f->SetEnabled(true);
  Form_ConfigPanel->Show();
  EXPECT_EQ(Handle(Form_ConfigPanel)->transientParent(), Handle(f));
  Form_ConfigPanel->Hide();
}

// A message box belongs to the owner of modal windows, and is as wide as its title.
TEST_F(ModalWindows, MessageBoxesBelongToTheOwnerAndShowTheirTitleWhole) {
  QWidget* owner = ModalOwner();
  ASSERT_NE(owner, nullptr);
  const QString title = "Zentova Orvanel CNC Milling";
  QWidget* parent = nullptr;
  int width = 0, needed = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    parent = box->parentWidget();
    QFont bold = box->font();
    bold.setBold(true);
    needed = QFontMetrics(bold).horizontalAdvance(title);
    width = box->width();
    box->buttons().first()->click();
  });
  MakeQtMessages()->MessageBox("Saved.", title, MB_OK);
  EXPECT_EQ(parent, owner);
  EXPECT_GE(width, needed + 100) << "the title would be cut";
}

}  // namespace
