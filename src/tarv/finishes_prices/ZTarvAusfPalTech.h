#pragma once

#include <array>

#include "tarv/foundation/Record.h"

/// One finish of a manufacturer's colour palette, with a flag for each side of a profile and each technical
/// code of a finish group. Position 13 of the changed-field set is never marked.
///
/// `StoreToArchive` writes the data blob as it was last packed; call `GetArchiveSize` first, or changes to
/// the flags since then are not written.
class TARV_API Z_Tarv_AusfPalTech : public tarv::Record<Z_Tarv_AusfPalTech, 14> {
 public:
  using Record::Record;

  /// The manufacturer.
  Z_ID GetHersteller() const { return hersteller_; }
  void SetHersteller(const Z_ID& value) { Set(1, hersteller_, value); }

  /// Short designation; the list's key.
  Z_LStringW GetAttribut() const { return attribut_; }
  void SetAttribut(const Z_LStringW& value) { Set(2, attribut_, value); }

  /// The finish in words.
  Z_LStringW GetAusftext() const { return ausftext_; }
  void SetAusftext(const Z_LStringW& value) { Set(3, ausftext_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(4, aktiv_, value); }

  /// Red part of the colour.
  Z_LStringW GetFarbeRot() const { return farbe_rot_; }
  void SetFarbeRot(const Z_LStringW& value) { Set(5, farbe_rot_, value); }

  /// Green part of the colour.
  Z_LStringW GetFarbeGruen() const { return farbe_gruen_; }
  void SetFarbeGruen(const Z_LStringW& value) { Set(6, farbe_gruen_, value); }

  /// Blue part of the colour.
  Z_LStringW GetFarbeBlau() const { return farbe_blau_; }
  void SetFarbeBlau(const Z_LStringW& value) { Set(7, farbe_blau_, value); }

  /// RAL shade.
  Z_LStringW GetRalTon() const { return ral_ton_; }
  void SetRalTon(const Z_LStringW& value) { Set(8, ral_ton_, value); }

  /// Order code.
  Z_LStringW GetBestellCode() const { return bestell_code_; }
  void SetBestellCode(const Z_LStringW& value) { Set(11, bestell_code_, value); }

  /// Number of the colour group.
  int GetFarbgruppe() const { return farbgruppe_; }
  void SetFarbgruppe(const int& value) { Set(12, farbgruppe_, value); }

  /// A date for the host's free use; archived, but neither exchanged nor marked as changed.
  Z_Date GetFreeDate() const { return free_date_; }
  void SetFreeDate(const Z_Date& value) { free_date_ = value; }

  /// An identifier for the host's free use; archived, but neither exchanged nor marked as changed.
  Z_ID GetFreeZid() const { return free_zid_; }
  void SetFreeZid(const Z_ID& value) { free_zid_ = value; }

  /// A status for the host's free use; archived, but neither exchanged nor marked as changed.
  int GetFreeStatus() const { return free_status_; }
  void SetFreeStatus(const int& value) { free_status_ = value; }

  /// Print texts, which the library never opens.
  Z_RefBasis_SC<Z_Archive>& GetDruckTextArchiv() { return druck_text_archiv_; }
  void SetDruckTextArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(9, druck_text_archiv_, value); }

  /// The flag for a side (0 outside, 1 inside, 2 base) and a technical code (0 to 14). A new record has them
  /// all set. Outside those ranges the getter answers true and the setters do nothing.
  bool GetTechnKennung(const int& side, const int& code) const;
  void SetTechnKennung(const int& side, const int& code, bool flag);
  /// These three mark nothing as changed.
  void SetTechnK_Aussen(const int& code, bool flag) { SetFlag(kOutside, code, flag); }
  void SetTechnK_Innen(const int& code, bool flag) { SetFlag(kInside, code, flag); }
  void SetTechnK_Grund(const int& code, bool flag) { SetFlag(kBase, code, flag); }

  /// Compares the flags and nothing else. False for null.
  bool IsEqualArchive(const Z_Tarv_AusfPalTech* other) const;

  /// The blob in which the flags travel.
  Z_RefBasis_SC<Z_Archive>& GetDatenArchiv() { return daten_archiv_.Handle(); }
  /// Shares the handle without unpacking it, and marks nothing as changed.
  void SetDatenArchiv(const Z_RefBasis_SC<Z_Archive>& value) { daten_archiv_ = value; }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetzeBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves. The flags that a short
  /// blob lacks keep their values.
  void GibBlobWerte();

  /// Shares the handles, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv,
                          const Z_RefBasis_SC<Z_Archive>& druck_text_archiv);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  enum Side { kOutside, kInside, kBase, kSides };
  static constexpr int kCodes = 15;
  using Flags = std::array<std::array<bool, kCodes>, kSides>;

  static Flags AllSet();
  static bool HasFlag(int side, int code);
  void SetFlag(int side, int code, bool flag);

  Z_ID hersteller_ = tarv::kNoEntry;
  Z_LStringW attribut_;
  Z_LStringW ausftext_;
  int aktiv_ = 0;
  Z_LStringW farbe_rot_;
  Z_LStringW farbe_gruen_;
  Z_LStringW farbe_blau_;
  Z_LStringW ral_ton_;
  Z_LStringW bestell_code_;
  int farbgruppe_ = 0;
  X_Date free_date_;
  X_Id free_zid_;
  int free_status_ = 0;
  tarv::Blob druck_text_archiv_;
  tarv::PackedBlob daten_archiv_;
  Flags flags_ = AllSet();
};

/// An owning list of `Z_Tarv_AusfPalTech`. It finds them by `Attribut`.
class TARV_API Z_Tarv_AusfPalTechListe
    : public tarv::RecordList<Z_Tarv_AusfPalTechListe, Z_Tarv_AusfPalTech> {};
