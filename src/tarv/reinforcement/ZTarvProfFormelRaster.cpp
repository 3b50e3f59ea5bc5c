#include "tarv/reinforcement/ZTarvProfFormelRaster.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

constexpr BlobVersion kListVersion = IntVersion(1);

/// A record that counts no entries gets no blob, and keeps one that waits to be unpacked. Any other blob is
/// packed anew, lest deleted entries come back from it.
struct GridBlob
    : Packed<Z_Tarv_ProfFormelRaster, Field<Z_Tarv_ProfFormelRaster, Z_Tarv_VstRasterEintragListe>> {
  using Packed::Packed;

  void Pack(const Z_Tarv_ProfFormelRaster& record) const {
    const PackedBlob& blob = record.*member;
    if (record.GetAnzahlRaster() < 1 && (blob.Handle().IsNull() || blob.IsPending())) return;
    Packed::Pack(record);
  }
};

}  // namespace

struct Z_Tarv_VstRasterEintrag::Form {
  using R = Z_Tarv_VstRasterEintrag;
  static constexpr Facts kFacts{.name = "Z_Tarv_VstRasterEintrag"};
  static constexpr Table kFields{
      Field{&R::mass_},
      Field{&R::bestellcode_},
  };
};

constinit const Schema Z_Tarv_VstRasterEintrag::kSchema = Describe<Form>();

int Z_Tarv_VstRasterEintrag::ArchiveSize(Z_ArchiveInfo* info) const {
  return Form::kFields.Size(*this, info);
}

void Z_Tarv_VstRasterEintrag::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  Form::kFields.Store(*this, archive, info);
}

void Z_Tarv_VstRasterEintrag::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  Loading(archive, [&]() TARV_FOLD { Form::kFields.Load(*this, {archive, info, Form::kFacts.version}); });
}

int Z_Tarv_VstRasterEintragListe::ArchiveSize(Z_ArchiveInfo* info) const {
  return AddSizes(kListVersion.width, ElementsSize(info));
}

void Z_Tarv_VstRasterEintragListe::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  kListVersion.Store(archive);
  StoreElements(archive, info);
}

void Z_Tarv_VstRasterEintragListe::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  RemoveAll();
  Loading(archive, [&]() TARV_FOLD {
    kListVersion.Load(archive);
    LoadElements(archive, info);
  });
}

struct Z_Tarv_ProfFormelRaster::Form {
  using R = Z_Tarv_ProfFormelRaster;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_ProfFormelRaster", .table = "TARV_PROFFORMELRASTER", .tag = "prfrast"};
  static constexpr GridBlob kRaster{
      Field{&R::raster_archiv_, "arcblob"},
      kUnversioned,
      Field{&R::raster_}.EmptiedFirst(),
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_, "prof_id"},
      Field{&R::zuschnittrunden_, "art"},
      Field{&R::masszugriff_, "zuord"},
      Field{&R::minimal_, "imass1"},
      Field{&R::maximal_, "imass2"},
      Field{&R::schrittweite_, "flag1"},
      Field{&R::anzahl_raster_, "anzahl"},
      kModDate,
      kRaster,
  };
};

constinit const Schema Z_Tarv_ProfFormelRaster::kSchema = Describe<Form>();

void Z_Tarv_ProfFormelRaster::SetzeBlobWerte() const { Form::kRaster.Pack(*this); }

void Z_Tarv_ProfFormelRaster::GibBlobWerte() { Form::kRaster.Unpack(*this); }

void Z_Tarv_ProfFormelRaster::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& raster_archiv) {
  raster_archiv_ = raster_archiv;
  GibBlobWerte();
}
