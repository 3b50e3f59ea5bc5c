/*
 * Searches and edits the chain of one bucket, starting from the entry a method is called on.
 * EntryOf and EntryBefore follow next_ to a place, and the finding, setting, removing and stepping
 * methods build on them. MoveTo records where a step ended in the caller's position.
 */
#include "tarv/runtime/HashTableItem.h"

const void* Z_HashTableItem::MoveTo(Z_MapPos& pos, Z_HashTableItem* item) {
  // Clearing before_first makes a null item mean the end, not the reset position.
  pos = {item != nullptr ? item->pKey() : nullptr, item, false};
  return pos.key;
}

Z_HashTableItem* Z_HashTableItem::EntryOf(const void* key) {
  Z_HashTableItem* item = this;
  while (item != nullptr && !item->HoldsKey(key)) item = item->next_;
  return item;
}

Z_HashTableItem* Z_HashTableItem::EntryBefore(const Z_HashTableItem* successor) {
  Z_HashTableItem* item = this;
  while (item != nullptr && item->next_ != successor) item = item->next_;
  return item;
}

// When the first entry goes, link takes over its successor and this very object is deleted, so
// callers touch no member afterwards.
void Z_HashTableItem::Erase(Z_HashTableItem* item, Z_HashTableItem*& link) {
  (item == this ? link : tarv::Dereference(EntryBefore(item)).next_) = item->next_;
  delete item;
}

void Z_HashTableItem::DeleteRest() {
  while (next_ != nullptr) delete std::exchange(next_, next_->next_);
}

void* Z_HashTableItem::pFind(const void* key) {
  Z_HashTableItem* item = EntryOf(key);
  return item != nullptr ? item->pValue() : nullptr;
}

bool* Z_HashTableItem::pSet(const void* key, const void* value, bool& created) {
  Z_HashTableItem* item = EntryOf(key);
  created = item == nullptr;
  if (created) {
    item = tarv::Required(pCreateSibling(key, value));
    // The new entry goes second, so the pointer to the chain stays valid and Z_MapV::SetValueAt
    // finds the entry in next_.
    item->next_ = std::exchange(next_, item);
  } else {
    item->AssignValue(value);
  }
  return &created;
}

bool Z_HashTableItem::Remove(const void* key, Z_HashTableItem*& link) {
  Z_HashTableItem* item = EntryOf(key);
  if (item == nullptr) return false;
  Erase(item, link);
  return true;
}

bool Z_HashTableItem::RemoveAt(Z_MapPos& pos, Z_HashTableItem*& link) {
  Z_HashTableItem* successor = tarv::Dereference(pos.item).next_;
  Erase(pos.item, link);
  return MoveTo(pos, successor) == nullptr;
}

const void* Z_HashTableItem::pNext(Z_MapPos& pos) { return MoveTo(pos, tarv::Dereference(pos.item).next_); }

const void* Z_HashTableItem::pPrev(Z_MapPos& pos) {
  // Nothing points at the first entry, so a step back from it gives null. A null item is kept from
  // EntryBefore, which would answer the last entry.
  return MoveTo(pos, pos.item != nullptr ? EntryBefore(pos.item) : nullptr);
}

const void* Z_HashTableItem::pFirst(Z_MapPos& pos) { return MoveTo(pos, this); }

const void* Z_HashTableItem::pLast(Z_MapPos& pos) { return MoveTo(pos, EntryBefore(nullptr)); }
