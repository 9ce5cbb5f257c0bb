// The test harness's snapshot of every window's controls: what a test changed comes back
// exactly, and putting it back runs none of the window's handlers. The application's
// list of forms, which the snapshot walks, follows the windows made and freed.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Vcl.h"
#include "support/ControlSnapshot.h"

namespace {

// A window with a control of every kind the program's windows use, each handler
// counting its calls.
class TForm_Kinds : public TForm {
 public:
  TForm_Kinds() {
    Name = "Kinds";
    SetCaption("Kinds");
    SetBounds(10, 20, 400, 300);
    // One lambda serves every handler, so a single counter shows whether any of them ran; OnHide
    // is among them because putting back a hidden window has to hide a shown one.
    auto count = [this](TObject*) { ++fired; };
    OnHide = count;
    OnClick = count;
    Place(this, Label, "Label", 8, 8, 60, 13)->SetCaption("Label");
    Place(this, Edit, "Edit", 8, 30, 80, 21)->SetText("1.5");
    Place(this, Check, "Check", 8, 60, 80, 17)->SetCaption("Check");
    Place(this, Group, "Group", 100, 8, 150, 80)->SetCaption("Group");
    Place(Group, Radio1, "Radio1", 8, 16, 60, 17)->SetChecked(true);
    Place(Group, Radio2, "Radio2", 8, 40, 60, 17);
    Place(this, Combo, "Combo", 8, 90, 80, 21);
    Combo->Items()->Add("cm");
    Combo->Items()->Add("inch");
    Combo->SetItemIndex(0);
    Place(this, List, "List", 8, 120, 80, 60)->Items()->Add("one");
    Place(this, Memo, "Memo", 100, 120, 100, 60)->Lines()->Add("line");
    Bar = new TScrollBar(this, sbHorizontal);
    Bar->SetBounds(8, 190, 200, 17);
    Bar->SetMax(500);
    Place(this, Pages, "Pages", 220, 100, 150, 100);
    Sheet1 = new TTabSheet(Pages);
    Sheet1->SetCaption("One");
    Sheet2 = new TTabSheet(Pages);
    Sheet2->SetCaption("Two");
    Place(this, Panel, "Panel", 8, 220, 100, 30)->SetCaption("Panel");
    // The handlers go on after the starting values above are set, so filling the controls does not
    // count through them.
    Check->OnClick = Radio1->OnClick = Radio2->OnClick = List->OnClick = count;
    Edit->OnChange = Combo->OnChange = Memo->OnChange = Bar->OnChange = Pages->OnChange = count;
    SetMenu(new TMainMenu(this));
    TMenuItem* file = Menu()->Add("&File", "File");
    Item = new TMenuItem(file, "&Metric", "Metric");
    Item->SetChecked(true);
    Menu()->OnChange = count;
  }
  // Raised by the shared lambda and never lowered by the form itself; a test sets it to 0 just
  // before the step it wants to measure.
  int fired = 0;
  TLabel* Label = nullptr;
  TEdit* Edit = nullptr;
  TCheckBox* Check = nullptr;
  TGroupBox* Group = nullptr;
  TRadioButton* Radio1 = nullptr;
  TRadioButton* Radio2 = nullptr;
  TComboBox* Combo = nullptr;
  TListBox* List = nullptr;
  TMemo* Memo = nullptr;
  TScrollBar* Bar = nullptr;
  TPageControl* Pages = nullptr;
  TTabSheet* Sheet1 = nullptr;
  TTabSheet* Sheet2 = nullptr;
  TPanel* Panel = nullptr;
  TMenuItem* Item = nullptr;
};

TEST(ControlSnapshot, PutsBackEveryChangeWithoutRunningHandlers) {
  TForm_Kinds* f = nullptr;
  Application->CreateForm(f);
  // The pointer filled in by CreateForm is owned here, so the window is freed even when an ASSERT
  // leaves the test early; the snapshot, declared later, goes first.
  std::unique_ptr<TForm_Kinds> owner(f);
  const ControlSnapshot snap = ControlSnapshot::Take();
  // With nothing changed yet the comparison must come out empty, or the differences counted
  // further down would prove nothing.
  ASSERT_TRUE(snap.Differences().empty());

  // Everything a command or a language switch may change.
  f->Show();
  f->SetBounds(30, 40, 500, 350);
  f->SetCaption("Other");
  f->Label->SetCaption("A much longer caption");
  f->Label->SetVisible(false);
  f->Edit->SetText("2.75");
  f->Edit->SetEnabled(false);
  f->Edit->Font()->SetColor(clRed);
  f->Check->SetChecked(true);
  // Checking Radio2 also clears Radio1, its sibling in the group, so one call leaves two controls
  // for Restore to put right.
  f->Radio2->SetChecked(true);
  f->Group->SetCaption("Groupe");
  // Restore has to bring back the items as well as the index: index 0 stands for "cm" only once
  // the old list replaces "mm".
  f->Combo->Items()->Clear();
  f->Combo->Items()->Add("mm");
  f->Combo->SetText("typed");
  f->List->Items()->Add("two");
  f->List->SetItemIndex(1);
  f->Memo->Lines()->Add("another");
  f->Bar->SetPageSize(50);
  f->Bar->SetPosition(120);
  f->Pages->SetActivePageIndex(1);
  f->Sheet1->SetTabVisible(false);
  f->Panel->SetColor(clYellow);
  f->Panel->SetHint("hint");
  f->Panel->SetBounds(0, 0, 10, 10);
  f->Item->SetChecked(false);
  f->Item->SetCaption("&Imperial");
  f->Item->SetEnabled(false);
  f->Menu()->Items(0)->SetVisible(false);
  // A snapshot blind to these properties would also report nothing after Restore, so the test
  // first proves that it sees the changes.
  EXPECT_GT(snap.Differences().size(), 25u);

  // The changes above ran handlers of their own; from here on only calls made by Restore count.
  f->fired = 0;
  snap.Restore();
  EXPECT_EQ(f->fired, 0);
  // Each remaining difference becomes its own failure, so the output names all of them and not
  // just their number.
  for (const QString& d : snap.Differences()) ADD_FAILURE() << d.toStdString();
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(f->Combo->ItemIndex(), 0);
  EXPECT_EQ(f->Combo->Text(), "cm");
  EXPECT_TRUE(f->Radio1->Checked());
  EXPECT_FALSE(f->Radio2->Checked());
  EXPECT_EQ(f->Item->Caption(), "&Metric");

  // A second round from the restored state ends the same.
  f->Radio2->SetChecked(true);
  f->Check->SetChecked(true);
  // The same snapshot is used again: Restore must not use up or alter what Take recorded.
  snap.Restore();
  EXPECT_TRUE(snap.Differences().empty());
}

TEST(ControlSnapshot, ApplicationListsTheWindowsThatExist) {
  // Other windows may already exist, so counts and positions are measured from this number.
  const int before = Application->FormCount();
  TForm_Kinds* a = nullptr;
  TForm_Kinds* b = nullptr;
  Application->CreateForm(a);
  Application->CreateForm(b);
  ASSERT_EQ(Application->FormCount(), before + 2);
  EXPECT_EQ(Application->Forms(before), a);
  EXPECT_EQ(Application->Forms(before + 1), b);
  delete a;
  ASSERT_EQ(Application->FormCount(), before + 1);
  // Freeing the earlier window closes the gap: the later one moves down from before + 1 to before.
  EXPECT_EQ(Application->Forms(before), b);
  delete b;
  EXPECT_EQ(Application->FormCount(), before);
}

}  // namespace
