// File > Load Background .BMP: loading arms the placement click, a shown picture is
// removed by the same menu item, and files that are no picture are refused.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "core/Bitmaps.h"
#include "files/Files.h"
#include "files/ProjectFixture.h"
#include "preview3d/Rendering3d.h"
#include "toolpath/Pocket.h"

namespace {

class BackgroundBitmap : public ProjectTest {
 protected:
  String Picture() {
    const String path = Path("picture.bmp");
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    EXPECT_TRUE(img.save(path, "BMP"));
    return path;
  }
  static bool Loaded() { return Form_Zentova->bkgbitmaploaded != 0; }
};

TEST_F(BackgroundBitmap, LoadArmsThePlacementAndRemoveClearsIt) {
  TForm_Zentova* f = Form_Zentova;
  f->drawline = f->copyseg = f->zoomwin = true;
  Fakes().fileDialogs->ScriptPath(Picture());
  files::ImportBMP1Click(*f, nullptr);
  EXPECT_TRUE(Loaded());
  EXPECT_FALSE(f->BackgroundBitmapShown());
  EXPECT_EQ(backgroundbitmap->Image().width(), 30);
  EXPECT_TRUE(f->offsetauto);
  EXPECT_EQ(Form_Zentova->WizardToolCode, 15);
  EXPECT_FALSE(f->drawline || f->copyseg || f->zoomwin);
  EXPECT_EQ(f->StaticText4->Caption(),
            "TIP : 'click to define the origin (0,0) top-left corner of the background bitmap.'");
  EXPECT_EQ(Fakes().fileDialogs->requests.at(0).title, "Open bmp Format File");

  // A second load cancelled: the waiting picture is dropped.
  Fakes().fileDialogs->ScriptCancel();
  files::ImportBMP1Click(*f, nullptr);
  EXPECT_FALSE(Loaded());

  // Shown (as the placement click leaves it): the item removes it without a dialog.
  f->SetBackgroundBitmapState(false, true);
  f->ImportBMP1->SetCaption("Clear Background .&BMP");
  const size_t dialogs = Fakes().fileDialogs->requests.size();
  files::ImportBMP1Click(*f, nullptr);
  EXPECT_FALSE(f->BackgroundBitmapShown());
  EXPECT_EQ(f->ImportBMP1->Caption(), "Load Background .&BMP");
  EXPECT_EQ(Fakes().fileDialogs->requests.size(), dialogs);
}

TEST_F(BackgroundBitmap, FilesThatAreNoPictureAreRefused) {
  TForm_Zentova* f = Form_Zentova;
  const String text = Path("notes.bmp");
  WriteBytes(text, "just some text");
  f->drawline = true;
  Fakes().messages->okBoxesAnswerThemselves = true;
  Fakes().fileDialogs->ScriptPath(text);
  files::ImportBMP1Click(*f, nullptr);
  Fakes().fileDialogs->ScriptPath(Path("missing.bmp"));
  files::ImportBMP1Click(*f, nullptr);
  ASSERT_EQ(Fakes().messages->boxes.size(), 2u);
  EXPECT_EQ(Fakes().messages->boxes[0].text, "Could not load bitmap picture !");
  EXPECT_EQ(Fakes().messages->boxes[1].text, "File not open.");
  EXPECT_FALSE(Loaded());
  EXPECT_FALSE(f->offsetauto);
  EXPECT_TRUE(f->drawline) << "the command flags stay as they were";
}

// Broken JPEGs are refused like any file that is no picture: one whose data breaks off
// with an error inside the picture (its row buffer goes with it, or the leak check of the
// test run sees it), and a few hundred bytes whose header claims a picture of 18249 x 17976
// pixels (decoding it would take minutes).
TEST_F(BackgroundBitmap, BrokenJpegsAreRefused) {
  for (const char* name : {"jpeg_broken_inside_the_picture.jpg", "jpeg_header_claiming_a_gigabyte_picture.jpg"}) {
    SCOPED_TRACE(name);
    QFile broken(QString::fromLocal8Bit(qgetenv("ZENTOVA_SOURCE_DIR")) + "/fuzz/crashers/picture/" + name);
    ASSERT_TRUE(broken.open(QIODevice::ReadOnly));
    const String path = Path("broken.jpg");
    WriteBytes(path, broken.readAll().toStdString());
    Fakes().messages->boxes.clear();
    Fakes().messages->okBoxesAnswerThemselves = true;
    Fakes().fileDialogs->ScriptPath(path);
    files::ImportBMP1Click(*Form_Zentova, nullptr);
    ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
    EXPECT_EQ(Fakes().messages->boxes[0].text, "Could not load bitmap picture !");
    EXPECT_FALSE(Loaded());
  }
}

}  // namespace
