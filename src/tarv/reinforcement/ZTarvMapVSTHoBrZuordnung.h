#pragma once

#include "tarv/foundation/ArchivedMap.h"
#include "tarv/foundation/Row.h"

/// One cell of a raster: what applies to each side of a frame of one height and width. It is copied by value.
class TARV_API Z_Tarv_HoeheBreiteZuordnung : public tarv::Archived<tarv::Row<Z_Tarv_HoeheBreiteZuordnung>> {
 public:
  /// Height.
  int GetHoeheX() const { return hoehe_x_; }
  void SetHoeheX(const int& value) { hoehe_x_ = value; }

  /// Width.
  int GetBreiteY() const { return breite_y_; }
  void SetBreiteY(const int& value) { breite_y_ = value; }

  /// What applies on the gear (handle) side.
  Z_LStringW GetGetriebeseite() const { return getriebeseite_; }
  void SetGetriebeseite(const Z_LStringW& value) { getriebeseite_ = value; }

  /// What applies on the hinge side.
  Z_LStringW GetBandseite() const { return bandseite_; }
  void SetBandseite(const Z_LStringW& value) { bandseite_ = value; }

  /// What applies at the top or right.
  Z_LStringW GetObenRechts() const { return oben_rechts_; }
  void SetObenRechts(const Z_LStringW& value) { oben_rechts_ = value; }

  /// What applies at the bottom or left.
  Z_LStringW GetUntenLinks() const { return unten_links_; }
  void SetUntenLinks(const Z_LStringW& value) { unten_links_ = value; }

  /// What applies to the meeting stile.
  Z_LStringW GetStulpprofil() const { return stulpprofil_; }
  void SetStulpprofil(const Z_LStringW& value) { stulpprofil_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  int hoehe_x_ = 0;
  int breite_y_ = 0;
  Z_LStringW getriebeseite_;
  Z_LStringW bandseite_;
  Z_LStringW oben_rechts_;
  Z_LStringW unten_links_;
  Z_LStringW stulpprofil_;
};

/// The cells of a raster, under keys of height and width such as "1200|800". Nothing ties a key to the
/// numbers in its cell.
class TARV_API Z_TarvMapVSTHoBrZuordnung
    : public tarv::ArchivedMap<Z_TarvMapVSTHoBrZuordnung, Z_LStringW, Z_Tarv_HoeheBreiteZuordnung> {
 public:
  static const tarv::MapForm kForm;
};
