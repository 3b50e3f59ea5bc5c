/*
 * Checks the archive's byte forms, its handling of damaged input and of storing an archive into
 * itself, and the limits of dates, amounts and new identifiers. Most tests build expected bytes
 * with Bytes and compare them with what Stored or an archive yields. Messages collects the
 * reports, so a test can demand exactly one for each failure.
 */
#include <functional>
#include <limits>
#include <set>
#include <thread>

#include "support/Testing.h"

namespace tarv::test {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

TEST(Archive, HasFixedByteForms) {
  // Integers are stored with the lowest byte first, and doubles with the lower half first.
  EXPECT_EQ(Stored(0x01020304), Bytes().U8(4).U8(3).U8(2).U8(1));
  EXPECT_EQ(Stored(1.0), Bytes().I32(0).I32(0x3FF00000));
  EXPECT_EQ(Stored(Z_ZidFactory::GetZidKeinenEintrag()), Bytes().I64(Limits::max()));
  // A presence byte precedes a nullable value, and a date is one number: 2024 * 10000 + 2 * 100 +
  // 29.
  EXPECT_EQ(Stored(X_Date(Z_Date(2024, 2, 29))), Bytes().Bool(true).I32(20240229));
  EXPECT_EQ(Stored(X_Id()), Bytes().Bool(false));
  // A present but empty text differs from an absent value, which is the presence byte alone.
  EXPECT_EQ(Stored(X_String(L"")), Bytes().Bool(true).U8(0));
  EXPECT_EQ(Stored(Z_Int32_Array{7, -1}), Bytes().I32(2).I32(7).I32(-1));

  Z_Archive inner = Bytes().U8(1).U8(2).ToArchive();
  inner.LoadUByte();
  // The archive is stored whole, although one of its bytes has already been read.
  EXPECT_EQ(Stored(inner), Bytes().I32(2).U8(1).U8(2));
  EXPECT_EQ(Z_Archive(100).Bufsize(), 0);
}

TEST(Archive, StoresAnEmptyTextWithoutRoomAsItsLengthAlone) {
  // The view has no bytes to copy from, and the archive none to copy to.
  Z_Archive archive;
  archive.StoreText(std::string_view{});
  EXPECT_EQ(Bytes(archive), Bytes().U8(0));
}

TEST(Archive, ReportsDamageOnceAndKeepsTheValue) {
  const auto expect_damage = [](auto value, const Bytes& bytes, const char* what, int byte) {
    Messages messages;
    const auto before = value;
    Z_Archive archive = bytes.ToArchive();
    Load(archive, value, nullptr);
    EXPECT_TRUE(archive.HasFailed() && value == before) << what;
    // A failure moves the reading position to the end, and later reads answer 0.
    EXPECT_EQ(archive.CurrentIdx(), archive.CurrentSize())
        << "a host that reads while bytes remain would hang";
    EXPECT_EQ(archive.LoadUByte(), 0);
    // This second error must add no message, since ElementsAre below accepts exactly one.
    archive.VersionError(L"Z", L"file", 1, 0, 1, 1);
    EXPECT_THAT(messages.Take(),
                ElementsAre(AllOf(HasSubstr(what), HasSubstr("byte " + std::to_string(byte) + ":"))));
    archive.Reset();
    EXPECT_FALSE(archive.HasFailed());
  };
  const Z_LStringW text = L"old";
  expect_damage(5, Bytes().U8(1), "4 bytes are needed, but 1 is left", 0);
  expect_damage(true, Bytes(), "1 byte is needed, but 0 are left", 0);
  expect_damage(true, Bytes().U8(2), "neither 0 nor 1", 0);
  expect_damage(text, Bytes().U8(9).U8('a'), "9 bytes are needed", 1);
  expect_damage(text, Bytes().I64(-1), "does not end", 0);
  // In turn: a lone continuation byte, a sequence cut short after eight plain characters, an
  // overlong form, a value past the Unicode range, and encoded surrogates.
  for (const char* malformed :
       {"\x80", "12345678\xC3", "\xC0\xAF", "\xF4\x90\x80\x80", "\xED\xA0\xBD\xED\xB8\x80"}) {
    expect_damage(text, Bytes().Text(malformed), "not well-formed", 1);
  }
  expect_damage(X_String(), Bytes().Bool(true), "needed", 1);
  expect_damage(Z_Int32_Array{1}, Bytes().I32(-1), "negative", 0);
  // The count takes bytes 0 to 3 and the one text bytes 4 and 5, so the second text fails at byte
  // 6.
  expect_damage(Z_String_Array{text}, Bytes().I32(0x7FFFFFFF).Text("a"), "needed", 6);
  expect_damage(Blob(), Bytes().Bool(true).I32(4).I32(-1), "negative", 5);
  // A blob's outer size covers its inner count and the 4 bytes of that count. Here they agree, so
  // only the missing content fails; in the next case an inner 1 would need an outer 5.
  expect_damage(Blob(), Bytes().Bool(true).I32(0x7FFFFFFF).I32(0x7FFFFFFB), "needed", 9);
  expect_damage(Blob(), Bytes().Bool(true).I32(0x7FFFFFFF).I32(1).U8(0), "not its size", 1);
}

TEST(Archive, AReaderLeavesItsSourceAlone) {
  Z_Archive source = Bytes().U8(1).U8(2).ToArchive();
  Z_Archive reader = Z_Archive::ReaderOf(source);
  EXPECT_EQ(reader.LoadUByte(), 1);
  // The write lands at the reader's own position, replacing the 2 there but not in the source.
  reader.StoreUByte(9);
  EXPECT_EQ(Bytes(reader), Bytes().U8(1).U8(9));
  EXPECT_EQ(Bytes(source), Bytes().U8(1).U8(2));
  EXPECT_EQ(source.CurrentIdx(), 0);
}

TEST(Archive, RefusesToStoreABlobIntoItself) {
  // Bare, as a nullable value, and through a writer: not even a presence byte is written.
  const std::function<void(const Blob&)> kWays[] = {
      [](const Blob& blob) { Store(*blob, blob, nullptr); },
      [](const Blob& blob) { X_Blob(blob).StoreToArchive(*blob); },
      [](const Blob& blob) {
        ArchiveWriter out(*blob);
        X_Blob(blob).StoreToArchive(out);
      },
  };
  for (const auto& store : kWays) {
    Messages messages;
    const Blob blob = Bytes().I32(7).ToBlob();
    store(blob);
    // The second attempt must not produce a second message.
    store(blob);
    EXPECT_TRUE(blob->HasFailed());
    EXPECT_EQ(Bytes(*blob), Bytes().I32(7));
    EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("into the archive that it is")));
  }
}

TEST(Archive, StoresItselfInsideItselfAsItHeldItBefore) {
  // Its bytes move and grow while they are written: read as they are then, they would run past its buffer.
  const struct {
    std::function<void(Z_Archive&)> store;
    bool as_blob_field;
  } kWays[] = {
      {[](Z_Archive& archive) { archive.StoreToArchive(archive); }, false},
      {[](Z_Archive& archive) { archive.StoreNested(archive, false); }, false},
      {[](Z_Archive& archive) { archive.StoreNested(archive, true); }, true},
      {[](Z_Archive& archive) { Z_Archive::ReaderOf(archive).StoreToArchive(archive); }, false},
  };
  for (const bool empty : {true, false}) {
    for (const auto& [store, as_blob_field] : kWays) {
      Z_Archive archive;
      if (!empty) archive.StoreInt32(7);
      // Copied beforehand, because storing changes the archive. For a held 7 the plain form is
      // those 4 bytes, the size 4 and the same 4 bytes again.
      const Bytes held(archive);
      store(archive);
      EXPECT_EQ(Bytes(archive),
                as_blob_field ? Bytes(held).BlobField(held) : Bytes(held).I32(held.Size()).Raw(held));
    }
  }
}

TEST(Archive, NamesARefusedWriteOfOneByteInTheSingular) {
#ifdef _WIN32
  GTEST_SKIP() << "it claims 2 GiB, which the Windows test run does not provide for";
#endif
  // The largest archive's bytes are claimed but never touched, so they cost no memory.
  Messages messages;
  Z_Archive archive;
  ASSERT_NE(archive.Claim(kLargestArchive), nullptr);
  archive.StoreUByte(1);
  EXPECT_THAT(messages.Take(),
              ElementsAre("Z_Archive: storing 1 byte at byte 2147483647 would take the archive "
                          "past 2147483647 bytes"));
}

TEST(Date, IsEmptyWherePartsGoBeyondAnInt) {
  // 214748 * 10000 + 36 * 100 + 47 is exactly the largest int. Parts are not checked against the
  // calendar; one day more makes the date empty.
  EXPECT_EQ(Stored(Z_Date(214748, 36, 47)), Bytes().I32(0x7FFFFFFF));
  EXPECT_EQ(Stored(Z_Date(-214748, -36, -48)), Bytes().I32(-0x7FFFFFFF - 1));
  for (const Z_Date beyond : {Z_Date(214748, 36, 48), Z_Date(300000, 1, 1), Z_Date(-300000, 1, 1),
                              Z_Date(1, 0x7FFFFFFF, 1), Z_Date(0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF)}) {
    EXPECT_TRUE(beyond.IsEmpty());
  }
}

TEST(Currency, RoundsToTenThousandths) {
  // The pair is a number and its count of decimals. Halves round away from zero: 1.23455 gives
  // 12346 units. 1.234549 gives 12345, as rounding in two steps would not. Amounts out of range
  // stop at the limit.
  const std::pair<Z_Currency, std::int64_t> kCases[] = {
      {{1995, 2}, 199500},         {{123455, 5}, 12346},       {{-123455, 5}, -12346},
      {{1234549, 6}, 12345},       {{3, -2}, 3000000},         {{Limits::max(), 0}, Limits::max()},
      {Z_Currency(19.95), 199500}, {Z_Currency(-0.00006), -1}, {Z_Currency(-1e300), Limits::min()}};
  for (const auto& [amount, units] : kCases) EXPECT_EQ(Stored(amount), Bytes().I64(units));
  EXPECT_EQ(Z_Currency(1995, 2).ToDouble(), 19.95);
}

TEST(ZidFactory, AnswersDistinctNegativeIdentifiersToEveryThread) {
  std::vector<Z_ID> made[4];
  {
    std::vector<std::jthread> threads;
    for (auto& ids : made) {
      threads.emplace_back(
          [&ids] { std::generate_n(std::back_inserter(ids), 5000, Z_ZidFactory::GetNewZid); });
    }
  }
  std::set<Z_ID> all;
  for (const auto& ids : made) all.insert(ids.begin(), ids.end());
  EXPECT_EQ(all.size(), 20'000u);
  // The last element of the set is the largest, so this proves all of them negative.
  EXPECT_LT(*all.rbegin(), Z_ID(0));
}

}  // namespace
}  // namespace tarv::test
