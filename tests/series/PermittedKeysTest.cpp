// The permitted-key operations, through both maps of a frame.

#include "support/Testing.h"
#include "tarv/series/ZTarvSerBld.h"

namespace tarv::test {
namespace {

using Frame = Z_Tarv_SerBld;
using Entries = std::vector<std::pair<Z_LStringW, bool>>;

/// A frame's operations on one of its maps.
struct Operations {
  const char* name;
  // Index of the bit that set_blob raises in GetBitSet: 18 for profiles gives the mask 1u << 18.
  int blob_bit;
  // Gives the live map without unpacking a pending blob first, which lets a test see whether
  // unpacking has happened.
  std::function<Z_TarvMapZulProf*(Frame&)> map;
  std::function<void(Frame&, const Z_TarvMapZulProf&)> set_map;
  std::function<bool(Frame&, const Z_LStringW&)> get;
  std::function<void(Frame&, const Z_LStringW&, bool)> set;
  // Returns whether the key was there, so a second removal of the same key yields false.
  std::function<bool(Frame&, const Z_LStringW&)> remove;
  std::function<void(Frame&, const Z_LStringW&, const Z_LStringW&)> rename;
  std::function<bool(Frame&, Frame*)> is_equal;
  // The first array is both input and output: keys already in it stay and are sorted in with those
  // of both maps. The next two receive the texts of the calling frame and of the other one.
  std::function<bool(Frame&, Z_String_Array&, Z_String_Array&, Z_String_Array&, Frame*, bool)> list;
  // Returns a reference, so a test can assign a new handle without going through set_blob.
  std::function<Blob&(Frame&)> blob;
  std::function<void(Frame&, const Blob&)> set_blob;
  std::function<void(Frame&)> pack;
  // Replaces the map with the contents of the blob, or leaves it alone when there is no blob.
  std::function<void(Frame&)> unpack;
};

// The initialisers match the members of Operations by position. Members such as get and remove
// share one signature, so swapping them would still compile and show up only as failing tests.
const Operations kProfiles{"Profiles",
                           18,
                           &Frame::GetZulProf_Map,
                           &Frame::SetZulProf_Map,
                           &Frame::GetZulProfil,
                           &Frame::SetZulProfil,
                           &Frame::EntferneZulProfil,
                           &Frame::TauscheZulProfil,
                           &Frame::IsEqualZulProfMap,
                           &Frame::GetDetailEntryListe_Profile,
                           &Frame::GetZulProfileArchiv,
                           &Frame::SetZulProfileArchiv,
                           &Frame::SetzeBlobWerteZulProf,
                           &Frame::GibBlobWerteZulProf};
// Follows the same order as kProfiles, so that each test makes the same demands on the second map.
const Operations kCouplings{"Couplings",
                            19,
                            &Frame::GetZulKopp_Map,
                            &Frame::SetZulKopp_Map,
                            &Frame::GetZulKoppsytem,
                            &Frame::SetZulKoppsystem,
                            &Frame::EntferneZulKoppsystem,
                            &Frame::TauscheZulKoppsystem,
                            &Frame::IsEqualZulKoppMap,
                            &Frame::GetDetailEntryListe_Kopplung,
                            &Frame::GetZulKopplungArchiv,
                            &Frame::SetZulKopplungArchiv,
                            &Frame::SetzeBlobWerteZulKoppsystem,
                            &Frame::GibBlobWerteZulKoppsystem};

// GoogleTest prints the parameter through this function, and the suite takes its test names from
// the result. The names must therefore stay unique and free of spaces.
void PrintTo(const Operations& operations, std::ostream* out) { *out << operations.name; }

/// A blob that permits one key.
Blob BlobWith(std::string_view key, int version = 1) {
  // The flag is true, so an unpacked key is listed as ZST_JA. Another version changes just the
  // first byte.
  return Bytes().U8(version).U8(1).I32(1).I32(20).Text(key).Bool(true).ToBlob();
}

// Runs each test once per Operations value, on two fresh frames. Tests reach the frames' maps
// through `the`, so nothing in them is tied to profiles or couplings.
class FrameKeys : public testing::TestWithParam<Operations> {
 protected:
  // A test that provokes a message has to take it before it ends, or it fails here.
  void TearDown() override { EXPECT_THAT(messages.Take(), IsEmpty()); }

  void Fill(Frame& frame, const Entries& entries) const {
    // Builds a whole new map instead of editing the old one, so repeated calls in a loop leave no
    // keys from the previous case.
    Z_TarvMapZulProf map;
    for (const auto& [key, flag] : entries) map.SetAt(key, flag);
    the.set_map(frame, map);
  }

  Entries Sorted(Frame& frame) const {
    Entries entries;
    the.map(frame)->ForEach([&](const Z_LStringW& key, bool flag) { entries.emplace_back(key, flag); });
    // Sorting makes the result independent of the order in which ForEach visits the map. Upper
    // case comes first: "B" stands before "a".
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  /// The rows that `own` lists against `other`, each as "key own other".
  std::vector<Z_LStringW> Listing(bool only_differences, Z_String_Array keys = {}) {
    Z_String_Array own_texts, other_texts;
    EXPECT_TRUE(the.list(own, keys, own_texts, other_texts, &other, only_differences));
    // The three arrays must stay parallel, since the loop below reads all of them up to the count
    // of keys.
    EXPECT_EQ(own_texts.Anzahl(), keys.Anzahl());
    EXPECT_EQ(other_texts.Anzahl(), keys.Anzahl());
    std::vector<Z_LStringW> rows;
    for (int i = 0; i < keys.Anzahl(); ++i)
      rows.push_back(keys[i] + L" " + own_texts[i] + L" " + other_texts[i]);
    return rows;
  }

  // Like Listing, this makes both frames unpack a pending blob before they are compared.
  bool AreEqual() { return the.is_equal(own, &other); }

  const Operations& the = GetParam();
  Frame own, other;
  Messages messages;
};

// A false from get does not tell a forbidden key from a missing one: B is present with false, "a"
// is absent. Only remove shows the difference.
TEST_P(FrameKeys, AreEditedWithoutTouchingBitsOrBlob) {
  the.set(own, L"A", false);
  the.set(own, L"A", true);
  the.set(own, L"B", false);
  EXPECT_TRUE(the.get(own, L"A"));
  EXPECT_FALSE(the.get(own, L"a"));
  EXPECT_FALSE(the.get(own, L"B"));
  EXPECT_TRUE(the.remove(own, L"B"));
  EXPECT_FALSE(the.remove(own, L"B"));
  // Handing the frame its own map must not empty it, as a clear before the copy would.
  the.set_map(own, *the.map(own));
  EXPECT_EQ(Sorted(own), (Entries{{L"A", true}}));
  EXPECT_TRUE(the.blob(own).IsNull());
  EXPECT_TRUE(own.GetBitSet().none());
}

// The flag moves with the key and replaces that of an existing target: A to B leaves B alone, now
// true. Renaming the missing X to Y adds Y with false, while renaming a key to itself changes
// nothing, even if it is missing.
TEST_P(FrameKeys, AreRenamed) {
  const Entries before{{L"A", true}, {L"B", false}};
  const struct {
    const wchar_t *from, *to;
    Entries after;
  } kCases[] = {
      {L"A", L"a", {{L"B", false}, {L"a", true}}},
      {L"A", L"B", {{L"B", true}}},
      {L"B", L"A", {{L"A", false}}},
      {L"X", L"Y", {{L"A", true}, {L"B", false}, {L"Y", false}}},
      {L"A", L"A", before},
      {L"X", L"X", before},
  };
  for (const auto& each : kCases) {
    Fill(own, before);
    the.rename(own, each.from, each.to);
    EXPECT_EQ(Sorted(own), each.after) << &each - kCases;
  }
}

// Insertion order does not count, but the case of a key does. The last two cases have one key too
// few and one too many, so a comparison that walks only one of the maps would miss one of them.
TEST_P(FrameKeys, AreEqualWithTheSameKeysAndFlags) {
  EXPECT_TRUE(AreEqual());
  Fill(own, {{L"A", true}, {L"B", false}});
  const std::pair<Entries, bool> kCases[] = {
      {{{L"B", false}, {L"A", true}}, true},
      {{{L"A", true}, {L"B", true}}, false},
      {{{L"A", true}, {L"b", false}}, false},
      {{{L"A", true}}, false},
      {{{L"A", true}, {L"B", false}, {L"C", false}}, false},
  };
  for (const auto& each : kCases) {
    Fill(other, each.first);
    EXPECT_EQ(AreEqual(), each.second) << &each - kCases;
  }
  EXPECT_TRUE(the.is_equal(own, &own));
}

TEST_P(FrameKeys, AreListedInOrder) {
  Fill(own, {{L"D", true}, {L"B", false}, {L"A", true}});
  Fill(other, {{L"C", false}, {L"B", true}, {L"D", true}});
  // D is true on both sides and drops out; a key that one side lacks counts as a difference, even
  // when its flag is false.
  EXPECT_THAT(Listing(true), ElementsAre(L"A ZST_JA LEERTEXT", L"B ZST_NEIN ZST_JA", L"C LEERTEXT ZST_NEIN"));
  // BB is in neither map but was passed in, so it keeps a row with LEERTEXT on both sides.
  EXPECT_THAT(Listing(false, {L"BB"}),
              ElementsAre(L"A ZST_JA LEERTEXT", L"B ZST_NEIN ZST_JA", L"BB LEERTEXT LEERTEXT",
                          L"C LEERTEXT ZST_NEIN", L"D ZST_JA ZST_JA"));
  own.CopyDataTo(&other);
  EXPECT_THAT(Listing(true), IsEmpty());
}

TEST_P(FrameKeys, AreNotComparedWithNull) {
  the.set_blob(own, BlobWith("A"));
  Z_String_Array keys, own_texts, other_texts;
  EXPECT_FALSE(the.is_equal(own, nullptr));
  EXPECT_FALSE(the.list(own, keys, own_texts, other_texts, nullptr, false));
  EXPECT_EQ(keys.Anzahl(), 0);
  // The blob is still pending, which shows that the null check comes before any unpacking.
  EXPECT_THAT(Sorted(own), IsEmpty());
}

TEST_P(FrameKeys, KeepUnsavedEditsWhenCompared) {
  // One blob is packed, the other is loaded.
  the.set(own, L"A", true);
  // Storing packs own, and loading gives other a blob with the same contents, so both blobs hold A
  // alone. Unpacking either again during the comparison would drop B or C.
  ASSERT_TRUE(Loads(other, Stored(own)));
  the.set(own, L"B", true);
  the.set(other, L"C", true);
  EXPECT_FALSE(AreEqual());
  EXPECT_THAT(Listing(true), ElementsAre(L"B ZST_JA LEERTEXT", L"C LEERTEXT ZST_JA"));
}

TEST_P(FrameKeys, ComeFromAPendingBlobOnce) {
  the.set_blob(own, BlobWith("A"));
  the.set_blob(other, BlobWith("B"));
  EXPECT_EQ(own.GetBitSet(), 1u << the.blob_bit);
  // Setting the blob only marks it; the map fills at the first comparison or listing.
  EXPECT_THAT(Sorted(own), IsEmpty());
  EXPECT_THAT(Listing(false), ElementsAre(L"A ZST_JA LEERTEXT", L"B LEERTEXT ZST_JA"));

  // A different handle is enough to make a blob pending again, without the setter. Both maps
  // change to C and compare equal.
  the.blob(own) = BlobWith("C");
  the.blob(other) = BlobWith("C");
  EXPECT_TRUE(AreEqual());
  // The handle is now the one already unpacked, so the edit survives the next comparison instead
  // of being overwritten with true.
  the.set(own, L"C", false);
  EXPECT_FALSE(AreEqual());
}

TEST_P(FrameKeys, StayPendingInACopyAndNotAfterEmptying) {
  const Blob blob = BlobWith("A");
  the.set_blob(own, blob);
  own.CopyDataTo(&other);
  EXPECT_THAT(Listing(false), ElementsAre(L"A ZST_JA ZST_JA"));

  other.SetEmpty();
  the.set(own, L"A", false);
  // The copy also has to carry the knowledge that this blob was already unpacked. Otherwise other
  // would read A from it again and list ZST_JA instead of the edited ZST_NEIN.
  own.CopyDataTo(&other);
  EXPECT_THAT(Listing(false), ElementsAre(L"A ZST_NEIN ZST_NEIN"));

  // Emptying forgets which handle was unpacked, so the same one counts as new.
  own.SetEmpty();
  the.set_blob(own, blob);
  EXPECT_THAT(Listing(false), ElementsAre(L"A ZST_JA ZST_NEIN"));
}

TEST_P(FrameKeys, AreReplacedByUnpackingUnlessThereIsNoBlob) {
  the.set(own, L"A", true);
  the.unpack(own);
  the.pack(own);
  // Compares contents, not handles, because packing makes a blob of its own.
  EXPECT_EQ(Bytes(*the.blob(own)), Bytes(*BlobWith("A")));

  // Version 9 is read like version 1 and without a message, which TearDown checks.
  the.set_blob(own, BlobWith("B", 9));
  the.unpack(own);
  EXPECT_EQ(Sorted(own), (Entries{{L"B", true}}));
}

INSTANTIATE_TEST_SUITE_P(, FrameKeys, testing::Values(kProfiles, kCouplings),
                         testing::PrintToStringParamName());

TEST(SerBld, TakesDataPrintTextsProfilesAndCouplingsInThatOrder) {
  Frame frame;
  const Blob texts = Bytes().U8(7).ToBlob();
  frame.SetDataFromArchive(Bytes().U8(1).F64(1.25).ToBlob(), texts, BlobWith("P"), BlobWith("K"));
  EXPECT_EQ(frame.GetUFWert(), 1.25);
  EXPECT_EQ(frame.GetDruckTextArchiv(), texts);
  // The keys are there without a comparison or an unpack call, so SetDataFromArchive itself
  // unpacks both maps.
  EXPECT_TRUE(frame.GetZulProfil(L"P"));
  EXPECT_TRUE(frame.GetZulKoppsytem(L"K"));
  EXPECT_TRUE(frame.GetBitSet().none());
}

// A new data blob with the frame's own other handles keeps the maps as the last packing wrote them: a sizing
// right before taking those handles keeps every change.
TEST(SerBld, KeepsTheChangesThatItsOwnHandlesWereSizedWith) {
  for (const bool sized_last : {false, true}) {
    Frame frame;
    frame.SetZulProfil(L"R76", true);
    // Sizing packs the maps into their blobs, so from here on the profile blob holds R76 alone.
    // Without the second sizing, taking the handles back returns the map to that state and loses
    // R80 and K1.
    frame.GetArchiveSize(nullptr);
    frame.SetZulProfil(L"R80", true);
    frame.SetZulKoppsystem(L"K1", true);
    if (sized_last) frame.GetArchiveSize(nullptr);
    frame.SetDataFromArchive(Bytes().U8(1).F64(1.25).ToBlob(), frame.GetDruckTextArchiv(),
                             frame.GetZulProfileArchiv(), frame.GetZulKopplungArchiv());
    EXPECT_EQ(frame.GetUFWert(), 1.25);
    EXPECT_TRUE(frame.GetZulProfil(L"R76"));
    EXPECT_EQ(frame.GetZulProfil(L"R80"), sized_last);
    EXPECT_EQ(frame.GetZulKoppsytem(L"K1"), sized_last);
  }
}

TEST(SerBld, NeverCallsADamagedMapEqual) {
  Messages messages;
  Frame damaged, empty;
  // Ten bytes precede the key in BlobWith, so eleven bytes break off inside its text.
  damaged.SetZulProfileArchiv(Bytes(*BlobWith("A")).First(11).ToBlob());
  Z_String_Array keys, own_texts, other_texts;
  // The empty frame has nothing to differ by, so the false has to come from the failed unpacking,
  // whichever side holds the damaged blob.
  EXPECT_FALSE(damaged.IsEqualZulProfMap(&empty));
  EXPECT_FALSE(empty.IsEqualZulProfMap(&damaged));
  EXPECT_FALSE(empty.GetDetailEntryListe_Profile(keys, own_texts, other_texts, &damaged, false));
}

TEST(SerBld, FailsToImportADamagedMap) {
  Messages messages;
  const X_Blob cut_short(Bytes(*BlobWith("A")).First(11).ToBlob());
  for (const char* name : {"archiv1", "archiv2"}) {
    EXPECT_FALSE(Frame().FromExchangeItem(Item().With(name, cut_short), nullptr)) << name;
    // Taking the message also clears it, so the second name is counted from zero.
    EXPECT_THAT(messages.Take(), SizeIs(1)) << name;
  }
}

}  // namespace
}  // namespace tarv::test
