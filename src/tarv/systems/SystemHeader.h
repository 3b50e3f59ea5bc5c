#pragma once

#include "tarv/foundation/RecordWithPermittedProfiles.h"

namespace tarv {

/// Base of the system and the glazing-bar variant. Both end in two blobs, which have the last two positions
/// of the changed-field set: the print texts and the packed map of permitted profiles.
template <class Derived, std::size_t kBits>
class SystemHeader : public RecordWithPermittedProfiles<Derived, kBits, kBits - 1> {
 public:
  using RecordWithPermittedProfiles<Derived, kBits, kBits - 1>::RecordWithPermittedProfiles;

  /// Print texts, which the library never opens.
  Z_RefBasis_SC<Z_Archive>& GetDruckTextArchiv() { return druck_text_archiv_; }
  void SetDruckTextArchiv(const Z_RefBasis_SC<Z_Archive>& value) {
    this->Set(kBits - 2, druck_text_archiv_, value);
  }

  /// Packs the permitted profiles; `GetArchiveSize` and `ToExchangeItem` do so themselves, `StoreToArchive`
  /// does not.
  void SetzeBlobWerte() const { this->zul_profile_.Pack(); }
  /// Unpacks them; loading, importing and `SetDataFromArchive` do so themselves.
  void GibBlobWerte() { this->zul_profile_.Unpack(); }

  /// Shares the handles, unpacks the permitted profiles, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& zul_profile_archiv,
                          const Z_RefBasis_SC<Z_Archive>& druck_text_archiv) {
    this->zul_profile_.Packed() = zul_profile_archiv;
    druck_text_archiv_ = druck_text_archiv;
    GibBlobWerte();
  }

 protected:
  Z_RefBasis_SC<Z_Archive> druck_text_archiv_;
};

}  // namespace tarv
