#pragma once

#include "tarv/runtime/Object.h"

class Z_HashTableItem;

/// A place in a map: an entry and the address of its key, both null when it stands at none.
struct Z_MapPos {
  const void* key = nullptr;
  Z_HashTableItem* item = nullptr;
  /// Tells the reset position, from which a step reaches the first entry, from the end.
  bool before_first = true;
};

namespace tarv {

/// A link in the ring that holds a map's entries in the order of their arrival.
struct RingLink {
  RingLink() = default;
  RingLink(const RingLink&) = delete;
  RingLink& operator=(const RingLink&) = delete;
  ~RingLink() {
    older->newer = newer;
    newer->older = older;
  }

  void LinkBefore(RingLink& successor) {
    newer = &successor;
    older = std::exchange(successor.older, this);
    older->newer = this;
  }

  RingLink* older = this;
  RingLink* newer = this;
};

}  // namespace tarv

/// An entry of a hash map, and the chain of entries of one bucket that starts with it. A `link` is the
/// pointer that points at this entry. Chains are walked in loops, so they may be of any length.
class TARV_API Z_HashTableItem : public Z_Basis, private tarv::RingLink {
 public:
  /// Deletes the entries behind this one.
  virtual void DeleteRest();
  /// The value of the first entry that holds `key`; null when none does.
  virtual void* pFind(const void* key);
  /// Assigns the value of `key`, or links a new entry in behind this one; `created` tells which.
  virtual bool* pSet(const void* key, const void* value, bool& created);
  virtual void* pValue() = 0;
  /// Deletes the entry of `key`; false when the chain has none.
  virtual bool Remove(const void* key, Z_HashTableItem*& link);
  /// Deletes the entry at `pos`, which moves on to the next; true when the chain ended there. Throws
  /// `Z_NullPtrException` when the chain does not hold that entry.
  virtual bool RemoveAt(Z_MapPos& pos, Z_HashTableItem*& link);

  // Each moves `pos` within the chain and answers the key there, or null.

  /// Throws `Z_NullPtrException` when `pos` stands at no entry.
  virtual const void* pNext(Z_MapPos& pos);
  virtual const void* pPrev(Z_MapPos& pos);
  virtual const void* pFirst(Z_MapPos& pos);
  virtual const void* pLast(Z_MapPos& pos);

 protected:
  virtual const void* pKey() const = 0;
  virtual bool HoldsKey(const void* key) const = 0;
  virtual void AssignValue(const void* value) = 0;
  /// A new entry of the same class.
  virtual Z_HashTableItem* pCreateSibling(const void* key, const void* value) const = 0;

 private:
  friend class Z_MapV;

  static const void* MoveTo(Z_MapPos& pos, Z_HashTableItem* item);
  /// The first entry of the chain that holds `key`, or that is followed by `successor`.
  Z_HashTableItem* EntryOf(const void* key);
  Z_HashTableItem* EntryBefore(const Z_HashTableItem* successor);
  /// Deletes `item`, which is this entry or one behind it.
  void Erase(Z_HashTableItem* item, Z_HashTableItem*& link);

  Z_HashTableItem* next_ = nullptr;
};
