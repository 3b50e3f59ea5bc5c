#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "support/Bytes.h"
#include "tarv/runtime/Exchange.h"

// A table that is wrong still round-trips, so each class's stored form is pinned by a second, independent
// description, which names the fields by their accessors:
//
//   StoredForm<R> form(2, 7);
//   form.Field(0, &R::GetZid, &R::SetZid, "zid");
//   form.Field(6, &R::GetWebshopExport, &R::SetWebshopExport, "webexp").Since(2);
//   form.ModDate();
//   form.Verify("zid webexp moddate");
//
// From it the expected bytes are built by hand, for the current version and each older one, and the empty
// values, the changed-field positions, the exchange values, copying and emptying are checked field by field.
namespace tarv::test {

/// The position of a setter that marks nothing as changed.
inline constexpr int kNoBit = -1;
/// The version of a class that archives none.
inline constexpr int kNoVersion = 0;

/// The value of a field. A blob is its bytes, or nothing for a null handle.
using Value = std::variant<bool, int, double, Z_ID, Z_LStringW, Z_Date, Z_Currency, std::optional<Bytes>>;

/// One thing in a stored form: a field, a run of bytes, or a blob or slot array with further things inside.
struct Pin {
  /// Archives hold it from this version on, of the class or of the blob that it lies in.
  Pin& Since(int version) { return since = version, *this; }
  /// An older version empties it instead of keeping it.
  Pin& ElseEmpty() { return else_empty = true, *this; }
  /// Its empty value, unless that is 0, false, the empty text or the no-entry identifier.
  Pin& EmptyIs(Value value) { return empty = std::move(value), *this; }
  /// The value to try, for a field that does not take every one.
  Pin& Try(Value value) { return sample = std::move(value), *this; }
  /// It is archived as a nullable value, as every date is.
  Pin& Nullable() { return nullable = true, *this; }
  Pin& NotArchived() { return archived = false, *this; }

  enum class Kind { kField, kModDate, kBytes, kBlob, kSlots };
  Kind kind = Kind::kField;
  Pin* parent = nullptr;
  std::string name;
  int bit = kNoBit;
  int since = 0;
  bool else_empty = false;
  bool nullable = false;
  bool archived = true;
  Value sample, empty;
  std::function<Value(IObject&)> get;
  std::function<void(IObject&, const Value&)> set;
  Bytes bytes;
  int version = 0;
  int version_width = 0;
};

class StoredFormBase {
 public:
  /// The modification date.
  void ModDate();
  /// A packed blob that begins with `version`, `version_width` bytes wide; `content` pins what follows. Its
  /// older versions from 1 on are tried too.
  Pin& Packed(std::string name, int version_width, int version, const std::function<void()>& content);
  /// An array of named slots, which `content` pins in order. They are expected in "archiv1" in the order of
  /// the calls.
  void Slots(const std::function<void()>& content);

  /// The exchange reader sets the changed-field positions of the fields that it takes; otherwise it sets
  /// none.
  void ImportSetsBits() { import_sets_bits_ = true; }

  /// Runs the checks. `exchange_order` has the names of the exchange form with spaces between them.
  void Verify(const std::string& exchange_order = "") const;

 protected:
  StoredFormBase(int version, int oldest_version) : version_(version), oldest_version_(oldest_version) {}

  Pin& Add(Pin::Kind kind, std::string name);
  /// `type` is any value of the field's type.
  Pin& AddField(int bit, std::string name, const Value& type);

  std::unique_ptr<IObject> (*create_)() = nullptr;
  /// The rest is null where the class does not offer it.
  int (*size_)(const IObject&) = nullptr;
  void (*store_)(const IObject&, Z_Archive&) = nullptr;
  void (*load_)(IObject&, Z_Archive&) = nullptr;
  bool (*export_)(const IObject&, Z_ExchangeItemClass*) = nullptr;
  bool (*import_)(IObject&, const Z_ExchangeItemClass*) = nullptr;
  void (*copy_)(const IObject& source, IObject& target) = nullptr;
  void (*set_empty_)(IObject&) = nullptr;
  std::string (*bits_)(const IObject&) = nullptr;
  int bit_count_ = 0;

 private:
  class Checks;

  int version_, oldest_version_;
  bool import_sets_bits_ = false;
  std::deque<Pin> pins_;
  Pin* open_ = nullptr;
};

/// The stored form of `R`, pinned in the order of the archive.
template <class R>
class StoredForm : public StoredFormBase {
 public:
  /// `bit_count` is the size of a record's changed-field set.
  explicit StoredForm(int version, int bit_count = 0, int oldest_version = 1)
      : StoredFormBase(version, oldest_version) {
    bit_count_ = bit_count;
    create_ = []() -> std::unique_ptr<IObject> { return std::make_unique<R>(); };
    if constexpr (requires { &R::StoreToArchive; }) {
      size_ = [](const IObject& object) { return Typed(object).GetArchiveSize(nullptr); };
      store_ = [](const IObject& object, Z_Archive& archive) {
        Typed(object).StoreToArchive(archive, nullptr);
      };
      load_ = [](IObject& object, Z_Archive& archive) { Typed(object).LoadFromArchive(archive, nullptr); };
    }
    if constexpr (requires { &R::ToExchangeItem; }) {
      export_ = [](const IObject& object, Z_ExchangeItemClass* item) {
        return Typed(object).ToExchangeItem(item, nullptr);
      };
      import_ = [](IObject& object, const Z_ExchangeItemClass* item) {
        return Typed(object).FromExchangeItem(item, nullptr);
      };
    }
    copy_ = [](const IObject& source, IObject& target) {
      if constexpr (requires { &R::CopyDataTo; }) {
        Typed(source).CopyDataTo(&Typed(target));
      } else if constexpr (std::is_copy_assignable_v<R>) {
        Typed(target) = Typed(source);
      } else {
        Typed(target).CopyFrom(&Typed(source));
      }
    };
    if constexpr (requires { &R::SetEmpty; }) set_empty_ = [](IObject& object) { Typed(object).SetEmpty(); };
    if constexpr (requires(R & record) { record.GetBitSet(); }) {
      bits_ = [](const IObject& object) { return Typed(object).GetBitSet().to_string(); };
    }
  }

  /// A field with the position that its setter marks, and its exchange name if it has one. Position 0 is the
  /// record's own identifier. Getter and setter may also be lambdas that take an `R&` first.
  template <class Getter, class Setter>
  Pin& Field(int bit, Getter get, Setter set, std::string name = "") {
    using T = std::remove_cvref_t<std::invoke_result_t<Getter, R&>>;
    Pin& pin = AddField(bit, std::move(name), ToValue(T{}));
    pin.get = [get](IObject& object) { return ToValue(std::invoke(get, Typed(object))); };
    pin.set = [set](IObject& object, const Value& value) {
      T typed = FromValue<T>(value);
      std::invoke(set, Typed(object), typed);
    };
    return pin;
  }
  /// The same in a class or blob without changed-field positions.
  template <class Getter, class Setter>
  Pin& Field(Getter get, Setter set, std::string name = "") requires(!std::is_integral_v<Getter>) {
    return Field(kNoBit, get, set, std::move(name));
  }

  /// Anything else, such as a sub-list: what `fill` puts into the object is stored as `bytes`.
  Pin& Other(Bytes bytes, void (*fill)(R&)) {
    Pin& pin = Add(Pin::Kind::kBytes, "");
    pin.bytes = std::move(bytes);
    pin.set = [fill](IObject& object, const Value&) { fill(Typed(object)); };
    return pin;
  }

 private:
  static R& Typed(IObject& object) { return static_cast<R&>(object); }
  static const R& Typed(const IObject& object) { return static_cast<const R&>(object); }

  template <class T>
  static Value ToValue(const T& value) {
    if constexpr (std::is_same_v<T, Blob>) {
      return value.IsNull() ? std::optional<Bytes>() : Bytes(*value);
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else {
      return value;
    }
  }

  template <class T>
  static T FromValue(const Value& value) {
    if constexpr (std::is_same_v<T, Blob>) {
      return std::get<std::optional<Bytes>>(value)->ToBlob();
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(std::get<int>(value));
    } else {
      return std::get<T>(value);
    }
  }
};

}  // namespace tarv::test
