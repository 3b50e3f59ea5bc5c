#pragma once

#include <limits>
#include <string_view>

#include "tarv/foundation/table/FieldExchange.h"
#include "tarv/foundation/table/MemberOperations.h"

namespace tarv {

/// An archive that is being read, and the version that the object in it was written with.
struct Reading {
  Z_Archive& archive;
  Z_ArchiveInfo* info;
  int version;
  /// The handle by which the object held `archive` itself, kept until the reading ends.
  mutable Blob source = {};

  /// Keeps the archive alive when `blob` is it, since the object is about to let go of it.
  void KeepIfSource(const Blob& blob) const {
    if (!blob.IsNull() && &*blob == &archive) source = blob;
  }
};

/// An object of the class `R` whose members hold the empty values. It is made once for the class, when first
/// asked for, and is never changed: emptying a field of a record costs no new record.
template <class R>
class Blank {
 public:
  [[gnu::noinline]] const R& Get() const {
    static const R object;
    return object;
  }
};

/// One row of a class's table: a member, its exchange name if it has one, and what is special about it.
///
/// Every operation on an object asks each row to do its share. Where a single class needs something odd, it
/// derives a row from this one and hides the one step that differs. (Nested in `Form`, such a row can
/// inherit a constructor but not define one.)
template <class Owner, class T>
struct Field {
  constexpr explicit Field(T Owner::*field, std::string_view exchange_name = {})
      : member(field), name(exchange_name) {}

  /// Archives hold the field from this version on. Reading an older one keeps its value.
  constexpr Field Since(int version) const { return With(&Field::since, version); }
  /// Reading an older version empties the field instead.
  constexpr Field ElseEmpty() const { return With(&Field::empty_if_older, true); }
  /// Inside a packed blob: unpacking empties the field first, even when there is no blob.
  constexpr Field EmptiedFirst() const { return With(&Field::emptied_first, true); }
  /// Both readers pass the value through `normaliser`. A setter that does so too calls it itself.
  constexpr Field Coded(T (*normaliser)(const T&)) const { return With(&Field::normalise, normaliser); }
  /// The field has no place in the archive. One whose places in archive and exchange differ has two rows: one
  /// without a name, and one that is not archived.
  constexpr Field NotArchived() const { return With(&Field::archived, false); }
  /// The field is exchanged behind all those that are not marked so.
  constexpr Field ExchangedLast() const { return With(&Field::exchanged_last, true); }
  /// How `IsEqual` treats the field, if not exactly.
  constexpr Field ComparedBy(bool (*equal)(const T& own, const T& other)) const {
    return With(&Field::compare, equal);
  }
  constexpr Field NotCompared() const { return With(&Field::compared, false); }

  // The steps. `Pack` comes before sizing and exporting, `Unpack` after loading and importing.

  void Pack(const Owner& object) const {
    if constexpr (std::is_same_v<T, PermittedKeys>) (object.*member).Pack();
  }
  /// False when a blob is damaged.
  bool Unpack(Owner& object) const {
    if constexpr (std::is_same_v<T, PermittedKeys>) return (object.*member).Unpack();
    return true;
  }

  TARV_FOLD int Size(const Owner& object, Z_ArchiveInfo* info) const {
    return members::Size(object.*member, info);
  }
  TARV_FOLD void Store(const Owner& object, ArchiveWriter& out, Z_ArchiveInfo* info) const {
    if constexpr (std::is_same_v<T, PermittedKeys>) {
      if (!(object.*member).ReadsBack()) [[unlikely]]
        return out.RefuseUnreadableBlob();
    }
    members::Store(out, object.*member, info);
  }
  /// Whether the archive holds the field at this point.
  TARV_FOLD bool IsIn(const Reading& in) const { return in.version >= since; }
  TARV_FOLD void Load(Owner& object, const Reading& in) const {
    members::Load(in.archive, object.*member, in.info);
    if (!in.archive.HasFailed()) Normalise(object);
  }

  /// Both are only asked of a row with a name.
  void Export(const Owner& object, Exporter& out) const {
    if constexpr (std::is_same_v<T, PermittedKeys>) {
      if (!(object.*member).ReadsBack()) return out.RefuseUnreadableBlob();
    }
    if constexpr (kExchangeable) out.Add(object.*member);
  }
  void Import(Owner& object, Importer& in) const {
    if constexpr (kExchangeable) {
      if (in.Read(object.*member)) Normalise(object);
    }
  }

  void Copy(const Owner& source, Owner& target) const { members::Copy(source.*member, target.*member); }
  template <class R>
  void Empty(R& object, Blank<R>& blank) const {
    members::Empty(object.*member, [&]() -> const T& { return blank.Get().*member; });
  }
  bool Equal(const Owner& own, const Owner& other) const {
    if (!compared) return true;
    return compare != nullptr ? compare(own.*member, other.*member)
                              : members::Equal(own.*member, other.*member);
  }

  T Owner::*member;
  std::string_view name;
  int since = std::numeric_limits<int>::min();
  bool empty_if_older = false;
  bool emptied_first = false;
  bool archived = true;
  bool exchanged_last = false;
  bool compared = true;
  T (*normalise)(const T&) = nullptr;
  bool (*compare)(const T&, const T&) = nullptr;

 private:
  static constexpr bool kExchangeable = requires(Exporter & out, const T& value) { out.Add(value); };

  template <class Property>
  constexpr Field With(Property Field::*property, Property value) const {
    Field changed = *this;
    changed.*property = value;
    return changed;
  }

  TARV_FOLD void Normalise(Owner& object) const {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      if (normalise != nullptr) object.*member = normalise(object.*member);
    }
  }
};

/// A measure that archives hold as an int before `version`.
template <class Owner>
struct IntBefore : Field<Owner, double> {
  constexpr IntBefore(int version, Field<Owner, double> measure)
      : Field<Owner, double>(measure), double_since(version) {}

  void Load(Owner& object, const Reading& in) const {
    if (in.version >= double_since) return Field<Owner, double>::Load(object, in);
    if (int whole = 0; in.archive.Read(whole)) object.*this->member = whole;
  }

  int double_since;
};

}  // namespace tarv
