#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/Testing.h"

// Objects of the library's classes with enough data that reading and writing them allocates often: long
// texts, sub-lists, blobs, maps and lists with placeholders.
namespace tarv::test {

/// The three ways of copying a list or a map, and the way of copying a record.
enum class Copying { kCopyFrom, kAssignment, kConstruction, kCopyDataTo };

/// One object, behind the operations that the tests run on every kind.
class Subject {
 public:
  virtual ~Subject() = default;

  virtual int Size() const = 0;
  virtual void Store(Z_Archive& archive) const = 0;
  virtual void Load(Z_Archive& archive) = 0;
  /// Both answer false for a class without an exchange form.
  virtual bool Export(Z_ExchangeItemClass* item) const = 0;
  virtual bool Import(const Z_ExchangeItemClass* item) = 0;
  /// Places a page of rows; false for a class that is not loaded page by page.
  virtual bool AddPage(const Z_ExchangeItemClass* page) = 0;
  /// Makes this object a copy of `source`, of the same kind, in the way `how`; what `CopyFrom` answers,
  /// otherwise true. False for a class that is not copied that way.
  virtual bool CopyOf(const Subject& source, Copying how) = 0;
  /// Sized and stored into a new archive, as a host does; the size must be what was written. A class that is
  /// not archived gives its exchange form instead, flattened into bytes.
  virtual Bytes Stored() const = 0;
};

/// A class, and what to fill its objects with.
struct Kind {
  std::string name;
  /// Variant 0 is a new object, 1 the one under test, 2 one with other data to be read over.
  std::function<std::unique_ptr<Subject>(int variant)> make;
  bool exchanged = false;
  bool archived = true;
  /// Whether it is a list, whose import never throws.
  bool list = false;
  /// The ways in which it is copied over variant 2: a list or a map in the first three.
  std::vector<Copying> copyings = {};
  /// For a record, which copies field after field: its maps, each in its stored form. A copy that fails
  /// leaves each with its own entries or with those of the source, whichever other fields it copied.
  std::function<std::vector<Bytes>(Subject& record)> maps = nullptr;
  /// For a list that is loaded page by page: the rows of its page, and the page with the first `rows` of
  /// them.
  int page_rows = 0;
  std::function<Item(int rows)> page = nullptr;
  /// For a record whose comparison unpacks the blobs that it was given: the comparison of two of variant 1.
  std::function<bool(Subject& object, Subject& other)> compare = nullptr;
};

/// A maker whose short name has `length` characters.
Kind MakerWithLongName(int length);
/// A list of three makers.
Kind Makers();
/// An assembly profile with `rows` corner joints. It has no exchange form.
Kind AssemblyProfile(int rows);
/// Profile measures whose blob holds assembly profiles with corner joints.
Kind MeasuresWithAssembly();
/// The map of permitted profiles, by itself. It has no exchange form.
Kind PermittedProfiles();
/// A map of graduations, whose keys are numbers and whose values are rows.
Kind Graduations();
/// A frame whose permitted profiles and coupling systems travel in blobs. It is copied by `CopyDataTo`.
Kind FrameWithPermittedProfiles();
/// The same, given its own blob of permitted profiles, which it has not unpacked.
Kind FrameGivenItsPermittedProfiles();
/// Values that archive themselves, each loaded by itself as a host may: a map that overrides the map's
/// archive form, an array of texts, a grid entry without a version, an archive inside an archive, and a
/// host's own blob field.
Kind UValues();
Kind Texts();
Kind GridEntry();
Kind NestedArchive();
Kind BlobField();
/// A list of frames whose print texts are blobs that they keep as they stand.
Kind FramesWithPrintTexts();
/// A price list with placeholders, whose rows hold price scales, and a page of three such rows.
Kind PagedPrices();
/// A U-value combination with profiles at each position, which travel in its blob.
Kind ProfileCombination();
/// The three lists of a difference package that travel only in the exchange tree, each with its class number
/// and rows, and the detail rows with their item too.
Kind DetailRows();
Kind MassDataRows();
Kind ReferenceFindings();

}  // namespace tarv::test
