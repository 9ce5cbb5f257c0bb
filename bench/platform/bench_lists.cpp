// Filling a combo box and a list box item by item, as the windows fill their tool,
// layer and material lists, with the list's size in the name.
#include <benchmark/benchmark.h>

#include <QString>

#include "platform/Vcl.h"

namespace {

template <class List>
void Fill(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TForm form;
  for (auto _ : state) {
    auto* list = new List(&form);
    for (int i = 0; i < n; ++i) list->Items()->Add(QString("item %1").arg(i));
    benchmark::DoNotOptimize(list->Items()->Count());
    delete list;
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void FillComboBox(benchmark::State& state) { Fill<TComboBox>(state); }
void FillListBox(benchmark::State& state) { Fill<TListBox>(state); }

BENCHMARK(FillComboBox)->Name("FillComboBox1k")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(FillComboBox)->Name("FillComboBox10k")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(FillListBox)->Name("FillListBox1k")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(FillListBox)->Name("FillListBox10k")->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
