#pragma once

#include "tarv/foundation/Record.h"

/// A named class of one manufacturer's prices. The prices themselves are in `Z_Tarv_ProfPreisgruppen`.
class TARV_API Z_Tarv_Preisgruppen : public tarv::Record<Z_Tarv_Preisgruppen, 5> {
 public:
  using Record::Record;

  /// The manufacturer.
  Z_ID GetHersteller() const { return hersteller_; }
  void SetHersteller(const Z_ID& value) { Set(1, hersteller_, value); }

  /// Short name; the list's key.
  Z_LStringW GetKurzbezeichnung() const { return kurzbezeichnung_; }
  void SetKurzbezeichnung(const Z_LStringW& value) { Set(2, kurzbezeichnung_, value); }

  /// Name.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(3, bezeichnung_, value); }

  /// Finish kind: 1 to 5. Any other value becomes 0.
  int GetKennung() const { return kennung_; }
  void SetKennung(const int& value);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID hersteller_ = tarv::kNoEntry;
  Z_LStringW kurzbezeichnung_;
  Z_LStringW bezeichnung_;
  int kennung_ = 0;
};

/// An owning list of `Z_Tarv_Preisgruppen`. It finds them by `Kurzbezeichnung`.
class TARV_API Z_Tarv_PreisgruppenListe
    : public tarv::RecordList<Z_Tarv_PreisgruppenListe, Z_Tarv_Preisgruppen> {};
