/*
 * Matches an object's fields with the named values of an exchange item purely by position in one
 * list of names. The exporter takes the number of values collected so far as the index of the next
 * name, and the importer counts its requests, so each field must add or ask for exactly one value,
 * in the order of that list. Damaged blobs and mismatched types are counted as failures while the
 * remaining fields carry on.
 */
#include "tarv/foundation/table/FieldExchange.h"

#include <algorithm>

namespace tarv {
namespace {

bool HasChildrenNamed(const Z_ExchangeItemClass& item, std::span<const std::string_view> names) {
  if (item.GetCount() != std::ssize(names)) return false;
  for (int i = 0; i < item.GetCount(); ++i) {
    if (item.GetItemByIdx(i)->Name() != names[i]) return false;
  }
  return true;
}

// With the names a, b, a, field 2 has one namesake before it and two in all. An item with two
// values of a gives it the second; with one or three, both fields get the first. Null means that
// nothing matched.
const Z_ExchangeItem* FindChildFor(const Z_ExchangeItemClass& item, std::span<const std::string_view> names,
                                   int field) {
  const std::string_view name = names[field];
  const auto fields_before = std::count(names.begin(), names.begin() + field, name);
  const auto fields = std::count(names.begin(), names.end(), name);

  const Z_ExchangeItem* first = nullptr;
  const Z_ExchangeItem* nth = nullptr;
  int found = 0;
  for (int i = 0; i < item.GetCount(); ++i) {
    const Z_ExchangeItem* child = item.GetItemByIdx(i);
    if (child->Name() != name) continue;
    // A unique name settles on its first child even if that holds no value; later children of the
    // name are not tried.
    if (fields == 1) return child;
    // Only values count towards the fields that share the name.
    if (child->GetExchangeValue() == nullptr) continue;
    if (found == 0) first = child;
    if (found++ == fields_before) nth = child;
  }
  return found == fields ? nth : first;
}

}  // namespace

Exporter::Exporter(std::span<const std::string_view> names) : names_(names) { values_.reserve(names.size()); }

template <Exchangeable T>
void Exporter::Add(const T& value) {
  if constexpr (std::is_same_v<T, Blob>) CountIfCutShort(value, false);
  // The name is looked up before the vector grows, so the size is still this value's own index.
  values_.emplace_back(names_[values_.size()], std::in_place, value);
}

template <Exchangeable T>
void Exporter::Add(const Nullable<T>& value) {
  if constexpr (std::is_same_v<T, Blob>) CountIfCutShort(value.GetValue(), false);
  values_.emplace_back(names_[values_.size()], value);
}

void Exporter::Add(const PackedBlob& blob) {
  CountIfCutShort(blob.Handle(), true);
  values_.emplace_back(names_[values_.size()], std::in_place, blob.Handle());
}

void Exporter::CountIfCutShort(const Blob& blob, bool reported) {
  if (!IsCutShort(blob)) [[likely]]
    return;
  // Counted even when already reported, because the count decides what `AppendTo` answers.
  ++failures_;
  if (reported) return;
  Report("Z_ExchangeItem: the blob exported as \"" + std::string(names_[values_.size()]) +
         "\" is cut short, and what it holds is incomplete");
}

void Exporter::RefuseUnreadableBlob() {
  const std::string_view name = names_[values_.size()];
  ++failures_;
  // The null fills the field's place; without it every later value would go out under the name
  // before its own.
  values_.emplace_back(name, Nullable<Blob>());
  Report("Z_ExchangeItem: a blob that cannot be read back is not exported as \"" + std::string(name) + "\"");
}

Importer::Importer(const Z_ExchangeItemClass& item, std::span<const std::string_view> names)
    : item_(item), names_(names), in_order_(HasChildrenNamed(item, names)) {}

const Z_ExchangeValue* Importer::NextValue() {
  // Advances even if no child is found, which keeps later fields on their own names.
  const int field = next_++;
  const Z_ExchangeItem* child = in_order_ ? item_.GetItemByIdx(field) : FindChildFor(item_, names_, field);
  return child != nullptr ? child->GetExchangeValue() : nullptr;
}

template <Exchangeable T>
bool Importer::Read(T& field) {
  const Z_ExchangeValue* value = NextValue();
  if constexpr (std::is_same_v<T, Blob>) {
    // A blob that is cut short is never taken, so the field keeps what it had.
    Blob read;
    if (!Read<Blob>(read, value)) return false;
    if (IsCutShort(read)) [[unlikely]] {
      Fail();
      return RefuseCutShortBlob();
    }
    field = std::move(read);
    return true;
  }
  return Read<T>(field, value);
}

template <Exchangeable T>
bool Importer::Read(T& field, const Z_ExchangeValue* value) {
  using enum Z_ExchangeValue::Outcome;
  // An absent value counts as null: the field stays as it is and the import does not fail. Only a
  // mismatch does that.
  const Z_ExchangeValue::Outcome outcome = value != nullptr ? value->Read(field) : kNull;
  if (outcome == kMismatch) Fail();
  return outcome == kAssigned;
}

// Compiled here once for all classes.
#define TARV_EXCHANGE_AS(T)                        \
  template void Exporter::Add(const T&);           \
  template void Exporter::Add(const Nullable<T>&); \
  template bool Importer::Read(T&)
// The template bodies are visible only here, so a new exchangeable type needs a line in this list
// or its callers will not link. Enums go through int.
TARV_EXCHANGE_AS(bool);
TARV_EXCHANGE_AS(int);
TARV_EXCHANGE_AS(double);
TARV_EXCHANGE_AS(Z_ID);
TARV_EXCHANGE_AS(Z_LStringW);
TARV_EXCHANGE_AS(Z_Date);
TARV_EXCHANGE_AS(Z_Currency);
TARV_EXCHANGE_AS(Blob);

}  // namespace tarv
