#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tarv/foundation/PermittedKeys.h"
#include "tarv/runtime/Exchange.h"

namespace tarv {

/// The types that an exchange value can hold.
template <class T>
concept Exchangeable = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, double> ||
    std::is_same_v<T, Z_ID> || std::is_same_v<T, Z_LStringW> || std::is_same_v<T, Z_Date> ||
    std::is_same_v<T, Z_Currency> || std::is_same_v<T, Blob>;

/// Collects the exchange values of one object, in the order in which its fields give them.
class Exporter {
 public:
  explicit Exporter(std::span<const std::string_view> names);

  template <Exchangeable T>
  void Add(const T& value);
  template <Exchangeable T>
  void Add(const Nullable<T>& value);
  template <class Code>
  requires std::is_enum_v<Code>
  void Add(const Code& code) { Add<int>(code); }
  /// A blob that the library packs: one that is cut short was reported by its packing.
  void Add(const PackedBlob& blob);
  void Add(const PermittedKeys& keys) { Add(keys.Packed()); }
  /// Gives the next value as null, and makes the export answer false, for a blob that would not read back.
  void RefuseUnreadableBlob();

  /// Whether every value could be given whole: not when a blob is cut short. Such a blob is given as it is,
  /// and its reader refuses it.
  bool AppendTo(Z_ExchangeItemClass& item) {
    item.AddValues(std::move(values_));
    return failures_ == 0;
  }

 private:
  /// Counts the next value as a failure if it is a blob that is cut short, and names it unless that was
  /// `reported` already.
  void CountIfCutShort(const Blob& blob, bool reported);

  std::span<const std::string_view> names_;
  std::vector<Z_ExchangeValue> values_;
  int failures_ = 0;
};

/// Hands the values of an item to the fields of one object, which ask in the order of `names`.
///
/// A field gets the first value of its name. Where several fields share a name and the item holds just as
/// many values of it, the n-th field gets the n-th value.
class Importer {
 public:
  Importer(const Z_ExchangeItemClass& item, std::span<const std::string_view> names);

  /// Whether the field was assigned: not when its value is absent or null, nor when it is of the wrong type,
  /// nor when it is a blob that is cut short, which is reported.
  template <Exchangeable T>
  bool Read(T& field);
  template <Exchangeable T>
  bool Read(Nullable<T>& field) {
    return ReadAs<T>(field);
  }
  template <class Code>
  requires std::is_enum_v<Code>
  bool Read(Code& code) { return ReadAs<int>(code); }
  bool Read(PackedBlob& blob) { return Read(blob.Handle()); }
  bool Read(PermittedKeys& keys) { return Read(keys.Packed()); }

  /// Makes the import answer false, for something that has been reported.
  void Fail() { ++failures_; }
  int Failures() const { return failures_; }

 private:
  template <class Value, class Target>
  bool ReadAs(Target& field) {
    Value value{};
    if (!Read(value)) return false;
    field = Target(value);
    return true;
  }

  const Z_ExchangeValue* NextValue();
  /// Reads the field from `value`, which may be null.
  template <Exchangeable T>
  bool Read(T& field, const Z_ExchangeValue* value);

  const Z_ExchangeItemClass& item_;
  std::span<const std::string_view> names_;
  int next_ = 0;
  /// Whether the item's children are exactly the names in their order, as after an export: then nothing has
  /// to be searched for.
  bool in_order_;
  int failures_ = 0;
};

}  // namespace tarv
