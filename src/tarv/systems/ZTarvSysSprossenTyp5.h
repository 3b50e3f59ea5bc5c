#pragma once

#include "tarv/systems/TwoSidedBar.h"

/// The bars of a glazing-bar variant of type 5: as type 4, with a bar inside the glass.
class TARV_API Z_Tarv_SysSprossenTyp5 : public tarv::TwoSidedBar<Z_Tarv_SysSprossenTyp5, 54> {
 public:
  using TwoSidedBar::TwoSidedBar;

  /// Free text for the bar inside the glass.
  Z_LStringW GetSprosseImGlas() const { return sprosse_im_glas_; }
  void SetSprosseImGlas(const Z_LStringW& value) { Set(53, sprosse_im_glas_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_LStringW sprosse_im_glas_;
};

/// An owning list of `Z_Tarv_SysSprossenTyp5`. They have no key.
class TARV_API Z_Tarv_SysSprossenTyp5Liste
    : public tarv::RecordList<Z_Tarv_SysSprossenTyp5Liste, Z_Tarv_SysSprossenTyp5> {};
