#pragma once

#include <vector>

#include "tarv/runtime/HashTableItem.h"
#include "tarv/runtime/Scalars.h"

/// The hash of a key. It differs from process to process, so that no file can be made to collide.
template <class Key>
unsigned ZS_HashKey(const Key& key);
template <>
TARV_API unsigned ZS_HashKey(const Z_LStringW& key);
template <>
TARV_API unsigned ZS_HashKey(const Z_ID& key);

/// The untyped hash map, which owns its entries. Hosts use it through `Z_KeyValue_Map`.
///
/// It is walked in the order in which its keys arrived, so a map that is loaded stores the same bytes again.
class TARV_API Z_MapV : public Z_Basis {
 public:
  Z_MapV(const Z_MapV&) = delete;
  Z_MapV& operator=(const Z_MapV&) = delete;
  ~Z_MapV() override;

  int Anzahl() const { return count_; }

  /// The table size is a number that archives carry: the one last asked for, 0 before that. The buckets that
  /// are really allocated follow the number of entries. The entries stay unless `discard_entries`.
  void InitHashTable(int size, bool discard_entries = false);
  int HashTableSize() const { return table_size_; }

  /// Inserts copies of both, or replaces the value of a key that is present.
  void SetValueAt(const void* key, const void* value);
  /// Null when the key is absent.
  void* pFindValueAt(const void* key) const;
  /// False when the key is absent.
  bool RemoveKeyAt(const void* key);
  /// Both delete every entry and keep the table size.
  void RemoveAll();
  void Cleanup() { RemoveAll(); }

  // Walking: for (Z_MapPos pos = map.Reset(); map.pNextV(pos), map.IsValid(pos);) ...
  // Removing an entry invalidates the positions that stand at it.

  Z_MapPos Reset() const { return {}; }
  void Reset(Z_MapPos& pos) const { pos = {}; }
  bool IsValid(const Z_MapPos& pos) const { return pos.item != nullptr; }
  /// Moves on and answers the key there; null at the end.
  const void* pNextV(Z_MapPos& pos) const;

  virtual unsigned GetHashKey(const void* key) const = 0;
  virtual Z_HashTableItem* pCreateNewHashTableItem(const void* key, const void* value) const = 0;

 protected:
  Z_MapV() = default;

  // Both take over copies of the entries of a map with the same types, in the order of their arrival. They
  // build the copy aside and then exchange it for the entries held, so that a copy which throws
  // `std::bad_alloc` leaves the map as it was.

  /// Takes the table size of `source` if it has one, else keeps its own.
  void CopyMap(const Z_MapV& source);
  /// Keeps its own table size.
  void CopyEntries(const Z_MapV& source);
  /// Exchanges the entries and the table sizes with `other`, a map with the same types, without allocating.
  void SwapEntries(Z_MapV& other) noexcept;

 private:
  class Copy;

  void ReplaceByCopy(const Z_MapV& source, int table_size);
  std::size_t BucketOf(const void* key) const;
  void DoubleBuckets();

  /// None, or a power of two of them.
  std::vector<Z_HashTableItem*> buckets_;
  tarv::RingLink arrivals_;
  int count_ = 0;
  int table_size_ = 0;
};
