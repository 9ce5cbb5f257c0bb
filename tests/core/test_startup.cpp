// The program's windows and stores come into being once, with every default set.
#include <gtest/gtest.h>

#include "core/Bitmaps.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "model/Stores.h"
#include "platform/Vcl.h"
#include "render/ZentovaAttribute.h"
#include "support/ProgramFixture.h"

// Looks at the state the fixture leaves before any command has run: the main form's fields and
// controls, the object and undo stores, then the loaded pictures and texts. The tests only read,
// so their order does not matter.
class StartupTest : public ProgramTest {};

TEST_F(StartupTest, MainWindowDefaultsAfterConstruction) {
  TForm_Zentova* f = Form_Zentova;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Application->MainForm, f);
  // Here -1 stands for no object, because 0 is a valid index into the stores.
  EXPECT_EQ(f->infoobj, -1);
  EXPECT_EQ(f->mirrorobj, -1);
  EXPECT_EQ(f->neardistinclrout, 1000000);
  EXPECT_EQ(f->undolevel, 0);
  EXPECT_EQ(f->mergefrontrouts, -1);
  EXPECT_FALSE(f->drawline || f->oriset || f->zoomwin || f->snapon);
  EXPECT_DOUBLE_EQ(f->workwidth, 58.7);
  EXPECT_DOUBLE_EQ(f->workheight, 38.4);
  EXPECT_EQ(f->StaticText4->Caption(), "TIP : 'select a MENU Command'");
  EXPECT_TRUE(f->Center1->Checked());
  EXPECT_TRUE(f->Segment1->Checked());
  EXPECT_FALSE(f->Nearest1->Checked());
  EXPECT_EQ(handovernames[3], "kelpar4");
  EXPECT_FALSE(f->Panel2->Visible());
}

TEST_F(StartupTest, StoresStartBlankAndUnmodified) {
  // Samples both ends and the middle of the stores; MaxObjects - 1 is the last valid index.
  for (int i : {0, 1, MaxObjects / 2, MaxObjects - 1}) {
    EXPECT_TRUE(SameRecord(objects[i], blankrecord));
    EXPECT_TRUE(SameRecord(savedobjects[i], objects[i]));
    EXPECT_TRUE(SameRecord(UndoRout(9, i), blankrecord));
    EXPECT_EQ(routindex[i], -1);
    EXPECT_EQ(UndoRoutIndex(9, i), -1);
    EXPECT_EQ(todraw[i], 1);
  }
}

TEST_F(StartupTest, PicturesAndTextsAreLoaded) {
  for (const NamedPicture& p : MainWindowPictures) EXPECT_FALSE((*p.bitmap)->Empty()) << p.file;
  // The background bitmap must exist but hold no picture yet, unlike those in the table above.
  EXPECT_TRUE(backgroundbitmap->Empty());
  EXPECT_EQ(Attribute->MessageTable[562], "      Warning !");
  EXPECT_TRUE(Attribute->MessageTable[599].isEmpty());
  EXPECT_EQ(Application->Title(), registrytitle);
  EXPECT_EQ(tippadding.size(), 89);
}
