// The drawing helpers the pictures of the program folder share: canvases, pens,
// arrows, labels, dimensions, the stock and tool colours and the file writer.
#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace picgen {

inline QImage Canvas(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(240, 240, 240));
  return img;
}

inline void Caption(QPainter& p, const QRect& r, const QString& text, int px = 10) {
  QFont f;
  f.setPixelSize(px);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(r, Qt::AlignCenter, text);
}

inline void Arrow(QPainter& p, QPointF a, QPointF b) {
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

inline bool Save(const QImage& img, const QString& folder, const char* name, const char* format) {
  QString path = folder + "/" + name;
  if (!img.save(path, format)) {
    std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

inline QPen Pen(QColor c, int w = 2) {
  QPen pen(c);
  pen.setWidth(w);
  return pen;
}

inline void Label(QPainter& p, QPointF at, const QString& text, int px = 10, Qt::Alignment align = Qt::AlignCenter) {
  QFont f;
  f.setPixelSize(px);
  p.setFont(f);
  p.setPen(Qt::black);
  // Centred on the point, or starting at it.
  const double width = std::max(160, QFontMetrics(f).horizontalAdvance(text) + 4);
  const double left = (align & Qt::AlignLeft) ? at.x() : at.x() - width / 2;
  p.drawText(QRectF(left, at.y() - 8, width, 16), align, text);
}

// A dimension arrow between a and b (heads at both ends) with its text beside it.
inline void Dimension(QPainter& p, QPointF a, QPointF b, const QString& text, QPointF textat) {
  p.setPen(Pen(QColor(0, 90, 200), 1));
  Arrow(p, a, b);
  Arrow(p, b, a);
  Label(p, textat, text, 10);
}

inline QColor Stock() { return QColor(222, 196, 150); }
inline QColor Steel() { return QColor(170, 175, 185); }

// A milling cutter seen from the side, its tip at (x, tip).
inline void Cutter(QPainter& p, double x, double tip, double width, double length) {
  p.setPen(Pen(Qt::darkGray, 1));
  p.setBrush(Steel());
  p.drawRect(QRectF(x - width / 2, tip - length, width, length));
  p.setPen(Pen(Qt::gray, 1));
  for (double y = tip - length + 4; y < tip - 2; y += 6) p.drawLine(QPointF(x - width / 2, y), QPointF(x + width / 2, y + 4));
  p.setBrush(QColor(90, 95, 105));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(x - width * 0.8, tip - length - 16, width * 1.6, 16));
}

// A picture on white with a thin grey frame, drawn by `draw` and written as a bitmap.
inline bool FramedPicture(const QString& folder, const char* name, int w, int h,
                          const std::function<void(QPainter&)>& draw) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  p.setPen(Qt::gray);
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, w - 1, h - 1);
  p.end();
  return Save(img, folder, name, "BMP");
}

// The pictures of the pocket wizard's pages (PocketPictures.cpp).
bool PocketWizardPictures(const QString& folder);

}  // namespace picgen
