#pragma once

#include "tarv/foundation/Row.h"

/// One step of a material's price scale: the price that applies from a minimum quantity on.
class TARV_API Z_Tarv_MaterialStaffelPreis
    : public tarv::Exchanged<tarv::Archived<tarv::Row<Z_Tarv_MaterialStaffelPreis>>> {
 public:
  Z_Tarv_MaterialStaffelPreis() = default;
  Z_Tarv_MaterialStaffelPreis(bool is_default, const double& minimum_quantity, const Z_Currency& price)
      : default_(is_default), mindest_menge_(minimum_quantity), staffel_preis_(price) {}

  /// Marks the scale's default step.
  bool IsDefault() const { return default_; }
  void SetDefault(const bool& value) { default_ = value; }

  /// The quantity from which the price applies.
  double GetMindestMenge() const { return mindest_menge_; }
  void SetMindestMenge(const double& value) { mindest_menge_ = value; }

  /// The price.
  Z_Currency GetStaffelPreis() const { return staffel_preis_; }
  void SetStaffelPreis(const Z_Currency& value) { staffel_preis_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  bool default_ = false;
  double mindest_menge_ = 0;
  Z_Currency staffel_preis_;
};

/// An owning list of `Z_Tarv_MaterialStaffelPreis`. It neither sorts its steps nor rejects duplicates.
class TARV_API Z_Tarv_MaterialStaffelPreisListe
    : public tarv::ExchangedRowList<Z_Tarv_MaterialStaffelPreisListe, Z_Tarv_MaterialStaffelPreis> {
 public:
  /// Appends a step and answers true. Without memory for the step or its place it throws `std::bad_alloc`
  /// and leaves the list as it was. False, with a message, only from a derived list whose
  /// `pCreateElementCopy` makes no copy.
  bool AddStaffelPreis(bool is_default, const double& minimum_quantity, const Z_Currency& price);
};
