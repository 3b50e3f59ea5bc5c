#pragma once

#include "tarv/foundation/table/Table.h"

// The rows for blobs that hold other members of their object.
namespace tarv {

/// The number that a packed blob begins with. Any value is read without a report; it only opens the gates.
struct BlobVersion {
  /// In bytes: 1, 4, or 0 for a blob without a version.
  int width;
  int written;

  void Store(Z_Archive& archive) const {
    if (width == 1) archive.StoreUByte(static_cast<unsigned char>(written));
    if (width == 4) archive.StoreInt32(written);
  }
  int Load(Z_Archive& archive) const {
    return width == 1 ? archive.LoadUByte() : width == 4 ? archive.LoadInt32() : written;
  }
};

constexpr BlobVersion ByteVersion(int written) { return {1, written}; }
constexpr BlobVersion IntVersion(int written) { return {4, written}; }
inline constexpr BlobVersion kUnversioned{0, 0};

/// What a packed blob holds: a version and a table of its own.
template <class... Rows>
struct BlobLayout {
  BlobVersion version;
  Table<Rows...> fields;

  template <class R>
  void Pack(const R& object, const PackedBlob& blob) const {
    blob.Pack(AddSizes(version.width, fields.Size(object, nullptr)), [&](Z_Archive& archive) {
      version.Store(archive);
      fields.Store(object, archive, nullptr);
    });
  }

  /// A blob that is cut short is refused before anything is emptied.
  template <class R>
  bool Unpack(R& object, const PackedBlob& blob) const {
    return fields.Apply([&](const auto&... rows) {
      SetAside aside(object.*rows.member...);
      const auto empty_first = [&] {
        if (IsCutShort(blob.Handle())) return;
        Blank<R> blank;
        fields.ForEachAt([&]<std::size_t kAt>(std::integral_constant<std::size_t, kAt>, const auto& row) {
          if (!row.emptied_first) return;
          aside.template Take<kAt>();
          row.Empty(object, blank);
        });
      };
      return blob.Unpack(aside, empty_first, [&](Z_Archive& archive) { Read(object, archive, aside); });
    });
  }

  /// Whether the blob may be written: a handle that was given is read into an object of its own.
  template <class R>
  bool ReadsBack(const PackedBlob& blob) const {
    return blob.ReadsBack([&](Z_Archive& archive) {
      R scratch;
      Read(scratch, archive, SetsNothingAside());
    });
  }

 private:
  template <class R, class Aside>
  void Read(R& object, Z_Archive& archive, Aside&& aside) const {
    fields.Load(object, {archive, nullptr, version.Load(archive)}, aside);
  }
};

/// A `PackedBlob` member and the members that travel inside it. Those have no row in the class's own table.
template <class R, class... Rows>
struct Packed : Field<R, PackedBlob> {
  constexpr Packed(Field<R, PackedBlob> blob, BlobVersion version, Rows... rows)
      : Field<R, PackedBlob>(blob), layout{version, Table<Rows...>(rows...)} {}

  void Pack(const R& object) const { layout.Pack(object, object.*this->member); }
  bool Unpack(R& object) const { return layout.Unpack(object, object.*this->member); }

  /// A blob that would not read back is not written: storing fails the archive, exporting fails the export.
  TARV_FOLD void Store(const R& object, ArchiveWriter& out, Z_ArchiveInfo* info) const {
    if (!ReadsBack(object)) [[unlikely]]
      return out.RefuseUnreadableBlob();
    Field<R, PackedBlob>::Store(object, out, info);
  }
  void Export(const R& object, Exporter& out) const {
    if (!ReadsBack(object)) return out.RefuseUnreadableBlob();
    Field<R, PackedBlob>::Export(object, out);
  }
  bool ReadsBack(const R& object) const { return layout.template ReadsBack<R>(object.*this->member); }
  /// For comparisons, which must not undo what the host has edited since the last packing.
  bool UnpackPending(R& object) const { return !(object.*this->member).IsPending() || Unpack(object); }

  void Copy(const R& source, R& target) const {
    Field<R, PackedBlob>::Copy(source, target);
    layout.fields.Copy(source, target);
  }
  void Empty(R& object, Blank<R>& blank) const {
    object.*this->member = PackedBlob();
    layout.fields.Empty(object, blank);
  }

  BlobLayout<Rows...> layout;
};

/// Arrays that the exchange form carries together in one blob, behind all other values. The blob exists only
/// there: in a record each array also has a row of its own, by which it is archived, copied and emptied.
template <class... Rows>
struct ArraysBlob {
  constexpr ArraysBlob(std::string_view exchange_name, BlobVersion version, Rows... arrays)
      : name(exchange_name), layout{version, Table<Rows...>(arrays...)} {}

  void Export(const auto& object, Exporter& out) const {
    const PackedBlob blob;
    layout.Pack(object, blob);
    out.Add(blob);
  }
  void Import(auto& object, Importer& in) const {
    PackedBlob blob;
    if (in.Read(blob) && !layout.Unpack(object, blob)) in.Fail();
  }

  // It has no share in any other operation.
  void Pack(const IObject&) const {}
  bool Unpack(IObject&) const { return true; }
  int Size(const IObject&, Z_ArchiveInfo*) const { return 0; }
  void Store(const IObject&, ArchiveWriter&, Z_ArchiveInfo*) const {}
  bool IsIn(const Reading&) const { return false; }
  void Load(IObject&, const Reading&) const {}
  void Copy(const IObject&, IObject&) const {}
  void Empty(IObject&, auto&) const {}

  static constexpr bool archived = false;
  static constexpr bool empty_if_older = false;
  static constexpr bool exchanged_last = true;
  std::string_view name;
  BlobLayout<Rows...> layout;
};

/// The named-slot arrays of a record, as the blob "archiv1": the byte 1 and the arrays in the order given.
template <class... Members>
constexpr auto SlotsBlob(Members... arrays) {
  return ArraysBlob("archiv1", ByteVersion(1), Field{arrays}...);
}

}  // namespace tarv
