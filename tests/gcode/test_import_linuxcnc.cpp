// Programs written elsewhere: the example programs LinuxCNC installs, imported and
// compared with the canonical moves of its RS274/NGC interpreter (rs274).
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ImportOracle.h"
#include "gcode/GcodeImport.h"
#include "gcode/ImportReport.h"
#include "support/Oracle.h"
#include "support/Rs274.h"

namespace {

// The example programs of the linuxcnc-uspace package, by its file list.
std::vector<std::string> ExamplePrograms() {
  QProcess p;
  p.start("dpkg", {"-L", "linuxcnc-uspace"});
  std::string why;
  if (!WaitForOracle(p, why)) ADD_FAILURE() << "dpkg " << why;
  std::vector<std::string> files;
  std::istringstream lines(p.readAllStandardOutput().toStdString());
  std::string line;
  while (std::getline(lines, line))
    if (line.size() > 4 && line.compare(line.size() - 4, 4, ".ngc") == 0) files.push_back(line);
  return files;
}

std::string ReadText(const std::string& path) {
  std::string text;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
  }
  return text;
}

// True when a program uses only what the reader understands (G0 to G3 in the XY plane,
// by centre or by radius, G17, G20, G21, G90, G91, feeds, comments) and words that leave the tool's path and the
// reader's modes alone: spindle, coolant, tool and program-end M codes, S, T, dwells,
// path-control and compensation-off codes, the first work offset, G91.1 (the default)
// and block delete.
bool InReaderSubset(const std::string& text) {
  static const double allowedg[] = {0, 1, 2, 3, 4, 17, 20, 21, 40, 43, 49, 54, 61, 61.1, 64, 90, 91, 91.1, 94};
  std::istringstream lines(text);
  std::string raw;
  while (std::getline(lines, raw)) {
    std::string s;
    bool comment = false;
    for (char c : raw) {
      if (comment) {
        comment = c != ')';
      } else if (c == '(') {
        comment = true;
      } else if (c == ';') {
        break;
      } else if (c == '/' && s.empty()) {
        // block delete: rs274 runs the line
      } else if (c != ' ' && c != '\t' && c != '\r') {
        s += char(std::toupper(static_cast<unsigned char>(c)));
      }
    }
    if (s.empty() || s == "%") continue;
    for (std::size_t p = 0; p < s.size();) {
      const char letter = s[p++];
      const std::size_t from = p;
      while (p < s.size() && (std::isdigit(static_cast<unsigned char>(s[p])) || s[p] == '.' || s[p] == '-' || s[p] == '+'))
        ++p;
      const std::string number = s.substr(from, p - from);
      if (letter == 'G') {
        bool known = false;
        for (double g : allowedg) known = known || (!number.empty() && std::atof(number.c_str()) == g);
        if (!known) return false;
      } else if (letter == 'M') {
        const int m = std::atoi(number.c_str());
        if (number.empty() || !(m <= 9 || m == 30 || m == 60 || m == 61)) return false;
      } else if (std::string("XYZIJRFNSTPQH").find(letter) == std::string::npos) {
        return false;  // other axes, O words, parameters, expressions
      }
    }
  }
  return true;
}

struct Imported {
  std::vector<ImportMark> marks;
  std::vector<ObjectRecord> elements;  // lines and arcs in file order, duplicates included
  std::vector<ObjectRecord> bylines;   // the element each line made, an empty record where none
  std::size_t objects = 0;
  ImportPassedOver passedover;
};

Imported Import(const std::string& text, const ImportSettings& settings = ImportSettings{}) {
  gcodeimport::LineTable table;
  table.Take(text);
  GcodeImportBuilder b{settings};
  Imported r;
  for (std::size_t k = 0; k < table.Count(); ++k) {
    const ImportMark mark = b.Line(table.Text(k));
    r.marks.push_back(mark);
    const bool element = mark != ImportMark::Nothing && b.LastElement().type != otPoint;
    if (element) r.elements.push_back(b.LastElement());
    r.bylines.push_back(element ? b.LastElement() : ObjectRecord{});
  }
  r.objects = b.Objects().size();
  r.passedover = b.PassedOver();
  return r;
}

// The program's first lines, up to and with the given one (counted from 1), and its end.
std::string Prefix(const std::string& text, int lines) {
  std::size_t end = 0;
  for (int k = 0; k < lines && end != std::string::npos; ++k) {
    end = text.find('\n', end);
    if (end != std::string::npos) ++end;
  }
  return text.substr(0, end) + "M2\n";
}

// The feeds that move in the plane and the arcs of rs274's moves, as rout elements in
// machine units (centre offsets and radius only for arcs).
std::vector<ObjectRecord> Cuts(const std::vector<CanonMove>& moves) {
  std::vector<ObjectRecord> cuts;
  double px = 0, py = 0;
  for (const CanonMove& m : moves) {
    const double units = (m.inch ? 2.54 : 0.1) * 5669.2915;
    const double x = m.x * units, y = m.y * units;
    ObjectRecord e{};
    e.x1 = int32_t(std::lround(px)), e.y1 = int32_t(std::lround(py));
    e.x2 = int32_t(std::lround(x)), e.y2 = int32_t(std::lround(y));
    if (m.kind == CanonMove::Feed && (e.x1 != e.x2 || e.y1 != e.y2)) {
      e.type = otLine;
      cuts.push_back(e);
    } else if (m.kind == CanonMove::Arc) {
      e.type = otArc;
      e.xc = int32_t(std::lround(m.c1 * units)), e.yc = int32_t(std::lround(m.c2 * units));
      e.ti = 0, e.tf = m.rotation > 0 ? 1 : -1;  // the turn only
      cuts.push_back(e);
    }
    px = x, py = y;
  }
  return cuts;
}

// Empty when the imported lines and arcs are rs274's cuts move for move, within one
// machine unit; otherwise the first difference.
std::string Difference(const std::vector<ObjectRecord>& got, const std::vector<ObjectRecord>& want) {
  auto near = [](int32_t a, int32_t b) { return std::abs(int64_t(a) - b) <= 1; };
  for (std::size_t k = 0; k < std::min(got.size(), want.size()); ++k) {
    const ObjectRecord& g = got[k];
    const ObjectRecord& w = want[k];
    std::ostringstream s;
    s << "move " << k << ": got type " << g.type << " (" << g.x1 << ", " << g.y1 << ")-(" << g.x2 << ", " << g.y2
      << ") centre (" << g.xc << ", " << g.yc << "), rs274 type " << w.type << " (" << w.x1 << ", " << w.y1 << ")-("
      << w.x2 << ", " << w.y2 << ") centre (" << w.xc << ", " << w.yc << ")";
    if (g.type != w.type || !near(g.x1, w.x1) || !near(g.y1, w.y1) || !near(g.x2, w.x2) || !near(g.y2, w.y2))
      return s.str();
    if (g.type == otArc && (!near(g.xc, w.xc) || !near(g.yc, w.yc) || (g.tf > g.ti) != (w.tf > 0)))
      return s.str();
  }
  if (got.size() != want.size())
    return std::to_string(got.size()) + " lines and arcs imported, rs274 cuts " + std::to_string(want.size());
  return {};
}

// Every example program that rs274 runs and that keeps to the reader's subset imports
// as the interpreter moves. The set is chosen when the test runs, from the installed
// package; rs274 runs only on the programs of the subset. Programs that never name
// their distance mode are read as the interpreter reads them, in G90.
TEST(LinuxCncExamples, ProgramsInTheReadersSubsetImportMoveForMove) {
  const std::vector<std::string> files = ExamplePrograms();
  ASSERT_GT(files.size(), 100u) << "the example programs of linuxcnc-uspace are missing (scripts/deps.sh installs it)";
  ASSERT_FALSE(QStandardPaths::findExecutable("rs274").isEmpty()) << "rs274 (linuxcnc-uspace) is missing";
  int candidates = 0, matched = 0;
  for (const std::string& path : files) {
    const std::string text = ReadText(path);
    if (!InReaderSubset(text)) continue;
    const Rs274Run run = RunRs274OnFile(path);
    const std::vector<ObjectRecord> cuts = Cuts(run.moves);
    if (!run.accepted || cuts.empty()) continue;
    ++candidates;
    const std::string difference = Difference(Import(text).elements, cuts);
    matched += difference.empty();
    EXPECT_EQ(difference, "") << path;
  }
  std::cout << "LinuxCNC example programs in the reader's subset: " << matched << " of " << candidates
            << " import move for move\n";
  EXPECT_GE(candidates, 3) << "too few example programs keep to the reader's subset";
}

// A move the import passes over still takes the tool to its end, as the controller
// takes it: the milling import passes over arcs in the XZ plane, and the line after one
// starts where the arc ended. Each named line's element is the last cut rs274 makes of
// the program up to that line.
TEST(LinuxCncExamples, ALinePassedOverLeavesTheToolAtItsEnd) {
  ASSERT_FALSE(QStandardPaths::findExecutable("rs274").isEmpty()) << "rs274 (linuxcnc-uspace) is missing";
  struct Case {
    const char* file;
    std::vector<int> lines;  // lines (from 1) that follow an arc in the XZ plane
  };
  const std::vector<Case> cases = {
      {"comp.ngc", {36, 44, 53}},
      {"lathe_pawn.ngc", {64, 118, 132, 138}},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    const std::string path = "/usr/share/linuxcnc/ncfiles/" + std::string(c.file);
    const std::string text = ReadText(path);
    ASSERT_FALSE(text.empty()) << path << " is missing (linuxcnc-uspace)";
    const Imported r = Import(text);
    EXPECT_GT(r.passedover.planes, 0) << c.file;
    for (int line : c.lines) {
      SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(line));
      const QString prefix = dir.filePath("prefix.ngc");
      {
        const std::string program = Prefix(text, line);
        std::FILE* f = std::fopen(prefix.toLocal8Bit().constData(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(program.data(), 1, program.size(), f);
        std::fclose(f);
      }
      const Rs274Run run = RunRs274OnFile(prefix.toStdString());
      ASSERT_TRUE(run.accepted) << run.output;
      const std::vector<ObjectRecord> cuts = Cuts(run.moves);
      ASSERT_FALSE(cuts.empty());
      ASSERT_LE(std::size_t(line), r.bylines.size());
      EXPECT_EQ(Difference({r.bylines[std::size_t(line) - 1]}, {cuts.back()}), "");
    }
  }
}

// The lathe's G70, G71 and G72 cycles (and the .1 and .2 forms) are canned cycles: their
// lines are passed over and counted, and make nothing.
TEST(LinuxCncExamples, LatheCyclesArePassedOverAndCounted) {
  ImportSettings lathe;
  lathe.lathe = true;
  lathe.milling = false;
  lathe.nodepth = true;
  struct Case {
    const char* file;
    int line;  // from 1
  };
  for (const Case& c : {Case{"lathe_g7x_face_boring.ngc", 13}, Case{"lathe_g7x_face_boring.ngc", 14},
                        Case{"lathe_g7x_quadrants.ngc", 15}, Case{"lathe_g7x_quadrants.ngc", 16},
                        Case{"lathe_g7x_quadrants.ngc", 17}}) {
    SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line));
    const std::string text = ReadText("/usr/share/linuxcnc/ncfiles/" + std::string(c.file));
    ASSERT_FALSE(text.empty()) << c.file << " is missing (linuxcnc-uspace)";
    const Imported whole = Import(text, lathe);
    ASSERT_LE(std::size_t(c.line), whole.marks.size());
    EXPECT_EQ(whole.marks[std::size_t(c.line) - 1], ImportMark::Nothing);
    // The program up to the line before and up to the line: one more cycle line, no more elements.
    const Imported before = Import(Prefix(text, c.line - 1), lathe), with = Import(Prefix(text, c.line), lathe);
    EXPECT_EQ(with.passedover.cycles, before.passedover.cycles + 1);
    EXPECT_EQ(with.objects, before.objects);
  }
  for (const char* line : {"G71.1 Q100 X15 Z4 D0.5", "G71.2 Q100 X15 Z4 D0.5", "G72.1 Q100 X15 Z4 D0.5",
                           "G72.2 Q100 X15 Z4 D0.5"}) {
    SCOPED_TRACE(line);
    const Imported r = Import(std::string("G18 G21 G90\nG0 X20 Z5\n") + line + "\n", lathe);
    EXPECT_EQ(r.passedover.cycles, 1);
    EXPECT_EQ(r.marks.back(), ImportMark::Nothing);
  }
}

// The program as the interpreter reads it, without comments, upper case.
std::string Words(const std::string& text) {
  std::string s;
  bool comment = false, rest = false;
  for (char c : text) {
    if (c == '\n') comment = rest = false;
    if (rest) continue;
    if (comment) {
      comment = c != ')';
    } else if (c == '(') {
      comment = true;
    } else if (c == ';') {
      rest = true;
    } else {
      s += char(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  return s;
}

// True when the import can follow the tool through the whole program: no parameters,
// expressions or O words (not evaluated); no probing, homing, offsets or tool length
// (they put the tool where the machine says); no cutter compensation or diameter mode
// (the interpreter changes the programmed path by them).
bool FollowedByTheImport(const std::string& text) {
  const std::string s = Words(text);
  for (std::size_t p = 0; p < s.size(); ++p) {
    const char c = s[p];
    if (c == '#' || c == '[' || c == '<') return false;
    if (c != 'O' && c != 'G') continue;
    std::size_t q = p + 1;
    while (q < s.size() && (s[q] == ' ' || s[q] == '\t')) ++q;
    std::size_t end = q;
    while (end < s.size() && (std::isdigit(static_cast<unsigned char>(s[end])) || s[end] == '.')) ++end;
    if (end == q) continue;
    if (c == 'O') return false;
    const double g = std::atof(s.substr(q, end - q).c_str());
    for (double refused : {7.0, 10.0, 28.0, 30.0, 38.2, 38.3, 38.4, 38.5, 41.0, 41.1, 42.0, 42.1, 43.0, 43.1, 52.0,
                           92.0})
      if (g == refused) return false;
  }
  return true;
}

// Every example program the import can follow imports element by element where the
// interpreter moves, through the drilling cycles, threading, splines and arcs in
// other planes it passes over. Programs in the lathe's plane are imported as the lathe
// imports them.
TEST(LinuxCncExamples, EveryElementStartsAndEndsWhereTheInterpreterMoves) {
  const std::vector<std::string> files = ExamplePrograms();
  ASSERT_GT(files.size(), 100u) << "the example programs of linuxcnc-uspace are missing (scripts/deps.sh installs it)";
  ASSERT_FALSE(QStandardPaths::findExecutable("rs274").isEmpty()) << "rs274 (linuxcnc-uspace) is missing";
  int programs = 0, elements = 0, withcycles = 0;
  for (const std::string& path : files) {
    const std::string text = ReadText(path);
    if (!FollowedByTheImport(text)) continue;
    ImportSettings settings;
    if (Words(text).find("G18") != std::string::npos) {
      settings.lathe = true;
      settings.milling = false;
      settings.nodepth = true;
    }
    const ImportAgainstRs274 r = CompareWithRs274(text, settings);
    if (!r.ran) continue;
    ++programs;
    elements += r.compared;
    withcycles += Import(text, settings).passedover.cycles > 0;
    EXPECT_EQ(r.difference, "") << path;
  }
  std::cout << programs << " LinuxCNC example programs the import follows, " << elements
            << " elements compared with the interpreter, " << withcycles << " programs with canned cycles\n";
  EXPECT_GE(programs, 10);
  EXPECT_GE(withcycles, 1);
}

// The threading cycle of LinuxCNC's g76.ngc (its thread section, from the spindle start
// to the rapid after the cycle, under the program's first modes): the rapid after the
// cycle starts on the drive line at the thread's end, Z-0.5.
TEST(LinuxCncExamples, TheRapidAfterTheThreadingCycleStartsAtTheThreadsEnd) {
  const std::string text = ReadText("/usr/share/linuxcnc/ncfiles/g76.ngc");
  ASSERT_FALSE(text.empty()) << "g76.ngc is missing (linuxcnc-uspace)";
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 104u);
  ASSERT_EQ(lines[102], "g0x.5");
  std::string program = lines[4] + "\n";
  for (std::size_t k = 84; k < 104; ++k) program += lines[k] + "\n";
  program += "m2\n";
  ImportSettings lathe;
  lathe.lathe = true;
  lathe.milling = false;
  lathe.nodepth = true;
  const ImportAgainstRs274 r = CompareWithRs274(program, lathe);
  ASSERT_TRUE(r.ran) << r.output;
  EXPECT_EQ(r.difference, "");
  // The rapid's point, in the drawing: Z along x, X the radius along y (0.5 inch).
  gcodeimport::LineTable table;
  table.Take(program);
  GcodeImportBuilder b{lathe};
  for (std::size_t k = 0; k < table.Count(); ++k) {
    const ImportMark mark = b.Line(table.Text(k));
    if (table.Text(k) != "g0x.5") continue;
    ASSERT_EQ(mark, ImportMark::Linear);
    EXPECT_EQ(b.LastElement().x1, -7200);
    EXPECT_EQ(b.LastElement().y1, 7200);
  }
  EXPECT_EQ(b.PassedOver().cycles, 1);
}

// Every example program, whatever it uses, imports what it can and marks the rest.
TEST(LinuxCncExamples, EveryProgramImportsWithoutHarm) {
  const std::vector<std::string> files = ExamplePrograms();
  ASSERT_GT(files.size(), 100u) << "the example programs of linuxcnc-uspace are missing (scripts/deps.sh installs it)";
  std::size_t lines = 0, marked = 0;
  for (const std::string& path : files) {
    const Imported r = Import(ReadText(path));
    lines += r.marks.size();
    for (ImportMark m : r.marks) marked += m != ImportMark::Nothing;
    for (const ObjectRecord& e : r.elements) {
      EXPECT_TRUE(e.type == otLine || e.type == otArc) << path;
      if (e.type == otArc) {
        EXPECT_GT(e.r, 0) << path;
      }
    }
  }
  std::cout << files.size() << " LinuxCNC example programs, " << lines << " lines, " << marked
            << " made or repeated an element\n";
}

}  // namespace
