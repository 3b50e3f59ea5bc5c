#pragma once

#include "tarv/foundation/Record.h"

/// The bars of a glazing-bar variant of type 6: one profile, and a bar inside the glass.
class TARV_API Z_Tarv_SysSprossenTyp6 : public tarv::Record<Z_Tarv_SysSprossenTyp6, 5> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The glazing-bar variant that the row belongs to.
  Z_ID GetVariante() const { return variante_; }
  void SetVariante(const Z_ID& value) { Set(2, variante_, value); }

  /// The bar's profile.
  Z_ID GetSprossenProfile() const { return sprossen_profile_; }
  void SetSprossenProfile(const Z_ID& value) { Set(3, sprossen_profile_, value); }

  /// Free text for the bar inside the glass.
  Z_LStringW GetSprosseImGlas() const { return sprosse_im_glas_; }
  void SetSprosseImGlas(const Z_LStringW& value) { Set(4, sprosse_im_glas_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID variante_ = tarv::kNoEntry;
  Z_ID sprossen_profile_ = tarv::kNoEntry;
  Z_LStringW sprosse_im_glas_;
};

/// An owning list of `Z_Tarv_SysSprossenTyp6`. They have no key.
class TARV_API Z_Tarv_SysSprossenTyp6Liste
    : public tarv::RecordList<Z_Tarv_SysSprossenTyp6Liste, Z_Tarv_SysSprossenTyp6> {};
