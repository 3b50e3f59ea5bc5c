/*
 * Describes a profile row and translates its identifier into a key that holds across databases,
 * and back. PrepareRefKeys fills in the key from the identifier, and ResolveProfil finds the
 * identifier from the key; the list applies each of them to its rows.
 */
#include "tarv/rebates_glazing/ZTarvUfProfilkombinationProfile.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

/// An identifier that means the same in every database, and so travels as a fixed text.
struct Wildcard {
  Z_ID id;
  std::string_view exported_key;
  /// Never written, but understood by an import.
  std::string_view reserved_key;
};

constexpr Wildcard kWildcards[] = {
    {Z_ID(10), "ID(10)_Beliebig", "_ALL_"},  // Any profile.
    {Z_ID(20), "ID(20)_Ohne", "_NIX_"},      // No profile.
};

}  // namespace

struct Z_Tarv_UfProfilkombinationProfile::Form {
  using R = Z_Tarv_UfProfilkombinationProfile;
  static constexpr Facts kFacts{.name = "Z_Tarv_UfProfilkombinationProfile", .version = 4};
  static constexpr Table kFields{
      Field{&R::id_profil_}.NotCompared(),
      Field{&R::profil_key_}.Since(3),
      Field{&R::vst_aufbau_nr_}.Since(4),
  };
};

constinit const Schema Z_Tarv_UfProfilkombinationProfile::kSchema = Describe<Form>();

bool Z_Tarv_UfProfilkombinationProfile::PrepareRefKeys(const Z_TarvReferenceMapZidKey& keys) {
  for (const Wildcard& wildcard : kWildcards) {
    // Wildcards are settled before the lookup, so identifier 10 gets the key ID(10)_Beliebig
    // whatever the map holds.
    if (id_profil_ == wildcard.id) {
      profil_key_ = Z_LStringW::FromUtf8(wildcard.exported_key);
      return true;
    }
  }
  keys.Lookup(id_profil_, profil_key_);
  return true;
}

bool Z_Tarv_UfProfilkombinationProfile::ResolveProfil(const Z_TarvReferenceMapKeyZid& ids) {
  const std::string_view key = profil_key_.ToUtf8();
  for (const Wildcard& wildcard : kWildcards) {
    // The key _NIX_ gives 20 in every case, while ID(20)_Ohne gives 20 only if the map has no
    // entry under that very key; otherwise ResolveKey decides.
    if (key == wildcard.reserved_key || (key == wildcard.exported_key && ids.pFind(profil_key_) == nullptr)) {
      id_profil_ = wildcard.id;
      return true;
    }
  }
  return ResolveKey(ids, profil_key_, id_profil_);
}

bool Z_Tarv_UfProfilkombinationProfileListe::PrepareRefKeys(const Z_TarvReferenceMapZidKey& keys) {
  ForEachRow([&](Element& row) { row.PrepareRefKeys(keys); });
  return true;
}

bool Z_Tarv_UfProfilkombinationProfileListe::PrepareRefIDs(const Z_TarvReferenceMapKeyZid& ids) {
  // Rows that ResolveProfil cannot resolve are dropped, and the answer is still true, so one
  // unknown profile does not hold up the others.
  KeepRows([&](Element& row) { return row.ResolveProfil(ids); });
  return true;
}
