/*
 * Implements a hash map whose entries sit in two structures at once: a chain per bucket for
 * lookup, and a ring through arrivals_ for walking in order of arrival. SetValueAt links a new
 * entry into both, and deleting an entry takes it out of the ring. Copies are filled in a separate
 * map and then swapped in.
 */
#include "tarv/runtime/MapV.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

// Must be a power of two, since BucketOf masks with the size less one. Its address also seeds Mix.
constexpr std::size_t kFewestBuckets = 8;

/// Moves the ring of `from` behind `into`, which holds none, and leaves `from` alone.
void MoveRing(tarv::RingLink& into, tarv::RingLink& from) noexcept {
  // An empty ring points at itself; moving its links would tie into to from.
  if (from.newer == &from) return;
  into.older = std::exchange(from.older, &from);
  into.newer = std::exchange(from.newer, &from);
  into.older->newer = into.newer->older = &into;
}

/// Spreads `bits` over all 64, differently wherever the loader has put the library.
std::uint64_t Mix(std::uint64_t bits) {
  bits ^= reinterpret_cast<std::uintptr_t>(&kFewestBuckets);
  for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 32) * 0x9E3779B97F4A7C15;
  return bits ^ bits >> 32;
}

}  // namespace

template <>
unsigned ZS_HashKey(const Z_LStringW& key) {
  // Takes eight bytes a round, so 11 bytes need two. The last word is padded with zeros, and
  // starting from the length keeps a key apart from the same key with zero bytes added.
  std::string_view rest = key.ToUtf8();
  std::uint64_t hash = Mix(rest.size());
  while (!rest.empty()) {
    std::uint64_t word = 0;
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(&word), sizeof word));
    hash = Mix(hash ^ word);
  }
  return static_cast<unsigned>(hash);
}

template <>
unsigned ZS_HashKey(const Z_ID& key) {
  return static_cast<unsigned>(Mix(key.ToInt64()));
}

// Runs while arrivals_ still exists, which the entries write to as they unlink themselves.
Z_MapV::~Z_MapV() { RemoveAll(); }

void Z_MapV::InitHashTable(int size, bool discard_entries) {
  if (discard_entries) RemoveAll();
  table_size_ = std::max(size, 0);
}

// With 8 buckets the mask is 7. There must be buckets, so callers check count_ or grow first.
std::size_t Z_MapV::BucketOf(const void* key) const { return Mix(GetHashKey(key)) & (buckets_.size() - 1); }

void Z_MapV::DoubleBuckets() {
  // The old chains are simply dropped: the walk below follows the ring, so next_ can be
  // overwritten on the way.
  buckets_.assign(std::max(kFewestBuckets, 2 * buckets_.size()), nullptr);
  for (Z_MapPos pos; pNextV(pos) != nullptr;) {
    pos.item->next_ = std::exchange(buckets_[BucketOf(pos.key)], pos.item);
  }
}

void Z_MapV::SetValueAt(const void* key, const void* value) {
  // The first entry brings 8 buckets, and a call with 8 entries held makes them 16. This comes
  // before the chain is looked up, because it moves entries to other buckets.
  if (static_cast<std::size_t>(count_) >= buckets_.size()) DoubleBuckets();
  Z_HashTableItem*& chain = buckets_[BucketOf(key)];
  if (chain == nullptr) {
    chain = tarv::Required(pCreateNewHashTableItem(key, value));
    // The ring's own link stands after the newest entry, so linking before it appends.
    chain->LinkBefore(arrivals_);
  } else if (bool created = false; *chain->pSet(key, value, created)) {
    // pSet puts a new entry directly behind the first one.
    chain->next_->LinkBefore(arrivals_);
  } else {
    return;
  }
  ++count_;
}

void* Z_MapV::pFindValueAt(const void* key) const {
  Z_HashTableItem* chain = count_ > 0 ? buckets_[BucketOf(key)] : nullptr;
  return chain != nullptr ? chain->pFind(key) : nullptr;
}

bool Z_MapV::RemoveKeyAt(const void* key) {
  if (count_ == 0) return false;
  Z_HashTableItem*& chain = buckets_[BucketOf(key)];
  // The bucket itself is passed as the link, so it takes the next entry, or null, when the first
  // is deleted.
  if (chain == nullptr || !chain->Remove(key, chain)) return false;
  --count_;
  return true;
}

void Z_MapV::RemoveAll() {
  // An entry takes itself out of the ring when it is deleted.
  for (; count_ > 0; --count_) delete static_cast<Z_HashTableItem*>(arrivals_.newer);
  // Drops the pointers to the deleted entries along with the buckets' memory.
  buckets_ = std::vector<Z_HashTableItem*>();
}

const void* Z_MapV::pNextV(Z_MapPos& pos) const {
  // At the end a further step stays there; only a reset position starts again.
  if (pos.item == nullptr && !pos.before_first) return nullptr;
  tarv::RingLink* next = pos.item != nullptr ? pos.item->newer : arrivals_.newer;
  return Z_HashTableItem::MoveTo(pos, next != &arrivals_ ? static_cast<Z_HashTableItem*>(next) : nullptr);
}

void Z_MapV::SwapEntries(Z_MapV& other) noexcept {
  // MoveRing needs an empty target, so one ring waits here. It is empty again when this link is
  // destroyed.
  tarv::RingLink held;
  MoveRing(held, arrivals_);
  MoveRing(arrivals_, other.arrivals_);
  MoveRing(other.arrivals_, held);
  buckets_.swap(other.buckets_);
  std::swap(count_, other.count_);
  std::swap(table_size_, other.table_size_);
}

/// A map that is built aside for `target`: it hashes and makes its entries as that map does.
class Z_MapV::Copy final : public Z_MapV {
 public:
  // The target must outlive this map, which calls its virtual methods for each entry.
  explicit Copy(const Z_MapV& target) : target_(target) {}

  unsigned GetHashKey(const void* key) const override { return target_.GetHashKey(key); }
  Z_HashTableItem* pCreateNewHashTableItem(const void* key, const void* value) const override {
    return target_.pCreateNewHashTableItem(key, value);
  }

 private:
  const Z_MapV& target_;
};

void Z_MapV::CopyMap(const Z_MapV& source) {
  ReplaceByCopy(source, source.table_size_ > 0 ? source.table_size_ : table_size_);
}

void Z_MapV::CopyEntries(const Z_MapV& source) { ReplaceByCopy(source, table_size_); }

void Z_MapV::ReplaceByCopy(const Z_MapV& source, int table_size) {
  if (&source == this) return;
  Copy copy(*this);
  copy.InitHashTable(table_size);
  // The buckets that the entries would grow, one after another, in one allocation.
  if (source.count_ > 0) {
    // Rounded up to a power of two, 20 entries get 32 buckets, so SetValueAt does not grow them
    // during the copy.
    copy.buckets_.assign(std::max(kFewestBuckets, std::bit_ceil(static_cast<std::size_t>(source.count_))),
                         nullptr);
  }
  for (Z_MapPos pos; source.pNextV(pos) != nullptr;) copy.SetValueAt(pos.key, pos.item->pValue());
  // The entries that were held leave with the copy.
  SwapEntries(copy);
}
