// View > 3D Rendering of a routed part through the main window on the milling kind, from
// a fresh home: a plate 14 by 7 cm with four holes of 1 cm and a slot, typed in, routed
// automatically; the right button in the 3D window shows the drawing. Its picture is
// compared with the drawing in pixels: every contour of the part is drawn where the
// view puts it, and nothing is drawn anywhere else.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "MillJobs.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "platform/Graphics.h"
#include "preview3d/Rendering3d.h"
#include "support/FakeServices.h"
#include "support/ToolSweep.h"

namespace {

using jobs::Step;

struct Px {
  double x, y;
};

double SegmentDistance(Px p, Px a, Px b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

class PreviewJob : public jobs::JobTest {
 protected:
  // Where the 3D window draws the drawing's point (x, y) (machine units) at a depth of
  // z pixels: the main view's pixel, moved onto the stock block and projected on the
  // window's plane, as the preview does it.
  Px Projected(double x, double y, double z) const {
    const TForm_Zentova* f = Form_Zentova;
    const TForm_3DRendering* w = Form_3DRendering;
    double sx, sy;
    w->outlineshift(sx, sy);
    const double p[3] = {(x * Conv->machinetopixel - f->vieworiginx) * f->zoom + sx,
                         (y * Conv->machinetopixel - f->vieworiginy) * f->zoom + sy, z};
    const double* P = w->ProjectionPlane;
    const double t = -(P[0] * p[0] + P[1] * p[1] + P[2] * p[2] + P[3]) / (P[0] * P[0] + P[1] * P[1] + P[2] * P[2]);
    double d[3];
    for (int k = 0; k < 3; ++k) d[k] = p[k] + t * P[k] - w->planeorigin[k];
    const double u = d[0] * w->planeaxisi[0] + d[1] * w->planeaxisi[1] + d[2] * w->planeaxisi[2];
    const double v = d[0] * w->planeaxisj[0] + d[1] * w->planeaxisj[1] + d[2] * w->planeaxisj[2];
    return {w->viewoffsetx - f->scrollx + u, w->viewoffsety - f->scrolly + v};
  }
};

TEST_F(PreviewJob, RightClickShowsThePartItsHolesAndItsSlot) {
  TForm_Zentova* f = Form_Zentova;
  MachineKind(5, false);
  std::vector<Step> steps = {
      // The plate, 14 x 7 cm.
      Line(2, 2, 16, 2), Line(16, 2, 16, 9), Line(16, 9, 2, 9), Line(2, 9, 2, 2),
      // Four holes of 1 cm.
      Circle(3.5, 3.5, 0.5), Circle(14.5, 3.5, 0.5), Circle(3.5, 7.5, 0.5), Circle(14.5, 7.5, 0.5),
      // A slot 5 by 1 cm, its lines typed in no particular order or direction.
      Line(6.5, 5, 11.5, 5), Line(6.5, 6, 6.5, 5), Line(6.5, 6, 11.5, 6), Line(11.5, 5, 11.5, 6),
      {"Machine > Rout Automatically: a click on the plate's corner; the note that it may take long, OK",
       [&] {
         Menu(f->Rout1);
         Answers({IDOK});
         ClickAt(objects[0].x1, objects[0].y1);
       },
       true},
      {"View > 3D Rendering", [&] { Menu(f->N3DRendering1); }},
  };
  Fakes().messages->okBoxesAnswerThemselves = true;
  Run(steps);
  ASSERT_FALSE(HasFailure());
  ASSERT_EQ(f->objnum, 12);
  ASSERT_GT(f->tracecnt, 0) << "not routed";
  TForm_3DRendering* w = Form_3DRendering;
  ASSERT_TRUE(w->Visible());
  // The right button in the window.
  w->OnMouseDown(w, mbRight, TShiftState{}, 300, 300);
  const QImage image = w->ClientImage();
  if (const char* out = std::getenv("ZENTOVA_PREVIEW_PNG")) image.save(out);

  // The contours of the drawing as points a pixel or so apart, at the top of the stock
  // and at the depth the preview cuts them to.
  const double depth = blankrecord.depth * f->pixelspercm * f->zoom;
  struct Contour {
    std::vector<Px> top, bottom;
  };
  std::vector<Contour> contours;
  auto sample = [&](const std::vector<sweep::Piece>& pieces) {
    Contour c;
    for (const sweep::Piece& q : pieces) {
      const int n = std::max(2, static_cast<int>(q.Length() * Conv->machinetopixel * f->zoom * 2));
      for (int i = 0; i <= n; ++i) {
        const sweep::Pt p = q.At(double(i) / n);
        c.top.push_back(Projected(p.x, p.y, 0));
        c.bottom.push_back(Projected(p.x, p.y, depth));
      }
    }
    contours.push_back(c);
  };
  sample({sweep::FromRecord(objects[0]), sweep::FromRecord(objects[1]), sweep::FromRecord(objects[2]),
          sweep::FromRecord(objects[3])});
  for (int i = 4; i < 8; ++i) sample({sweep::FromRecord(objects[i])});
  sample({sweep::FromRecord(objects[8]), sweep::FromRecord(objects[9]), sweep::FromRecord(objects[10]),
          sweep::FromRecord(objects[11])});

  // The edges are drawn with the shadow pen over the red ground and the filled faces.
  auto isedge = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return false;
    const TColor c = w->Canvas()->GetPixel(x, y);
    return c != clRed && c != TColor(0xF0F0F0);
  };
  // Every contour's top edge is drawn: nine points in ten of it have an edge pixel
  // within two pixels.
  const char* const names[] = {"the plate", "a hole", "a hole", "a hole", "a hole", "the slot"};
  for (size_t k = 0; k < contours.size(); ++k) {
    int near = 0;
    for (const Px& p : contours[k].top) {
      bool found = false;
      for (int dy = -2; dy <= 2 && !found; ++dy)
        for (int dx = -2; dx <= 2 && !found; ++dx) found = isedge(int(std::lround(p.x)) + dx, int(std::lround(p.y)) + dy);
      near += found;
    }
    EXPECT_GE(near * 10, int(contours[k].top.size()) * 9) << names[k] << " is not drawn: " << near << " of "
                                                         << contours[k].top.size();
  }
  // The edge pixels lie on the stock block's edges, on a contour at the top or at the
  // depth, or on an upright edge between the two.
  std::vector<std::pair<Px, Px>> lines;
  for (int k = 0; k + 1 < 22; ++k)
    lines.push_back({{w->viewoffsetx - f->scrollx + w->Point3DList[k].x, w->viewoffsety - f->scrolly + w->Point3DList[k].y},
                     {w->viewoffsetx - f->scrollx + w->Point3DList[k + 1].x,
                      w->viewoffsety - f->scrolly + w->Point3DList[k + 1].y}});
  for (const Contour& c : contours)
    for (size_t i = 0; i < c.top.size(); ++i) {
      if (i + 1 < c.top.size()) lines.push_back({c.top[i], c.top[i + 1]}), lines.push_back({c.bottom[i], c.bottom[i + 1]});
      lines.push_back({c.top[i], c.bottom[i]});
    }
  int stray = 0, edges = 0;
  Px first{-1, -1};
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (!isedge(x, y)) continue;
      ++edges;
      double d = INFINITY;
      for (const auto& [a, b] : lines) d = std::min(d, SegmentDistance({double(x), double(y)}, a, b));
      if (d > 3) {
        if (stray++ == 0) first = {double(x), double(y)};
      }
    }
  EXPECT_GT(edges, 500);
  // Not a pixel is drawn off the drawing. A figure's loop that passed over its start's
  // pixel once ended there, and the window ran the rest of it, and the holes after it,
  // into one another: a pair of lines between the two holes on the right.
  EXPECT_EQ(stray, 0) << "edge pixels off the drawing, the first at (" << first.x << ", " << first.y << ")";
  w->Hide();
}

}  // namespace
