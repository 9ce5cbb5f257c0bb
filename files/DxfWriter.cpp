// The DXF writer. Every group code and every value is a line of its own, ended by
// CR LF; reals are fixed point with six decimals, handles lower-case hexadecimal.
#include "files/DxfWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model/Angles.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

namespace {

constexpr int32_t FirstHandle = 256;

class Lines {
 public:
  explicit Lines(std::string& text) : text_(text) { text_.clear(); }
  Lines& operator<<(const char* s) {
    text_ += s;
    text_ += "\r\n";
    return *this;
  }
  // Six decimals, exactly as printf's "%f" writes them.
  Lines& Real(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    if (r.ec == std::errc()) {
      text_.append(buf, r.ptr);
    } else {
      text_ += CFormat("%f", v);
    }
    text_ += "\r\n";
    return *this;
  }
  Lines& Hex(int32_t v) { return Digits(static_cast<unsigned>(v), 16); }
  Lines& Int(int32_t v) { return Digits(v, 10); }

 private:
  template <typename T>
  Lines& Digits(T v, int base) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, base);
    text_.append(buf, r.ptr);
    text_ += "\r\n";
    return *this;
  }
  std::string& text_;
};

struct IPt {
  int32_t x, y;
};

// A point of a rotated parabola's own frame turned and moved into place.
IPt Place(const ObjectRecord& o, double x, double y) {
  const double t = o.r / 3600.0 * ProgramPi / 180;
  return {RoundHalfAway(x * std::cos(t) - y * std::sin(t) + o.ti), RoundHalfAway(x * std::sin(t) + y * std::cos(t) + o.tf)};
}

bool Exported(const ObjectRecord& o) {
  return o.type == otPoint || o.type == otLine || o.type == otArc || o.type == otParabola ||
         o.type == otRotatedParabola;
}

// The parabola's vertices: samples along its own x below the end, then the end point.
void ParabolaVertices(const ObjectRecord& o, int32_t step, std::vector<IPt>& out) {
  out.clear();
  const bool rotated = o.type == otRotatedParabola;
  if (step < 1) step = 1;
  for (int64_t x = o.x1; x < o.x2; x += step) {
    const double xd = static_cast<double>(x);
    const double y = o.a * xd * xd + o.b * xd + o.c;
    out.push_back(rotated ? Place(o, xd, y) : IPt{static_cast<int32_t>(x), RoundHalfAway(y)});
  }
  out.push_back(rotated ? Place(o, o.x2, o.y2) : IPt{o.x2, o.y2});
}

}  // namespace

void DxfText(std::string& text, const ObjectRecord* objects, int32_t count, const DxfWriteSettings& s) {
  TRACE("DxfText");
  // Pass 1: the box around the exported objects and the next free handle.
  double minx = 1000000, miny = 1000000, maxx = -1000000, maxy = -1000000;
  auto take = [&](double x, double y) {
    minx = std::min(minx, x), maxx = std::max(maxx, x);
    miny = std::min(miny, y), maxy = std::max(maxy, y);
  };
  int32_t seed = FirstHandle;
  for (int32_t i = 0; i < count; ++i) {
    const ObjectRecord& o = objects[i];
    if (!Exported(o)) continue;
    seed += 2;
    switch (o.type) {
      case otPoint:
        take(o.x1, o.y1);
        break;
      case otLine:
        take(o.x1, o.y1), take(o.x2, o.y2);
        break;
      case otArc:
        take(static_cast<double>(o.xc) - o.r, static_cast<double>(o.yc) - o.r);
        take(static_cast<double>(o.xc) + o.r, static_cast<double>(o.yc) + o.r);
        break;
      case otParabola:
        take(o.x1, o.y1), take(o.xc, o.yc), take(o.x2, o.y2);
        break;
      case otRotatedParabola:
        for (const IPt p : {Place(o, o.x1, o.y1), Place(o, o.xc, o.yc), Place(o, o.x2, o.y2)}) take(p.x, p.y);
        break;
    }
  }

  const double k = s.scale;
  const double size = s.metric ? 10.0 : 1.0;
  // Entity coordinates are taken from the user's origin and mirrored, in whole machine
  // units, before scaling.
  const int64_t ox = s.originx, oy = s.originy;
  auto X = [&](int32_t x) { return static_cast<double>(x - ox) * k; };
  auto Y = [&](int32_t y) { return static_cast<double>(oy - y) * k; };

  Lines out(text);
  // The work area's edges, from the origin; an edge through the origin is written "0.0".
  auto edge = [&](double v) -> Lines& { return v == 0 ? out << "0.0" : out.Real(v); };
  out << "0" << "SECTION" << "2" << "HEADER";
  out << "9" << "$EXTMIN" << "10";
  edge(-s.originacross * s.workwidth * size) << "20";
  edge((s.origindown - 1) * s.workheight * size) << "30" << "0.0";
  out << "9" << "$EXTMAX" << "10";
  edge((1 - s.originacross) * s.workwidth * size) << "20";
  edge(s.origindown * s.workheight * size) << "30" << "0.0";
  out << "9" << "$LIMMIN" << "10";
  out.Real((minx - ox) * k) << "20";
  out.Real(-((maxy - oy) * k));
  out << "9" << "$LIMMAX" << "10";
  out.Real((maxx - ox) * k) << "20";
  out.Real(-((miny - oy) * k));
  out << "9" << "$HANDLING" << "70" << "1";
  out << "9" << "$HANDSEED" << "5";
  out.Hex(seed);
  out << "9" << "$MEASUREMENT" << "70" << (s.metric ? "1" : "0");
  out << "0" << "ENDSEC" << "0" << "SECTION" << "2" << "ENTITIES";

  // Pass 2: one entity per object.
  int32_t handle = FirstHandle;
  std::vector<IPt> vertices;
  for (int32_t i = 0; i < count; ++i) {
    const ObjectRecord& o = objects[i];
    if (!Exported(o)) continue;
    const bool circle = o.type == otArc && static_cast<int64_t>(o.tf) - o.ti == FullCircle;
    const char* name = o.type == otPoint ? "POINT" : o.type == otLine ? "LINE" : o.type == otArc ? (circle ? "CIRCLE" : "ARC") : "LWPOLYLINE";
    const char* subclass = o.type == otPoint ? "AcDbPoint" : o.type == otLine ? "AcDbLine" : o.type == otArc ? "AcDbCircle" : "AcDbPolyline";
    out << "0" << name << "5";
    out.Hex(handle) << "100" << "AcDbEntity" << "8" << "0" << "100" << subclass;
    handle += 2;
    switch (o.type) {
      case otPoint:
        out << "10";
        out.Real(X(o.x1)) << "20";
        out.Real(Y(o.y1)) << "30" << "0.0";
        break;
      case otLine:
        out << "10";
        out.Real(X(o.x1)) << "20";
        out.Real(Y(o.y1)) << "30" << "0.0" << "11";
        out.Real(X(o.x2)) << "21";
        out.Real(Y(o.y2)) << "31" << "0.0";
        break;
      case otArc:
        out << "10";
        out.Real(X(o.xc)) << "20";
        out.Real(Y(o.yc)) << "30" << "0.0" << "40";
        out.Real(o.r * k);
        if (!circle) {
          // Mirroring y negates the angles: the end becomes the start.
          out << "100" << "AcDbArc" << "50";
          out.Real(-(o.tf / 3600.0)) << "51";
          out.Real(-(o.ti / 3600.0));
        }
        break;
      default:
        ParabolaVertices(o, s.parabolastep, vertices);
        out << "90";
        out.Int(static_cast<int32_t>(vertices.size())) << "70" << "0" << "43" << "0.0";
        for (const IPt p : vertices) {
          out << "10";
          out.Real(X(p.x)) << "20";
          out.Real(Y(p.y));
        }
        break;
    }
  }
  out << "0" << "ENDSEC" << "0" << "EOF";
}
