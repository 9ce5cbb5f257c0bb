// The About box and the how-to panel.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "core/Globals.h"
#include "help/HelpKit.h"
#include "model/Messages.h"
#include "help/Help.h"

namespace {

using AboutAndHowTo = HelpTest;

TEST_F(AboutAndHowTo, AboutShowsRightsAndVersionThenAsksForARefresh) {
  // The entries as the language setters compose them; unset entries show empty.
  const String rights = "This software is the property of its maker. All rights reserved.";
  const String version = "Version:" + versionstring + " " + editiontitle;
  // The row -1 is not a language: it runs with language 0 and empties both message entries, so the
  // box must appear with empty text and caption.
  for (int language : {0, 1, 2, -1}) {
    SCOPED_TRACE(language);
    ResetFakes();
    Form_Zentova->language = language < 0 ? 0 : language;
    MessageTable[226] = language < 0 ? String() : rights;
    MessageTable[532] = language < 0 ? String() : version;
    // Cleared for each row, so the true expected at the end can come only from this click.
    Form_Zentova->refreshrequest = false;
    // Starts as true so that the later EXPECT_FALSE also fails if the callback is never run while
    // the box is open.
    bool refreshWhileOpen = true;
    Fakes().messages->Script(IDOK);
    Fakes().messages->whileOpen = [&] { refreshWhileOpen = Form_Zentova->refreshrequest; };
    Form_Zentova->About1->Click();
    ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
    const RecordedBox& box = Fakes().messages->boxes[0];
    EXPECT_EQ(box.text, MessageTable[226]);
    // The version is written out here, not taken from versionstring, so a change of that string
    // fails this line until the number is updated too.
    EXPECT_EQ(box.caption, language < 0 ? String() : "Version:1.1.74.6 " + editiontitle);
    EXPECT_EQ(box.flags, MB_OK);
    EXPECT_FALSE(box.plain);
    EXPECT_FALSE(refreshWhileOpen);
    EXPECT_TRUE(Form_Zentova->refreshrequest);
  }
}

TEST_F(AboutAndHowTo, PanelShowsTypedOverShowsAgainAndHides) {
  TForm_Zentova* f = Form_Zentova;
  const std::vector<TControl*> panel = {f->eBookPrevPageButton, f->eBookTopPageMainHeadingEdit,
                                        f->eBookTopPageMainDescriptionMemo, f->PanelMediaPlayer, f->MediaPlayer};
  EXPECT_FALSE(f->HowTo1->Visible());
  for (TControl* c : panel) EXPECT_FALSE(c->Visible());

  // Compared letter for letter, spelling and CR LF pairs included, so an edit of the panel's text
  // must be repeated here. Its three line breaks give the four lines counted below.
  const String memo =
      "To move an object go to Edit->Paste|Move then select Segment or Window in the\r\n"
      "pannel then left click on the object or select a Window by (left click and release)\r\n"
      "then moving to define the Window and left click again. Then left click to define the\r\n"
      "initial point of translation and move to the final point.";
  auto expectShown = [&] {
    for (TControl* c : panel) EXPECT_TRUE(c->Visible() && c->Enabled());
    EXPECT_EQ(f->eBookPrevPageButton->Caption(), "Close How To");
    EXPECT_EQ(f->eBookTopPageMainHeadingEdit->Text(), "How to move an object.");
    EXPECT_EQ(f->eBookTopPageMainDescriptionMemo->Lines()->Count(), 4);
    // A prefix comparison allows the memo to add a final line break of its own.
    EXPECT_TRUE(f->eBookTopPageMainDescriptionMemo->Text().startsWith(memo));
  };
  f->MoveanObject1->Click();
  expectShown();

  // What the user types is overwritten by the next Move an Object.
  f->eBookTopPageMainHeadingEdit->SetText("typed");
  // Both fields are dirtied so that the second expectShown passes only if the click writes the
  // texts again, rather than just showing the panel.
  f->eBookTopPageMainDescriptionMemo->SetText("typed");
  f->MoveanObject1->Click();
  expectShown();

  f->eBookPrevPageButton->Click();
  // Each control must be both hidden and disabled, while the caption and heading checked next keep
  // their text.
  for (TControl* c : panel) EXPECT_FALSE(c->Visible() || c->Enabled());
  EXPECT_EQ(f->eBookPrevPageButton->Caption(), "Close How To");
  EXPECT_EQ(f->eBookTopPageMainHeadingEdit->Text(), "How to move an object.");
  EXPECT_FALSE(f->HowTo1->Visible());
}

}  // namespace

namespace {

TEST_F(AboutAndHowTo, MediaPlayerIsABarOfDisabledButtons) {
  QWidget* bar = Form_Zentova->MediaPlayer->Widget();
  const auto buttons = bar->findChildren<QAbstractButton*>();
  EXPECT_EQ(buttons.size(), 9);
  // A Qt child reports itself disabled whenever its parent is. The check therefore comes after
  // this click, which shows and enables the player, so the buttons must be disabled in their own
  // right.
  Form_Zentova->MoveanObject1->Click();
  for (QAbstractButton* b : buttons) EXPECT_FALSE(b->isEnabled());
  help::PreviousPageOnClickEvent(*Form_Zentova, nullptr);
}

}  // namespace
