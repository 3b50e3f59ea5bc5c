// Every allocation that an operation makes is made to fail in turn, one run for each, until a run has none
// left to fail. Whichever fails, the archive stays sound, the objects can still be stored, read again and
// deleted, nothing leaks, and the run in which nothing fails gives what it always gives. An operation that
// tells of no failure, by an exception, a failed archive or the answer false, has done all of its work; a
// page that fails keeps the rows that it placed.

#include <cstring>
#include <new>

#include "allocation/FailingAllocator.h"
#include "allocation/Subjects.h"

namespace tarv::test {
namespace {

enum class Operation { kStore, kLoadIntoNew, kLoadOverData, kExport, kImport, kPlacePage, kCopy, kCompare };

/// The capacity of an archive that is made for the stored size exactly.
constexpr int kExactly = -1;

/// What one run of an operation left: the bytes that it wrote, or the stored form of what it filled. After a
/// failure the operation is run again without one, on the same objects, and this is what that gives.
struct Outcome {
  bool failed = false;
  Bytes result;
};

// Both print sizes instead of the bytes, which may be many.

/// Whether `bytes` are the first of `whole`.
::testing::AssertionResult BeginsLike(const Bytes& bytes, const Bytes& whole) {
  if (bytes.Size() <= whole.Size() && bytes == whole.First(bytes.Size()))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the " << bytes.Size() << " bytes do not begin the " << whole.Size();
}

::testing::AssertionResult Same(const Bytes& bytes, const Bytes& expected) {
  if (bytes == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the " << bytes.Size() << " bytes differ from the " << expected.Size() << " expected";
}

/// Whether the position of an archive lies within its bytes, which is what makes them safe to look at.
bool HoldsItsPosition(const Z_Archive& archive) {
  EXPECT_GE(archive.CurrentIdx(), 0);
  EXPECT_LE(archive.CurrentIdx(), archive.CurrentSize());
  return archive.CurrentIdx() >= 0 && archive.CurrentIdx() <= archive.CurrentSize();
}

/// What an exception has left of an archive: its position lies within its bytes, and further writes and reads
/// are safe, or refused when it has failed.
void ExpectSound(Z_Archive& archive) {
  if (!HoldsItsPosition(archive)) return;
  const int at = archive.CurrentIdx();
  const Blob blob = Bytes().I32(1).ToBlob();
  archive.StoreInt32(7);
  archive.StoreText("abc");
  archive.StoreText(std::string(300, 'x'));
  if (std::byte* claimed = archive.Claim(8)) std::memset(claimed, 0, 8);
  Store(archive, blob, nullptr);
  const int written = 4 + TextSize(3) + TextSize(300) + 8 + SizeOf(blob, nullptr);
  EXPECT_EQ(archive.CurrentIdx(), archive.HasFailed() ? at : at + written);
  EXPECT_LE(archive.CurrentIdx(), archive.CurrentSize());
  archive.Reset();
  archive.LoadInt32();
  EXPECT_LE(archive.CurrentIdx(), archive.CurrentSize());
}

/// What an action did with the allocator armed.
struct ArmedRun {
  /// Whether an allocation failed.
  bool failed = false;
  /// Whether its `std::bad_alloc` ended the action.
  bool threw = false;
};

template <class Action>
ArmedRun RunArmed(const AllocationFaults& faults, Action action) {
  const ArmedAllocator armed(faults);
  ArmedRun run;
  try {
    action();
  } catch (const std::bad_alloc&) {
    run.threw = true;
  }
  run.failed = armed.HasFailed();
  return run;
}

Outcome Storing(const Kind& kind, int capacity, const AllocationFaults& faults) {
  const auto object = kind.make(1);
  const Bytes whole = object->Stored();
  Z_Archive archive(capacity == kExactly ? whole.Size() : capacity);
  const ArmedRun armed = RunArmed(faults, [&] {
    object->Size();
    object->Store(archive);
  });
  Outcome run;
  run.failed = armed.failed;
  if (!armed.threw && !archive.HasFailed()) {
    // A store that tells of no failure wrote the whole object.
    run.result = Bytes(archive);
    return run;
  }
  EXPECT_TRUE(armed.failed);
  if (HoldsItsPosition(archive)) {
    EXPECT_TRUE(BeginsLike(Bytes(archive), whole));
    ExpectSound(archive);
    run.result = object->Stored();
  }
  return run;
}

Outcome Loading(const Kind& kind, int variant, const AllocationFaults& faults) {
  const Bytes source = kind.make(1)->Stored();
  const auto object = kind.make(variant);
  Z_Archive archive = source.ToArchive();
  const ArmedRun armed = RunArmed(faults, [&] { object->Load(archive); });
  Outcome run;
  run.failed = armed.failed;
  if (armed.threw || archive.HasFailed()) {
    EXPECT_TRUE(armed.failed);
    EXPECT_TRUE(archive.HasFailed()) << "a load that ends by an exception has not read its object whole";
    ExpectSound(archive);
    object->Stored();
    Z_Archive again = source.ToArchive();
    object->Load(again);
  } else {
    // A load that tells of no failure read the whole object.
    EXPECT_EQ(archive.CurrentIdx(), source.Size());
  }
  run.result = object->Stored();
  return run;
}

Outcome Exporting(const Kind& kind, const AllocationFaults& faults) {
  const auto object = kind.make(1);
  const Bytes before = object->Stored();
  Item item;
  bool answer = false;
  Outcome run;
  run.failed = RunArmed(faults, [&] { answer = object->Export(item); }).failed;
  EXPECT_TRUE(Same(object->Stored(), before)) << "exporting changes nothing";
  if (run.failed && !answer) {
    item = Item();
    answer = object->Export(item);
  }
  EXPECT_TRUE(answer);
  const auto imported = kind.make(0);
  EXPECT_TRUE(imported->Import(item));
  run.result = imported->Stored();
  return run;
}

/// An import; that of a list answers false for a row that cannot be allocated, and never throws.
Outcome Importing(const Kind& kind, const AllocationFaults& faults) {
  Item item;
  EXPECT_TRUE(kind.make(1)->Export(item));
  const auto object = kind.make(0);
  bool answer = false;
  Outcome run;
  const ArmedRun armed = RunArmed(faults, [&] { answer = object->Import(item); });
  run.failed = armed.failed;
  EXPECT_FALSE(kind.list && armed.threw) << "a list answers false";
  if (run.failed && !answer) {
    object->Stored();
    answer = object->Import(item);
  }
  EXPECT_TRUE(answer);
  run.result = object->Stored();
  return run;
}

/// How many allocations placing the page's first `rows` into a new list makes.
std::int64_t AllocationsToPlace(const Kind& kind, int rows) {
  const Item page = kind.page(rows);
  const auto list = kind.make(0);
  const ArmedAllocator counting;
  list->AddPage(page);
  return counting.Allocations();
}

/// What a new list holds when allocation `nth` of placing the page fails in one of its rows: the rows in
/// front of that one, whose allocations all come before it.
Bytes RowsInFront(const Kind& kind, std::int64_t nth) {
  int rows = 0;
  while (rows < kind.page_rows && AllocationsToPlace(kind, rows + 1) < nth) ++rows;
  const auto list = kind.make(0);
  EXPECT_TRUE(list->AddPage(kind.page(rows)));
  return list->Stored();
}

/// A page placed into a new list. When that fails, it answers false without a message or an exception, and
/// keeps the rows that it placed; the page placed again then fills in the others.
Outcome Placing(const Kind& kind, const AllocationFaults& faults) {
  const Item page = kind.page(kind.page_rows);
  const auto list = kind.make(0);
  Messages messages;
  bool answer = false;
  const ArmedRun armed = RunArmed(faults, [&] { answer = list->AddPage(page); });
  EXPECT_FALSE(armed.threw);
  Outcome run;
  run.failed = armed.failed;
  EXPECT_THAT(messages.Take(), IsEmpty());
  if (run.failed && !answer) {
    EXPECT_TRUE(Same(list->Stored(), RowsInFront(kind, faults.fail_nth)));
    answer = list->AddPage(page);
  }
  EXPECT_TRUE(answer);
  run.result = list->Stored();
  return run;
}

/// Whether each map holds what it held before or what the source holds.
::testing::AssertionResult OwnOrSources(const std::vector<Bytes>& maps, const std::vector<Bytes>& before,
                                        const std::vector<Bytes>& sources) {
  for (std::size_t i = 0; i < maps.size(); ++i) {
    if (maps[i] != before[i] && maps[i] != sources[i]) return ::testing::AssertionFailure() << "map " << i;
  }
  return ::testing::AssertionSuccess();
}

/// A list, map or record copied over one with other data. A list or map that fails to copy is left as it
/// was; so is every map of a record.
Outcome CopyingOver(const Kind& kind, Copying how, const AllocationFaults& faults) {
  const auto source = kind.make(1);
  const auto target = kind.make(2);
  const Bytes before = target->Stored();
  const std::vector<Bytes> maps_before = kind.maps != nullptr ? kind.maps(*target) : std::vector<Bytes>();
  bool answer = false;
  const ArmedRun armed = RunArmed(faults, [&] { answer = target->CopyOf(*source, how); });
  Outcome run;
  run.failed = armed.failed;
  if (armed.threw || !answer) {
    EXPECT_TRUE(armed.failed);
    if (kind.maps == nullptr) {
      EXPECT_TRUE(Same(target->Stored(), before)) << "a copy that fails changes nothing";
    } else {
      EXPECT_TRUE(OwnOrSources(kind.maps(*target), maps_before, kind.maps(*source)));
    }
    answer = target->CopyOf(*source, how);
  }
  EXPECT_TRUE(answer);
  run.result = target->Stored();
  return run;
}

/// A comparison, which unpacks what the object was given. Whichever allocation fails, the object stays as it
/// was: it stores the same bytes.
Outcome Comparing(const Kind& kind, const AllocationFaults& faults) {
  const auto object = kind.make(1);
  const auto other = kind.make(1);
  bool equal = false;
  const ArmedRun armed = RunArmed(faults, [&] { equal = kind.compare(*object, *other); });
  EXPECT_TRUE(equal || armed.threw);
  Outcome run;
  run.failed = armed.failed;
  run.result = object->Stored();
  return run;
}

struct Case {
  Kind kind;
  std::string what;
  Operation operation;
  int capacity = 0;
  Copying copying = Copying::kCopyFrom;
};

Outcome RunOnce(const Case& test, const AllocationFaults& faults) {
  Messages messages;
  Outcome run;
  switch (test.operation) {
    case Operation::kStore:
      run = Storing(test.kind, test.capacity, faults);
      break;
    case Operation::kLoadIntoNew:
      run = Loading(test.kind, 0, faults);
      break;
    case Operation::kLoadOverData:
      run = Loading(test.kind, 2, faults);
      break;
    case Operation::kExport:
      run = Exporting(test.kind, faults);
      break;
    case Operation::kImport:
      run = Importing(test.kind, faults);
      break;
    case Operation::kPlacePage:
      run = Placing(test.kind, faults);
      break;
    case Operation::kCopy:
      run = CopyingOver(test.kind, test.copying, faults);
      break;
    case Operation::kCompare:
      run = Comparing(test.kind, faults);
      break;
  }
  EXPECT_THAT(messages.Take(), IsEmpty()) << "a lack of memory is no damage";
  return run;
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const Kind& kind :
       {MakerWithLongName(200'000), Makers(), AssemblyProfile(100), MeasuresWithAssembly(),
        PermittedProfiles(), Graduations(), FrameWithPermittedProfiles(), FrameGivenItsPermittedProfiles(),
        FramesWithPrintTexts(), PagedPrices(), UValues(), Texts(), GridEntry(), NestedArchive(), BlobField(),
        ProfileCombination(), DetailRows(), MassDataRows(), ReferenceFindings()}) {
    if (kind.archived) {
      for (const int capacity : {0, 16}) {
        cases.push_back(
            {kind, "stored into room for " + std::to_string(capacity), Operation::kStore, capacity});
      }
      cases.push_back({kind, "stored into room for its size", Operation::kStore, kExactly});
      cases.push_back({kind, "loaded into a new one", Operation::kLoadIntoNew});
      cases.push_back({kind, "loaded over other data", Operation::kLoadOverData});
    }
    if (kind.exchanged) {
      cases.push_back({kind, "exported", Operation::kExport});
      cases.push_back({kind, "imported", Operation::kImport});
    }
    if (kind.page_rows > 0) cases.push_back({kind, "placed from a page", Operation::kPlacePage});
    if (kind.compare != nullptr) cases.push_back({kind, "compared", Operation::kCompare});
    for (const Copying how : kind.copyings) {
      static constexpr const char* kCopied[] = {"copied by CopyFrom", "assigned", "copy-constructed",
                                                "copied by CopyDataTo"};
      cases.push_back({kind, kCopied[static_cast<int>(how)], Operation::kCopy, 0, how});
    }
  }
  return cases;
}

TEST(FailedAllocation, LeavesEverythingSoundWhicheverAllocationFails) {
  for (const Case& test : AllCases()) {
    SCOPED_TRACE(test.kind.name + ", " + test.what);
    const Outcome unfailed = RunOnce(test, {});
    ASSERT_FALSE(unfailed.failed);
    for (std::int64_t nth = 1;; ++nth) {
      SCOPED_TRACE("allocation " + std::to_string(nth));
      const Outcome run = RunOnce(test, {.fail_nth = nth});
      EXPECT_TRUE(Same(run.result, unfailed.result));
      if (::testing::Test::HasFailure()) return;
      if (!run.failed) break;
    }
  }
}

TEST(FailedAllocation, ReachesTheLibrarysOwnObjects) {
  // Records, blobs, exchange items and hash nodes come from the library's allocator, and the runs above are
  // to fail those allocations too.
  const ArmedAllocator armed({.fail_nth = 1});
  const std::unique_ptr<Z_Archive> blob(new Z_Archive(16));
  EXPECT_EQ(blob, nullptr);
}

TEST(FailedAllocation, OfALargeGrowthLeavesTheArchiveSound) {
  // The growth that fails must leave the position where it was, not where the write would have ended.
  const struct {
    Kind kind;
    int capacity;
    std::size_t fail_from_bytes;
  } kCases[] = {
      {MakerWithLongName(200'000), 0, 100'000},
      {AssemblyProfile(300), 16, 16 * 1024},
  };
  for (const auto& [kind, capacity, fail_from_bytes] : kCases) {
    SCOPED_TRACE(kind.name);
    ASSERT_GT(kind.make(1)->Size(), static_cast<int>(fail_from_bytes));
    const Outcome run = Storing(kind, capacity, {.fail_from_bytes = fail_from_bytes});
    EXPECT_TRUE(run.failed);
    EXPECT_TRUE(Same(run.result, kind.make(1)->Stored()));
  }
}

}  // namespace
}  // namespace tarv::test
