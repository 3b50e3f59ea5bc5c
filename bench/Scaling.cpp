// Operations that must not grow faster than their input. Each runs at two sizes, a factor of ten apart.

#include <benchmark/benchmark.h>
#include <tarv/diff_packages/ZTarvDiffEntry.h>
#include <tarv/finishes_prices/ZTarvMaterialPreise.h>
#include <tarv/profiles/ZTarvBaugruppenAufloesung.h>
#include <tarv/profiles/ZTarvHersteller.h>
#include <tarv/series/ZTarvSerBld.h>

#include <memory>
#include <vector>

namespace {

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

/// Loads a paged list of `state.range()` rows in full pages, in order, into a fresh list. The pages are built
/// beforehand, each the export of a list of one page of rows made by `add_rows`.
template <class List>
void LoadByPages(benchmark::State& state, void (*add_rows)(List&, int)) {
  const int total = state.range();
  const int page_size = List::GetVirtualTransportSize();
  List rows;
  add_rows(rows, page_size);
  std::vector<std::unique_ptr<Z_ExchangeItemClass>> pages;
  for (int start = 0; start < total; start += page_size) {
    auto& page = pages.emplace_back(new Z_ExchangeItemClass(L"page"));
    page->AddItem(new Z_ExchangeValue(L"startidx", X_Int32(start)));
    page->AddItem(new Z_ExchangeValue(L"anzahl", X_Int32(total)));
    rows.ToExchangeItem(page.get(), nullptr);
  }
  for (auto _ : state) {
    List list;
    for (const auto& page : pages) list.AddFromExchangeItem(page.get(), nullptr);
    if (!list.IsListCompletlyLoaded()) state.SkipWithError("rows are missing");
  }
}

void LoadPricesByPages(benchmark::State& state) { LoadByPages(state, AddPrices); }
void LoadPackageEntriesByPages(benchmark::State& state) { LoadByPages(state, AddPackageEntries); }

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
  benchmark->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(StoreAndLoadGraduatedPrices)->Apply(AtTwoSizes);
BENCHMARK(LoadPricesByPages)->Apply(AtTwoSizes);
BENCHMARK(TransferKeysRemovingHalf)->Apply(AtTwoSizes);
BENCHMARK(FillAndListPermittedProfiles)->Apply(AtTwoSizes);
BENCHMARK(SeekAnAbsentKey)->Apply(AtTwoSizes);
// At ten times the sizes of the others, those of a large package; its figure compares the two.
BENCHMARK(LoadPackageEntriesByPages)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
