#pragma once

#include "tarv/foundation/ArchivedMap.h"
#include "tarv/foundation/Row.h"

/// A graduation: the build-up that goes with a width or a height. It is copied by value.
class TARV_API Z_Tarv_VstStaffelung : public tarv::Archived<tarv::Row<Z_Tarv_VstStaffelung>> {
 public:
  /// The width or height.
  int GetMass() const { return mass_; }
  void SetMass(const int& value) { mass_ = value; }

  /// Number of the build-up.
  int GetVstAufbauNr() const { return vst_aufbau_nr_; }
  void SetVstAufbauNr(const int& value) { vst_aufbau_nr_ = value; }

  /// False for null.
  bool IsEqual(const Z_Tarv_VstStaffelung* other) const {
    return other != nullptr && kSchema.equal(*this, *other);
  }
  /// The caller owns the copy. Throws `std::bad_alloc` without memory for it.
  Z_Tarv_VstStaffelung* CreateCopy() const { return tarv::Required(new Z_Tarv_VstStaffelung(*this)); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  int mass_ = 0;
  int vst_aufbau_nr_ = 0;
};

/// Graduations under numbers that the host chooses. Despite its name it is a map.
class TARV_API Z_Tarv_VstStaffelungListe
    : public tarv::ArchivedMap<Z_Tarv_VstStaffelungListe, int, Z_Tarv_VstStaffelung> {
 public:
  static Z_LStringW StaticClassName() { return Z_Tarv_VstStaffelung::kSchema.ListName(); }
  virtual Z_LStringW ClassName() const { return StaticClassName(); }
  virtual Z_LStringW LowerClassName() const { return ClassName().MakeLower(); }

  /// Whether both hold equal graduations under the same keys. False for null.
  bool IsEqual(const Z_Tarv_VstStaffelungListe* other) const;

  /// Replaces the entries by those of `source`. Unlike an assignment it keeps the table size. False for null.
  bool CopyFrom(const Z_Tarv_VstStaffelungListe* source);
  using ArchivedMap::CopyFrom;

  static const tarv::MapForm kForm;
};
