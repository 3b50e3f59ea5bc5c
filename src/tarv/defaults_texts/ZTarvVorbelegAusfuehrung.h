#pragma once

#include "tarv/foundation/Record.h"

/// The default finishes of one profile group.
class TARV_API Z_Tarv_VorbelegAusfuehrung : public tarv::Record<Z_Tarv_VorbelegAusfuehrung, 11> {
 public:
  using Record::Record;

  /// The profile group whose defaults these are.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The finish-table record for seals.
  Z_ID GetAusfDichtung() const { return ausf_dichtung_; }
  void SetAusfDichtung(const Z_ID& value) { Set(2, ausf_dichtung_, value); }

  /// The finish-table record for special parts.
  Z_ID GetAusfSonderteil() const { return ausf_sonderteil_; }
  void SetAusfSonderteil(const Z_ID& value) { Set(3, ausf_sonderteil_, value); }

  /// The finish-table record for rails.
  Z_ID GetAusfSchiene() const { return ausf_schiene_; }
  void SetAusfSchiene(const Z_ID& value) { Set(4, ausf_schiene_, value); }

  /// The finishes that are held as texts. Access by index grows the array and marks nothing as changed.
  Z_LStringW GetAusfValues(const int& slot) const { return ausf_values_.Get(slot); }
  void SetAusfValues(const int& slot, const Z_LStringW& value) { ausf_values_.Set(slot, value); }

  /// Finish of glazing bars of type 5.
  Z_LStringW GetSprosseTyp5() const { return ausf_values_.Get(0); }
  void SetSprosseTyp5(const Z_LStringW& value) { SetSlot(5, ausf_values_, 0, value); }

  /// Name of the finish of glazing bars of type 5.
  Z_LStringW GetSprosseTyp5Bez() const { return ausf_values_.Get(1); }
  void SetSprosseTyp5Bez(const Z_LStringW& value) { SetSlot(6, ausf_values_, 1, value); }

  /// Finish of glazing bars of type 6.
  Z_LStringW GetSprosseTyp6() const { return ausf_values_.Get(2); }
  void SetSprosseTyp6(const Z_LStringW& value) { SetSlot(7, ausf_values_, 2, value); }

  /// Name of the finish of glazing bars of type 6.
  Z_LStringW GetSprosseTyp6Bez() const { return ausf_values_.Get(3); }
  void SetSprosseTyp6Bez(const Z_LStringW& value) { SetSlot(8, ausf_values_, 3, value); }

  /// Finish of roller-shutter strips.
  Z_LStringW GetRolladenleiste() const { return ausf_values_.Get(4); }
  void SetRolladenleiste(const Z_LStringW& value) { SetSlot(9, ausf_values_, 4, value); }

  /// Name of the finish of roller-shutter strips.
  Z_LStringW GetRolladenleisteBez() const { return ausf_values_.Get(5); }
  void SetRolladenleisteBez(const Z_LStringW& value) { SetSlot(10, ausf_values_, 5, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID ausf_dichtung_ = tarv::kNoEntry;
  Z_ID ausf_sonderteil_ = tarv::kNoEntry;
  Z_ID ausf_schiene_ = tarv::kNoEntry;
  tarv::Slots<Z_LStringW, 6> ausf_values_;
};

/// An owning list of `Z_Tarv_VorbelegAusfuehrung`. They have no key.
class TARV_API Z_Tarv_VorbelegAusfuehrungListe
    : public tarv::RecordList<Z_Tarv_VorbelegAusfuehrungListe, Z_Tarv_VorbelegAusfuehrung> {};
