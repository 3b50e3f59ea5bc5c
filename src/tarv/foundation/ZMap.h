#pragma once

#include <type_traits>

#include "tarv/runtime/MapV.h"

/// What an entry of a map holds.
template <class Key, class Value>
struct Z_HashNode_KeyValue {
  Key key;
  Value value;
};

/// An entry of a `Z_KeyValue_Map`.
template <class Key, class Value, class Pair = Z_HashNode_KeyValue<Key, Value>>
class Z_HTI_HashNode final : public Z_HashTableItem {
 public:
  Z_HTI_HashNode(const Key& key, const Value& value) : pair_{key, value} {}

  static Z_HTI_HashNode* pCreate(const void* key, const void* value) {
    return new Z_HTI_HashNode(*static_cast<const Key*>(key), *static_cast<const Value*>(value));
  }
  void* pValue() override { return &pair_.value; }

 private:
  const void* pKey() const override { return &pair_.key; }
  bool HoldsKey(const void* key) const override { return pair_.key == *static_cast<const Key*>(key); }
  void AssignValue(const void* value) override { pair_.value = *static_cast<const Value*>(value); }
  Z_HashTableItem* pCreateSibling(const void* key, const void* value) const override {
    return pCreate(key, value);
  }

  Pair pair_;
};

/// Typed lookups over the untyped hash map. Text keys are matched exactly, letter case included.
template <class Key, class Value>
class Z_Map : public Z_MapV {
 public:
  static int StaticTyp() { return 22; }
  static Z_LStringW StaticClassString() { return MakeString(StaticTyp()); }
  int Typ() const override { return StaticTyp(); }
  bool IsKindOf(int typ) const override { return typ == StaticTyp() || Z_MapV::IsKindOf(typ); }

  /// Copies the key's value into `value`; answers false, leaving it alone, when the key is absent.
  bool Lookup(const Key& key, Value& value) const {
    const Value* found = pFind(key);
    if (found != nullptr) value = *found;
    return found != nullptr;
  }
  /// The key's value inside the map; null when the key is absent.
  const Value* pFind(const Key& key) const { return static_cast<const Value*>(pFindValueAt(&key)); }
  /// Inserts the pair, or replaces the value of a key that is present.
  void SetAt(const Key& key, const Value& value) { SetValueAt(&key, &value); }
  /// False when the key is absent.
  bool RemoveKey(const Key& key) { return RemoveKeyAt(&key); }

  /// Moves on and answers the key there; null at the end.
  const Key* pNext(Z_MapPos& pos) const { return static_cast<const Key*>(pNextV(pos)); }
  /// The value at a position; null when it stands at no entry.
  Value* pValue(const Z_MapPos& pos) const {
    return IsValid(pos) ? static_cast<Value*>(pos.item->pValue()) : nullptr;
  }

  /// Calls `action(key, value)` for each entry, in the order in which the keys arrived.
  template <class Action>
  void ForEach(Action action) const {
    for (Z_MapPos pos; const Key* key = pNext(pos);) action(*key, std::as_const(*pValue(pos)));
  }

  unsigned GetHashKey(const void* key) const override {
    if constexpr (std::is_integral_v<Key>) {
      return static_cast<unsigned>(*static_cast<const Key*>(key));
    } else {
      return ZS_HashKey(*static_cast<const Key*>(key));
    }
  }
};

/// A hash map that holds copies of its keys and values.
template <class Key, class Value>
class Z_KeyValue_Map : public Z_Map<Key, Value> {
 public:
  Z_KeyValue_Map() = default;
  Z_KeyValue_Map(const Z_KeyValue_Map& other) : Z_Map<Key, Value>() { this->CopyMap(other); }
  Z_KeyValue_Map& operator=(const Z_KeyValue_Map& other) {
    this->CopyMap(other);
    return *this;
  }

  static int StaticTyp() { return 23; }
  static Z_LStringW StaticClassString() { return MakeString(StaticTyp()); }
  int Typ() const override { return StaticTyp(); }
  bool IsKindOf(int typ) const override { return typ == StaticTyp() || Z_Map<Key, Value>::IsKindOf(typ); }

  bool CopyFrom(const Z_Basis& source) override { return tarv::AssignIfSameKind(*this, source); }
  /// Exchanges the entries and the table sizes of two maps, which stay where they are.
  friend void swap(Z_KeyValue_Map& a, Z_KeyValue_Map& b) noexcept { a.SwapEntries(b); }

  Z_HashTableItem* pCreateNewHashTableItem(const void* key, const void* value) const override {
    return Z_HTI_HashNode<Key, Value>::pCreate(key, value);
  }
};

/// A map that is also a list of its entries, which every map here is. `ITarvDataObject` names it.
template <class Key, class Value>
class Z_KeyValueList_Map : public Z_KeyValue_Map<Key, Value> {};

namespace tarv {

/// An empty map with a table size, as the initial value of a member.
template <class Map>
Map WithTableSize(int size) {
  Map map;
  map.InitHashTable(size, false);
  return map;
}

/// Whether both hold the same keys, with values for which `equal` answers true.
template <class Key, class Value, class Equal>
bool SameEntries(const Z_Map<Key, Value>& a, const Z_Map<Key, Value>& b, Equal equal) {
  if (a.Anzahl() != b.Anzahl()) return false;
  for (Z_MapPos pos; const Key* key = a.pNext(pos);) {
    const Value* other = b.pFind(*key);
    if (other == nullptr || !equal(*a.pValue(pos), *other)) return false;
  }
  return true;
}

}  // namespace tarv
