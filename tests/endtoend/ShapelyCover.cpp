/*
 * Flattens the loops and cuts to points, pipes them as text to a Python script and reads back six
 * named areas. The script combines the loops by symmetric difference, so their order and direction
 * do not matter, and unites the discs swept along the cuts. The text is positional: radius,
 * tolerance, then records of a kind, a point count and that many points, so the writer in Measure
 * and the script's reads must change together.
 */
#include "ShapelyCover.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <cmath>
#include <sstream>

#include "support/Oracle.h"

namespace shapely {
namespace {

// Reads the loops and the cuts from its input, then prints the six areas.
const char* const kScript = R"(
import sys
from shapely.geometry import Polygon, LineString, Point
from shapely.ops import unary_union
words = sys.stdin.read().split()
at = 0
def take():
    global at
    at += 1
    return words[at - 1]
radius = float(take()); tol = float(take())
loops, cuts = [], []
while at < len(words):
    kind = take(); n = int(take())
    pts = [(float(take()), float(take())) for _ in range(n)]
    (loops if kind == 'loop' else cuts).append(pts)
pocket = Polygon()
for l in loops:
    pocket = pocket.symmetric_difference(Polygon(l).buffer(0))
discs = [LineString(c).buffer(radius, 64) if len(c) > 1 else Point(c[0]).buffer(radius, 64) for c in cuts]
swept = unary_union(discs) if discs else Polygon()
reach = pocket.buffer(-radius, 64).buffer(radius, 64)
missed = reach.difference(swept)
print('pocket', pocket.area)
print('into', swept.difference(pocket.buffer(tol, 64)).area)
print('missed', missed.area)
print('missedcore', missed.buffer(-tol, 16).area)
print('missedwide', missed.buffer(-radius / 6, 16).area)
print('left', pocket.difference(swept).area)
)";

// The points along a piece, its start first, within a tenth of a unit of an arc.
void Points(const sweep::Piece& q, bool withend, std::vector<sweep::Pt>& out) {
  int n = 1;
  if (q.arc && q.r > 0.1) {
    // A chord spanning the angle s strays r * (1 - cos(s / 2)) from its arc; setting that to 0.1
    // gives this step. For r = 5 the step is about 0.40 rad, so a quarter turn takes 4 chords.
    const double step = 2 * std::acos(std::max(-1.0, 1 - 0.1 / q.r));
    n = std::max(1, static_cast<int>(std::ceil(std::fabs(q.t1 - q.t0) / step)));
  }
  out.push_back(q.a);
  for (int i = 1; i < n; ++i) out.push_back(q.At(double(i) / n));
  // A loop leaves the end out because the next piece starts there; a cut stands alone and needs
  // it.
  if (withend) out.push_back(q.b);
}

}  // namespace

// A failure is recorded without stopping the caller, so check ran before using the areas.
Cover Measure(const std::vector<std::vector<sweep::Piece>>& loops, const std::vector<sweep::Piece>& cuts,
              double radius, double tolerance) {
  Cover c;
  std::ostringstream in;
  // The default of six digits would send 123.45678 as 123.457.
  in.precision(12);
  in << radius << ' ' << tolerance << '\n';
  auto put = [&](const char* kind, const std::vector<sweep::Pt>& pts) {
    in << kind << ' ' << pts.size() << '\n';
    for (const sweep::Pt& p : pts) in << p.x << ' ' << p.y << '\n';
  };
  for (const std::vector<sweep::Piece>& loop : loops) {
    std::vector<sweep::Pt> pts;
    for (const sweep::Piece& q : loop) Points(q, false, pts);
    put("loop", pts);
  }
  for (const sweep::Piece& q : cuts) {
    std::vector<sweep::Pt> pts;
    Points(q, true, pts);
    put("cut", pts);
  }
  QProcess p;
  p.start("/usr/bin/python3", {"-c", kScript});
  p.write(QByteArray::fromStdString(in.str()));
  // The script reads to the end of its input, so it would wait forever if this channel stayed
  // open.
  p.closeWriteChannel();
  if (!WaitForOracle(p, c.why)) {
    ADD_FAILURE() << "/usr/bin/python3 " << c.why
                  << (p.error() == QProcess::FailedToStart ? "; install python3 and python3-shapely (scripts/deps.sh)"
                                                           : "");
    return c;
  }
  if (p.exitCode() != 0) {
    c.why = p.readAllStandardError().toStdString();
    ADD_FAILURE() << "shapely failed (python3-shapely, scripts/deps.sh):\n" << c.why;
    return c;
  }
  std::istringstream out(p.readAllStandardOutput().toStdString());
  std::string name;
  double value;
  int read = 0;
  while (out >> name >> value) {
    ++read;
    if (name == "pocket") c.pocket = value;
    else if (name == "into") c.into = value;
    else if (name == "missed") c.missed = value;
    else if (name == "missedcore") c.missedcore = value;
    else if (name == "left") c.left = value;
    else if (name == "missedwide") c.missedwide = value;
  }
  // The script prints six pairs; an answer cut short leaves ran false even though some areas are
  // already filled in.
  c.ran = read == 6;
  if (!c.ran) ADD_FAILURE() << "shapely's answer was not read";
  return c;
}

}  // namespace shapely
