/*
 * A program takes two routes that meet at the line number. Numbered, it runs through rs274, whose
 * moves are reduced to one span per line; as written, it goes line by line through the import
 * builder, and each element drawn is held against the span of its line. Both routes split the text
 * with the same LineTable, which keeps the numbers in step. The comparison stops at the first
 * difference.
 */
#include "ImportOracle.h"

#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "gcode/ImportReport.h"
#include "support/Rs274.h"

namespace {

// How far apart, along either axis, an element's end may lie from the interpreter's
// (machine units): rs274 prints four decimals, 0.72 units in inches, and the import
// rounds to whole units.
constexpr double kTolerance = 1.5;

// CR counts as blank, so a line holding nothing but a CR is left without a number.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A point in the drawing's plane, machine units.
struct Spot {
  double x = 0, y = 0;
};

// There are 5669.2915 units to a centimetre, so one inch gives about 14400 and one millimetre
// about 567. On a lathe Z becomes the drawing's x and X its y.
Spot InPlane(const CanonMove& m, bool lathe) {
  const double units = (m.inch ? 2.54 : 0.1) * 5669.2915;
  return lathe ? Spot{m.z * units, m.x * units} : Spot{m.x * units, m.y * units};
}

// Where a line's moves start and end.
struct Span {
  // False when the line's first move follows one whose end is not printed; start then can't be
  // relied on and is not compared.
  bool startknown = false;
  Spot start, end;
};

// The spans of the numbered lines; the interpreter starts at the origin.
std::map<int, Span> Spans(const std::vector<CanonMove>& moves, bool lathe) {
  std::map<int, Span> spans;
  Spot at;
  for (const CanonMove& m : moves) {
    const Spot end = InPlane(m, lathe);
    if (m.block >= 0) {
      // Only a line's first move sets the start, while each one overwrites the end: moves from (0,
      // 0) to (5, 0) and on to (5, 5) give a span from (0, 0) to (5, 5).
      auto [it, fresh] = spans.try_emplace(m.block);
      if (fresh) {
        it->second.startknown = !m.afterunprinted;
        it->second.start = at;
      }
      it->second.end = end;
    }
    // Moves without a line number make no span, but still shift the place from which the next one
    // starts.
    at = end;
  }
  return spans;
}

std::string Where(double x, double y) {
  std::ostringstream s;
  s << "(" << std::lround(x) << ", " << std::lround(y) << ")";
  return s.str();
}

}  // namespace

std::string NumberedLines(const std::string& text) {
  gcodeimport::LineTable table;
  table.Take(text);
  std::string out;
  for (std::size_t k = 0; k < table.Count(); ++k) {
    const std::string_view line = table.Text(k);
    std::size_t p = 0;
    while (p < line.size() && IsBlank(line[p])) ++p;
    // These lines get no number but still use up their place in the count, so the lines after them
    // match their index in the table.
    if (p == line.size() || line[p] == '%') {
      out.append(line).append("\n");
      continue;
    }
    std::string numbered;
    // The block delete slash has to stay ahead of the N word: "/N20 G1 X1" on the third line
    // becomes "/N3 G1 X1".
    if (line[p] == '/') {
      numbered.push_back('/');
      ++p;
    }
    // The line's own N word gives way to the line's number.
    if (p < line.size() && (line[p] == 'N' || line[p] == 'n')) {
      ++p;
      while (p < line.size() && (std::isdigit(static_cast<unsigned char>(line[p])) || IsBlank(line[p]))) ++p;
    }
    numbered += 'N';
    numbered += std::to_string(k + 1);
    numbered += ' ';
    out += numbered;
    out.append(line.substr(p)).append("\n");
  }
  return out;
}

ImportAgainstRs274 CompareWithRs274(const std::string& program, const ImportSettings& settings) {
  ImportAgainstRs274 result;
  QTemporaryDir dir;
  const QString path = dir.filePath("numbered.ngc");
  {
    const std::string numbered = NumberedLines(program);
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!f) {
      result.output = "cannot write " + path.toStdString();
      return result;
    }
    std::fwrite(numbered.data(), 1, numbered.size(), f);
    // Closed here so that the whole text is on disk before rs274 opens it.
    std::fclose(f);
  }
  const Rs274Run run = RunRs274OnFile(path.toStdString());
  result.ran = run.accepted;
  result.output = run.output;
  // A refused program returns with no difference and nothing compared, so callers must look at ran
  // before they read an empty difference as agreement.
  if (!run.accepted) return result;
  const std::map<int, Span> spans = Spans(run.moves, settings.lathe);

  gcodeimport::LineTable table;
  table.Take(program);
  GcodeImportBuilder builder(settings);
  for (std::size_t k = 0; k < table.Count(); ++k) {
    // Every line goes to the builder, in order, because G-code modes set on one line stay in force
    // on later ones. Lines that draw nothing or give an error are not compared.
    const ImportMark mark = builder.Line(table.Text(k));
    if (mark == ImportMark::Nothing || mark == ImportMark::Error) continue;
    const ObjectRecord& e = builder.LastElement();
    const int line = int(k) + 1;
    const std::string at = "line " + std::to_string(line) + " \"" + std::string(table.Text(k)) + "\": ";
    const auto it = spans.find(line);
    if (it == spans.end()) {
      result.difference = at + "the import draws where the interpreter does not move";
      return result;
    }
    const Span& s = it->second;
    ++result.compared;
    // The limit holds for each axis by itself and includes 1.5: ends 1.5 apart in both x and y
    // still agree.
    auto apart = [](double x1, double y1, double x2, double y2) {
      return std::fabs(x1 - x2) > kTolerance || std::fabs(y1 - y2) > kTolerance;
    };
    if (apart(e.x2, e.y2, s.end.x, s.end.y)) {
      result.difference = at + "ends at " + Where(e.x2, e.y2) + ", the interpreter at " + Where(s.end.x, s.end.y);
      return result;
    }
    // A point has no separate start, so its end alone is checked.
    if (e.type != otPoint && s.startknown && apart(e.x1, e.y1, s.start.x, s.start.y)) {
      result.difference =
          at + "starts at " + Where(e.x1, e.y1) + ", the interpreter at " + Where(s.start.x, s.start.y);
      return result;
    }
  }
  return result;
}
