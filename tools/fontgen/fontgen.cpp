// Makes the part library of the program folder at build time: the letters of the two
// stroke fonts of the text wizard, one project file per character, drawn from the Hershey
// stroke fonts (futuram for Outline, futural for Verdana); the preview pictures of the
// text and leader wizards; and the empty symbol and template folders.
//
//   fontgen <program folder> <folder of the .jhf font files>
//
// Every stroke segment becomes a line. Capitals stand from y = 0 down to the baseline at
// the font's base height; each glyph starts at x = 0 and is squeezed, where needed, into
// its advance width. The files are written as File > Save writes a project, checksum
// included.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "clickengine/TextWidths.h"
#include "model/ObjectRecord.h"
#include "model/ProjectFormat.h"
#include "platform/Numbers.h"

namespace {

constexpr double UnitsPerCm = 14400 / 2.54;
// Hershey coordinates: capitals from y = -12 to the baseline at y = 9.
constexpr int CapTop = -12;
constexpr int CapHeight = 21;

struct Segment {
  int x1, y1, x2, y2;
};

struct Glyph {
  int left = 0, right = 0;
  std::vector<Segment> segments;
};

// One glyph line: id, vertex count, the bounds pair, then vertex pairs (" R" lifts the pen).
bool ParseGlyph(const std::string& line, Glyph& g) {
  if (line.size() < 10) return false;
  const int count = std::atoi(line.substr(5, 3).c_str());
  const std::string pairs = line.substr(8);
  if (count < 1 || static_cast<int>(pairs.size()) < 2 * count) return false;
  g.left = pairs[0] - 'R';
  g.right = pairs[1] - 'R';
  bool down = false;
  int px = 0, py = 0;
  for (int i = 1; i < count; ++i) {
    const char a = pairs[2 * i], b = pairs[2 * i + 1];
    if (a == ' ' && b == 'R') {
      down = false;
      continue;
    }
    const int x = a - 'R', y = b - 'R';
    if (down) g.segments.push_back({px, py, x, y});
    px = x, py = y, down = true;
  }
  return true;
}

// The 95 glyphs of codes 32 to 126.
bool ReadFont(const QString& path, std::vector<Glyph>& glyphs) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "fontgen: cannot read the Hershey font %s (package hershey-fonts-data)\n",
                 qPrintable(path));
    return false;
  }
  glyphs.clear();
  while (!file.atEnd() && glyphs.size() < 95) {
    std::string line = file.readLine().toStdString();
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    Glyph g;
    if (!ParseGlyph(line, g)) {
      std::fprintf(stderr, "fontgen: %s: glyph %zu is not readable\n", qPrintable(path), glyphs.size() + 32);
      return false;
    }
    glyphs.push_back(g);
  }
  if (glyphs.size() != 95) {
    std::fprintf(stderr, "fontgen: %s holds %zu glyphs, 95 expected\n", qPrintable(path), glyphs.size());
    return false;
  }
  return true;
}

// A glyph's lines in machine units within its advance.
struct Placed {
  double scale, xscale;
  int left;
  double advance;
  double X(int x) const { return std::clamp((x - left) * xscale, 0.0, advance); }
  double Y(int y) const { return (y - CapTop) * scale; }
};

Placed Place(const Glyph& g, char32_t c, StrokeFont font) {
  Placed p;
  p.scale = StrokeFontBaseHeight(font) * UnitsPerCm / CapHeight;
  p.advance = std::floor(CharacterWidthTable(c, font) * UnitsPerCm);
  p.left = g.left;
  const int span = std::max(1, g.right - g.left);
  p.xscale = std::min(p.scale, p.advance / span);
  return p;
}

std::vector<ObjectRecord> Lines(const Glyph& g, char32_t c, StrokeFont font) {
  const Placed p = Place(g, c, font);
  std::vector<ObjectRecord> out;
  for (const Segment& s : g.segments) {
    ObjectRecord r = blankrecord;
    r.type = otLine;
    r.x1 = RoundHalfAway(p.X(s.x1)), r.y1 = RoundHalfAway(p.Y(s.y1));
    r.x2 = RoundHalfAway(p.X(s.x2)), r.y2 = RoundHalfAway(p.Y(s.y2));
    r.tooldiameter = 0.3175;
    r.depth = 0.1;
    out.push_back(r);
  }
  return out;
}

// The project text File > Save writes, with its checksum.
bool WriteProject(const QString& path, const std::vector<ObjectRecord>& lines) {
  ProjectHeader h;
  h.workwidthcm = 30.48;
  h.workheightcm = 40.64;
  const std::vector<uint8_t> routed(lines.size(), 0);
  const std::vector<int32_t> routindex(lines.size(), -1);
  std::string text;
  ProjectText(text, h, lines.data(), static_cast<int32_t>(lines.size()), nullptr, 0, routed.data(),
              routindex.data());
  text += CFormat("%d", ProjectChecksum(text));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    std::fprintf(stderr, "fontgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

bool WriteFont(const QString& folder, const std::vector<Glyph>& glyphs, StrokeFont font) {
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "fontgen: cannot make %s\n", qPrintable(folder));
    return false;
  }
  bool ok = true;
  for (char32_t c = 32; c <= 126; ++c) {
    // The backslash names the folder; it has no file.
    if (c == 92) continue;
    const std::vector<ObjectRecord> lines = Lines(glyphs[c - 32], c, font);
    ok = WriteProject(folder + QString("/chr%1.cad").arg(static_cast<int>(c)), lines) && ok;
  }
  return ok;
}

// A sample line of a font in black strokes.
QImage FontPicture(const std::vector<Glyph>& glyphs, StrokeFont font) {
  QImage img(270, 120, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.6));
  auto line = [&](const char* text, double top, double pixelspercm) {
    double x = 8;
    const double k = pixelspercm / UnitsPerCm;
    for (const char* t = text; *t; ++t) {
      const char32_t c = static_cast<unsigned char>(*t);
      for (const ObjectRecord& r : Lines(glyphs[c - 32], c, font))
        p.drawLine(QPointF(x + r.x1 * k, top + r.y1 * k), QPointF(x + r.x2 * k, top + r.y2 * k));
      x += CharacterWidthTable(c, font) * pixelspercm;
    }
  };
  const double size = font == StrokeFont::Outline ? 24 : 13.2;
  line("ABC abc", 14, size);
  line("123 &?!", 66, size);
  return img;
}

// The reference identifiers: a rectangle or a circle around the point, the connection to
// the elbow, the leader and its arrowhead.
QImage IdentifierPicture(bool rectangle) {
  QImage img(200, 86, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  const QPointF centre(50, 43), elbow(120, 43), tip(175, 75);
  double right;
  if (rectangle) {
    p.drawRect(QRectF(20, 28, 60, 30));
    right = 80;
  } else {
    p.drawEllipse(centre, 28, 28);
    right = 78;
  }
  p.drawLine(QPointF(right, 43), elbow);
  const QLineF leaderline(elbow, tip);
  QLineF back(tip, elbow);
  back.setLength(12);
  const QPointF base = back.p2();
  QLineF normal = back.normalVector();
  normal.setLength(5);
  const QPointF offset = normal.p2() - normal.p1();
  p.drawLine(elbow, base);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({tip, base + offset, base - offset}));
  p.setPen(QPen(Qt::blue));
  QFont f;
  f.setPixelSize(11);
  p.setFont(f);
  p.drawText(QRectF(20, 28, 60, 30), Qt::AlignCenter, "1");
  p.drawText(QPointF(132, 76), "A, B");
  p.drawText(QPointF(40, 82), rectangle ? "C x D" : "C");
  return img;
}

bool Save(const QImage& img, const QString& path) {
  if (img.save(path, "BMP")) return true;
  std::fprintf(stderr, "fontgen: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: fontgen <program folder> <folder of the Hershey .jhf fonts>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString fonts = QString::fromLocal8Bit(argv[2]);
  std::vector<Glyph> duplex, simplex;
  if (!ReadFont(fonts + "/futuram.jhf", duplex) || !ReadFont(fonts + "/futural.jhf", simplex)) return 1;

  bool ok = WriteFont(folder + "/library/Outline", duplex, StrokeFont::Outline);
  ok = WriteFont(folder + "/library/Verdana", simplex, StrokeFont::Verdana) && ok;
  for (const char* empty : {"electrical_symbol", "mechanical_symbol", "drafting_symbol", "fire_alarm_symbol",
                            "drawing_template"})
    ok = QDir().mkpath(folder + "/library/" + empty) && ok;
  ok = Save(FontPicture(duplex, StrokeFont::Outline), folder + "/outline_pic.bmp") && ok;
  ok = Save(FontPicture(simplex, StrokeFont::Verdana), folder + "/verdana_pic.bmp") && ok;
  ok = Save(IdentifierPicture(true), folder + "/leadrefpic1.bmp") && ok;
  ok = Save(IdentifierPicture(false), folder + "/leadrefpic2.bmp") && ok;
  return ok ? 0 : 1;
}
