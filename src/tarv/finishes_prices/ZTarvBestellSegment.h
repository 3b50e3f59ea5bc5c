#pragma once

#include "tarv/foundation/Row.h"

/// One piece of an order-number pattern.
class TARV_API Z_Tarv_BestellSegment : public tarv::SubRecord<Z_Tarv_BestellSegment> {
 public:
  /// Length of the piece.
  int GetSegmentlaenge() const { return segmentlaenge_; }
  void SetSegmentlaenge(const int& value) { segmentlaenge_ = value; }

  /// Background text.
  Z_LStringW GetHintergrundtext() const { return hintergrundtext_; }
  void SetHintergrundtext(const Z_LStringW& value) { hintergrundtext_ = value; }

  /// Alignment (code).
  int GetAusrichtung() const { return ausrichtung_; }
  void SetAusrichtung(const int& value) { ausrichtung_ = value; }

  /// Mark (code).
  int GetMarkenkennung() const { return markenkennung_; }
  void SetMarkenkennung(const int& value) { markenkennung_ = value; }

  /// Start of the piece's range.
  int GetVon() const { return von_; }
  void SetVon(const int& value) { von_ = value; }

  /// End of the piece's range.
  int GetBis() const { return bis_; }
  void SetBis(const int& value) { bis_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  int segmentlaenge_ = 0;
  Z_LStringW hintergrundtext_;
  int ausrichtung_ = 0;
  int markenkennung_ = 0;
  int von_ = 0;
  int bis_ = 0;
};

/// An owning list of `Z_Tarv_BestellSegment`, in the order of the pattern.
class TARV_API Z_Tarv_BestellSegmentListe
    : public tarv::SubRecordList<Z_Tarv_BestellSegmentListe, Z_Tarv_BestellSegment> {
 public:
  using SubRecordList::CanMove;
  using SubRecordList::MoveElement;
};
