// Controls, menus, windows and the event entry: what the program's handlers rely on.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "platform/Vcl.h"
#include "support/FakeServices.h"

namespace {

// Drives controls, menus, timers, dialogs and windows both from code and as a user would through
// Qt, then compares the control's state, the Qt widget's state and the handlers that fired. Each
// fixture test gets a new form as the parent of its controls and fresh fake services. Answers for
// message boxes and file dialogs have to be scripted before the call that takes them; the fakes
// record each box and request for checking afterwards. The tests of the Windows suite work without
// the fixture and make their own forms.
class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fakes are reset before the form exists, so nothing the form does meets the state left by
    // an earlier test.
    ResetFakes();
    form = new TForm;
  }
  void TearDown() override {
    // The form goes first, while this test's fakes are still in place, and only then are they
    // reset.
    delete form;
    ResetFakes();
  }
  TForm* form = nullptr;
};

TEST_F(Controls, ChangeHandlersFireFromCodeOnlyWhenTheValueChanges) {
  int clicks = 0, changes = 0, combo = 0, list = 0;
  auto* box = new TCheckBox(form);
  box->OnClick = [&](TObject*) { ++clicks; };
  box->SetChecked(false);  // unchanged
  box->SetChecked(true);
  box->SetChecked(true);  // unchanged
  box->SetChecked(false);
  // Of the four calls only two change the value: false to true, then true to false.
  EXPECT_EQ(clicks, 2);

  auto* edit = new TEdit(form);
  edit->OnChange = [&](TObject*) { ++changes; };
  edit->SetText("abc");
  edit->SetText("abc");
  edit->SetText("");
  // The first "abc" and the emptying count; the repeated "abc" does not.
  EXPECT_EQ(changes, 2);

  auto* cb = new TComboBox(form);
  cb->Items()->Add("Real Dimensions");
  cb->Items()->Add("Fit to Page");
  cb->OnChange = [&](TObject*) { ++combo; };
  cb->SetItemIndex(1);
  cb->SetItemIndex(1);
  EXPECT_EQ(cb->Text(), "Fit to Page");
  // Giving the text of the current item must neither fire nor move the index.
  cb->SetText("Fit to Page");  // same text
  cb->SetItemIndex(0);
  // The two changes are index -1 to 1 and index 1 to 0; the repeated index and the repeated text
  // add nothing.
  EXPECT_EQ(combo, 2);

  auto* lb = new TListBox(form);
  lb->Items()->Add("a");
  lb->Items()->Add("b");
  lb->OnClick = [&](TObject*) { ++list; };
  lb->SetItemIndex(1);
  lb->SetItemIndex(1);
  EXPECT_EQ(list, 1);
}

TEST_F(Controls, RadioButtonFiresOnlyWhenItBecomesChecked) {
  auto* a = new TRadioButton(form);
  auto* b = new TRadioButton(form);
  int fa = 0, fb = 0;
  a->OnClick = [&](TObject*) { ++fa; };
  b->OnClick = [&](TObject*) { ++fb; };
  a->SetChecked(true);
  b->SetChecked(true);  // unchecks a without firing it
  EXPECT_FALSE(a->Checked());
  a->SetChecked(false);  // already clear
  b->SetChecked(false);  // clearing never fires
  // Each button became checked once. Losing the check to a sibling and being cleared from code
  // both leave the counts alone.
  EXPECT_EQ(fa, 1);
  EXPECT_EQ(fb, 1);
}

TEST_F(Controls, UserClicksOnCheckBoxesAndRadioButtons) {
  auto* box = new TCheckBox(form);
  auto* a = new TRadioButton(form);
  auto* b = new TRadioButton(form);
  auto* other = new TPanel(form);
  // Buttons exclude each other only within one parent, so this one must stay checked while a and b
  // trade places.
  auto* c = new TRadioButton(other);  // another parent: not a sibling
  std::vector<std::string> fired;
  box->OnClick = [&](TObject*) { fired.push_back(box->Checked() ? "box on" : "box off"); };
  a->OnClick = [&](TObject*) { fired.push_back("a"); };
  b->OnClick = [&](TObject*) { fired.push_back("b"); };
  c->OnClick = [&](TObject*) { fired.push_back("c"); };
  // QAbstractButton::click toggles the Qt widget as a mouse click would, so this covers the way
  // from the widget back to the control and its handler.
  auto click = [](TControl* ctl) { static_cast<QAbstractButton*>(ctl->Widget())->click(); };
  // Reads the widget's own state, to be compared with what the control reports; the two must never
  // drift apart.
  auto shown = [](TControl* ctl) { return static_cast<QAbstractButton*>(ctl->Widget())->isChecked(); };
  box->SetCaption("Snap");
  EXPECT_EQ(box->Caption(), "Snap");
  EXPECT_EQ(static_cast<QAbstractButton*>(box->Widget())->text(), "Snap");

  click(box);
  click(box);
  c->SetChecked(true);
  click(a);
  click(a);  // already checked: stays checked, fires nothing
  click(b);
  // Six actions give five entries: the second click on a adds none, and neither does a losing its
  // check when b is clicked.
  EXPECT_EQ(fired, (std::vector<std::string>{"box on", "box off", "c", "a", "b"}));
  EXPECT_FALSE(box->Checked());
  EXPECT_FALSE(shown(box));
  EXPECT_FALSE(a->Checked());
  EXPECT_FALSE(shown(a));
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(shown(b));
  EXPECT_TRUE(c->Checked()) << "a radio button of another parent keeps its state";
  EXPECT_TRUE(shown(c));
}

// What the Qt list of a combo box or list box shows must be its items, with the item
// index current (and selected).
void ExpectShown(TComboBox* cb) {
  auto* q = qobject_cast<QComboBox*>(cb->Widget());
  // A failed ASSERT leaves only this helper, not the test that called it; a caller that must stop
  // has to ask HasFailure itself.
  ASSERT_EQ(q->count(), cb->Items()->Count());
  for (int i = 0; i < q->count(); ++i) ASSERT_EQ(q->itemText(i).toStdString(), cb->Items()->Strings(i).toStdString()) << "item " << i;
  EXPECT_EQ(q->currentIndex(), cb->ItemIndex());
  // The text is compared apart from the index because a combo box can show a text with no item
  // current, such as "Pick one" at index -1.
  EXPECT_EQ(q->currentText().toStdString(), cb->Text().toStdString());
}

void ExpectShown(TListBox* lb) {
  auto* q = qobject_cast<QListWidget*>(lb->Widget());
  ASSERT_EQ(q->count(), lb->Items()->Count());
  for (int i = 0; i < q->count(); ++i) ASSERT_EQ(q->item(i)->text().toStdString(), lb->Items()->Strings(i).toStdString()) << "item " << i;
  EXPECT_EQ(q->currentRow(), lb->ItemIndex());
  // Qt keeps the current row and the selection separately, so a right currentRow alone does not
  // prove that the row is highlighted.
  const auto selected = q->selectedItems();
  if (lb->ItemIndex() < 0) {
    EXPECT_TRUE(selected.isEmpty());
  } else {
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(q->row(selected[0]), lb->ItemIndex());
  }
}

TEST_F(Controls, TenThousandItemsKeepTheQtListsAndTheStringsInStep) {
  auto* cb = new TComboBox(form);
  auto* lb = new TListBox(form);
  // Set before any item exists. A QComboBox that is not editable makes the first item added to it
  // current, and that must not replace this text or move the index from -1.
  cb->SetText("Pick one");
  for (int i = 0; i < 10000; ++i) {
    cb->Items()->Add(QString("tool %1").arg(i));
    lb->Items()->Add(QString("layer %1").arg(i));
  }
  EXPECT_EQ(cb->ItemIndex(), -1);
  EXPECT_EQ(cb->Text(), "Pick one");
  ExpectShown(cb);
  ExpectShown(lb);
  // The last of 10000 items, index 9999, shows that the index still matches the right string at
  // the far end.
  cb->SetItemIndex(9999);
  lb->SetItemIndex(5000);
  EXPECT_EQ(cb->Text(), "tool 9999");
  ExpectShown(cb);
  ExpectShown(lb);
}

// Random edits of the items, one by one, against what the lists must keep: the item
// index stays where it was unless it falls past the end (then it becomes -1), the text
// stays as it was, and only a changed index fires the change handler.
TEST_F(Controls, ListsFollowEveryEditOfTheirItems) {
  auto* cb = new TComboBox(form);
  auto* lb = new TListBox(form);
  int comboFired = 0, listFired = 0;
  cb->OnChange = [&](TObject*) { ++comboFired; };
  lb->OnClick = [&](TObject*) { ++listFired; };
  // The fixed seed gives the same edits on every run, so a failure reported at some step can be
  // repeated.
  std::mt19937 rng(7);
  // Gives 0 to n - 1. n must be above zero, since a remainder by zero is undefined; the callers
  // below see to that.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  int expectedFired = 0;
  for (int step = 0; step < 3000; ++step) {
    for (TStrings* items : {cb->Items(), lb->Items()}) {
      const int n = items->Count();
      const String s = QString("item %1").arg(step);
      // An empty list draws from 0 to 2 only, which are all Add, so Delete and SetStrings never
      // call pick(0). Otherwise five draws in ten add an item and three remove one, so the lists
      // tend to grow between the rare calls to Clear.
      switch (pick(n > 0 ? 10 : 3)) {
        case 0:
        case 1:
        case 2: items->Add(s); break;
        case 3:
        // n + 1 choices include position n, just past the last item, where Insert appends.
        case 4: items->Insert(pick(n + 1), s); break;
        case 5:
        case 6: items->Delete(pick(n)); break;
        case 7: items->SetStrings(pick(n), s); break;
        // Removing the last item is drawn on its own because it is what pushes an index standing
        // at the end past the list.
        case 8: items->Delete(n - 1); break;
        default:
          if (pick(20) == 0) items->Clear();
          break;
      }
    }
    // Read after the edits, which may have dropped an index to -1; the expected calls below are
    // counted from where the index stands now.
    const int comboIndex = cb->ItemIndex(), listIndex = lb->ItemIndex();
    const String comboText = cb->Text();
    if (pick(4) == 0) {
      // An empty list has no item to pick, so -1 is asked for; its index is already -1 and no call
      // is expected.
      const int i = cb->Items()->Count() > 0 ? pick(cb->Items()->Count()) : -1;
      if (i != comboIndex) ++expectedFired;
      cb->SetItemIndex(i);
      const int j = lb->Items()->Count() > 0 ? pick(lb->Items()->Count()) : -1;
      if (j != listIndex) ++expectedFired;
      lb->SetItemIndex(j);
    } else {
      EXPECT_EQ(cb->Text(), comboText);
    }
    ExpectShown(cb);
    ExpectShown(lb);
    // Stops at the first bad step; the failures of later steps would only follow from it.
    if (HasFailure()) FAIL() << "at step " << step;
  }
  // Only SetItemIndex calls that change the index were counted, so an edit that drops the index to
  // -1 must not have fired a handler either.
  EXPECT_EQ(comboFired + listFired, expectedFired);
}

TEST_F(Controls, MenuCheckMarksNeverToggleThemselves) {
  auto* menu = new TMainMenu(form);
  TMenuItem* top = menu->Add("&Option", "Option1");
  auto* item = new TMenuItem(top, "&Duplicate", "Duplicate1");
  int clicks = 0, changes = 0;
  menu->OnChange = [&](TObject*) { ++changes; };
  item->OnClick = [&](TObject*) { ++clicks; };
  item->SetChecked(true);
  // QAction::trigger flips the mark of a checkable action before its handler runs, so the item has
  // to put the mark back; only code may change it.
  item->Action()->trigger();  // the user chooses it
  EXPECT_TRUE(item->Checked());
  EXPECT_TRUE(item->Action()->isChecked());
  EXPECT_EQ(clicks, 1);
  item->SetCaption("&Duplicate");  // unchanged
  item->SetCaption("Du&plicate");
  EXPECT_EQ(changes, 2);  // the check mark and the caption
  EXPECT_EQ(menu->FindItem("Duplicate1"), item);
  item->SetEnabled(false);
  item->Click();
  EXPECT_EQ(clicks, 1) << "a disabled item does nothing";
  // A "-" caption is a plain separator line: the style would print any text beside it.
  auto* sep = new TMenuItem(top, "-", "N1");
  EXPECT_TRUE(sep->Action()->isSeparator());
  EXPECT_TRUE(sep->Action()->text().isEmpty());
  EXPECT_EQ(sep->Caption(), "-");
  // An ordinary item given this caption later must turn into a separator too, and lose the text
  // its action had.
  item->SetCaption("-");
  EXPECT_TRUE(item->Action()->isSeparator() && item->Action()->text().isEmpty());
}

TEST_F(Controls, ShortcutsFromText) {
  // A shortcut is the modifier bits combined with the key's virtual code, which for a letter is
  // its capital in ASCII.
  EXPECT_EQ(TextToShortCut("Ctrl+Alt+L"), scCtrl | scAlt | 'L');
  EXPECT_EQ(TextToShortCut("Ctrl+Z"), scCtrl | 'Z');
  EXPECT_EQ(ShortCutToKeySequence(TextToShortCut("Ctrl+Alt+L")), QKeySequence("Ctrl+Alt+L"));
  struct {
    int qt;
    Word vk;
  } keys[] = {{Qt::Key_Shift, 16}, {Qt::Key_Escape, 27}, {Qt::Key_F1, 112}, {Qt::Key_F3, 114},
              {Qt::Key_F5, 116},   {Qt::Key_F7, 118},    {Qt::Key_F9, 120}, {Qt::Key_T, 84},
              {Qt::Key_C, 67},     {Qt::Key_I, 73}};
  // Both directions are checked, so each of these pairs has to survive the trip from Qt and back.
  for (auto k : keys) {
    EXPECT_EQ(VirtualKeyOf(k.qt), k.vk);
    EXPECT_EQ(QtKeyOf(k.vk), k.qt);
  }
}

TEST_F(Controls, KeysReachTheWindowWithVirtualCodes) {
  std::vector<Word> seen;
  form->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
    seen.push_back(key);
    // By the VCL's convention a key set to 0 has been dealt with and goes no further; the handler
    // gets it by reference for this.
    key = 0;
  };
  auto* box = new TCheckBox(form);
  form->Show();
  box->SetFocus();
  for (int k : {Qt::Key_F3, Qt::Key_Escape, Qt::Key_T}) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    // The key goes to the check box, which has the focus, and not to the form; the form's handler
    // must see it all the same.
    QApplication::sendEvent(box->Widget(), &press);
  }
  EXPECT_EQ(seen, (std::vector<Word>{VK_F3, VK_ESCAPE, 'T'}));
  form->Hide();
}

TEST_F(Controls, OnShowRunsAtTheFirstShowingOnly) {
  int shows = 0;
  form->OnShow = [&](TObject*) { ++shows; };
  form->Show();
  form->Hide();
  form->Show();
  form->SetWindowState(wsMinimized);
  form->SetWindowState(wsNormal);
  // Lets any show events still queued arrive before the count is read, so a late one could not
  // slip past the check.
  QApplication::processEvents();
  EXPECT_EQ(shows, 1);
  form->Hide();
}

TEST_F(Controls, OnPaintRunsOnExposesNotAfterTheProgramsOwnDrawing) {
  int paints = 0;
  form->OnPaint = [&](TObject*) { ++paints; };
  form->Show();
  // Several rounds, because the first expose may come later than the first pass of the event loop.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_GE(paints, 1);
  // How many exposes the showing causes is up to the platform, so the number reached is taken as
  // the base and not compared with a fixed one.
  const int exposed = paints;
  // Draws from outside OnPaint. If this made the window repaint itself, a handler that draws would
  // be run again by its own drawing.
  form->Canvas()->MoveTo(0, 0);
  form->Canvas()->LineTo(50, 50);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(paints, exposed);
  form->Hide();
}

TEST_F(Controls, AnExceptionInAHandlerIsShownAndTheProgramGoesOn) {
  auto* button = new TButton(form);
  int after = 0;
  button->OnClick = [&](TObject*) {
    throw EConvertError("'abc' is not a valid floating point value");
  };
  // The answer for the box has to be waiting before the click, because the box opens inside Click.
  Fakes().messages->Script(IDOK);
  button->Click();  // must not throw
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_EQ(Fakes().messages->boxes[0].text, "'abc' is not a valid floating point value");
  button->OnClick = [&](TObject*) { ++after; };
  button->Click();
  EXPECT_EQ(after, 1);
  // A standard exception from a timer tick is caught the same way.
  TTimer timer;
  // Disabled, so that no real tick can throw a second time; Tick is called by hand instead.
  timer.SetEnabled(false);
  timer.OnTimer = [](TObject*) { throw std::runtime_error("tick failed"); };
  Fakes().messages->Script(IDOK);
  timer.Tick();
  // The box of the button's failure is still first in the list, so the newest one is read from the
  // end.
  EXPECT_EQ(Fakes().messages->boxes.back().text, "tick failed");
}

TEST_F(Controls, AHandlerThatFailsOnEveryTickShowsOneBoxAtATime) {
  TTimer timer;
  timer.SetEnabled(false);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) {
    ++ticks;
    throw EConvertError(QString("tick %1 failed").arg(ticks));
  };
  auto* button = new TButton(form);
  button->OnClick = [](TObject*) { throw std::runtime_error("click failed"); };
  // The timer keeps ticking while the first box is open, and another handler fails too.
  Fakes().messages->whileOpen = [&] {
    for (int i = 0; i < 8; ++i) timer.Tick();
    button->Click();
  };
  // One answer only: a second box opened during the ticks would find no script and fail the test
  // by itself.
  Fakes().messages->Script(IDOK);
  timer.Tick();
  // The outer tick and the eight made while its box is open: the handler keeps running, only
  // further boxes are held back.
  EXPECT_EQ(ticks, 9);
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_EQ(Fakes().messages->boxes[0].text, "tick 1 failed") << "the first failure is the one shown";
  // Once the box is closed the next failure shows its own box.
  Fakes().messages->whileOpen = nullptr;
  Fakes().messages->Script(IDOK);
  timer.Tick();
  ASSERT_EQ(Fakes().messages->boxes.size(), 2u);
  // The tenth tick shows its own text, so failures held back while the first box was open are
  // dropped and not shown late.
  EXPECT_EQ(Fakes().messages->boxes[1].text, "tick 10 failed");
}

TEST_F(Controls, ScriptedBoxesAnswerInOrderAndUnscriptedOnesFail) {
  Fakes().messages->Script(IDNO);
  Fakes().messages->Script(IDCANCEL);
  EXPECT_EQ(MessageBox("Save changes ?", "Question", MB_YESNOCANCEL), IDNO);
  // The fake hands out the scripted answer as it is, here IDCANCEL for a box that only offers Yes
  // and No.
  EXPECT_EQ(MessageBox("Overwrite ?", "Question", MB_YESNO), IDCANCEL);
  ASSERT_EQ(Fakes().messages->boxes.size(), 2u);
  EXPECT_EQ(Fakes().messages->boxes[0].flags, MB_YESNOCANCEL);
  Beep();
  Beep();
  EXPECT_EQ(Fakes().messages->beeps, 2);
  // A box without a script raises a test failure that quotes its text; this macro expects exactly
  // that failure and keeps the test passing.
  EXPECT_NONFATAL_FAILURE(MessageBox("Nobody expects this", "Oops", MB_OK), "Nobody expects this");
}

TEST_F(Controls, FileDialogsKeepTheirNameWhenCancelled) {
  TSaveDialog dlg;
  dlg.Filter = "\"cad Files\"|*.cad";
  dlg.DefaultExt = "txt";
  dlg.FileName = "/tmp/old.cad";
  Fakes().fileDialogs->ScriptCancel();
  EXPECT_FALSE(dlg.Execute());
  EXPECT_EQ(dlg.FileName, "/tmp/old.cad");
  Fakes().fileDialogs->ScriptPath("/tmp/new");
  EXPECT_TRUE(dlg.Execute());
  EXPECT_EQ(dlg.FileName, "/tmp/new.cad");
  EXPECT_EQ(FilterToQt(dlg.Filter), "\"cad Files\" (*.cad)");
  // The request records what the dialog was opened with, so it holds the old name although
  // FileName has changed since.
  EXPECT_EQ(Fakes().fileDialogs->requests.back().fileName, "/tmp/old.cad");
}

// A name typed without an extension takes the one the filter names; the default
// extension only serves a filter that names none.
TEST_F(Controls, SaveDialogsAddTheExtensionOfTheirFilter) {
  // A dot in a folder name, as in /tmp/v1.2/plate, does not count as an extension; of several
  // patterns the first one serves; and *.* names none, so the default is used.
  struct Row {
    const char* filter;
    const char* defaultext;
    const char* typed;
    const char* saved;
  } rows[] = {
      {"\"cad Files\"|*.cad", "txt", "/tmp/plate", "/tmp/plate.cad"},
      {"\"rs Files\"|*.rs", "txt", "/tmp/plate", "/tmp/plate.rs"},
      {"\"nc Files\"|*.nc", "txt", "/tmp/plate", "/tmp/plate.nc"},
      {"\"nc Files\"|*.nc", "txt", "/tmp/plate.tap", "/tmp/plate.tap"},
      {"\"nc Files\"|*.nc", "txt", "/tmp/v1.2/plate", "/tmp/v1.2/plate.nc"},
      {"All Files|*.*", "txt", "/tmp/plate", "/tmp/plate.txt"},
      {"G-code|*.nc;*.tap", "nc", "/tmp/plate", "/tmp/plate.nc"},
      {"Any|*", "", "/tmp/plate", "/tmp/plate"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    // A new dialog for each row, so no name or filter index is carried over from the row before.
    TSaveDialog dlg;
    dlg.Filter = r.filter;
    dlg.DefaultExt = r.defaultext;
    Fakes().fileDialogs->ScriptPath(r.typed);
    ASSERT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.FileName, r.saved);
  }
  // The filter selected first decides.
  TSaveDialog two;
  two.Filter = "cad Files|*.cad|All|*.*";
  two.DefaultExt = "txt";
  // Counted from 1, so 2 is "All|*.*". It names no extension and the name ends in .txt; the first
  // filter would have given .cad.
  two.FilterIndex = 2;
  Fakes().fileDialogs->ScriptPath("/tmp/plate");
  ASSERT_TRUE(two.Execute());
  EXPECT_EQ(two.FileName, "/tmp/plate.txt");
  EXPECT_EQ(Fakes().fileDialogs->requests.back().filterIndex, 2);
}

// An open dialog gives the file chosen; a name typed without its extension finds the
// file with it.
TEST_F(Controls, OpenDialogsAddTheExtensionOnlyToFindAFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Real files are needed, since the dialog looks on the disk to decide whether to add the
  // extension.
  for (const char* name : {"part", "plate.nc"}) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // "part" exists as typed and stays; "plate" does not, but plate.nc does and is taken; for
  // "missing" neither exists, so the name comes back as typed.
  struct Row {
    const char* typed;
    const char* opened;
  } rows[] = {{"part", "part"}, {"plate", "plate.nc"}, {"missing", "missing"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    TOpenDialog dlg;
    dlg.Filter = "\"nc Files\"|*.nc";
    dlg.DefaultExt = "txt";
    Fakes().fileDialogs->ScriptPath(dir.filePath(r.typed));
    ASSERT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.FileName, dir.filePath(r.opened));
  }
}

// A dialog starts in the folder of the file it gave last; before it was ever used, in
// the folder of the file any dialog gave last. A start folder or a path given wins.
TEST_F(Controls, FileDialogsStartInTheFolderUsedLast) {
  TSaveDialog script, gcode, other;
  for (TSaveDialog* d : {&script, &gcode, &other}) d->Filter = "\"rs Files\"|*.rs";
  Fakes().fileDialogs->ScriptPath("/srv/jobs/plate.rs");
  ASSERT_TRUE(other.Execute());
  script.FileName = "plate.rs";
  Fakes().fileDialogs->ScriptPath("/media/stick/plate.rs");
  ASSERT_TRUE(script.Execute());
  // script has given no file yet, so it starts where other gave one; its own FileName is a bare
  // name and names no folder.
  EXPECT_EQ(Fakes().fileDialogs->requests.back().initialDir, "/srv/jobs");
  Fakes().fileDialogs->ScriptPath("/srv/jobs/two.rs");
  ASSERT_TRUE(other.Execute());
  Fakes().fileDialogs->ScriptCancel();
  // FileName still holds the full path of the last run, and a path given would win over the
  // remembered folder.
  script.FileName = "";
  script.Execute();
  // Its own last folder counts for more than the newer /srv/jobs that other has given since.
  EXPECT_EQ(Fakes().fileDialogs->requests.back().initialDir, "/media/stick");
  Fakes().fileDialogs->ScriptCancel();
  gcode.Execute();
  // gcode has never given a file, so it takes the folder of the last file given by any dialog; the
  // cancelled run in between changed nothing.
  EXPECT_EQ(Fakes().fileDialogs->requests.back().initialDir, "/srv/jobs");
  gcode.InitialDir = "/opt";
  Fakes().fileDialogs->ScriptCancel();
  gcode.Execute();
  EXPECT_EQ(Fakes().fileDialogs->requests.back().initialDir, "/opt");
}

TEST_F(Controls, LabelsShowPlainText) {
  auto* label = new TLabel(form);
  label->SetCaption("<First go to : Machine>");
  auto* ql = static_cast<QLabel*>(label->Widget());
  // Left to guess, a QLabel can take text in angle brackets for markup and hide it; the plain
  // format rules that out.
  EXPECT_EQ(ql->textFormat(), Qt::PlainText);
  EXPECT_EQ(ql->text(), "<First go to : Machine>");
}

}  // namespace

namespace {
// The window is never shown and no events are processed, so the sizes must hold straight after the
// setters return.
TEST(Windows, ClientSizeOfAHiddenWindowIsRightAtOnce) {
  TForm form;
  form.SetClientWidth(883);
  form.SetClientHeight(603);
  EXPECT_EQ(form.ClientWidth(), 883);
  EXPECT_EQ(form.ClientHeight(), 603);
}

// Scroll bars aligned to the bottom and the right follow the client area when the window
// is resized (maximised), the bottom one first; a hidden one takes no room.
TEST(Windows, AlignedControlsFollowTheClientArea) {
  TForm form;
  form.SetClientWidth(883);
  form.SetClientHeight(603);
  // Declared after the form, so these are destroyed before it; a parent freed first would try to
  // delete controls that live on the stack.
  TScrollBar bottom(&form, sbHorizontal), right(&form, sbVertical);
  bottom.SetAlign(alBottom);
  bottom.SetBounds(0, 587, 883, 16);
  right.SetAlign(alRight);
  right.SetBounds(866, 0, 17, 587);
  TLabel fixed(&form);
  fixed.SetBounds(10, 20, 30, 40);
  struct Size {
    int w, h;
  };
  // Grows the window and then returns to the starting size, so an error that builds up from one
  // layout to the next would show.
  for (Size s : {Size{1590, 965}, Size{883, 603}}) {
    form.SetClientWidth(s.w);
    form.SetClientHeight(s.h);
    EXPECT_EQ(bottom.Left(), 0);
    EXPECT_EQ(bottom.Top(), s.h - 16);
    EXPECT_EQ(bottom.Width(), s.w);
    EXPECT_EQ(bottom.Height(), 16);
    EXPECT_EQ(right.Left(), s.w - 17);
    EXPECT_EQ(right.Top(), 0);
    // The bottom bar is placed first and takes the whole width, so the right one ends above it:
    // 965 - 16 = 949 in the large window.
    EXPECT_EQ(right.Height(), s.h - 16);
    EXPECT_EQ(fixed.Left(), 10);
    EXPECT_EQ(fixed.Top(), 20);
  }
  bottom.SetVisible(false);
  form.SetClientHeight(700);
  // The hidden bar gives up its 16 pixels; were it still counted, the height would be 684.
  EXPECT_EQ(right.Height(), 700);
}

// A group box title of two lines stands whole above the frame: the frame's top edge is
// below both lines, and the box shows ink in both lines' bands.
TEST_F(Controls, GroupBoxTitleOfTwoLinesStandsAboveTheFrame) {
  auto* box = new TGroupBox(form);
  box->SetBounds(0, 0, 300, 80);
  box->SetCaption("Maximum Distance Between Consecutive\nRouted Object for Holding Cutting Speed");
  form->Show();
  const QImage shot = box->Widget()->grab().toImage();
  const int spacing = QFontMetrics(box->Widget()->font()).lineSpacing();
  // A pixel near the right edge in the second row, above the frame and clear of the title, stands
  // for the plain background.
  const QRgb background = shot.pixel(shot.width() - 2, 1);
  // The frame's top edge, on a column right of every title line.
  int frametop = -1;
  for (int y = 0; y < shot.height() && frametop < 0; ++y)
    if (shot.pixel(shot.width() - 4, y) != background) frametop = y;
  // If no frame is found, frametop is still -1 and this fails too.
  EXPECT_GE(frametop, 2 * spacing);
  // Looks for a pixel dark enough to be text in the rows from top up to, but not including,
  // bottom.
  auto inked = [&](int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < 200; ++x)
        if (qGray(shot.pixel(x, y)) < 100) return true;
    return false;
  };
  EXPECT_TRUE(inked(0, spacing));
  EXPECT_TRUE(inked(spacing, 2 * spacing));
}

// Moves and resizes seen by a widget.
class GeometryEvents : public QObject {
 public:
  // These only add up; the test sets them to 0 before each change it measures.
  int moves = 0, resizes = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    moves += e->type() == QEvent::Move;
    resizes += e->type() == QEvent::Resize;
    // False passes the event on, so the widget still moves and resizes while it is being counted.
    return false;
  }
};

// A shown control asked for the bounds it already has is neither moved nor resized; a
// change of place still moves it and a change of size still resizes it.
TEST_F(Controls, BoundsAsTheyAreMoveAndResizeNothing) {
  auto* label = new TLabel(form);
  label->SetBounds(10, 20, 30, 40);
  form->Show();
  GeometryEvents seen;
  // Installed after Show, so the events of the first showing are not counted.
  label->Widget()->installEventFilter(&seen);
  // Each entry is compared with the one before it: only the left edge changes, then nothing, then
  // only the width, then nothing, and last both place and size.
  const QRect cases[] = {{10, 20, 30, 40}, {11, 20, 30, 40}, {11, 20, 30, 40},
                         {11, 20, 31, 40}, {11, 20, 31, 40}, {0, 0, 5, 5}};
  QRect before(10, 20, 30, 40);
  for (const QRect& c : cases) {
    seen.moves = seen.resizes = 0;
    label->SetBounds(c.left(), c.top(), c.width(), c.height());
    // Delivers any events still queued, so the counts are complete before they are read.
    QCoreApplication::sendPostedEvents();
    const QRect at(label->Left(), label->Top(), label->Width(), label->Height());
    const std::string to = std::to_string(c.x()) + "," + std::to_string(c.y()) + " " + std::to_string(c.width()) +
                           "x" + std::to_string(c.height());
    EXPECT_EQ(at, c) << to;
    if (c == before) {
      EXPECT_EQ(seen.moves + seen.resizes, 0) << to;
    } else {
      // A move may be reported more than once, so this is a lower bound, and 0 when only the size
      // changed; resizes are counted exactly.
      EXPECT_GE(seen.moves, c.topLeft() != before.topLeft() ? 1 : 0) << to;
      EXPECT_EQ(seen.resizes, c.size() != before.size() ? 1 : 0) << to;
    }
    before = c;
  }
  // The label lives until TearDown deletes the form, while the filter ends with this test body.
  label->Widget()->removeEventFilter(&seen);
}

}  // namespace

