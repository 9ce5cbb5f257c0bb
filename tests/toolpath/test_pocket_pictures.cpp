// The pocket wizard's pictures: every page shows its drawings, the zig-zag preview shows
// direction 1 from the start, and each picture fits inside its page.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/Zentova1.h"
#include "platform/Services.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "toolpath/Pocket.h"

namespace {

using PocketPictures = ProgramTest;

TEST_F(PocketPictures, EveryPageShowsItsPicturesWhole) {
  TForm_Pocket* p = Form_Pocket;
  TImage* const images[19] = {p->Image1,  p->Image2,  p->Image3,  p->Image4,  p->Image5,  p->Image6,  p->Image7,
                              p->Image8,  p->Image9,  p->Image10, p->Image11, p->Image12, p->Image13, p->Image14,
                              p->Image15, p->Image16, p->Image17, p->Image18, p->Image19};
  for (int i = 0; i < 19; ++i) {
    SCOPED_TRACE("Image" + std::to_string(i + 1));
    TImage* image = images[i];
    ASSERT_NE(image, nullptr);
    ASSERT_FALSE(image->Picture()->Empty());
    const QImage& picture = image->Picture()->Image();
    // Shown unscaled and whole: the control holds the picture, the page holds the control.
    EXPECT_GE(image->Width(), picture.width());
    EXPECT_GE(image->Height(), picture.height());
    TWinControl* page = image->Parent();
    ASSERT_NE(dynamic_cast<TTabSheet*>(page), nullptr);
    EXPECT_LE(image->Left() + image->Width(), p->PocketPageControl->Width() - 4);
    EXPECT_LE(image->Top() + image->Height(), page->Height());
  }
  // The Tab page's cut-away view and the zig-zag preview of direction 1.
  EXPECT_EQ(p->Image15->Parent(), p->TabSheet1);
  EXPECT_EQ(p->Image12->Parent(), p->ZoneSheet);
  EXPECT_EQ(p->Image12->Picture()->Image(),
            QImage(QString::fromLocal8Bit(qgetenv("ZENTOVA_PROGRAMFOLDER")) + "/pocket_zigzag_pic5.bmp")
                .convertToFormat(p->Image12->Picture()->Image().format()));
}

}  // namespace

namespace {

// The zig-zag preview without its picture in the program folder: the click reaches the
// error handler, which names the file, and the preview stays as it was.
TEST_F(PocketPictures, AMissingZigZagPictureReachesTheErrorHandler) {
  TForm_Pocket* p = Form_Pocket;
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  const String folder = Form_Zentova->programfolder;
  const QImage before = p->Image12->Picture()->Image();
  Form_Zentova->programfolder = empty.path();
  Fakes().messages->Script(IDOK);
  p->RadioButton1->Click();
  Form_Zentova->programfolder = folder;
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_TRUE(Fakes().messages->boxes[0].text.contains("pocket_zigzag_pic5.bmp"))
      << Fakes().messages->boxes[0].text.toStdString();
  EXPECT_EQ(Fakes().messages->boxes[0].flags & 0xF0, MB_ICONSTOP);
  EXPECT_EQ(p->Image12->Picture()->Image(), before);
}

}  // namespace
