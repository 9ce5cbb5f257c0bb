// Draws the pictures of the program folder: the side-panel pictures, the configuration
// pictures and the window icon. Run at build time (the leader and font pictures are
// drawn by tools/fontgen).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

QImage Canvas(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(240, 240, 240));
  return img;
}

void Caption(QPainter& p, const QRect& r, const QString& text, int px = 10) {
  QFont f;
  f.setPixelSize(px);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(r, Qt::AlignCenter, text);
}

void Arrow(QPainter& p, QPointF a, QPointF b) {
  p.drawLine(a, b);
  QLineF l(b, a);
  QLineF h1 = l;
  h1.setLength(6);
  h1.setAngle(l.angle() + 25);
  QLineF h2 = l;
  h2.setLength(6);
  h2.setAngle(l.angle() - 25);
  p.drawLine(h1);
  p.drawLine(h2);
}

bool Save(const QImage& img, const QString& folder, const char* name, const char* format) {
  QString path = folder + "/" + name;
  if (!img.save(path, format)) {
    std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

QPen Pen(QColor c, int w = 2) {
  QPen pen(c);
  pen.setWidth(w);
  return pen;
}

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
  const char* const origins[5] = {"topleft", "bottomleft", "middle", "topright", "bottomright"};
  const QPointF places[5] = {{16, 18}, {16, 42}, {37, 30}, {58, 18}, {58, 42}};
  for (int hand = 0; hand < 2; ++hand)
    for (int o = 0; o < 5; ++o) {
      QImage img = Canvas(W, 60);
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Pen(Qt::gray, 1));
      p.drawRect(4, 4, W - 9, 51);
      const QPointF at = places[o];
      // X points into the work area; Y grows downwards (left-handed) or upwards.
      const double dx = at.x() > 40 ? -16 : 16;
      const double dy = hand == 0 ? 13 : -13;
      p.setPen(Pen(QColor(200, 0, 0)));
      Arrow(p, at, at + QPointF(dx, 0));
      p.setPen(Pen(Qt::blue));
      Arrow(p, at, at + QPointF(0, dy));
      p.setBrush(Qt::black);
      p.setPen(Qt::NoPen);
      p.drawEllipse(at, 2.5, 2.5);
      p.end();
      const QString name = QString("axis_%1_%2.bmp").arg(hand == 0 ? "lefthand" : "righthand").arg(origins[o]);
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
  return ok ? 0 : 1;
}
