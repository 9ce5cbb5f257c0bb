// DXF import of a file of 100,000 lines (about 14 MB, laid out as a common CAD program
// writes them): reading, placing and mirroring, and the snapshot and undo levels; the
// whole File > Import .DXF and File > Export .DXF commands at that size.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Services.h"

#include "core/Zentova1.h"
#include "files/DxfImport.h"
#include "files/Files.h"
#include "model/Stores.h"
#include "support/BenchMain.h"
#include "clickengine/ClickEngine.h"

namespace {

// count lines (100,000 unless given).
const std::string& HundredThousandLines(int count = MaxObjects) {
  static std::string texts[2];
  std::string& text = texts[count == MaxObjects ? 0 : 1];
  if (!text.empty()) return text;
  text = "  0\nSECTION\n  2\nHEADER\n  9\n$MEASUREMENT\n 70\n1\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
  char buf[256];
  for (int i = 0; i < count; ++i) {
    std::snprintf(buf, sizeof buf,
                  "  0\nLINE\n  5\n%X\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n%d.25\n 20\n%d.5\n 30\n0.0\n"
                  " 11\n%d.75\n 21\n%d.125\n 31\n0.0\n",
                  0x100 + i, i % 1000, i / 100, i % 1000 + 7, i / 100 + 3);
    text += buf;
  }
  text += "  0\nENDSEC\n  0\nEOF\n";
  return text;
}

void DxfImport100kLines(benchmark::State& state) {
  EnsureBenchWindows();
  const std::string& text = HundredThousandLines();
  for (auto _ : state) {
    ImportDxfText(Form_Zentova, text, "bench.dxf");
    benchmark::DoNotOptimize(objects[MaxObjects - 1]);
  }
  state.counters["MB"] = text.size() / 1e6;
  state.counters["objects"] = Form_Zentova->objnum;
}
BENCHMARK(DxfImport100kLines)->Unit(benchmark::kMillisecond);

// A thousand open cubic splines of eight control points each, 40 to a row, as a CAD
// program writes them (knots, then control points).
const std::string& ThousandSplines() {
  static std::string text;
  if (!text.empty()) return text;
  text = "  0\nSECTION\n  2\nHEADER\n  9\n$MEASUREMENT\n 70\n1\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
  char buf[256];
  unsigned seed = 48;
  for (int i = 0; i < 1000; ++i) {
    text += "  0\nSPLINE\n  5\n" + std::to_string(0x100 + i) +
            "\n100\nAcDbEntity\n  8\n0\n100\nAcDbSpline\n 70\n8\n 71\n3\n 72\n12\n 73\n8\n 74\n0\n";
    for (double k : {0, 0, 0, 0, 1, 2, 3, 4, 5, 5, 5, 5}) {
      std::snprintf(buf, sizeof buf, " 40\n%g\n", k);
      text += buf;
    }
    const double x0 = (i % 40) * 60.0, y0 = (i / 40) * 60.0;
    for (int j = 0; j < 8; ++j) {
      seed = seed * 1103515245u + 12345u;
      std::snprintf(buf, sizeof buf, " 10\n%.4f\n 20\n%.4f\n 30\n0.0\n", x0 + 7 * j, y0 + (seed >> 16) % 5000 / 100.0);
      text += buf;
    }
  }
  text += "  0\nENDSEC\n  0\nEOF\n";
  return text;
}

// The whole import of the thousand splines: each fitted with arcs and lines.
void DxfImportSplines1000(benchmark::State& state) {
  EnsureBenchWindows();
  const std::string& text = ThousandSplines();
  for (auto _ : state) {
    ImportDxfText(Form_Zentova, text, "splines.dxf");
    benchmark::DoNotOptimize(objects[0]);
  }
  state.counters["objects"] = Form_Zentova->objnum;
}
BENCHMARK(DxfImportSplines1000)->Unit(benchmark::kMillisecond);

// A file dialog that answers with one path.
class AnswerWith : public FileDialogService {
 public:
  explicit AnswerWith(const String& p) : path(p) {}
  bool Execute(const FileDialogRequest&, String& chosen) override {
    chosen = path;
    return true;
  }
  String path;
};

// The file dialogs answer with path while it lives.
class DialogsAnswer {
 public:
  explicit DialogsAnswer(const String& path) : before_(services().fileDialogs) {
    services().fileDialogs = std::make_shared<AnswerWith>(path);
  }
  ~DialogsAnswer() { services().fileDialogs = before_; }

 private:
  std::shared_ptr<FileDialogService> before_;
};

// File > Import .DXF of the 100,000 lines: the whole menu command, the reset of the
// drawing, the placement, the undo levels and the repaint.
void BM_DxfImportCommand100k(benchmark::State& state) {
  EnsureBenchWindows();
  QTemporaryDir dir;
  const String path = dir.filePath("lines.dxf");
  {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(HundredThousandLines().data(), static_cast<qint64>(HundredThousandLines().size()));
  }
  const DialogsAnswer answer(path);
  TForm_Zentova* f = Form_Zentova;
  for (auto _ : state) files::ImportDXFClickEvent(*f, f);
  state.counters["objects"] = f->objnum;
}
BENCHMARK(BM_DxfImportCommand100k)->Unit(benchmark::kMillisecond);

// Set in the processes the fresh-process benchmarks start: there the benchmark they
// time is registered, and runs alone.
constexpr const char* ChildVariable = "ZENTOVA_BENCH_FRESH_CHILD";

// Runs benchmark name (registered only in such a process) alone in a fresh process of
// this program and gives its one run as the JSON report writes it; empty, with error
// set, when it failed.
QJsonObject RunInFreshProcess(const char* name, std::string& error) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(ChildVariable, "1");
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {QString("--benchmark_filter=^%1/").arg(name), "--benchmark_format=json"});
  if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    error = "the fresh process failed: " + child.readAllStandardError().toStdString();
    return {};
  }
  const QJsonArray runs = QJsonDocument::fromJson(child.readAllStandardOutput())["benchmarks"].toArray();
  if (runs.size() != 1 || runs[0].toObject().contains("error_message")) {
    error = std::string("no run of ") + name + " in the fresh process";
    if (!runs.isEmpty()) error += ": " + runs[0]["error_message"].toString().toStdString();
    return {};
  }
  return runs[0].toObject();
}

// The first File > Import .DXF of the 100,000 lines in a fresh process, once the
// program's windows are made: each iteration starts a process of its own and takes the
// time of its one import.
void DxfImportCommand100kInThisProcess(benchmark::State& state) {
  EnsureBenchWindows();
  QTemporaryDir dir;
  const String path = dir.filePath("lines.dxf");
  {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(HundredThousandLines().data(), static_cast<qint64>(HundredThousandLines().size()));
  }
  const DialogsAnswer answer(path);
  TForm_Zentova* f = Form_Zentova;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    files::ImportDXFClickEvent(*f, f);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["objects"] = f->objnum;
}

void BM_DxfImportCommand100kFirst(benchmark::State& state) {
  for (auto _ : state) {
    std::string error;
    const QJsonObject run = RunInFreshProcess("DxfImportCommand100kInThisProcess", error);
    if (run.isEmpty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(run["real_time"].toDouble() / 1000);
    state.counters["objects"] = run["objects"].toDouble();
  }
}
BENCHMARK(BM_DxfImportCommand100kFirst)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

// The first clicks after File > Import .DXF of 100,000 lines less the room for them: one
// starting a line, then ten each completing a line (and starting the next), the clicks
// that write the undo levels the import filled for the first time, their mouse moves and
// repaints included. The time of an iteration is its slowest click; click0 .. click10
// are each click's mean, first_slowest the slowest click of the first iteration (the
// undo levels' memory then first written in the process, when the benchmark runs alone).
constexpr int FirstClicks = 11;

void ClicksAfterImport(benchmark::State& state) {
  EnsureBenchWindows();
  QTemporaryDir dir;
  const String path = dir.filePath("lines.dxf");
  const std::string& text = HundredThousandLines(MaxObjects - 20);
  {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  const DialogsAnswer answer(path);
  TForm_Zentova* f = Form_Zentova;
  auto click = [f](int x, int y) {
    f->MseMoved(f, TShiftState(), x, y);
    clickengine::MseDwnClkEvent(*f, f, mbLeft, TShiftState(), x, y);
  };
  double sums[FirstClicks] = {};
  double firstslowest = -1;
  for (auto _ : state) {
    // The clicks' lines are left unsaved: the import goes ahead as after a save.
    std::copy(objects, objects + MaxObjects, savedobjects);
    std::copy(routs, routs + MaxObjects, savedrouts);
    files::ImportDXFClickEvent(*f, f);
    f->drawline = true;
    double slowest = 0;
    for (int k = 0; k < FirstClicks; ++k) {
      const auto start = std::chrono::steady_clock::now();
      if (k == 0)
        click(100, 100);
      else
        click(100 + (k % 2) * 50, 150 + (k % 3) * 10);
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      sums[k] += took;
      slowest = std::max(slowest, took);
    }
    f->drawline = f->oriset = false;
    if (f->objnum != MaxObjects - 20 + FirstClicks - 1) {
      state.SkipWithError(("a click did not add its line: " + std::to_string(f->objnum)).c_str());
      break;
    }
    if (firstslowest < 0) firstslowest = slowest;
    state.SetIterationTime(slowest);
  }
  for (int k = 0; k < FirstClicks; ++k)
    state.counters["click" + std::to_string(k)] = sums[k] * 1000 / static_cast<double>(state.iterations());
  state.counters["first_slowest"] = firstslowest * 1000;
  state.counters["objects"] = f->objnum;
}

void BM_FirstClicksAfterImport100k(benchmark::State& state) { ClicksAfterImport(state); }
BENCHMARK(BM_FirstClicksAfterImport100k)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The same clicks after the first import of a fresh process: each iteration starts a
// process of its own, imports once and clicks; its time is the slowest click, click0 ..
// click10 each click's mean over the processes.
void BM_FirstClicksAfterImport100kFirst(benchmark::State& state) {
  double sums[FirstClicks] = {};
  for (auto _ : state) {
    std::string error;
    const QJsonObject run = RunInFreshProcess("ClicksAfterImport100kInThisProcess", error);
    if (run.isEmpty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(run["real_time"].toDouble() / 1000);
    for (int k = 0; k < FirstClicks; ++k) sums[k] += run[QString("click%1").arg(k)].toDouble();
  }
  for (int k = 0; k < FirstClicks; ++k)
    state.counters["click" + std::to_string(k)] = sums[k] / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_FirstClicksAfterImport100kFirst)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

// File > Export .DXF of 100,000 objects: lines, arcs, parabolas and points.
void BM_DxfExport100k(benchmark::State& state) {
  EnsureBenchWindows();
  TForm_Zentova* f = Form_Zentova;
  for (int32_t i = 0; i < MaxObjects; ++i) {
    ObjectRecord r = blankrecord;
    const int32_t x = (i % 400) * 800 + 2000, y = (i / 400) * 800 + 2000;
    switch (i % 4) {
      case 0: r.type = otLine, r.x1 = x, r.y1 = y, r.x2 = x + 600, r.y2 = y + 300; break;
      case 1: r.type = otArc, r.xc = x + 300, r.yc = y + 300, r.r = 250, r.ti = 0, r.tf = 1296000; break;
      case 2: {
        r.type = otParabola, r.x1 = x, r.y1 = y, r.xc = x + 300, r.yc = y + 400, r.x2 = x + 600, r.y2 = y;
        r.a = -400.0 / 90000, r.b = -2 * r.a * (x + 300), r.c = y + 400 + r.a * (x + 300.0) * (x + 300.0);
        break;
      }
      default: r.type = otPoint, r.x1 = r.x2 = x + 100, r.y1 = r.y2 = y + 100; break;
    }
    objects[i] = r;
    routed[i] = 0;
    routindex[i] = -1;
  }
  f->objnum = MaxObjects;
  f->tracecnt = 0;
  QTemporaryDir dir;
  const String path = dir.filePath("export.dxf");
  const DialogsAnswer answer(path);
  for (auto _ : state) {
    QFile::remove(path);
    files::FileExportDXFClickEvent(*f, f);
  }
  state.counters["MB"] = QFile(path).size() / 1e6;
}
BENCHMARK(BM_DxfExport100k)->Unit(benchmark::kMillisecond);

// The benchmarks the fresh processes run, registered there only.
const bool freshchildren = std::getenv(ChildVariable) && [] {
  benchmark::RegisterBenchmark("DxfImportCommand100kInThisProcess", DxfImportCommand100kInThisProcess)
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ClicksAfterImport100kInThisProcess", ClicksAfterImport)
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
