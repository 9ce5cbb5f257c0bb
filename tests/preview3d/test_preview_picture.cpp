// The picture of the preview on the window's backing image: the empty stock block with
// its top face and visible side faces, and what the menu command and the buttons do.
#include <QImage>

#include "PreviewFixture.h"
#include "platform/Graphics.h"
#include "preview3d/Preview3d.h"

namespace {

class PreviewPicture : public PreviewTest {
 protected:
  TColor Pixel(int x, int y) { return w->Canvas()->GetPixel(x, y); }
};

TEST_F(PreviewPicture, EmptyStockShowsTheBlockWithItsFacesFilled) {
  Click(mbLeft);
  // Before the projection the points were the block's: 500 x 300 pixels, 13 deep.
  ASSERT_EQ(w->point3dcount, 22);
  EXPECT_EQ(w->facecolourcount, 1);
  // Top face corners (the upper loop's first four points) on the screen.
  const int expected[4][2] = {{150, 100}, {558, 100}, {436, 312}, {28, 312}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(w->viewoffsetx + std::lround(w->Point3DList[k].x), expected[k][0]);
    EXPECT_EQ(w->viewoffsety + std::lround(w->Point3DList[k].y), expected[k][1]);
  }
  EXPECT_EQ(Pixel(290, 200), TColor(0xF0F0F0));  // top face
  EXPECT_EQ(Pixel(5, 5), clRed);                  // background
  // The two side faces in view are filled too, the lower edges bound them, and the
  // hidden edges below the top face are not drawn.
  EXPECT_EQ(Pixel(506, 200), TColor(0xF0F0F0));  // right face, just beyond the top's edge
  EXPECT_EQ(Pixel(200, 316), TColor(0xF0F0F0));  // front face
  EXPECT_EQ(Pixel(200, 330), clRed);              // below the block
  EXPECT_EQ(Pixel(155, 109), TColor(0xF0F0F0));   // the hidden back corner's edge is not drawn
  if (const char* out = getenv("ZENTOVA_PREVIEW_PNG")) w->ClientImage().save(out);
}

TEST_F(PreviewPicture, OtherButtonsChangeNothingAndClicksAreIndependent) {
  AddRout(Point(200000, 200000, 2.0));
  Click(mbLeft);
  const QImage first = w->ClientImage().copy();
  const int32_t points = w->point3dcount;
  EXPECT_GT(points, 22);
  Click(mbMiddle);
  EXPECT_EQ(w->ClientImage(), first);
  // A right click on a drawing without objects, then the left click again.
  Click(mbRight);
  EXPECT_EQ(w->point3dcount, 22);
  Click(mbLeft);
  EXPECT_EQ(w->point3dcount, points);
  EXPECT_EQ(w->ClientImage(), first);
}

TEST_F(PreviewPicture, MenuCommandAllocatesOnceAndShowsTheWindow) {
  const Point3D* buffer = w->Point3DList.data();
  preview3d::N3DRendering1Click(*f, f);
  EXPECT_TRUE(w->Visible());
  w->Close();
  EXPECT_FALSE(w->Visible());
  preview3d::N3DRendering1Click(*f, f);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Point3DList.data(), buffer);
  w->Hide();
}

}  // namespace
