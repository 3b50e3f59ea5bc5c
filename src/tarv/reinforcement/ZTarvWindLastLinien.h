#pragma once

#include "tarv/foundation/Row.h"

/// One curve of a sash reinforcement diagram, and the sashes that it applies to.
class TARV_API Z_Tarv_WindlastLinien : public tarv::SubRecord<Z_Tarv_WindlastLinien> {
 public:
  /// Category.
  Z_LStringW GetKategorie() const { return kategorie_; }
  void SetKategorie(const Z_LStringW& value) { kategorie_ = value; }

  /// The thickest glass that it applies to.
  int GetMaxGlasDicke() const { return max_glas_dicke_; }
  void SetMaxGlasDicke(const int& value) { max_glas_dicke_ = value; }

  /// Colour.
  Z_LStringW GetFarbe() const { return farbe_; }
  void SetFarbe(const Z_LStringW& value) { farbe_ = value; }

  /// Whether the line is for sashes without reinforcement.
  int GetOhneVerstaerkung() const { return ohne_verstaerkung_; }
  void SetOhneVerstaerkung(const int& value) { ohne_verstaerkung_ = value; }

  /// Whether it is for an astragal without reinforcement.
  int GetOhneVerstaerkungStulp() const { return ohne_verstaerkung_stulp_; }
  void SetOhneVerstaerkungStulp(const int& value) { ohne_verstaerkung_stulp_ = value; }

  /// Kind of filter (code).
  int GetFilterArt() const { return filter_art_; }
  void SetFilterArt(const int& value) { filter_art_ = value; }

  /// The finish groups of the filter.
  Z_Zid_Array& GetFilter_AusfGruppen() { return filter_ausf_gruppen_; }
  void SetFilter_AusfGruppen(const Z_Zid_Array& values) { filter_ausf_gruppen_ = values; }

  /// The technical codes of the filter.
  Z_Int32_Array& GetFilter_TechKennungen() { return filter_tech_kennungen_; }
  void SetFilter_TechKennungen(const Z_Int32_Array& values) { filter_tech_kennungen_ = values; }

  /// The widths of the curve's points.
  Z_Real_Array<double>& GetMassPunkte_Breite() { return mass_punkte_breite_; }
  void SetFilter_MassPunkte_Breite(const Z_Real_Array<double>& values) { mass_punkte_breite_ = values; }

  /// The heights of the same points.
  Z_Real_Array<double>& GetMassPunkte_Hoehe() { return mass_punkte_hoehe_; }
  void SetFilter_MassPunkte_Hoehe(const Z_Real_Array<double>& values) { mass_punkte_hoehe_ = values; }

  /// The reinforcement that applies.
  int GetVerstaerkung() const { return verstaerkung_; }
  void SetVerstaerkung(const int& value) { verstaerkung_ = value; }

  /// Reinforcement stage, 0 to 5. The setter keeps any other value, but it is stored and loaded as 0.
  int GetVerstaerkungStufe() const { return verstaerkung_stufe_; }
  void SetVerstaerkungStufe(const int& value) { verstaerkung_stufe_ = value; }

  /// Reduction factor.
  double GetAbminderungFaktor() const { return abminderung_faktor_; }
  void SetAbminderungFaktor(const double& value) { abminderung_faktor_ = value; }

  /// The astragal strip profiles of the filter.
  Z_Zid_Array& GetFilterStulpleistenProfile() { return filter_stulpleisten_profile_; }
  void SetFilterStulpleistenProfile(const Z_Zid_Array& values) { filter_stulpleisten_profile_ = values; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_LStringW kategorie_;
  int max_glas_dicke_ = 0;
  Z_LStringW farbe_;
  int ohne_verstaerkung_ = 0;
  int ohne_verstaerkung_stulp_ = 0;
  int filter_art_ = 0;
  Z_Zid_Array filter_ausf_gruppen_;
  Z_Int32_Array filter_tech_kennungen_;
  Z_Real_Array<double> mass_punkte_breite_;
  Z_Real_Array<double> mass_punkte_hoehe_;
  int verstaerkung_ = 0;
  int verstaerkung_stufe_ = 0;
  double abminderung_faktor_ = 1.0;
  Z_Zid_Array filter_stulpleisten_profile_;
};

/// An owning list of `Z_Tarv_WindlastLinien`.
class TARV_API Z_Tarv_WindlastLinienListe
    : public tarv::SubRecordList<Z_Tarv_WindlastLinienListe, Z_Tarv_WindlastLinien> {};
