// The cost estimate of a full rout store, and the price of a listed project file of
// 100,000 objects as the payment page's cost button computes it (read, checksum,
// header and rout section, estimate).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "model/MainState.h"
#include "core/Zentova1.h"
#include "order/CostEstimate.h"
#include "order/ProjectFileCost.h"
#include "order/VisaSend.h"
#include "platform/Numbers.h"
#include "support/BenchMain.h"

namespace {

// 100,000 lines joined end to end in a zig-zag, 1 cm deep: three passes of 0.4 cm.
std::vector<ObjectRecord> ZigZag() {
  std::vector<ObjectRecord> r(MaxObjects, blankrecord);
  for (int32_t i = 0; i < MaxObjects; ++i) {
    ObjectRecord& e = r[static_cast<size_t>(i)];
    e.type = otLine;
    // Each line starts where the last one ended: i = 0 runs from (14400, 14400) to (14450, 30000),
    // and i = 1 from there to (14500, 14400).
    e.x1 = 14400 + i * 50, e.y1 = (i % 2) ? 30000 : 14400;
    e.x2 = 14400 + (i + 1) * 50, e.y2 = (i % 2) ? 14400 : 30000;
    e.depth = 1.0;
  }
  return r;
}

ZentovaMainState Plastic() {
  ZentovaMainState s;
  // The same figures stand in the first line of the project text built in BM_PriceListedFile100k;
  // change them together to keep the two benchmarks comparable.
  s.costworkwidth = 100, s.costworkheight = 50, s.costthickness = 1.2;
  s.costmaterialkind = 1, s.costcolour = 12;
  return s;
}

void BM_ComputeCost100k(benchmark::State& state) {
  std::vector<ObjectRecord> r = ZigZag();
  ZentovaMainState s = Plastic();
  CostEstimateInput in;
  // Only a pointer is handed over, so r must stay alive and must not be resized while the loop
  // runs.
  in.records = r.data();
  in.count = MaxObjects;
  in.sizesincm = true;
  in.passmaterialkind = 1;
  for (auto _ : state) benchmark::DoNotOptimize(EstimateCost(s, in));
}
BENCHMARK(BM_ComputeCost100k)->Unit(benchmark::kMillisecond);

void BM_PriceListedFile100k(benchmark::State& state) {
  EnsureBenchWindows();
  QTemporaryDir dir;
  const QString path = dir.filePath("full.cad");
  std::vector<ObjectRecord> r = ZigZag();
  QByteArray t = "1 1.200000 12 100.000000 50.000000 0 11746 -1\r\n1111111 \r\n";
  QByteArray lines;
  for (const ObjectRecord& e : r)
    lines += QByteArray::fromStdString(CFormat("3 %d %d %d %d %f %f %d\r\n", e.x1, e.y1, e.x2, e.y2, e.tooldiameter,
                                               e.depth, e.tap));
  // The same records go in twice, once before and once after the 7777777 mark, followed by the
  // indexes 0 to 99999, one for each record.
  t += lines + "7777777 \r\n" + lines + "8888888 \r\n";
  for (int i = 0; i < MaxObjects; ++i) t += QByteArray::number(i) + " \r\n";
  t += "9999999 \r\n";
  QByteArray lf = t;
  // The checksum is taken over a copy with bare \n line ends, while the file itself keeps \r\n.
  // The copy is made before the sum is appended, so the sum does not cover itself.
  lf.replace("\r\n", "\n");
  t += QByteArray::number(projectfile::CheckSum(lf));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(t) != t.size()) {
    state.SkipWithError("cannot write the project file");
    return;
  }
  // Closing flushes buffered bytes to disk, which must happen before the button handler reads the
  // file by its path.
  f.close();
  TForm_VisaSend* v = Form_VisaSend;
  // The three lists are emptied and given one entry each, so the same row in all of them stands
  // for this file.
  v->FilePath->Items()->Clear();
  v->CAD_List->Items()->Clear();
  v->CAD_dir->Items()->Clear();
  v->FilePath->Items()->Add(path);
  v->CAD_List->Items()->Add("full.cad");
  v->CAD_dir->Items()->Add(TForm_VisaSend::DisplayName(path));
  for (auto _ : state) v->Button3Click(nullptr);
  // A file that was turned down early would otherwise show up as a very fast result.
  if (!v->costcomputed || Form_Zentova->projectcost <= 0) state.SkipWithError("the file was not priced");
}
BENCHMARK(BM_PriceListedFile100k)->Unit(benchmark::kMillisecond);

}  // namespace
