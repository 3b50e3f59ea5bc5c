// Operations that must not grow faster than their input. Each runs at two sizes, a factor of ten apart.

#include <benchmark/benchmark.h>
#include <tarv/diff_packages/ZTarvDiffEntry.h>
#include <tarv/finishes_prices/ZTarvMaterialPreise.h>
#include <tarv/profiles/ZTarvBaugruppenAufloesung.h>
#include <tarv/profiles/ZTarvHersteller.h>
#include <tarv/series/ZTarvSerBld.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace {

/// The larger size of most operations here, and that of a large package.
constexpr int kLarger = 100'000;
constexpr int kLargePackage = 1'000'000;

Z_LStringW Key(int row) { return L"Profil " + MakeString(row * 7919 % 1'000'003); }

void AddPrices(Z_Tarv_MaterialPreiseListe& prices, int count) {
  for (int row = 0; row < count; ++row) {
    auto* price = new Z_Tarv_MaterialPreise(Z_ID(row));
    price->SetMaterialNr(Key(row));
    for (int step = 0; step < 3; ++step) {
      price->GetStaffelPreise().AddStaffelPreis(step == 0, 100.0 * step, Z_Currency(995 - step, 2));
    }
    prices.AddTail(price);
  }
}

void StoreAndLoadGraduatedPrices(benchmark::State& state) {
  Z_Tarv_MaterialPreiseListe prices;
  AddPrices(prices, state.range());
  for (auto _ : state) {
    Z_Archive archive(prices.GetArchiveSize(nullptr));
    prices.StoreToArchive(archive, nullptr);
    archive.Reset();
    Z_Tarv_MaterialPreiseListe().LoadFromArchive(archive, nullptr);
  }
}

void AddPackageEntries(Z_Tarv_DiffEntryListe& entries, int count) {
  for (int row = 0; row < count; ++row) {
    auto* entry = new Z_Tarv_DiffEntry(Z_ID(row));
    entry->SetClassNr(100 + row % 40);
    entry->SetKeyPath0(L"Serie " + MakeString(row % 200));
    entry->SetKeyPath1(Key(row));
    entry->SetDBAction(AT_TarvDiffDBActionDef{1 + row % 5});
    entry->SetCustomerAction(AT_TarvDiffDBActionDef{1 + row % 3});
    entry->SetDataAction(AT_TarvDiffDataActionDef{1 + row % 9});
    entry->SetIdCurrentBO(Z_ID(1'000'000 + row));
    entries.AddTail(entry);
  }
}

/// A table of `total` rows in full pages, as a host sends them in order. Each page is the export of a list of
/// one page of rows made by `add_rows`.
template <class List>
class PagedTable {
 public:
  PagedTable(void (*add_rows)(List&, int), int total) {
    const int page_size = List::GetVirtualTransportSize();
    List rows;
    add_rows(rows, page_size);
    for (int start = 0; start < total; start += page_size) {
      auto& page = pages_.emplace_back(new Z_ExchangeItemClass(L"page"));
      page->AddItem(new Z_ExchangeValue(L"startidx", X_Int32(start)));
      page->AddItem(new Z_ExchangeValue(L"anzahl", X_Int32(total)));
      rows.ToExchangeItem(page.get(), nullptr);
    }
  }

  /// Loads the pages into a fresh list; false when rows are missing.
  bool Load() const {
    List list;
    for (const auto& page : pages_) list.AddFromExchangeItem(page.get(), nullptr);
    return list.IsListCompletlyLoaded();
  }

  /// The seconds of each of `loads` loads in a row.
  double SecondsPerLoad(int loads, bool& loaded) const {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < loads; ++i) loaded &= Load();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / loads;
  }

 private:
  std::vector<std::unique_ptr<Z_ExchangeItemClass>> pages_;
};

template <class Number, std::size_t kCount>
Number Median(std::array<Number, kCount> numbers) {
  std::ranges::sort(numbers);
  return numbers[kCount / 2];
}

void LoadPricesByPages(benchmark::State& state) {
  const PagedTable<Z_Tarv_MaterialPreiseListe> table(AddPrices, state.range());
  bool loaded = true;
  for (auto _ : state) loaded &= table.Load();
  if (!loaded) state.SkipWithError("rows are missing");
}

/// Loads the package entries of a large package and of one a tenth of its size in turn, each as many times as
/// makes as many rows, and gives the time of a large load and, as the counter "growth", the time of each
/// large row over that of each small one. Both sizes load in the same stretch of a shared machine, and each
/// on a heap that its own load has warmed; the figures are the medians of five such turns.
void LoadPackageEntriesByPages(benchmark::State& state) {
  constexpr int kSmall = kLargePackage / 10;
  const PagedTable<Z_Tarv_DiffEntryListe> small(AddPackageEntries, kSmall);
  const PagedTable<Z_Tarv_DiffEntryListe> large(AddPackageEntries, kLargePackage);
  bool loaded = true;
  for (auto _ : state) {
    std::array<double, 5> large_seconds{};
    std::array<double, 5> growth{};
    for (std::size_t turn = 0; turn < growth.size(); ++turn) {
      loaded &= small.Load();
      const double small_load = small.SecondsPerLoad(kLargePackage / kSmall, loaded);
      loaded &= large.Load();
      large_seconds[turn] = large.SecondsPerLoad(1, loaded);
      growth[turn] = large_seconds[turn] / kLargePackage / (small_load / kSmall);
    }
    state.SetIterationTime(Median(large_seconds));
    state.counters["growth"] = Median(growth);
  }
  if (!loaded) state.SkipWithError("rows are missing");
}

void TransferKeysRemovingHalf(benchmark::State& state) {
  Z_Tarv_Baugruppen_ProfilListe original;
  Z_TarvReferenceMapZidKey keys;
  Z_TarvReferenceMapKeyZid ids;
  for (int row = 1; row <= state.range(); ++row) {
    auto* component = new Z_Tarv_Baugruppen_Profil;
    component->SetProfilnummer(Z_ID(row));
    original.AddTail(component);
    keys.SetAt(Z_ID(row), Key(row));
    if (row % 2 == 0) ids.SetAt(Key(row), Z_ID(-row));
  }
  Z_Tarv_Baugruppen_ProfilListe assembly;
  for (auto _ : state) {
    state.PauseTiming();
    assembly.CopyFrom(&original);
    state.ResumeTiming();
    assembly.PrepareRefKeys(keys);
    assembly.PrepareRefIDs(ids);
    if (assembly.Anzahl() != state.range() / 2) state.SkipWithError("the wrong rows were removed");
  }
}

void FillAndListPermittedProfiles(benchmark::State& state) {
  for (auto _ : state) {
    Z_Tarv_SerBld own, other;
    for (int row = 0; row < state.range(); ++row) {
      own.SetZulProfil(Key(row), true);
      other.SetZulProfil(Key(row + state.range() / 2), row % 2 == 0);
    }
    Z_String_Array keys, own_texts, other_texts;
    own.GetDetailEntryListe_Profile(keys, own_texts, other_texts, &other, false);
  }
}

void SeekAnAbsentKey(benchmark::State& state) {
  Z_Tarv_HerstellerListe makers;
  for (int row = 0; row < state.range(); ++row) {
    auto* maker = new Z_Tarv_Hersteller;
    maker->SetKurzbezeichnung(Key(row));
    makers.AddTail(maker);
  }
  const Z_LStringW absent = L"PROFIL Ü";
  for (auto _ : state) benchmark::DoNotOptimize(makers.GetElementByKey(absent));
}

void AtTwoSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(kLarger / 10)->Arg(kLarger)->Unit(benchmark::kMillisecond);
}

BENCHMARK(StoreAndLoadGraduatedPrices)->Apply(AtTwoSizes);
BENCHMARK(LoadPricesByPages)->Apply(AtTwoSizes);
BENCHMARK(TransferKeysRemovingHalf)->Apply(AtTwoSizes);
BENCHMARK(FillAndListPermittedProfiles)->Apply(AtTwoSizes);
BENCHMARK(SeekAnAbsentKey)->Apply(AtTwoSizes);
// At ten times the sizes of the others, those of a large package, which it compares itself.
BENCHMARK(LoadPackageEntriesByPages)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
