#pragma once

#include "tarv/foundation/Record.h"

/// One finish (colour) that a manufacturer offers. Its identifier is the one by which other records refer to
/// the finish.
class TARV_API Z_Tarv_AusfuehrungTab : public tarv::Record<Z_Tarv_AusfuehrungTab, 17> {
 public:
  using Record::Record;

  /// The manufacturer.
  Z_ID GetHersteller() const { return hersteller_; }
  void SetHersteller(const Z_ID& value) { Set(1, hersteller_, value); }

  /// Finish kind: 1 to 5. Any other value becomes 0.
  int GetKennung() const { return kennung_; }
  void SetKennung(const int& value);

  /// Number in the finish table; as a text, the list's key.
  int GetAusfTabNr() const { return ausf_tab_nr_; }
  void SetAusfTabNr(const int& value) { Set(3, ausf_tab_nr_, value); }

  /// The finish group.
  Z_ID GetAusfGrp() const { return ausf_grp_; }
  void SetAusfGrp(const Z_ID& value) { Set(4, ausf_grp_, value); }

  /// The finish of the outside.
  Z_ID GetAusfAussen() const { return ausf_aussen_; }
  void SetAusfAussen(const Z_ID& value) { Set(5, ausf_aussen_, value); }

  /// The finish of the inside.
  Z_ID GetAusfInnen() const { return ausf_innen_; }
  void SetAusfInnen(const Z_ID& value) { Set(6, ausf_innen_, value); }

  /// The finish of the base body.
  Z_ID GetGrundkoerper() const { return grundkoerper_; }
  void SetGrundkoerper(const Z_ID& value) { Set(7, grundkoerper_, value); }

  /// The price group.
  Z_ID GetPreisgruppe() const { return preisgruppe_; }
  void SetPreisgruppe(const Z_ID& value) { Set(8, preisgruppe_, value); }

  /// The second price group.
  Z_ID GetPreisgruppePF() const { return preisgruppe_pf_; }
  void SetPreisgruppePF(const Z_ID& value) { Set(9, preisgruppe_pf_, value); }

  /// Order code.
  Z_LStringW GetBestellcode() const { return bestell_code_; }
  void SetBestellCode(const Z_LStringW& value) { Set(10, bestell_code_, value); }

  /// Control code of the finish.
  int GetAusfSteuerung() const { return ausf_steuerung_; }
  void SetAusfSteuerung(const int& value) { Set(11, ausf_steuerung_, value); }

  /// A date for the host's free use; archived, but not exchanged.
  Z_Date GetFreeDate() const { return free_date_; }
  void SetFreeDate(const Z_Date& value) { Set(12, free_date_, value); }

  /// An identifier for the host's free use; archived, but not exchanged.
  Z_ID GetFreeZid() const { return free_zid_; }
  void SetFreeZid(const Z_ID& value) { Set(13, free_zid_, value); }

  /// A status for the host's free use; archived, but not exchanged.
  int GetFreeStatus() const { return free_status_; }
  void SetFreeStatus(const int& value) { Set(14, free_status_, value); }

  /// Template reference.
  int GetVorlageBezug() const { return vorlage_bezug_; }
  void SetVorlageBezug(const int& value) { Set(15, vorlage_bezug_, value); }

  /// Marks a special colour.
  int GetIstSonderfarbe() const { return ist_sonderfarbe_; }
  void SetIstSonderfarbe(const int& value) { Set(16, ist_sonderfarbe_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID hersteller_ = tarv::kNoEntry;
  int kennung_ = 0;
  int ausf_tab_nr_ = 0;
  Z_ID ausf_grp_ = tarv::kNoEntry;
  Z_ID ausf_aussen_ = tarv::kNoEntry;
  Z_ID ausf_innen_ = tarv::kNoEntry;
  Z_ID grundkoerper_ = tarv::kNoEntry;
  Z_ID preisgruppe_ = tarv::kNoEntry;
  Z_ID preisgruppe_pf_ = tarv::kNoEntry;
  Z_LStringW bestell_code_;
  int ausf_steuerung_ = 0;
  X_Date free_date_;
  X_Id free_zid_;
  int free_status_ = 0;
  int vorlage_bezug_ = 0;
  int ist_sonderfarbe_ = 0;
};

/// An owning list of `Z_Tarv_AusfuehrungTab`. It finds them by `AusfTabNr`.
class TARV_API Z_Tarv_AusfuehrungTabListe
    : public tarv::RecordList<Z_Tarv_AusfuehrungTabListe, Z_Tarv_AusfuehrungTab> {};
