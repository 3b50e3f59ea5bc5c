// A list of series frames, against Protocol Buffers holding the same fields with the same values. A frame
// packs some of its values and its two maps of permitted keys into blobs, so its store packs three blobs and
// its load unpacks them. The peer does the same with nested messages in bytes.

#include <tarv/series/ZTarvSerBld.h>

#include <string>

#include "Harness.h"
#include "frames.pb.h"

namespace {

// The frames of a large maker's catalogue of series, each of which permits 10 profiles and 10 coupling
// systems.
constexpr int kFrames = 10'000;
constexpr int kKeysInEachMap = 10;

/// Keys from a catalogue of 2,000, distinct within the map; every fourth one is expressly not permitted.
void FillKeys(peer::PermittedKeys& keys, const std::string& prefix, int row) {
  for (int key = 0; key < kKeysInEachMap; ++key) {
    (*keys.mutable_keys())[prefix + std::to_string((row * 31 + key * 7) % 2000)] = key % 4 != 0;
  }
}

void FillPeer(peer::Frame& frame, peer::UnpackedFrame& unpacked, int row) {
  frame.set_zid(2'000'000 + row);
  frame.set_profilgruppe(2000 + row % 50);
  frame.set_serie_id(3000 + row % 200);
  frame.set_kurzbezeichnung(Text(8, row));
  frame.set_bezeichnung(Text(32, row));
  frame.set_aktiv(1);
  frame.set_bearbeiter(Text(5, row));
  frame.set_datum(20240229);
  frame.set_bildresource(Text(12, row));
  frame.set_gehrung_falz(row % 2);
  frame.set_min_rahmen_breite(400 + row % 100);
  frame.set_min_rahmen_hoehe(500 + row % 100);
  frame.set_eingez_dichtung(row % 2);
  frame.set_anextr_dichtung(1 - row % 2);
  frame.set_mod_date(Text(19, row));

  peer::FrameValues& values = *unpacked.mutable_daten();
  values.set_uf_wert(1.0 + row % 10 * 0.1);
  values.set_gehrung_kleinster_winkel(22.5);
  values.set_standardverwendung(row % 4);
  values.set_zusatzprofil_verwendung_als(row % 3);
  FillKeys(*unpacked.mutable_zul_profile(), "Profil ", row);
  FillKeys(*unpacked.mutable_zul_kopplung(), "Kopplung ", row);
}

/// The peer's frame as one of ours.
Z_Tarv_SerBld* NewFrame(int row) {
  peer::Frame values;
  peer::UnpackedFrame unpacked;
  FillPeer(values, unpacked, row);
  auto* frame = new Z_Tarv_SerBld(Z_ID(values.zid()));
  frame->SetProfilgruppe(Z_ID(values.profilgruppe()));
  frame->SetSerieID(Z_ID(values.serie_id()));
  frame->SetKurzbezeichnung(Z_LStringW::FromUtf8(values.kurzbezeichnung()));
  frame->SetBezeichnung(Z_LStringW::FromUtf8(values.bezeichnung()));
  frame->SetAktiv(values.aktiv());
  frame->SetBearbeiter(Z_LStringW::FromUtf8(values.bearbeiter()));
  frame->SetDatum(Z_Date(2024, 2, 29));
  frame->SetBildresource(Z_LStringW::FromUtf8(values.bildresource()));
  frame->SetGehrungFalz(values.gehrung_falz());
  frame->SetMinRahmenBreite(values.min_rahmen_breite());
  frame->SetMinRahmenHoehe(values.min_rahmen_hoehe());
  frame->SetEingezDichtung(values.eingez_dichtung());
  frame->SetAnextrDichtung(values.anextr_dichtung());
  SetModDate(*frame, values.mod_date());

  frame->SetUFWert(unpacked.daten().uf_wert());
  frame->SetGehrungKleinsterWinkel(unpacked.daten().gehrung_kleinster_winkel());
  frame->SetStandardverwendung(unpacked.daten().standardverwendung());
  frame->SetZusatzprofilVerwendungAls(unpacked.daten().zusatzprofil_verwendung_als());
  for (const auto& [key, permitted] : unpacked.zul_profile().keys()) {
    frame->SetZulProfil(Z_LStringW::FromUtf8(key), permitted);
  }
  for (const auto& [key, permitted] : unpacked.zul_kopplung().keys()) {
    frame->SetZulKoppsystem(Z_LStringW::FromUtf8(key), permitted);
  }
  return frame;
}

Z_Archive ArchiveOfFrames() {
  Z_Tarv_SerBldListe list;
  for (int row = 0; row < kFrames; ++row) list.AddTail(NewFrame(row));
  return Store(list);
}

/// Whether all frames were loaded, the blobs of the last one unpacked.
bool AllLoaded(Z_Tarv_SerBldListe& list) {
  if (list.Anzahl() != kFrames) return false;
  Z_Tarv_SerBld& last = *list.GetElementByIdx(kFrames - 1);
  return last.GetZulProf_Map()->Anzahl() == kKeysInEachMap &&
         last.GetZulKopp_Map()->Anzahl() == kKeysInEachMap && last.GetGehrungKleinsterWinkel() == 22.5;
}

/// Packs the working form of each frame into its bytes.
bool PackPeerFrames(peer::FrameList& list) {
  for (int row = 0; row < list.unpacked_size(); ++row) {
    peer::Frame& frame = *list.mutable_stored()->mutable_rows(row);
    const peer::UnpackedFrame& unpacked = list.unpacked(row);
    if (!unpacked.daten().SerializeToString(frame.mutable_daten()) ||
        !unpacked.zul_profile().SerializeToString(frame.mutable_zul_profile()) ||
        !unpacked.zul_kopplung().SerializeToString(frame.mutable_zul_kopplung())) {
      return false;
    }
  }
  return true;
}

/// Packs each frame's bytes, then stores the frames.
bool StorePeerFrames(peer::FrameList& list, std::size_t expected_size) {
  return PackPeerFrames(list) && StorePeer(list.stored(), expected_size);
}

/// Loads the frames, then unpacks the bytes of each into its working form.
bool LoadPeerFrames(peer::FrameList& list, const std::string& bytes) {
  if (!list.mutable_stored()->ParseFromString(bytes)) return false;
  for (const peer::Frame& frame : list.stored().rows()) {
    peer::UnpackedFrame& unpacked = *list.add_unpacked();
    if (!unpacked.mutable_daten()->ParseFromString(frame.daten()) ||
        !unpacked.mutable_zul_profile()->ParseFromString(frame.zul_profile()) ||
        !unpacked.mutable_zul_kopplung()->ParseFromString(frame.zul_kopplung())) {
      return false;
    }
  }
  return list.unpacked_size() == kFrames &&
         list.unpacked(kFrames - 1).zul_kopplung().keys_size() == kKeysInEachMap;
}

/// What the measurements start from. Each side's rows are loaded from its own bytes.
struct Inputs : Sides<Z_Tarv_SerBldListe, peer::FrameList> {
  Inputs() : Sides(ArchiveOfFrames()) {
    Load(list, archive);
    for (int row = 0; row < kFrames; ++row) {
      FillPeer(*peer_on_heap.mutable_stored()->add_rows(), *peer_on_heap.add_unpacked(), row);
    }
    PackPeerFrames(peer_on_heap);
    peer_bytes = peer_on_heap.stored().SerializeAsString();
    LoadPeerFrames(*peer_on_arena, peer_bytes);
  }
};

const bool kRegistered = [] {
  Add<Inputs>("frames_store", [](Inputs& in) { return Store(in.list).Bufsize() == in.archive.Bufsize(); });
  Add<Inputs>("frames_load", [](Inputs& in) {
    Z_Tarv_SerBldListe list;
    return Load(list, in.archive) && AllLoaded(list);
  });

  Add<Inputs>("peer_frames_store",
              [](Inputs& in) { return StorePeerFrames(in.peer_on_heap, in.peer_bytes.size()); });
  Add<Inputs>("peer_frames_store_arena",
              [](Inputs& in) { return StorePeerFrames(*in.peer_on_arena, in.peer_bytes.size()); });
  Add<Inputs>("peer_frames_load", [](Inputs& in) {
    peer::FrameList list;
    return LoadPeerFrames(list, in.peer_bytes);
  });
  Add<Inputs>("peer_frames_load_arena", [](Inputs& in) {
    google::protobuf::Arena arena;
    return LoadPeerFrames(*google::protobuf::Arena::CreateMessage<peer::FrameList>(&arena), in.peer_bytes);
  });
  return true;
}();

}  // namespace
