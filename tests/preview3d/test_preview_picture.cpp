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

// The drawing stands on the stock block in every frame: a rectangle 2 cm in from the
// corner of the work area at the user's origin (around a middle origin) is outlined
// inside the block's top face.
TEST_F(PreviewPicture, TheOutlineStandsOnTheBlockFromTheUsersOrigin) {
  f->workwidth = 58.7, f->workheight = 38.4;
  const double cm = Conv->machineunitspercm, W = 58.7 * cm, H = 38.4 * cm;
  for (int32_t origin = 0; origin <= 4; ++origin) {
    SCOPED_TRACE(testing::Message() << "origin " << origin);
    f->workspaceorigin = origin;
    f->lefthanded = origin % 2 == 0;
    const ZentovaMainState::UserOrigin o = f->userorigin();
    // d cm from the origin's edge into the work area; about a middle origin, d - 4 cm.
    auto at = [&](double part, double size, double d) {
      return RoundHalfAway(part == 0 ? d * cm : part == 1 ? size - d * cm : size / 2 + (d - 4) * cm);
    };
    f->objnum = 0;
    AddRectangle(at(o.across, W, 2), at(o.down, H, 2), at(o.across, W, 6), at(o.down, H, 4));
    Click(mbRight);
    ASSERT_GT(w->point3dcount, 22) << "no outline";
    const Point3D* top = w->Point3DList.data();  // the top face's corners, projected
    auto inside = [&](const Point3D& p) {
      for (int k = 0; k < 4; ++k) {
        const Point3D a = top[k], b = top[(k + 1) % 4];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
      }
      return true;
    };
    for (int32_t i = 22; i < w->point3dcount; ++i)
      EXPECT_TRUE(inside(w->Point3DList[i])) << "point " << i << " off the block's top face";
  }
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
