#pragma once

#include <array>

#include "tarv/foundation/Record.h"
#include "tarv/foundation/table/BlobFields.h"
#include "tarv/runtime/VersionReport.h"

// How a class states its stored form: see docs/architecture.md. Only the class's own source file includes
// this.
namespace tarv {

/// The members that every top-level record has.
struct CommonFields {
  static constexpr auto kId = &RecordBase::zid_;
  static constexpr auto kModDate = &RecordBase::mod_date_;
};

/// A record's own identifier in the few classes whose `CopyDataTo` copies it. `SetEmpty` keeps it.
struct CopiedOwnId : Field<RecordBase, Z_ID> {
  constexpr explicit CopiedOwnId(std::string_view exchange_name = {})
      : Field(CommonFields::kId, exchange_name) {}
  template <class R>
  void Empty(R&, Blank<R>&) const {}
};

/// A record's own identifier, which is neither copied nor emptied.
struct OwnId : CopiedOwnId {
  using CopiedOwnId::CopiedOwnId;
  void Copy(const RecordBase&, RecordBase&) const {}
};

inline constexpr OwnId kOwnId{"zid"};
/// The modification date is archived in front of a record's blobs, but exchanged behind them.
inline constexpr auto kModDate = Field{CommonFields::kModDate, "moddate"}.ExchangedLast();

/// The operations of the class that `Form` describes.
template <class Form>
struct Operations {
  using R = typename Form::R;

  /// A copy, because g++ 12 folds no reads from a constant whose template arguments were deduced.
  static constexpr auto kFields = Form::kFields;

  static constexpr auto ExchangeNames() {
    constexpr std::size_t kCount = [] {
      std::size_t count = 0;
      kFields.ForEachExchanged([&](const auto&) { ++count; });
      return count;
    }();
    std::array<std::string_view, kCount> names;
    auto next = names.begin();
    kFields.ForEachExchanged([&](const auto& row) { *next++ = row.name; });
    return names;
  }
  static constexpr auto kExchangeNames = ExchangeNames();

  static R& Typed(IObject& object) { return static_cast<R&>(object); }
  static const R& Typed(const IObject& object) { return static_cast<const R&>(object); }

  static IObject* Create(const Z_ID& id) { return new R(id); }
  static void Copy(const IObject& source, IObject& target) { kFields.Copy(Typed(source), Typed(target)); }
  static bool Equal(const IObject& own, const IObject& other) {
    return kFields.Equal(Typed(own), Typed(other));
  }
  static void Empty(IObject& object) {
    Blank<R> blank;
    kFields.Empty(Typed(object), blank);
  }

  static int Size(const IObject& object, Z_ArchiveInfo* info) {
    return AddSizes(1, kFields.Size(Typed(object), info));
  }
  static void Store(const IObject& object, Z_Archive& archive, Z_ArchiveInfo* info) {
    if (kFields.IsOwnBlob(Typed(object), archive)) [[unlikely]]
      return RefuseToStoreInto(archive, "a record cannot be stored into a blob of its own");
    ArchiveWriter out(archive);
    out.StoreUByte(Form::kFacts.version);
    kFields.Store(Typed(object), out, info);
  }
  static void Load(IObject& object, Z_Archive& archive, Z_ArchiveInfo* info) {
    // The reading may be what keeps the archive alive, so it outlasts the load.
    Reading in{archive, info, 0};
    Loading(archive, [&]() TARV_FOLD {
      in.version = R::kSchema.LoadVersion(archive);
      kFields.Load(Typed(object), in);
    });
  }

  static bool Export(const IObject& object, Z_ExchangeItemClass& item) {
    Exporter out(kExchangeNames);
    kFields.Export(Typed(object), out);
    return out.AppendTo(item);
  }
  static bool Import(IObject& object, const Z_ExchangeItemClass& item) {
    Importer in(item, kExchangeNames);
    kFields.Import(Typed(object), in);
    return in.Failures() == 0;
  }

  static const Z_LStringW& TextKey(const IObject& object) { return Typed(object).*Form::kKey; }
  static int NumberKey(const IObject& object) { return Typed(object).*Form::kKey; }
};

/// "ZTarvHersteller" for ".../ZTarvHersteller.cpp".
constexpr std::string_view FileStem(std::string_view path) {
  path.remove_prefix(path.find_last_of("/\\") + 1);
  return path.substr(0, path.find('.'));
}

/// The schema of the class that `Form` describes, with the operations that the class's bases call for.
template <class Form>
constexpr Schema Describe(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  using R = typename Form::R;
  using Of = Operations<Form>;
  constexpr bool kIsRecord = std::is_base_of_v<RecordBase, R>;
  constexpr bool kIsCompared = requires(const R& row) { row.IsEqual(&row); };

  Schema schema{.facts = Form::kFacts, .file = FileStem(file), .line = line};
  if constexpr (kIsRecord) {
    schema.create = Of::Create;
    schema.empty = Of::Empty;
  }
  if constexpr (kIsRecord || kIsCompared) schema.copy = Of::Copy;
  if constexpr (kIsCompared) schema.equal = Of::Equal;
  if constexpr (requires { &R::StoreToArchive; }) {
    schema.size = Of::Size;
    schema.store = Of::Store;
    schema.load = Of::Load;
  }
  if constexpr (requires { &R::ToExchangeItem; }) {
    schema.export_fields = Of::Export;
    schema.import_fields = Of::Import;
    schema.exchange_names = Of::kExchangeNames;
  }
  if constexpr (requires(const R& record) { (record.*Form::kKey).IsEmpty(); }) {
    schema.text_key = Of::TextKey;
  } else if constexpr (requires { Form::kKey; }) {
    schema.number_key = Of::NumberKey;
  }
  return schema;
}

}  // namespace tarv
