// Draws the pictures of the program folder: the side-panel pictures, the quick-setting
// and configuration-window pictures, the pocket wizard's pictures and the window icon.
// Run at build time (the leader and font pictures are drawn by tools/fontgen).
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <functional>

#include "Drawing.h"

namespace {

using namespace picgen;

// A parabola opening up (vertical) or to the right (horizontal), with its points.
void Parabola(QPainter& p, bool horizontal, bool tangent) {
  QPainterPath path;
  for (int i = 0; i <= 40; ++i) {
    double t = -1.0 + i / 20.0;
    double u = 37 + t * 25, v = 30 - (1 - t * t) * 20;
    QPointF pt = horizontal ? QPointF(15 + (1 - t * t) * 40, 20 + t * 14) : QPointF(u, v);
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  p.setPen(Pen(QColor(200, 0, 0)));
  p.drawPath(path);
  p.setBrush(Qt::blue);
  p.setPen(Qt::NoPen);
  QList<QPointF> pts = horizontal ? QList<QPointF>{{15, 6}, {55, 20}, {15, 34}} : QList<QPointF>{{12, 30}, {37, 10}, {62, 30}};
  for (int i = 0; i < pts.size(); ++i) {
    if (tangent && i == 1) continue;
    p.drawEllipse(pts[i], 3, 3);
  }
  if (tangent) {
    p.setPen(Pen(Qt::darkGreen, 1));
    if (horizontal)
      p.drawLine(QPointF(55, 2), QPointF(55, 38));
    else
      p.drawLine(QPointF(10, 10), QPointF(64, 10));
  }
}


// The user's frame on a work area: origin 0 top left, 1 bottom left, 2 middle, 3 top
// right, 4 bottom right; y grows down the screen when left-handed, up when
// right-handed, x always to the right. Each arrow points the way its coordinate grows,
// from the origin where the work area lies that way, else from inside the area towards
// the origin. The origin is a black dot; with labels the arrows are named x and y.
void FrameAxes(QPainter& p, QPointF at, int origin, bool lefthanded, double length, bool labels) {
  const bool right = origin == 3 || origin == 4, bottom = origin == 1 || origin == 4;
  const double ydown = lefthanded ? 1 : -1;
  const bool yinto = origin == 2 || (ydown > 0) != bottom;
  const QPointF xfrom = right ? at - QPointF(length, 0) : at, xto = right ? at : at + QPointF(length, 0);
  const QPointF yfrom = yinto ? at : at - QPointF(0, ydown * length);
  const QPointF yto = yinto ? at + QPointF(0, ydown * length) : at;
  p.setPen(Pen(QColor(200, 0, 0)));
  Arrow(p, xfrom, xto);
  p.setPen(Pen(Qt::blue));
  Arrow(p, yfrom, yto);
  if (labels) {
    // Past the far end of each arrow from the origin, on the work area's side.
    const QPointF xfar = right ? xfrom : xto, yfar = yinto ? yto : yfrom;
    Label(p, xfar + QPointF(right ? -8 : 8, bottom ? -6 : 6), "x", 10);
    Label(p, yfar + QPointF(right ? -7 : 7, yfar.y() < at.y() ? -6 : 6), "y", 10);
  }
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  p.drawEllipse(at, 2.5, 2.5);
  p.setBrush(Qt::NoBrush);
}

const char* const FrameOrigins[5] = {"topleft", "bottomleft", "middle", "topright", "bottomright"};

// The name of the picture of a frame: prefix_lefthand_topleft.bmp and so on.
QString FramePictureName(const char* prefix, bool lefthanded, int origin) {
  return QString("%1_%2_%3.bmp").arg(prefix, lefthanded ? "lefthand" : "righthand", FrameOrigins[origin]);
}

// ---- The configuration window's pictures: the unit, the language flags and the
// drawings beside the mill and lathe settings.

void Flag(QImage& img, int which) {
  QPainter p(&img);
  const int w = img.width(), h = img.height();
  if (which == 0) {  // stripes and a starred canton
    for (int i = 0; i < 13; ++i) p.fillRect(QRectF(0, i * h / 13.0, w, h / 13.0 + 0.5), i % 2 ? Qt::white : QColor(180, 30, 45));
    p.fillRect(QRectF(0, 0, w * 0.42, h * 7 / 13.0), QColor(40, 50, 110));
    p.setPen(Qt::white);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) p.drawPoint(QPointF(2 + c * 3.4, 2 + r * 2.7));
  } else if (which == 1) {  // blue field, white cross, four white marks
    p.fillRect(img.rect(), QColor(0, 60, 160));
    p.fillRect(QRectF(w / 2.0 - 2, 0, 4, h), Qt::white);
    p.fillRect(QRectF(0, h / 2.0 - 2, w, 4), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    for (QPointF c : {QPointF(w * 0.25, h * 0.25), QPointF(w * 0.75, h * 0.25), QPointF(w * 0.25, h * 0.75), QPointF(w * 0.75, h * 0.75)})
      p.drawPolygon(QPolygonF{c + QPointF(0, -3), c + QPointF(2, 0), c + QPointF(0, 3), c + QPointF(-2, 0)});
  } else {  // green, white and red with the emblem in the middle
    p.fillRect(QRectF(0, 0, w / 3.0, h), QColor(0, 104, 71));
    p.fillRect(QRectF(w / 3.0, 0, w / 3.0 + 1, h), Qt::white);
    p.fillRect(QRectF(2 * w / 3.0, 0, w / 3.0 + 1, h), QColor(206, 17, 38));
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(140, 100, 50));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w / 2.0, h / 2.0), 2.5, 2.5);
  }
  p.setPen(Qt::darkGray);
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, w - 1, h - 1);
}

bool ConfigurationPictures(const QString& folder) {
  bool ok = true;
  auto picture = [&](const char* name, int w, int h, const std::function<void(QPainter&)>& draw) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.setPen(Qt::gray);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
    p.end();
    ok = Save(img, folder, name, "BMP") && ok;
  };

  // The unit: a rule in centimetres over a rule in inches.
  picture("config_unit.bmp", 240, 240, [](QPainter& p) {
    Caption(p, QRect(0, 14, 240, 20), "1 in = 2.54 cm", 14);
    const double left = 20, cm = 200.0 / 8;  // 8 cm across the rule
    for (int pass = 0; pass < 2; ++pass) {
      const double top = pass == 0 ? 70 : 140;
      p.setBrush(QColor(250, 235, 160));
      p.setPen(Pen(Qt::darkGray, 1));
      p.drawRect(QRectF(left - 6, top, 212, 40));
      p.setPen(Pen(Qt::black, 1));
      if (pass == 0) {
        for (int i = 0; i <= 80; ++i) {
          const double x = left + i * cm / 10;
          p.drawLine(QPointF(x, top), QPointF(x, top + (i % 10 == 0 ? 16 : i % 5 == 0 ? 11 : 6)));
          if (i % 10 == 0) Label(p, QPointF(x, top + 26), QString::number(i / 10), 10);
        }
        Label(p, QPointF(120, top + 58), "centimetres (cm)", 12);
      } else {
        const double inch = cm * 2.54;
        for (int i = 0; i <= 3 * 16; ++i) {
          const double x = left + i * inch / 16;
          if (x > left + 200) break;
          p.drawLine(QPointF(x, top), QPointF(x, top + (i % 16 == 0 ? 16 : i % 8 == 0 ? 12 : i % 4 == 0 ? 9 : 5)));
          if (i % 16 == 0) Label(p, QPointF(x, top + 26), QString::number(i / 16), 10);
        }
        Label(p, QPointF(120, top + 58), "inches (in)", 12);
      }
    }
  });

  const char* const flags[3] = {"config_flag_english.bmp", "config_flag_french.bmp", "config_flag_spanish.bmp"};
  for (int i = 0; i < 3; ++i) {
    QImage img(32, 22, QImage::Format_RGB32);
    Flag(img, i);
    ok = Save(img, folder, flags[i], "BMP") && ok;
  }

  // Mill: the work area seen from above, with the origin and axes of each frame; the
  // window shows the picture of the frame in force.
  const QRectF area(14, 14, 110, 64);
  const QPointF corners[5] = {area.topLeft(), area.bottomLeft(), area.center(), area.topRight(), area.bottomRight()};
  for (int hand = 0; hand < 2; ++hand)
    for (int o = 0; o < 5; ++o) {
      const QString name = FramePictureName("config_workpiece", hand == 0, o);
      picture(name.toLatin1().constData(), 180, 110, [&](QPainter& p) {
        p.setBrush(Stock());
        p.setPen(Pen(Qt::darkGray, 1));
        p.drawRect(area);
        Dimension(p, QPointF(14, 90), QPointF(124, 90), "Width", QPointF(69, 100));
        Dimension(p, QPointF(134, 14), QPointF(134, 78), "", QPointF(0, 0));
        Label(p, QPointF(140, 46), "Height", 10, Qt::AlignLeft | Qt::AlignVCenter);
        FrameAxes(p, corners[o], o, hand == 0, 24, true);
      });
    }
  // Mill: the depth of cut reached in passes.
  picture("config_depthofcut.bmp", 180, 110, [](QPainter& p) {
    p.setBrush(Stock());
    p.setPen(Pen(Qt::darkGray, 1));
    p.drawPolygon(QPolygonF{{10, 30}, {70, 30}, {70, 48}, {78, 48}, {78, 66}, {86, 66}, {86, 84}, {170, 84}, {170, 100}, {10, 100}});
    Cutter(p, 100, 84, 14, 34);
    Dimension(p, QPointF(40, 30), QPointF(40, 84), "", QPointF(0, 0));
    Label(p, QPointF(44, 20), "Depth of Cut", 10);
    Dimension(p, QPointF(130, 66), QPointF(130, 84), "", QPointF(0, 0));
    Label(p, QPointF(150, 56), "per Pass", 10);
  });
  // Mill: the tool's diameter.
  picture("config_diameter.bmp", 180, 110, [](QPainter& p) {
    Cutter(p, 64, 92, 30, 50);
    Dimension(p, QPointF(49, 100), QPointF(79, 100), "", QPointF(0, 0));
    Label(p, QPointF(94, 70), "Tool Diameter", 10, Qt::AlignLeft | Qt::AlignVCenter);
  });
  // Mill: where the tool's Z origin is: at the clearance height or on the stock.
  picture("config_origin.bmp", 180, 80, [](QPainter& p) {
    p.setBrush(Stock());
    p.setPen(Pen(Qt::darkGray, 1));
    p.drawRect(QRectF(10, 52, 160, 22));
    QPen dash(Qt::darkGreen);
    dash.setStyle(Qt::DashLine);
    p.setPen(dash);
    p.drawLine(QPointF(10, 22), QPointF(170, 22));
    Label(p, QPointF(100, 14), "Z=0 : Clearance Height", 10);
    Label(p, QPointF(100, 44), "Z=0 : Material Work Surface", 10);
    Cutter(p, 24, 52, 10, 14);
  });
  // Mill: the clearance between the tool and the stock for rapid moves.
  picture("config_clearance.bmp", 150, 100, [](QPainter& p) {
    p.setBrush(Stock());
    p.setPen(Pen(Qt::darkGray, 1));
    p.drawRect(QRectF(10, 70, 130, 24));
    Cutter(p, 50, 40, 14, 20);
    Dimension(p, QPointF(80, 40), QPointF(80, 70), "", QPointF(0, 0));
    Label(p, QPointF(112, 54), "Clearance", 10);
  });

  // Lathe: the drawing shows the lathe's own frame: the axis of rotation along the top,
  // z to the right, x (the radius) growing down; the stock is the half below the axis.
  auto bar = [](QPainter& p, QRectF r) {
    p.setBrush(Steel());
    p.setPen(Pen(Qt::darkGray, 1));
    p.drawRect(r);
    QPen axis(QColor(200, 0, 0));
    axis.setStyle(Qt::DashDotLine);
    p.setPen(axis);
    p.drawLine(QPointF(r.left() - 6, r.top()), QPointF(r.right() + 6, r.top()));
  };
  picture("config_workpiece_lathe.bmp", 180, 110, [&](QPainter& p) {
    bar(p, QRectF(30, 20, 110, 50));
    Dimension(p, QPointF(30, 84), QPointF(140, 84), "Length (z)", QPointF(85, 97));
    Dimension(p, QPointF(152, 20), QPointF(152, 70), "", QPointF(0, 0));
    Label(p, QPointF(150, 10), "Radius (x)", 10);
  });
  picture("config_depthofcut_lathe.bmp", 180, 110, [&](QPainter& p) {
    bar(p, QRectF(14, 16, 150, 70));
    // The stock turned away at the outside, below: roughing passes, then finishing.
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(90, 74, 75, 13));
    p.drawRect(QRectF(110, 62, 55, 25));
    p.setPen(Pen(Qt::darkGray, 1));
    p.drawPolyline(QPolygonF{{90, 86}, {90, 74}, {110, 74}, {110, 62}, {164, 62}});
    Dimension(p, QPointF(80, 74), QPointF(80, 86), "", QPointF(0, 0));
    Label(p, QPointF(46, 96), "Roughing per Pass", 10);
    Label(p, QPointF(136, 96), "Finishing Passes", 10);
  });
  picture("config_diameter_lathe.bmp", 180, 110, [](QPainter& p) {
    p.setBrush(QColor(90, 95, 105));
    p.setPen(Pen(Qt::darkGray, 1));
    p.drawRect(QRectF(80, 10, 20, 50));
    p.setBrush(QColor(230, 180, 40));
    p.drawEllipse(QPointF(90, 70), 14, 14);
    Dimension(p, QPointF(76, 96), QPointF(104, 96), "", QPointF(0, 0));
    Label(p, QPointF(140, 70), "Round Tool", 10);
    Label(p, QPointF(140, 84), "Diameter", 10);
  });
  // Lathe: the drawing's axes on the lathe: the drawing's x is the lathe's z, its y the
  // lathe's x, both growing away from the chuck and the axis.
  picture("config_axes_lathe.bmp", 180, 80, [&](QPainter& p) {
    p.setBrush(QColor(90, 95, 105));
    p.setPen(Pen(Qt::darkGray, 1));
    p.drawRect(QRectF(6, 10, 20, 44));
    bar(p, QRectF(26, 20, 100, 22));
    p.setPen(Pen(QColor(200, 0, 0)));
    Arrow(p, QPointF(130, 20), QPointF(170, 20));
    p.setPen(Pen(Qt::blue));
    Arrow(p, QPointF(130, 20), QPointF(130, 56));
    Label(p, QPointF(150, 10), "x = cnc z", 10);
    Label(p, QPointF(128, 68), "y = cnc x", 10);
  });
  // Lathe: rapid moves in the air, the down move into the stock towards the axis, the
  // cut along it.
  picture("config_rates_lathe.bmp", 180, 100, [&](QPainter& p) {
    bar(p, QRectF(10, 12, 160, 44));
    QPen rapid(QColor(0, 150, 0));
    rapid.setStyle(Qt::DashLine);
    p.setPen(rapid);
    Arrow(p, QPointF(150, 90), QPointF(60, 70));
    p.setPen(Pen(QColor(200, 0, 0)));
    Arrow(p, QPointF(60, 70), QPointF(60, 48));
    Arrow(p, QPointF(60, 48), QPointF(140, 48));
    Label(p, QPointF(120, 80), "Rapid", 10);
    Label(p, QPointF(36, 64), "Down", 10);
    Label(p, QPointF(116, 36), "Cutting", 10);
  });
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: picgen <program folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  bool ok = true;
  const int W = 75, H = 40;

  auto panel = [&](const char* name, const std::function<void(QPainter&)>& draw) {
    QImage img = Canvas(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.setPen(Qt::gray);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, W - 1, H - 1);
    p.end();
    ok = Save(img, folder, name, "BMP") && ok;
  };

  panel("inp_num.bmp", [](QPainter& p) { Caption(p, QRect(0, 0, W, H), "1.25", 16); });
  panel("inp_rot_line.bmp", [](QPainter& p) {
    p.setPen(Pen(QColor(200, 0, 0)));
    p.drawLine(15, 30, 60, 30);
    p.drawLine(15, 30, 52, 10);
    p.setPen(Pen(Qt::blue, 1));
    p.drawArc(QRect(-5, 10, 40, 40), 0, 28 * 16);
  });
  panel("inp_trans.bmp", [](QPainter& p) {
    p.setPen(Pen(Qt::blue));
    Arrow(p, QPointF(12, 30), QPointF(62, 30));
    Arrow(p, QPointF(12, 30), QPointF(12, 6));
  });
  panel("sel_win.bmp", [](QPainter& p) {
    p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
    p.drawRect(10, 6, 55, 28);
    p.setPen(Pen(QColor(200, 0, 0)));
    p.drawLine(18, 26, 55, 14);
  });
  panel("sel_seg.bmp", [](QPainter& p) {
    p.setPen(Pen(QColor(200, 0, 0)));
    p.drawLine(12, 30, 62, 10);
    p.setPen(Pen(Qt::blue, 1));
    p.drawRect(34, 16, 6, 6);
  });
  panel("dupli_on.bmp", [](QPainter& p) {
    p.setPen(Pen(QColor(200, 0, 0)));
    p.drawRect(8, 8, 22, 16);
    p.drawRect(42, 16, 22, 16);
    Caption(p, QRect(0, 26, W, 14), "ON", 9);
  });
  panel("dupli_off.bmp", [](QPainter& p) {
    p.setPen(Pen(Qt::gray));
    p.drawRect(8, 8, 22, 16);
    p.setPen(Pen(QColor(200, 0, 0)));
    p.drawRect(42, 16, 22, 16);
    Caption(p, QRect(0, 26, W, 14), "OFF", 9);
  });
  panel("para_hori_3pts.bmp", [](QPainter& p) { Parabola(p, true, false); });
  panel("para_verti_3pts.bmp", [](QPainter& p) { Parabola(p, false, false); });
  panel("para_hori_2pts_tang.bmp", [](QPainter& p) { Parabola(p, true, true); });
  panel("para_verti_2pts_tang.bmp", [](QPainter& p) { Parabola(p, false, true); });

  auto config = [&](const char* name, const QString& title, const QColor& colour) {
    QImage img = Canvas(120, 90);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Pen(Qt::darkGray, 1));
    p.drawRoundedRect(10, 10, 100, 50, 6, 6);
    Caption(p, QRect(0, 60, 120, 30), title, 11);
    p.end();
    ok = Save(img, folder, name, "BMP") && ok;
  };
  // The quick-setting pictures: materials, motors and controllers, with the lathe forms.
  const struct {
    const char* base;
    const char* title;
    QColor colour;
    bool lathe;
  } configs[] = {
      {"config_mat_sftplast", "Soft plastic", QColor(245, 245, 235), true},
      {"config_mat_hrdplast", "Hard plastic", QColor(230, 230, 210), true},
      {"config_mat_partwood", "Particle board", QColor(205, 170, 120), true},
      {"config_mat_hardwood", "Hard wood", QColor(150, 100, 60), true},
      {"config_mat_alumi", "Aluminum", QColor(200, 205, 215), true},
      {"config_mat_steel", "Steel", QColor(120, 125, 135), true},
      {"config_mot_3stp0svr", "3 steppers", QColor(120, 130, 150), true},
      {"config_mot_xystp_zsvr", "XY steppers, Z servo", QColor(120, 150, 130), true},
      {"config_mot_zstp_xysvr", "XY servos, Z stepper", QColor(150, 130, 120), true},
      {"config_mot_0stp3svr", "3 servos", QColor(150, 120, 150), true},
      {"config_cnc_tarnbix", "Tarnbix CNC", QColor(60, 90, 140), true},
      {"config_cnc_mach3", "Mach 3", QColor(60, 90, 140), false},
      {"config_cnc_mach4", "Mach 4", QColor(60, 90, 140), false},
      {"config_cnc_emc2", "EMC2 Linux", QColor(60, 90, 140), false},
      {"config_cnc_elu860", "Elu 860", QColor(60, 90, 140), false},
      {"config_cnc_maxnc", "MAXNC", QColor(60, 90, 140), false},
      {"config_cnc_fanuc", "Fanuc", QColor(60, 90, 140), false},
      {"config_cnc_haas", "Haas", QColor(60, 90, 140), false},
      {"config_cnc_mazak", "Mazak", QColor(60, 90, 140), false},
  };
  for (const auto& c : configs) {
    config((QString(c.base) + ".bmp").toLatin1().constData(), c.title, c.colour);
    if (c.lathe) config((QString(c.base) + "_lathe.bmp").toLatin1().constData(), QString(c.title) + " (lathe)", c.colour);
  }

  // The axis pictures: the directions of the axes and the place of the origin, for the
  // left- and right-handed systems and the five origins.
  // The pictures fill the side panel's axis image, 80 x 38.
  const int AW = 80, AH = 38;
  const QPointF places[5] = {{14, 9}, {14, 29}, {40, 19}, {66, 9}, {66, 29}};
  for (int hand = 0; hand < 2; ++hand)
    for (int o = 0; o < 5; ++o) {
      QImage img = Canvas(AW, AH);
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Pen(Qt::gray, 1));
      p.drawRect(4, 3, AW - 9, AH - 7);
      FrameAxes(p, places[o], o, hand == 0, o == 2 ? 12 : 16, false);
      p.end();
      const QString name = FramePictureName("axis", hand == 0, o);
      ok = Save(img, folder, name.toLatin1().constData(), "BMP") && ok;
    }

  // The colour pictures of the plastic stock (JPEG).
  const struct {
    const char* file;
    QColor colour;
  } colours[12] = {
      {"DarkBlue.JPG", QColor(20, 40, 110)},  {"LightBlue.JPG", QColor(70, 140, 220)},
      {"Red.JPG", QColor(200, 30, 30)},       {"Purple.JPG", QColor(120, 20, 50)},
      {"Yellow.JPG", QColor(240, 210, 40)},   {"Orange.JPG", QColor(240, 130, 30)},
      {"Green.JPG", QColor(40, 150, 60)},     {"Beige.JPG", QColor(225, 205, 160)},
      {"DarkGrey.JPG", QColor(70, 70, 75)},   {"LightGrey.JPG", QColor(175, 175, 180)},
      {"Black.JPG", QColor(15, 15, 15)},      {"White.JPG", QColor(250, 250, 250)},
  };
  for (const auto& c : colours) {
    QImage img(73, 25, QImage::Format_RGB32);
    img.fill(c.colour);
    ok = Save(img, folder, c.file, "JPG") && ok;
  }

  {
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(30, 60, 120));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(1, 1, 30, 30, 5, 5);
    p.setPen(Pen(QColor(255, 200, 40), 4));
    p.drawLine(8, 8, 24, 8);
    p.drawLine(24, 8, 8, 24);
    p.drawLine(8, 24, 24, 24);
    p.end();
    ok = Save(icon, folder, "ztlogo.ico", "ICO") && ok;
  }
  ok = ConfigurationPictures(folder) && ok;
  ok = PocketWizardPictures(folder) && ok;
  return ok ? 0 : 1;
}
