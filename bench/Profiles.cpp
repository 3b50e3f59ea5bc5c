// A list of profiles, against Protocol Buffers holding the same fields with the same values.

#include "Profiles.h"

#include <malloc.h>
#include <sys/resource.h>
#include <tarv/profiles/ZTarvProfileAllg.h>

#include "Harness.h"
#include "profiles.pb.h"

namespace {

// Times storing, loading, importing and exporting 100,000 rows against the peer message. FillPeer
// is the one source of values: NewProfile reads a filled message back, so both sides hold the same
// row. ArchiveOf turns such records into the bytes from which Inputs loads its list. The
// registered operations and the two measuring functions at the end share one Inputs object, made
// at its first use.
constexpr int kProfiles = 100'000;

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
  // The same day as the Z_Date in NewProfile; the two have to change together.
  profile.set_datum(20240229);
  profile.set_kennung(Text(4, row));
  profile.set_typnr(row % 1000);
  profile.set_farbkz(row % 6);
  profile.set_farb_zuordnung(row % 3);
  // NewProfile makes no matching call, so our record keeps what it was constructed with.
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
  SetModDate(*profile, values.mod_date());
  return profile;
}

// The list dies on return and only its bytes survive, so a list to be measured has to be loaded
// from them.
Z_Archive ArchiveOf(int count) {
  Z_Tarv_ProfileAllgListe list;
  for (int row = 0; row < count; ++row) list.AddTail(NewProfile(row));
  return Store(list);
}

/// What the measurements start from. Each side's rows are loaded from its own bytes.
struct Inputs : Sides<Z_Tarv_ProfileAllgListe, peer::Profiles> {
  // The members below are initialised before this body runs, so the archive of 1,000,000 rows
  // already exists when the lists are filled.
  Inputs() : Sides(ArchiveOf(kProfiles)) {
    Load(list, archive);
    // Exported once here, as the input that "import" reads in each run.
    list.ToExchangeItem(&tree, nullptr);
    for (int row = 0; row < kProfiles; ++row) FillPeer(*peer_on_heap.add_rows(), row);
    peer_bytes = peer_on_heap.SerializeAsString();
    peer_on_arena->ParseFromString(peer_bytes);
  }

  Z_Archive large_archive = ArchiveOf(10 * kProfiles);
  Z_ExchangeItemClass tree{L"profiles"};
};

// The initialiser registers the benchmarks and makes no inputs; the first run of one does that.
const bool kRegistered = [] {
  Add<Inputs>("store", [](Inputs& in) { return Store(in.list).Bufsize() == in.archive.Bufsize(); });
  // A fresh list for each run, so its destruction is timed as well.
  Add<Inputs>("load", [](Inputs& in) {
    Z_Tarv_ProfileAllgListe list;
    return Load(list, in.archive) && list.Anzahl() == kProfiles;
  });
  Add<Inputs>("load_ten_times_as_many", [](Inputs& in) {
    Z_Tarv_ProfileAllgListe list;
    return Load(list, in.large_archive) && list.Anzahl() == 10 * kProfiles;
  });
  Add<Inputs>("import", [](Inputs& in) {
    Z_Tarv_ProfileAllgListe list;
    return list.FromExchangeItem(&in.tree, nullptr) && list.Anzahl() == kProfiles;
  });
  Add<Inputs>("export", [](Inputs& in) {
    Z_ExchangeItemClass tree(L"profiles");
    return in.list.ToExchangeItem(&tree, nullptr);
  });

  Add<Inputs>("peer_store", [](Inputs& in) { return StorePeer(in.peer_on_heap, in.peer_bytes.size()); });
  Add<Inputs>("peer_store_arena",
              [](Inputs& in) { return StorePeer(*in.peer_on_arena, in.peer_bytes.size()); });
  Add<Inputs>("peer_load", [](Inputs& in) { return peer::Profiles().ParseFromString(in.peer_bytes); });
  Add<Inputs>("peer_load_arena", [](Inputs& in) {
    // Made and released within the run, so the arena's own memory counts towards the time.
    google::protobuf::Arena arena;
    return google::protobuf::Arena::CreateMessage<peer::Profiles>(&arena)->ParseFromString(in.peer_bytes);
  });
  return true;
}();

}  // namespace

double HeapPerProfile() {
  // Makes the inputs, if need be, before the first reading, so that they don't count as part of
  // the list.
  Z_Archive& archive = TheInputs<Inputs>().archive;
  // Blocks that the allocator maps separately are missing from the first figure, so the second is
  // added.
  const auto in_use = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
  const double before = in_use();
  Z_Tarv_ProfileAllgListe list;
  Load(list, archive);
  // Read while the list is still alive. A rise of 20,000,000 bytes would give 200 for each
  // profile.
  return (in_use() - before) / kProfiles;
}

double FreshPagesOfARepeatedExport() {
  const Z_Tarv_ProfileAllgListe& list = TheInputs<Inputs>().list;
  const auto export_and_delete = [&list] {
    Z_ExchangeItemClass tree(L"profiles");
    list.ToExchangeItem(&tree, nullptr);
  };
  // Rounds 1 to 4 let the heap settle; the fifth, below, is the one measured.
  for (int round = 1; round < 5; ++round) export_and_delete();
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  export_and_delete();
  getrusage(RUSAGE_SELF, &after);
  return static_cast<double>(after.ru_minflt - before.ru_minflt);
}
