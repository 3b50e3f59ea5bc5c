#pragma once

#include "tarv/systems/TwoSidedBar.h"

/// The bars of a glazing-bar variant of type 4: an outside and an inside profile, each with its end texts.
class TARV_API Z_Tarv_SysSprossenTyp4 : public tarv::TwoSidedBar<Z_Tarv_SysSprossenTyp4, 53> {
 public:
  using TwoSidedBar::TwoSidedBar;

  static const tarv::Schema kSchema;

 private:
  struct Form;
};

/// An owning list of `Z_Tarv_SysSprossenTyp4`. They have no key.
class TARV_API Z_Tarv_SysSprossenTyp4Liste
    : public tarv::RecordList<Z_Tarv_SysSprossenTyp4Liste, Z_Tarv_SysSprossenTyp4> {};
