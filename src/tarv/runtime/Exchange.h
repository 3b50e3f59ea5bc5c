#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "tarv/runtime/Nullable.h"

// The exchange tree: the form in which records travel to and from a host's database tables and files.

class Z_ExchangeItemClass;
class Z_ExchangeItemSequence;
class Z_ExchangeValue;

/// What a host wants to pass along an exchange operation. The library hands it on; it may be null.
class TARV_API Z_ExchangeContainerInfo : public Z_Basis {};

/// A named part of the tree: a class item, a sequence or a value.
class TARV_API Z_ExchangeItem : public tarv::Allocated {
 public:
  virtual ~Z_ExchangeItem() = default;

  Z_LStringW GetName() const { return Z_LStringW::FromUtf8(name_); }
  /// The name in UTF-8.
  std::string_view Name() const { return name_; }

  /// This item as one of the three kinds; null when it is of another.
  const Z_ExchangeItemClass* GetExchangeItemClass() const;
  const Z_ExchangeItemSequence* GetExchangeItemSequence() const;
  inline const Z_ExchangeValue* GetExchangeValue() const;
  Z_ExchangeItemClass* GetExchangeItemClass();
  Z_ExchangeItemSequence* GetExchangeItemSequence();

 protected:
  enum class Kind : char { kClass, kSequence, kValue };

  Z_ExchangeItem(Kind kind, std::string_view name) : name_(name), kind_(kind) {}
  Z_ExchangeItem(const Z_ExchangeItem&) = default;
  Z_ExchangeItem(Z_ExchangeItem&&) = default;

 private:
  std::string name_;
  Kind kind_;
};

/// A named, typed value, which may be null.
///
/// Asked for another type, it converts among int, double and bool where that is exact. Any other mismatch is
/// reported with the value's name.
class TARV_API Z_ExchangeValue final : public Z_ExchangeItem {
 public:
  template <class T>
  Z_ExchangeValue(const Z_LStringW& name, const tarv::Nullable<T>& value)
      : Z_ExchangeValue(name.ToUtf8(), value) {}
  /// With the name in UTF-8.
  template <class T>
  Z_ExchangeValue(std::string_view name, const tarv::Nullable<T>& value)
      : Z_ExchangeItem(Kind::kValue, name), value_(std::in_place_type<tarv::Nullable<T>>, value) {}
  /// From the plain value, which is copied only once.
  template <class T>
  Z_ExchangeValue(std::string_view name, std::in_place_t, const T& value)
      : Z_ExchangeItem(Kind::kValue, name), value_(std::in_place_type<tarv::Nullable<T>>, value) {}

  /// Whether the value is an `X`, such as `X_Int32`, null or not.
  template <class X>
  bool Holds() const {
    return std::holds_alternative<X>(value_);
  }
  bool IsNull() const;

  /// What became of a `Read`.
  enum class Outcome { kNull, kAssigned, kMismatch };
  /// Assigns the value to `target` unless it is null or of the wrong type.
  template <class T>
  Outcome Read(T& target) const {
    const auto* held = std::get_if<tarv::Nullable<T>>(&value_);
    if (held != nullptr ? held->IsNull() : IsNull()) return Outcome::kNull;
    if (held != nullptr) {
      target = held->GetValue();
      return Outcome::kAssigned;
    }
    if constexpr (std::is_arithmetic_v<T>) {
      if (ConvertTo(target)) return Outcome::kAssigned;
    }
    ReportMismatch();
    return Outcome::kMismatch;
  }

  /// A null value and a mismatch give the type's default.
  bool GetBoolValue() const { return Get<bool>(); }
  int GetInt32Value() const { return Get<int>(); }
  double GetDoubleValue() const { return Get<double>(); }
  Z_ID GetZidValue() const { return Get<Z_ID>(); }
  Z_LStringW GetStringValue() const { return Get<Z_LStringW>(); }
  Z_Date GetDateValue() const { return Get<Z_Date>(); }
  Z_Currency GetCurrencyValue() const { return Get<Z_Currency>(); }
  Z_RefBasis_SC<Z_Archive> GetBlobValue() const { return Get<tarv::Blob>(); }

 private:
  template <class T>
  T Get() const {
    T value{};
    Read(value);
    return value;
  }

  std::optional<double> AsNumber() const;
  bool ConvertTo(bool& target) const;
  bool ConvertTo(int& target) const;
  bool ConvertTo(double& target) const;
  void ReportMismatch() const;

  std::variant<X_Bool, X_Int32, X_Double, X_Id, X_String, X_Date, X_Currency, X_Blob> value_;
};

/// An item that owns children, and keeps them in the order in which they were added.
class TARV_API Z_ExchangeNode : public Z_ExchangeItem {
 public:
  Z_ExchangeNode(const Z_ExchangeNode&) = delete;
  Z_ExchangeNode& operator=(const Z_ExchangeNode&) = delete;
  ~Z_ExchangeNode() override;

  /// Adopts a child that was made with `new`. Null is ignored.
  void AddItem(Z_ExchangeItem* child);
  /// Appends many values at once. As a node's first children they need no allocation of their own.
  void AddValues(std::vector<Z_ExchangeValue> values);

  int GetCount() const { return static_cast<int>(first_values_.size() + adopted_.size()); }
  /// Null outside the children.
  const Z_ExchangeItem* GetItemByIdx(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    const int first = static_cast<int>(first_values_.size());
    return index < first ? &first_values_[index] : adopted_[index - first].get();
  }
  Z_ExchangeItem* GetItemByIdx(int index) {
    return const_cast<Z_ExchangeItem*>(std::as_const(*this).GetItemByIdx(index));
  }

 protected:
  Z_ExchangeNode(Kind kind, std::string_view name) : Z_ExchangeItem(kind, name) {}

 private:
  /// Deletes the children, the last first, except the nodes that have children of their own: those it moves
  /// onto the front of `chain`, the last of them foremost. Their places are left empty.
  void LetChildrenGo(Z_ExchangeNode*& chain) noexcept;

  std::vector<Z_ExchangeValue> first_values_;
  std::vector<std::unique_ptr<Z_ExchangeItem>> adopted_;
  /// While the tree is deleted, the next node to be deleted after this one.
  Z_ExchangeNode* next_to_delete_ = nullptr;
};

/// The rows of a list, as class items.
class TARV_API Z_ExchangeItemSequence final : public Z_ExchangeNode {
 public:
  explicit Z_ExchangeItemSequence(const Z_LStringW& name) : Z_ExchangeItemSequence(name.ToUtf8()) {}
  explicit Z_ExchangeItemSequence(std::string_view name) : Z_ExchangeNode(Kind::kSequence, name) {}
};

/// One record or list: named values and sequences, and a version entry, which is not a child. Names are
/// matched exactly and may repeat; a lookup answers the first.
class TARV_API Z_ExchangeItemClass final : public Z_ExchangeNode {
 public:
  explicit Z_ExchangeItemClass(const Z_LStringW& name) : Z_ExchangeItemClass(name.ToUtf8()) {}
  explicit Z_ExchangeItemClass(std::string_view name) : Z_ExchangeNode(Kind::kClass, name) {}

  /// Null when there is no such child.
  const Z_ExchangeItem* GetItem(const Z_LStringW& name) const;
  Z_ExchangeItem* GetItem(const Z_LStringW& name);
  /// Null when there is no such value.
  const Z_ExchangeValue* GetItemValue(const Z_LStringW& name) const;
  /// Null also when the value is null.
  const Z_ExchangeValue* GetItemValueNotNull(const Z_LStringW& name) const;

  void AddVersionEntry(int version) { version_ = version; }
  /// At least 1 when the version entry lies in `min` to `max`; otherwise it reports that and answers 0.
  int CheckVersionRange(int min, int max, std::string_view file, int line) const;
  int CheckVersionRange(int min, int max, const Z_LStringW& file, int line) const {
    return CheckVersionRange(min, max, file.ToUtf8(), line);
  }

 private:
  std::optional<int> version_;
};

inline const Z_ExchangeValue* Z_ExchangeItem::GetExchangeValue() const {
  return kind_ == Kind::kValue ? static_cast<const Z_ExchangeValue*>(this) : nullptr;
}
