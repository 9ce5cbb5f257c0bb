// The pictures of the pocket wizard's pages: the circular and contour pockets, the
// zig-zag zone and its preview, the contour of revolution, the cut-away view of a tab,
// and the drilling, tapping and threading cycles with the letters of their edits.
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "Drawing.h"

namespace picgen {

namespace {

const QColor Outline(30, 30, 30);      // the object the user drew
const QColor Rout(200, 0, 0);          // the tool path the wizard makes
const QColor Finish(0, 140, 60);       // finishing passes
const QColor Mark(0, 90, 200);         // clicks, windows, dimensions

// The place of a click: a small cross in a circle.
void Click(QPainter& p, QPointF at) {
  p.setPen(Pen(Mark, 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(at, 4, 4);
  p.drawLine(at - QPointF(7, 0), at + QPointF(7, 0));
  p.drawLine(at - QPointF(0, 7), at + QPointF(0, 7));
}

// A caption along the bottom edge of a picture.
void Bottom(QPainter& p, int w, int h, const QString& text) {
  QFont f;
  f.setPixelSize(10);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRectF(2, h - 18, w - 4, 16), Qt::AlignCenter, text);
}

// A rounded rectangle grown (d > 0) or shrunk (d < 0) by d: its offset at distance d.
QPainterPath Rounded(QRectF r, double radius, double d) {
  QPainterPath path;
  const QRectF g = r.adjusted(-d, -d, d, d);
  if (g.width() <= 0 || g.height() <= 0) return path;
  const double rr = std::max(0.0, radius + d);
  path.addRoundedRect(g, rr, rr);
  return path;
}

void OutlinePath(QPainter& p, const QPainterPath& path) {
  p.setPen(Pen(Outline, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

void RoutPath(QPainter& p, const QPainterPath& path) {
  p.setPen(Pen(Rout, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// The contour the contour-pocket pictures share.
const QRectF ContourBox(35, 18, 80, 56);
constexpr double ContourRadius = 14;

// Vertical zig-zag passes over r, from its top-left corner down, then right.
QPolygonF ZigZag(QRectF r, double step) {
  QPolygonF line;
  bool down = true;
  for (double x = r.left(); x <= r.right() + 0.01; x += step) {
    line << QPointF(x, down ? r.top() : r.bottom()) << QPointF(x, down ? r.bottom() : r.top());
    down = !down;
  }
  return line;
}

// A section of stock under a surface at `top`, from x0 to x1, down to `bottom`.
void StockSection(QPainter& p, double x0, double x1, double top, double bottom) {
  p.setPen(Pen(Qt::darkGray, 1));
  p.setBrush(Stock());
  p.drawRect(QRectF(x0, top, x1 - x0, bottom - top));
}

// A vertical dimension on the right of a feature, with its letter.
void Level(QPainter& p, double x, double y0, double y1, const QString& letter) {
  Dimension(p, QPointF(x, y0), QPointF(x, y1), "", QPointF());
  Label(p, QPointF(x + 4, (y0 + y1) / 2), letter, 11, Qt::AlignLeft | Qt::AlignVCenter);
}

// The lathe frame as the drawing shows it: the axis of rotation along the top, z to
// the right, x (the radius) growing down.
void LatheAxes(QPainter& p, double left, double right, double axis) {
  QPen dash(Mark);
  dash.setStyle(Qt::DashDotLine);
  p.setPen(dash);
  p.drawLine(QPointF(left, axis), QPointF(right, axis));
  p.setPen(Pen(Mark, 1));
  Arrow(p, QPointF(left, axis), QPointF(left + 24, axis));
  Arrow(p, QPointF(left, axis), QPointF(left, axis + 24));
  Label(p, QPointF(left + 28, axis - 7), "z", 10, Qt::AlignLeft | Qt::AlignVCenter);
  Label(p, QPointF(left + 4, axis + 28), "x", 10, Qt::AlignLeft | Qt::AlignVCenter);
}

bool CircularPictures(const QString& folder) {
  bool ok = true;
  const int w = 150, h = 110;
  const QPointF c(75, 48);
  const double r = 34;
  auto circle = [&](QPainter& p) {
    p.setPen(Pen(Outline, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
  };
  ok = FramedPicture(folder, "pocket_circle_select.bmp", w, h, [&](QPainter& p) {
    circle(p);
    Click(p, c + QPointF(r * std::cos(0.6), r * std::sin(0.6)));
    Bottom(p, w, h, "Click the circle");
  }) && ok;
  ok = FramedPicture(folder, "pocket_circle_full.bmp", w, h, [&](QPainter& p) {
    p.setPen(Pen(Rout, 1));
    for (double k = r - 4; k > 1; k -= 6) p.drawEllipse(c, k, k);
    circle(p);
    Click(p, c + QPointF(-12, 8));
    Bottom(p, w, h, "Circular pocket");
  }) && ok;
  ok = FramedPicture(folder, "pocket_circle_donut.bmp", w, h, [&](QPainter& p) {
    p.setPen(Pen(Rout, 1));
    for (double k = r - 4; k > r - 22; k -= 6) p.drawEllipse(c, k, k);
    circle(p);
    Dimension(p, c + QPointF(r - 22, 0), c + QPointF(r, 0), "", QPointF());
    Bottom(p, w, h, "Pocket Size: a donut");
  }) && ok;
  ok = FramedPicture(folder, "pocket_circle_outer.bmp", w, h, [&](QPainter& p) {
    p.setPen(Pen(Rout, 1));
    for (double k = r + 4; k < r + 16; k += 6) p.drawEllipse(c, k, k);
    circle(p);
    Click(p, c + QPointF(r + 14, -r - 2));
    Bottom(p, w, h, "Click outside: outer pocket");
  }) && ok;
  return ok;
}

bool ContourPictures(const QString& folder) {
  bool ok = true;
  const int w = 150, h = 110;
  const QPainterPath contour = Rounded(ContourBox, ContourRadius, 0);
  ok = FramedPicture(folder, "pocket_contour_select.bmp", w, h, [&](QPainter& p) {
    OutlinePath(p, contour);
    Click(p, QPointF(ContourBox.right(), ContourBox.center().y()));
    Bottom(p, w, h, "Click a side of the contour");
  }) && ok;
  ok = FramedPicture(folder, "pocket_contour_full.bmp", w, h, [&](QPainter& p) {
    for (double d = -4; d > -30; d -= 6) RoutPath(p, Rounded(ContourBox, ContourRadius, d));
    OutlinePath(p, contour);
    Bottom(p, w, h, "Full contour pocket");
  }) && ok;
  ok = FramedPicture(folder, "pocket_contour_size.bmp", w, h, [&](QPainter& p) {
    for (double d = -4; d > -17; d -= 6) RoutPath(p, Rounded(ContourBox, ContourRadius, d));
    OutlinePath(p, contour);
    Dimension(p, QPointF(ContourBox.right() - 18, ContourBox.center().y()),
              QPointF(ContourBox.right(), ContourBox.center().y()), "", QPointF());
    Bottom(p, w, h, "Pocket Size: a band inside");
  }) && ok;
  ok = FramedPicture(folder, "pocket_contour_outer.bmp", w, h, [&](QPainter& p) {
    for (double d = 4; d < 17; d += 6) RoutPath(p, Rounded(ContourBox, ContourRadius, d));
    OutlinePath(p, contour);
    Click(p, QPointF(ContourBox.right() + 12, ContourBox.top() - 6));
    Bottom(p, w, h, "Click outside: outer pocket");
  }) && ok;
  return ok;
}

bool ZoneAndPreviewPictures(const QString& folder) {
  bool ok = true;
  QPen window(Mark, 1);
  window.setStyle(Qt::DashLine);
  ok = FramedPicture(folder, "pocket_zone_first.bmp", 150, 70, [&](QPainter& p) {
    Click(p, QPointF(30, 18));
    Label(p, QPointF(42, 18), "1st point", 10, Qt::AlignLeft | Qt::AlignVCenter);
    Bottom(p, 150, 70, "Click the window's 1st corner");
  }) && ok;
  ok = FramedPicture(folder, "pocket_zone_second.bmp", 150, 70, [&](QPainter& p) {
    p.setPen(window);
    p.drawRect(QRectF(30, 14, 90, 34));
    Click(p, QPointF(30, 14));
    Click(p, QPointF(120, 48));
    Label(p, QPointF(60, 31), "2nd point", 10, Qt::AlignLeft | Qt::AlignVCenter);
    Bottom(p, 150, 70, "then the 2nd corner");
  }) && ok;
  ok = FramedPicture(folder, "pocket_zone_created.bmp", 120, 150, [&](QPainter& p) {
    const QRectF zone(22, 18, 76, 100);
    p.setPen(Pen(Rout, 1));
    p.drawPolyline(ZigZag(zone.adjusted(5, 5, -5, -5), 7));
    p.setPen(window);
    p.drawRect(zone);
    Bottom(p, 120, 150, "The zig-zag zone");
  }) && ok;
  // The preview of direction 1: passes top to bottom, one after the other to the right.
  ok = FramedPicture(folder, "pocket_zigzag_pic5.bmp", 200, 150, [&](QPainter& p) {
    const QRectF zone(30, 20, 140, 100);
    p.setPen(window);
    p.drawRect(zone);
    const QPolygonF line = ZigZag(zone.adjusted(8, 8, -8, -8), 14);
    p.setPen(Pen(Rout, 1));
    p.drawPolyline(line);
    // Arrows on the first passes show the direction of cutting.
    for (int i = 0; i + 1 < line.size() && i < 6; i += 2) {
      const QPointF a = line[i], b = line[i + 1];
      Arrow(p, a, (a + b) / 2);
    }
    p.setBrush(Rout);
    p.drawEllipse(line.first(), 3, 3);
    Bottom(p, 200, 150, "Start top left, cut down, move right");
  }) && ok;
  return ok;
}

bool RevolutionPictures(const QString& folder) {
  bool ok = true;
  const int w = 170, h = 120;
  // A turned profile below the axis: larger radius further down.
  const QPolygonF profile{{20, 72}, {60, 72}, {60, 58}, {100, 58}, {120, 44}, {150, 44}};
  ok = FramedPicture(folder, "pocket_revolution_contour.bmp", w, h, [&](QPainter& p) {
    LatheAxes(p, 12, 160, 20);
    p.setPen(Pen(Outline, 2));
    p.drawPolyline(profile);
    Click(p, profile[0] + QPointF(12, 0));
    Bottom(p, w, h, "Contour below the axis");
  }) && ok;
  // The radius of the profile at z (the profile runs from left to right).
  auto radius = [&](double z) {
    for (int i = 0; i + 1 < profile.size(); ++i) {
      const QPointF a = profile[i], b = profile[i + 1];
      if (z >= a.x() && z <= b.x()) return b.x() > a.x() ? a.y() + (b.y() - a.y()) * (z - a.x()) / (b.x() - a.x()) : a.y();
    }
    return profile.last().y();
  };
  ok = FramedPicture(folder, "pocket_revolution_passes.bmp", w, h, [&](QPainter& p) {
    StockSection(p, 20, 150, 20, 90);
    LatheAxes(p, 12, 160, 20);
    // Roughing takes the stock outside the profile in passes from the free end until
    // the profile stands in the way; finishing follows the profile.
    p.setPen(Pen(Rout, 1));
    for (double x = 84; x > 46; x -= 8) {
      double end = 20;
      for (double z = 150; z >= 20; z -= 0.5)
        if (radius(z) >= x) {
          end = z;
          break;
        }
      Arrow(p, QPointF(150, x), QPointF(end + 2, x));
    }
    p.setPen(Pen(Finish, 2));
    p.drawPolyline(profile);
    Label(p, QPointF(50, 104), "roughing", 10);
    Label(p, QPointF(120, 104), "finishing", 10);
  }) && ok;
  return ok;
}

// Looking at the wall of the cut: the stock, the slot cut to the depth of cut, and the
// tab, where the cut is only `depth` deep over `width`.
bool TabPicture(const QString& folder) {
  return FramedPicture(folder, "pocket_tab_cutaway.bmp", 400, 170, [](QPainter& p) {
    const double top = 40, bottom = 112, tabtop = 76;
    // The table under the stock, the stock, and the cut through it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(10, bottom, 380, 10));
    StockSection(p, 20, 380, top, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(60, top, 110, bottom - top));
    p.drawRect(QRectF(230, top, 110, bottom - top));
    p.drawRect(QRectF(170, top, 60, tabtop - top));
    p.setPen(Pen(Rout, 2));
    p.drawPolyline(QPolygonF{{60, bottom}, {170, bottom}, {170, tabtop}, {230, tabtop}, {230, bottom}, {340, bottom}});
    Dimension(p, QPointF(170, 28), QPointF(230, 28), "", QPointF());
    Label(p, QPointF(200, 16), "width", 11);
    Level(p, 244, top, tabtop, "depth");
    Label(p, QPointF(115, 76), "cut through", 10);
    Label(p, QPointF(285, 76), "cut through", 10);
    Label(p, QPointF(200, 96), "tab", 11);
    Bottom(p, 400, 170, "Cut away along the rout: the tab is left standing and holds the part.");
  });
}

// A drill or tap seen from the side, its tip at (x, tip).
void Bit(QPainter& p, double x, double tip, double width, double length, bool tap) {
  p.setPen(Pen(Qt::darkGray, 1));
  p.setBrush(Steel());
  QPolygonF body{{x - width / 2, tip - length}, {x + width / 2, tip - length}, {x + width / 2, tip - 5},
                 {x, tip}, {x - width / 2, tip - 5}};
  p.drawPolygon(body);
  p.setPen(Pen(Qt::gray, 1));
  const double pitch = tap ? 4 : 7;
  for (double y = tip - length + 3; y < tip - 6; y += pitch)
    p.drawLine(QPointF(x - width / 2, y), QPointF(x + width / 2, y + pitch / 2));
}

bool CyclePictures(const QString& folder) {
  bool ok = true;
  ok = FramedPicture(folder, "pocket_drilling.bmp", 360, 280, [](QPainter& p) {
    const double x = 70, contact = 100, start = 60, H = 24, G = 10;
    const double depths[4] = {160, 195, 220, 250};
    StockSection(p, 20, 150, contact, 265);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x - 8, contact, 16, depths[3] - contact));
    Bit(p, x, start, 16, 44, false);
    p.setPen(Pen(Mark, 1));
    p.drawLine(QPointF(12, contact), QPointF(200, contact));
    Label(p, QPointF(90, contact - 8), "contact point", 10, Qt::AlignLeft | Qt::AlignVCenter);
    const double levels[5] = {contact, depths[0], depths[1], depths[2], depths[3]};
    const char* const letters[4] = {"C", "D", "E", "F"};
    for (int i = 0; i < 4; ++i) Level(p, 160, levels[i], levels[i + 1], letters[i]);
    Level(p, 190, contact, depths[3], "A");
    Level(p, 190, start, contact, "B");
    // The tool's way: rapid (dashed) to the contact point, a peck, a retract to H below
    // the contact point (H is measured from the contact point, as the cycle measures
    // it), a rapid down to G above the last depth, the next peck, ..., and out.
    QPen rapid(Mark, 1);
    rapid.setStyle(Qt::DashLine);
    QPen feed(Rout, 2);
    double px = 232;
    auto stroke = [&](const QPen& pen, double y0, double y1) {
      p.setPen(pen);
      p.drawLine(QPointF(px, y0), QPointF(px, y1));
    };
    stroke(rapid, start, contact);
    stroke(feed, contact, depths[0]);
    for (int i = 1; i < 4; ++i) {
      const double last = depths[i - 1];
      px += 14;
      stroke(rapid, last, contact + H);
      if (i == 1) Level(p, 214, contact, contact + H, "H");
      px += 14;
      stroke(rapid, contact + H, last - G);
      if (i == 1) Level(p, px + 4, last - G, last, "G");
      stroke(feed, last - G, depths[i]);
    }
    px += 14;
    stroke(rapid, depths[3], start);
    Label(p, QPointF(272, 40), "the tool's way", 10);
    Bottom(p, 360, 280, "A depth, B start, C-F pecks, G rapid clearance, H retract");
  }) && ok;
  ok = FramedPicture(folder, "pocket_tapping.bmp", 180, 150, [](QPainter& p) {
    const double x = 70, contact = 54, bottom = 116;
    StockSection(p, 14, 126, contact, 128);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x - 8, contact - 1, 16, bottom - contact + 1));
    p.setPen(Pen(Qt::gray, 1));
    for (double y = contact + 3; y < bottom; y += 6) {
      p.drawLine(QPointF(x - 8, y), QPointF(x - 5, y + 3));
      p.drawLine(QPointF(x + 8, y), QPointF(x + 5, y + 3));
    }
    Bit(p, x, 26, 14, 22, true);
    Level(p, 134, contact, bottom, "A");
    Level(p, 134, 26, contact, "B");
    Dimension(p, QPointF(x - 16, contact + 9), QPointF(x - 16, contact + 15), "", QPointF());
    Label(p, QPointF(x - 30, contact + 12), "C", 11);
    Bottom(p, 180, 150, "A depth  B above  C pitch");
  }) && ok;
  ok = FramedPicture(folder, "pocket_tapping_direction.bmp", 170, 150, [](QPainter& p) {
    // Seen from above: a positive pitch turns one way, a negative one the other.
    auto turn = [&](QPointF c, bool clockwise, const QString& text) {
      p.setPen(Pen(clockwise ? Rout : Finish, 2));
      p.setBrush(Qt::NoBrush);
      const QRectF box(c.x() - 22, c.y() - 22, 44, 44);
      p.drawArc(box, 30 * 16, 280 * 16);
      // The head sits at the end the arc is run towards.
      const double a = (clockwise ? 30.0 : 310.0) * 3.14159265358979 / 180.0;
      const QPointF end(c.x() + 22 * std::cos(a), c.y() - 22 * std::sin(a));
      const QPointF dir = clockwise ? QPointF(-std::sin(a), -std::cos(a)) : QPointF(std::sin(a), std::cos(a));
      Arrow(p, end - dir * 8, end);
      Label(p, QPointF(c.x(), c.y() + 36), text, 10);
    };
    turn(QPointF(45, 52), true, "pitch > 0");
    turn(QPointF(125, 52), false, "pitch < 0");
    Label(p, QPointF(85, 132), "The sign turns the spindle", 10);
  }) && ok;
  ok = FramedPicture(folder, "pocket_threading.bmp", 360, 170, [](QPainter& p) {
    const double surface = 100, root = 82, z0 = 120, z1 = 300, pitch = 20;
    StockSection(p, 30, 330, 20, surface);
    LatheAxes(p, 14, 340, 20);
    // The thread: grooves cut from the surface in to the thread depth.
    p.setPen(Pen(Outline, 1));
    p.setBrush(Qt::white);
    for (double z = z0; z + pitch <= z1 + 0.01; z += pitch)
      p.drawPolygon(QPolygonF{{z, surface}, {z + pitch / 2, root}, {z + pitch, surface}});
    Dimension(p, QPointF(z0, 142), QPointF(z1, 142), "", QPointF());
    Label(p, QPointF((z0 + z1) / 2, 154), "Z  length of threads", 10);
    Level(p, 312, root, surface, "K");
    Level(p, 94, surface, surface + 30, "I");
    Dimension(p, QPointF(z0 + pitch / 2, 112), QPointF(z0 + 3 * pitch / 2, 112), "", QPointF());
    Label(p, QPointF(z0 + pitch, 124), "P", 11);
    p.setPen(Pen(Rout, 1));
    Arrow(p, QPointF(z0 - 8, surface + 30), QPointF(z0 - 8, surface + 4));
    Label(p, QPointF(160, 62), "stock (radius down from the axis)", 10);
  }) && ok;
  return ok;
}

}  // namespace

bool PocketWizardPictures(const QString& folder) {
  bool ok = CircularPictures(folder);
  ok = ContourPictures(folder) && ok;
  ok = ZoneAndPreviewPictures(folder) && ok;
  ok = RevolutionPictures(folder) && ok;
  ok = TabPicture(folder) && ok;
  ok = CyclePictures(folder) && ok;
  return ok;
}

}  // namespace picgen
