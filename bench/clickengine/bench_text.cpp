// "Insert Text" at size: 259 characters of the generated Outline letters appended to a
// drawing of 90,000 objects, with the arming of the merge placement (its full repaint
// included).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "clickengine/TextWizard.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "support/BenchMain.h"

namespace {

void Drawing90k() {
  EnsureBenchWindows();
  Conv->SetPixelFactors(20.0, 0.05);
  TForm_Zentova* f = Form_Zentova;
  std::mt19937 rng(11);
  std::uniform_int_distribution<int32_t> pos(400000, 3000000);
  constexpr int32_t total = 90000;
  for (int32_t i = 0; i < total; ++i) {
    ObjectRecord r = blankrecord;
    r.type = otLine;
    r.x1 = pos(rng), r.y1 = pos(rng);
    r.x2 = r.x1 + 3000, r.y2 = r.y1 + 1500;
    objects[i] = r;
  }
  std::fill(objects + total, objects + MaxObjects, blankrecord);
  std::fill(routed, routed + MaxObjects, 0);
  std::fill(routindex, routindex + MaxObjects, -1);
  std::fill(selected, selected + MaxObjects, 0);
  f->objnum = total;
  f->tracecnt = 0;
  f->mergesel = f->copyseg = f->oriset = f->drawline = false;
}

void BM_InsertText259_90k(benchmark::State& state) {
  TForm_Text* w = nullptr;
  Drawing90k();
  w = Form_Text;
  // Mixed letters, digits and signs, cut by the wizard to its 259 characters.
  String text;
  while (text.size() < 300) text += "Zentova 123 CNC-ROUTER (2.5D) mill & lathe; ";
  w->Edit1->SetText(text);
  for (auto _ : state) {
    state.PauseTiming();
    Drawing90k();
    state.ResumeTiming();
    w->InsertTextOnClickEvent(nullptr);
  }
  state.counters["objects"] = Form_Zentova->objnum;
}
BENCHMARK(BM_InsertText259_90k)->Unit(benchmark::kMillisecond);

}  // namespace
