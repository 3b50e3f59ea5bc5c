// A list of profiles, against Protocol Buffers holding the same fields with the same values.

#include "Profiles.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <tarv/profiles/ZTarvProfileAllg.h>

#include <memory>
#include <string>

#include "profiles.pb.h"

namespace {

constexpr int kProfiles = 100'000;

/// `length` characters that end in the row's number, as far as that fits.
std::string Text(int length, int row) {
  const std::string text = std::string(length, 'P') + std::to_string(row);
  return text.substr(text.size() - length);
}

void FillPeer(peer::Profile& profile, int row) {
  profile.set_zid(1'000'000 + row);
  profile.set_hersteller(100 + row % 7);
  profile.set_profilgruppe(2000 + row % 50);
  profile.set_profil_art(1 + row % 5);
  profile.set_kurzbezeichnung(Text(8, row));
  profile.set_bezeichnung(Text(32, row));
  profile.set_skizzennr(Text(6, row));
  profile.set_bestellcode(Text(10, row));
  profile.set_ean_code(Text(13, row));
  profile.set_aktiv(1);
  profile.set_bearbeiter(Text(5, row));
  profile.set_datum(20240229);
  profile.set_kennung(Text(4, row));
  profile.set_typnr(row % 1000);
  profile.set_farbkz(row % 6);
  profile.set_farb_zuordnung(row % 3);
  profile.set_free_zid(Z_ZidFactory::GetZidKeinenEintrag().ToInt64());
  profile.set_mod_date(Text(19, row));
}

/// The peer's row as one of ours.
Z_Tarv_ProfileAllg* NewProfile(int row) {
  peer::Profile values;
  FillPeer(values, row);
  auto* profile = new Z_Tarv_ProfileAllg(Z_ID(values.zid()));
  profile->SetHersteller(Z_ID(values.hersteller()));
  profile->SetProfilgruppe(Z_ID(values.profilgruppe()));
  profile->SetProfilArt(values.profil_art());
  profile->SetKurzbezeichnung(Z_LStringW::FromUtf8(values.kurzbezeichnung()));
  profile->SetBezeichnung(Z_LStringW::FromUtf8(values.bezeichnung()));
  profile->SetSkizzennr(Z_LStringW::FromUtf8(values.skizzennr()));
  profile->SetBestellcode(Z_LStringW::FromUtf8(values.bestellcode()));
  profile->SetEANCode(Z_LStringW::FromUtf8(values.ean_code()));
  profile->SetAktiv(values.aktiv());
  profile->SetBearbeiter(Z_LStringW::FromUtf8(values.bearbeiter()));
  profile->SetDatum(Z_Date(2024, 2, 29));
  profile->SetKennung(Z_LStringW::FromUtf8(values.kennung()));
  profile->SetTypnr(values.typnr());
  profile->SetFarbkz(values.farbkz());
  profile->SetFarbZuordnung(values.farb_zuordnung());
  // The modification date has no setter.
  Z_ExchangeItemClass item(L"prfalg");
  item.AddVersionEntry(1);
  item.AddItem(new Z_ExchangeValue(L"moddate", X_String(Z_LStringW::FromUtf8(values.mod_date()))));
  profile->FromExchangeItem(&item, nullptr);
  return profile;
}

Z_Archive Store(const Z_Tarv_ProfileAllgListe& list) {
  Z_Archive archive(list.GetArchiveSize(nullptr));
  list.StoreToArchive(archive, nullptr);
  return archive;
}

Z_Archive ArchiveOf(int count) {
  Z_Tarv_ProfileAllgListe list;
  for (int row = 0; row < count; ++row) list.AddTail(NewProfile(row));
  return Store(list);
}

bool Load(Z_Tarv_ProfileAllgListe& list, Z_Archive& archive) {
  archive.Reset();
  list.LoadFromArchive(archive, nullptr);
  return !archive.HasFailed();
}

/// What the measurements start from. It is made once, and each side's rows are loaded from its own bytes.
struct Inputs {
  Inputs() {
    Load(list, archive);
    list.ToExchangeItem(&tree, nullptr);
    for (int row = 0; row < kProfiles; ++row) FillPeer(*peer_on_heap.add_rows(), row);
    peer_bytes = peer_on_heap.SerializeAsString();
    peer_on_arena->ParseFromString(peer_bytes);
  }

  Z_Archive archive = ArchiveOf(kProfiles);
  Z_Archive large_archive = ArchiveOf(10 * kProfiles);
  Z_Tarv_ProfileAllgListe list;
  Z_ExchangeItemClass tree{L"profiles"};

  google::protobuf::Arena arena;
  peer::Profiles peer_on_heap;
  peer::Profiles* peer_on_arena = google::protobuf::Arena::CreateMessage<peer::Profiles>(&arena);
  std::string peer_bytes;
};

Inputs& TheInputs() {
  static Inputs inputs;
  return inputs;
}

/// Times `run`, which answers whether it did its work, after one run that warms the heap.
void Add(const char* name, bool (*run)(Inputs&)) {
  benchmark::RegisterBenchmark(name, [run](benchmark::State& state) {
    bool done = run(TheInputs());
    for (auto _ : state) done &= run(TheInputs());
    if (!done) state.SkipWithError("the work was not done");
  })->Unit(benchmark::kMillisecond);
}

bool StorePeer(const peer::Profiles& profiles, std::size_t expected_size) {
  const std::size_t size = profiles.ByteSizeLong();
  const auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  return profiles.SerializeWithCachedSizesToArray(bytes.get()) == bytes.get() + expected_size;
}

const bool kRegistered = [] {
  Add("store", [](Inputs& in) { return Store(in.list).Bufsize() == in.archive.Bufsize(); });
  Add("load", [](Inputs& in) {
    Z_Tarv_ProfileAllgListe list;
    return Load(list, in.archive) && list.Anzahl() == kProfiles;
  });
  Add("load_ten_times_as_many", [](Inputs& in) {
    Z_Tarv_ProfileAllgListe list;
    return Load(list, in.large_archive) && list.Anzahl() == 10 * kProfiles;
  });
  Add("import", [](Inputs& in) {
    Z_Tarv_ProfileAllgListe list;
    return list.FromExchangeItem(&in.tree, nullptr) && list.Anzahl() == kProfiles;
  });
  Add("export", [](Inputs& in) {
    Z_ExchangeItemClass tree(L"profiles");
    return in.list.ToExchangeItem(&tree, nullptr);
  });

  Add("peer_store", [](Inputs& in) { return StorePeer(in.peer_on_heap, in.peer_bytes.size()); });
  Add("peer_store_arena", [](Inputs& in) { return StorePeer(*in.peer_on_arena, in.peer_bytes.size()); });
  Add("peer_load", [](Inputs& in) { return peer::Profiles().ParseFromString(in.peer_bytes); });
  Add("peer_load_arena", [](Inputs& in) {
    google::protobuf::Arena arena;
    return google::protobuf::Arena::CreateMessage<peer::Profiles>(&arena)->ParseFromString(in.peer_bytes);
  });
  return true;
}();

}  // namespace

double HeapPerProfile() {
  Z_Archive& archive = TheInputs().archive;
  const auto in_use = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
  const double before = in_use();
  Z_Tarv_ProfileAllgListe list;
  Load(list, archive);
  return (in_use() - before) / kProfiles;
}
