/*
 * Checks a class against its pins, the hand-written description of its stored form. The pins are
 * collected in archive order, with those inside a blob or slot array pointing to it as their
 * parent. Verify then hands them to Checks, which fills objects with the samples and compares what
 * they store, load, export, import and copy with bytes and values computed from the pins alone.
 */
#include "support/StoredForm.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "support/Testing.h"

namespace tarv::test {
namespace {

using Kind = Pin::Kind;

// Joins lambdas into one visitor for std::visit. bool, int and double convert into one another,
// but an exact match wins the overload resolution, so each alternative reaches its own case.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// A value of the type of `type` that no other field has.
Value SampleOf(const Value& type, int n) {
  // For n = 3 an int becomes 103, a double 3.5 and an identifier -1003. Flags have only one value
  // besides false, so they all get true.
  return std::visit(
      Overloaded{[](bool) -> Value { return true; }, [n](int) -> Value { return 100 + n; },
                 [n](double) -> Value { return n + 0.5; }, [n](Z_ID) -> Value { return Z_ID(-1000 - n); },
                 [n](const Z_LStringW&) -> Value { return L"Maß " + MakeString(n); },
                 [n](Z_Date) -> Value { return Z_Date(1900 + n, 11, 30); },
                 [n](Z_Currency) -> Value { return Z_Currency(1000 + n, 2); },
                 [n](const std::optional<Bytes>&) -> Value { return Bytes().U8(7).I32(n); }},
      type);
}

// Encodes a value as the archive is expected to hold it. A date is one decimal number, so 29
// February 2024 gives 20240229. A currency counts ten-thousandths, so 10.03 gives 100300, and
// llround absorbs the error of the binary fraction. A null blob is just a false flag.
Bytes BytesOf(const Value& value) {
  return std::visit(
      Overloaded{
          [](bool v) { return Bytes().Bool(v); }, [](int v) { return Bytes().I32(v); },
          [](double v) { return Bytes().F64(v); }, [](Z_ID v) { return Bytes().I64(v.ToInt64()); },
          [](const Z_LStringW& v) { return Bytes().Text(v.ToUtf8()); },
          [](Z_Date v) { return Bytes().I32(v.Year() * 10000 + v.Month() * 100 + v.Day()); },
          [](Z_Currency v) { return Bytes().I64(std::llround(v.ToDouble() * 10000)); },
          [](const std::optional<Bytes>& v) { return v ? Bytes().BlobField(*v) : Bytes().Bool(false); }},
      value);
}

// Whatever is none of the tested types is read as a blob, where a null handle becomes an empty
// optional.
Value ValueOf(const Z_ExchangeValue& value) {
  if (value.Holds<X_Bool>()) return value.GetBoolValue();
  if (value.Holds<X_Int32>()) return value.GetInt32Value();
  if (value.Holds<X_Double>()) return value.GetDoubleValue();
  if (value.Holds<X_Id>()) return value.GetZidValue();
  if (value.Holds<X_String>()) return value.GetStringValue();
  if (value.Holds<X_Date>()) return value.GetDateValue();
  if (value.Holds<X_Currency>()) return value.GetCurrencyValue();
  return value.IsNull() ? std::optional<Bytes>() : Bytes(*value.GetBlobValue());
}

// The bytes alone would not do: an int of 20240229 and the date 29 February 2024 encode alike, as
// do false and a null blob. So the alternatives are compared first.
void ExpectSame(const Value& actual, const Value& expected) {
  EXPECT_EQ(actual.index(), expected.index()) << "the types differ";
  EXPECT_EQ(BytesOf(actual), BytesOf(expected));
}

}  // namespace

// A deque does not move its elements when it grows at the end, so the returned reference and the
// `parent` pointers stay valid while more pins are added. `open_` is null at the top level.
Pin& StoredFormBase::Add(Kind kind, std::string name) {
  Pin& pin = pins_.emplace_back();
  pin.kind = kind;
  pin.parent = open_;
  pin.name = std::move(name);
  return pin;
}

Pin& StoredFormBase::AddField(int bit, std::string name, const Value& type) {
  Pin& pin = Add(Kind::kField, std::move(name));
  pin.bit = bit;
  // The pin is already counted here, so the first one gets n = 1 and no two pins share a number.
  pin.sample = SampleOf(type, static_cast<int>(pins_.size()));
  // An identifier that refers to something else is empty as kNoEntry, whereas the record's own, at
  // position 0, starts with the default value passed in `type`.
  pin.empty = std::holds_alternative<Z_ID>(type) && bit != 0 ? Value(kNoEntry) : type;
  pin.nullable = std::holds_alternative<Z_Date>(type);
  return pin;
}

// Has no setter or getter: Filled brings the value in through an import, and ForEachField passes
// over it.
void StoredFormBase::ModDate() { Add(Kind::kModDate, "moddate").sample = Z_LStringW(L"2024-02-29 12:00"); }

Pin& StoredFormBase::Packed(std::string name, int version_width, int version,
                            const std::function<void()>& content) {
  Pin& blob = Add(Kind::kBlob, std::move(name));
  blob.version_width = version_width;
  blob.version = version;
  // Set only after Add, so the blob itself lies at the top level and just the pins made by
  // `content` lie inside. Afterwards `open_` returns to null and not to an enclosing group, so
  // `content` must not open another one.
  open_ = &blob;
  content();
  open_ = nullptr;
  return blob;
}

void StoredFormBase::Slots(const std::function<void()>& content) {
  open_ = &Add(Kind::kSlots, "");
  content();
  open_ = nullptr;
}

// The checks proper, nested to reach the private pins. Each check creates its own objects, so none
// depends on what another left behind.
class StoredFormBase::Checks {
 public:
  explicit Checks(const StoredFormBase& form) : form_(form) {}

  /// Each setter changes its own field and no other, and marks its own position.
  void Setters() const {
    // A new object must show the empty values first; otherwise a setter without effect could go
    // unnoticed.
    ExpectFields(*form_.create_(), [](const Pin&) { return false; });
    ForEachField([&](const Pin& pin) {
      const auto object = form_.create_();
      pin.set(*object, pin.sample);
      ExpectFields(*object, [&](const Pin& other) { return &other == &pin; });
      ExpectBits(*object, pin.bit);
    });
  }

  void Archive() const {
    EXPECT_EQ(Store(*Filled()), Archived({}));
    const auto loaded = form_.create_();
    Load(*loaded, Archived({}));
    // Fields that are not archived must still be empty after loading, and loading must mark
    // nothing as changed.
    ExpectFields(*loaded, [](const Pin& pin) { return pin.archived; });
    ExpectBits(*loaded, kNoBit);
    EXPECT_EQ(Store(*loaded), Archived({}));

    // Flags all have the same sample, so they are told apart one at a time.
    ForEachField([&](const Pin& pin) {
      if (!std::holds_alternative<bool>(pin.sample)) return;
      const auto object = Filled();
      pin.set(*object, !std::get<bool>(pin.sample));
      EXPECT_EQ(Store(*object), Archived({.flipped = &pin}));
    });
  }

  // Tries each older version of the object, then of each blob while the rest stays current. Pins
  // that are not blobs have version 0, so the inner loop skips them.
  void OlderVersions() const {
    for (int version = form_.oldest_version_; version < form_.version_; ++version) Older({nullptr, version});
    for (const Pin& blob : form_.pins_) {
      for (int version = 1; version < blob.version; ++version) Older({&blob, version});
    }
  }

  void Exchange(const std::string& order) const {
    const Item item = Export(*Filled());
    std::multimap<std::string, Value> expected;
    for (const Pin& pin : form_.pins_) {
      if (!pin.name.empty())
        expected.emplace(pin.name, pin.kind == Kind::kBlob ? Value(Content(&pin, {})) : pin.sample);
    }
    // The slot arrays share one exported blob. It begins with a single byte, so a size of 1 means
    // that no array is pinned.
    if (Bytes slots = SlotsBlob(); slots.Size() > 1) expected.emplace("archiv1", slots);

    std::string names;
    for (int i = 0; i < item->GetCount(); ++i) {
      const std::string name(item->GetItemByIdx(i)->Name());
      SCOPED_TRACE(name);
      names += (i > 0 ? " " : "") + name;
      // Equal names keep their order of insertion in a multimap, so lower_bound matches repeated
      // names in the order of the pins. Each match is erased, and what remains at the end was not
      // exported.
      const auto pinned = expected.lower_bound(name);
      ASSERT_TRUE(pinned != expected.end() && pinned->first == name) << "is not pinned";
      ExpectSame(ValueOf(*item->GetItemByIdx(i)->GetExchangeValue()), pinned->second);
      expected.erase(pinned);
    }
    EXPECT_EQ(names, order);
    EXPECT_TRUE(expected.empty()) << "a pinned name is not exported";

    const auto imported = form_.create_();
    EXPECT_TRUE(form_.import_(*imported, item));
    // A field without a name still arrives if it lies in a blob or slot array, which is exported
    // as a whole.
    ExpectFields(*imported, [](const Pin& pin) { return !pin.name.empty() || pin.parent != nullptr; });
    std::string bits(form_.bit_count_, '0');
    for (const Pin& pin : form_.pins_) {
      if (form_.import_sets_bits_ && !pin.name.empty() && pin.bit != kNoBit)
        bits.at(bits.size() - 1 - pin.bit) = '1';
    }
    EXPECT_EQ(form_.bits_ != nullptr ? form_.bits_(*imported) : "", bits) << "the bits that the import sets";
  }

  void CopyAndEmpty() const {
    const auto source = Filled();
    const auto copy = form_.create_();
    form_.copy_(*source, *copy);
    ExpectBits(*copy, kNoBit);
    // The record's own identifier is set by hand, so the comparison holds whether or not copying
    // transfers it. This must follow the check of the positions, since the setter marks position
    // 0.
    ForEachField([&](const Pin& pin) {
      if (pin.bit == 0) pin.set(*copy, pin.sample);
    });
    ExpectFields(*copy, [](const Pin&) { return true; });
    if (form_.store_ != nullptr) {
      // Also covers the modification date and the sub-lists, which ExpectFields does not read.
      EXPECT_EQ(Store(*copy), Archived({}));
    }

    if (form_.set_empty_ == nullptr) return;
    form_.set_empty_(*source);
    ExpectFields(*source, [](const Pin& pin) { return pin.bit == 0; });
    ExpectBits(*source, kNoBit);
  }

 private:
  /// A departure from the current form: an older version of the object or of one blob, or one flag turned
  /// round.
  struct Variant {
    // Null means that `version` is that of the object itself.
    const Pin* blob = nullptr;
    std::optional<int> version = {};
    const Pin* flipped = nullptr;

    // `since` counts only against the version of the group that the pin lies in directly. The
    // recursion covers the rest: if a blob came with version 3, its fields are missing from
    // version 2 too, whatever their own `since`.
    bool Lacks(const Pin& pin) const {
      return (version && pin.parent == blob && pin.since > *version) ||
             (pin.parent != nullptr && Lacks(*pin.parent));
    }
  };

  void Older(const Variant& older) const {
    SCOPED_TRACE("version " + std::to_string(*older.version) +
                 (older.blob != nullptr ? " of " + older.blob->name : ""));
    const auto fresh = form_.create_();
    Load(*fresh, Archived(older));
    ExpectFields(*fresh, [&](const Pin& pin) { return pin.archived && !older.Lacks(pin); });
    // Loading into a filled object shows what becomes of a field that the older archive lacks: it
    // keeps its sample, or is emptied if pinned with ElseEmpty. A fresh object cannot tell the two
    // apart.
    const auto used = Filled();
    Load(*used, Archived(older));
    ExpectFields(*used, [&](const Pin& pin) { return !older.Lacks(pin) || !pin.else_empty; });
  }

  Bytes Archived(const Variant& variant) const { return Content(nullptr, variant); }

  /// The bytes of a blob or slot array, or with null those of the whole object.
  Bytes Content(const Pin* group, const Variant& variant) const {
    const int current = group != nullptr ? group->version : form_.version_;
    const int version = variant.blob == group ? variant.version.value_or(current) : current;
    Bytes bytes;
    // The object writes its version as one byte, or nothing for kNoVersion; a blob writes one or
    // four bytes, by its width. A slot array has width 0 and starts with its number of slots
    // instead.
    if (group != nullptr ? group->version_width == 1 : current > 0) bytes.U8(version);
    if (group != nullptr && group->version_width == 4) bytes.I32(version);
    if (group != nullptr && group->kind == Kind::kSlots) {
      bytes.I32(static_cast<int>(std::ranges::count(form_.pins_, group, &Pin::parent)));
    }
    for (const Pin& pin : form_.pins_) {
      if (pin.parent != group || !pin.archived || variant.Lacks(pin)) continue;
      if (pin.nullable) bytes.Bool(true);
      // A nested blob goes through BlobField, while a slot array is written inline. Both recurse
      // with the same variant, so a departure deep inside reaches its place.
      if (pin.kind == Kind::kBlob)
        bytes.BlobField(Content(&pin, variant));
      else if (pin.kind == Kind::kSlots)
        bytes.Raw(Content(&pin, variant));
      else if (pin.kind == Kind::kBytes)
        bytes.Raw(pin.bytes);
      else
        bytes.Raw(BytesOf(&pin == variant.flipped ? Value(!std::get<bool>(pin.sample)) : pin.sample));
    }
    return bytes;
  }

  Bytes SlotsBlob() const {
    Bytes bytes = Bytes().U8(1);
    for (const Pin& pin : form_.pins_) {
      if (pin.kind == Kind::kSlots) bytes.Raw(Content(&pin, {}));
    }
    return bytes;
  }

  std::unique_ptr<IObject> Filled() const {
    auto object = form_.create_();
    // The date is imported before the setters run, so the samples have the last word. A class
    // pinned with ModDate therefore needs an exchange form.
    for (const Pin& pin : form_.pins_) {
      if (pin.kind != Kind::kModDate) continue;
      EXPECT_TRUE(form_.import_(*object, Item().With("moddate", X_String(std::get<Z_LStringW>(pin.sample)))));
    }
    for (const Pin& pin : form_.pins_) {
      if (pin.set) pin.set(*object, pin.sample);
    }
    return object;
  }

  Bytes Store(const IObject& object) const {
    // The size is asked for before storing and must equal what is then written.
    const int size = form_.size_(object);
    Z_Archive archive;
    form_.store_(object, archive);
    EXPECT_EQ(size, archive.CurrentSize());
    return Bytes(archive);
  }

  void Load(IObject& object, const Bytes& bytes) const {
    Z_Archive archive = bytes.ToArchive();
    form_.load_(object, archive);
    // The load must consume the archive exactly; a field read too many or too few shows here even
    // if the values look right.
    EXPECT_EQ(archive.CurrentIdx(), bytes.Size());
  }

  Item Export(const IObject& object) const {
    Item item;
    EXPECT_TRUE(form_.export_(object, item));
    return item;
  }

  void ForEachField(const std::function<void(const Pin&)>& action) const {
    for (std::size_t i = 0; i < form_.pins_.size(); ++i) {
      const Pin& pin = form_.pins_[i];
      if (pin.kind != Kind::kField) continue;
      SCOPED_TRACE("pin " + std::to_string(i) + ", bit " + std::to_string(pin.bit) + " " + pin.name);
      action(pin);
    }
  }

  /// The fields for which `is_filled` holds have their samples, and all others their empty values.
  void ExpectFields(IObject& object, const std::function<bool(const Pin&)>& is_filled) const {
    ForEachField(
        [&](const Pin& pin) { ExpectSame(pin.get(object), is_filled(pin) ? pin.sample : pin.empty); });
  }

  void ExpectBits(const IObject& object, int only_bit) const {
    std::string expected(form_.bit_count_, '0');
    // The text has the highest position first, as std::bitset writes it: with 7 positions,
    // position 2 gives "0000100".
    if (only_bit != kNoBit && form_.bit_count_ > 0) expected.at(expected.size() - 1 - only_bit) = '1';
    EXPECT_EQ(form_.bits_ != nullptr ? form_.bits_(object) : "", expected);
  }

  const StoredFormBase& form_;
};

void StoredFormBase::Verify(const std::string& exchange_order) const {
  // Installed before the first check, so that a message from any of them is caught and fails the
  // last expectation.
  Messages messages;
  const Checks checks(*this);
  checks.Setters();
  if (store_ != nullptr) {
    checks.Archive();
    checks.OlderVersions();
  }
  if (export_ != nullptr) checks.Exchange(exchange_order);
  checks.CopyAndEmpty();
  EXPECT_THAT(messages.Take(), IsEmpty());
}

}  // namespace tarv::test
