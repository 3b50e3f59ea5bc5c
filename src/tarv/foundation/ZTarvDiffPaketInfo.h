#pragma once

#include "tarv/runtime/Archive.h"

/// The archive information that a host passes while it archives a difference package.
class TARV_API Z_TarvDiffPaketInfo : public Z_ArchiveInfo {
 public:
  static Z_LStringW StaticClassName() { return L"Z_TarvDiffPaketInfo"; }
  static Z_LStringW StaticClassString() { return StaticClassName(); }
  virtual Z_LStringW ClassName() const;
  virtual Z_LStringW LowerClassName() const;

  /// Whether the package carries references. Only the host reads it.
  bool WithReferences() const { return with_references_; }
  void SetWithReferences(bool value) { with_references_ = value; }

 private:
  bool with_references_ = false;
};
