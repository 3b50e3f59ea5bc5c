/*
 * Describes how a profile combination is archived, exchanged and copied, with its seven profile
 * lists packed into one blob. An import assigns the plain fields through their setters. The blob
 * entry takes its own steps: sizing packs the lists, loading and importing unpack them, and an
 * export keeps a blob that still waits to be unpacked.
 */
#include "tarv/rebates_glazing/ZTarvUfProfilkombination.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

using Combination = Z_Tarv_UfProfilkombination;

/// A field that an import assigns through its setter, which marks it as changed.
template <class T>
struct ViaSetter : Field<Combination, T> {
  using Setter = void (Combination::*)(const T&);

  constexpr ViaSetter(Field<Combination, T> field, Setter setter)
      : Field<Combination, T>(field), set(setter) {}

  void Import(Combination& record, Importer& in) const {
    // When there is no value to read, the setter is not called, so the field keeps both its value
    // and its changed mark.
    if (T value{}; in.Read(value)) (record.*set)(value);
  }

  Setter set;
};

/// The blob of the profile lists. Archive and exchange pack and unpack it on different terms, so the steps
/// that the table takes for both do nothing, and each operation does its own.
template <class Base>
struct ProfileBlob : Base {
  constexpr explicit ProfileBlob(const Base& blob) : Base(blob) {}

  void Pack(const Combination&) const {}
  bool Unpack(Combination&) const { return true; }

  int Size(const Combination& record, Z_ArchiveInfo* info) const {
    // Packing comes before measuring, since edits to the lists are not in the blob until then and
    // would not count in its size.
    Base::Pack(record);
    return Base::Size(record, info);
  }
  void Load(Combination& record, const Reading& in) const {
    if (in.version >= 2) {
      Base::Load(record, in);
    } else {
      in.archive.LoadBool();  // Version 1 has the presence flag, but never a blob behind it.
    }
    // After version 1 the unpacking still runs, on whatever blob the record holds. A failed
    // archive skips it, so the lists are not filled from a blob that was read in part.
    if (!in.archive.HasFailed()) UnpackOrFail(in.archive, [&] { return Base::Unpack(record); });
  }

  void Export(const Combination& record, Exporter& out) const {
    // Packing a waiting blob would overwrite it with lists that do not yet reflect it.
    if (!(record.*this->member).IsPending()) Base::Pack(record);
    Base::Export(record, out);
  }
  void Import(Combination& record, Importer& in) const {
    // Unpacks only after a successful read, and turns a blob that was read but cannot be unpacked
    // into a failed import.
    if (in.Read(record.*this->member) && !Base::Unpack(record)) in.Fail();
  }

  void Copy(const Combination& source, Combination& target) const {
    Base::Copy(source, target);
    Base::UnpackPending(target);
  }
};

}  // namespace

struct Z_Tarv_UfProfilkombination::Form {
  using R = Z_Tarv_UfProfilkombination;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_UfProfilkombination", .table = "TARV_UFPROFILKOMBINATION", .version = 3};
  // The order of the entries is the layout within the blob: the version byte 1, then the lists
  // from left1_ to right4_. Each list is emptied before it is filled, so earlier rows do not mix
  // with the unpacked ones.
  static constexpr Packed kProfiles{
      Field{&R::uf_profil_archiv_, "UFP_Arcblob"},
      ByteVersion(1),
      Field{&R::left1_}.EmptiedFirst(),
      Field{&R::left2_}.EmptiedFirst(),
      Field{&R::left3_}.EmptiedFirst(),
      Field{&R::right1_}.EmptiedFirst(),
      Field{&R::right2_}.EmptiedFirst(),
      Field{&R::right3_}.EmptiedFirst(),
      Field{&R::right4_}.EmptiedFirst(),
  };
  // Twenty fields, the identifier and the blob make up the 22 given to Record, and the fields
  // stand in the order of the numbers 1 to 20 that their setters pass to Set. An archive of
  // version 2 has the blob but no kennung_vst_aufbau_.
  static constexpr Table kFields{
      CopiedOwnId{},
      ViaSetter{Field{&R::profilgruppe_, "UFP_Profilgruppe_ID"}, &R::SetProfilgruppe},
      ViaSetter{Field{&R::serie_, "UFP_Serie_ID"}, &R::SetSerie},
      ViaSetter{Field{&R::kurzbezeichnung_, "UFP_Kurzbezeichnung"}, &R::SetKurzbezeichnung},
      ViaSetter{Field{&R::bezeichnung_, "UFP_Bezeichnung"}, &R::SetBezeichnung},
      ViaSetter{Field{&R::kennung_, "UFP_Kennung"}, &R::SetKennung},
      ViaSetter{Field{&R::reihenfolge_, "UFP_Reihenfolge"}, &R::SetReihenfolge},
      ViaSetter{Field{&R::uf_wert_, "UFP_UfWert"}, &R::SetUfWert},
      ViaSetter{Field{&R::glas_dicke_von_, "UFP_GlasdickeVon"}, &R::SetGlasDickeVon},
      ViaSetter{Field{&R::glas_dicke_bis_, "UFP_GlasdickeBis"}, &R::SetGlasDickeBis},
      ViaSetter{Field{&R::verstaerkungsvariante_, "UFP_Verstaerkungsvariante"}, &R::SetVerstaerkungsvariante},
      ViaSetter{Field{&R::verglasungskennung_aussen_, "UFP_Verglasungskennung_Aussen"},
                &R::SetVerglasungskennungAussen},
      ViaSetter{Field{&R::verglasungskennung_innen_, "UFP_Verglasungskennung_Innen"},
                &R::SetVerglasungskennungInnen},
      ViaSetter{Field{&R::such_string_left1_, "UFP_Suchstring_Left1"}, &R::SetSuchString_Left1},
      ViaSetter{Field{&R::such_string_left2_, "UFP_Suchstring_Left2"}, &R::SetSuchString_Left2},
      ViaSetter{Field{&R::such_string_left3_, "UFP_Suchstring_Left3"}, &R::SetSuchString_Left3},
      ViaSetter{Field{&R::such_string_right1_, "UFP_Suchstring_Right1"}, &R::SetSuchString_Right1},
      ViaSetter{Field{&R::such_string_right2_, "UFP_Suchstring_Right2"}, &R::SetSuchString_Right2},
      ViaSetter{Field{&R::such_string_right3_, "UFP_Suchstring_Right3"}, &R::SetSuchString_Right3},
      ViaSetter{Field{&R::such_string_right4_, "UFP_Suchstring_Right4"}, &R::SetSuchString_Right4},
      ViaSetter{Field{&R::kennung_vst_aufbau_, "UFP_KennungVstAufbau"}.Since(3), &R::SetKennungVstAufbau},
      ProfileBlob{kProfiles},
  };
};

constinit const Schema Z_Tarv_UfProfilkombination::kSchema = Describe<Form>();

// Uses kProfiles itself, because Pack of the ProfileBlob entry in the table does nothing.
void Z_Tarv_UfProfilkombination::SetBlobWerte() const { Form::kProfiles.Pack(*this); }

void Z_Tarv_UfProfilkombination::GetBlobWerte() { Form::kProfiles.Unpack(*this); }

void Z_Tarv_UfProfilkombination::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& uf_profil_archiv) {
  // The handle has to be in place first, as GetBlobWerte unpacks the member and not the argument.
  uf_profil_archiv_ = uf_profil_archiv;
  GetBlobWerte();
}

bool Z_Tarv_UfProfilkombination::ToExchangeItem(Z_ExchangeItemClass* item,
                                                Z_ExchangeContainerInfo* info) const {
  return item != nullptr && Record::ToExchangeItem(item, info);
}

bool Z_Tarv_UfProfilkombination::FromExchangeItem(const Z_ExchangeItemClass* item,
                                                  Z_ExchangeContainerInfo* info) {
  return item != nullptr && Record::FromExchangeItem(item, info);
}
