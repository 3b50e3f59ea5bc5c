/*
 * Pins down the size arithmetic that decides whether data still fits an archive, whose limit is
 * the largest int. Sizes are ints, and any sum, byte count or text length beyond that limit
 * becomes the negative marker kTooLarge, which then persists through further additions. The
 * archive tests carry this on: a size or claim that does not fit marks the archive as failed and
 * cut short, leaves its bytes alone and is reported once. Value arrays and nullables must pass the
 * same marker on instead of wrapping.
 */
#include <limits>
#include <string>
#include <vector>

#include "support/ClaimedSize.h"
#include "support/Testing.h"

namespace tarv::test {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// `at` is the number of bytes already held, since a refused write would have begun right behind
// them.
std::string Refusal(const std::string& what, int at) {
  return "Z_Archive: storing " + what + " at byte " + std::to_string(at) +
         " would take the archive past 2147483647 bytes";
}

TEST(Sizes, AddUpWithoutOverflowAndAreTooLargeForAnyNegativePart) {
  // The limit is met exactly by 1073741823 + 1073741824 = 2147483647, while 1073741824 twice is
  // one too many. A negative part spoils the total wherever it stands, even when later parts would
  // lift a plain sum back above zero.
  const struct {
    std::vector<int> parts;
    int total;
  } kCases[] = {
      {{}, 0},
      {{kMax}, kMax},
      {{kMax - 1, 1}, kMax},
      {{(1 << 30) - 1, 1 << 30}, kMax},
      {{kMax, 1}, kTooLarge},
      {{1 << 30, 1 << 30}, kTooLarge},
      // A 32-bit unsigned sum would come back to 0, and to 1.
      {{kMax, kMax, 2}, kTooLarge},
      {{kMax, kMax, 3}, kTooLarge},
      {{kTooLarge}, kTooLarge},
      // A signed sum would give 0 or 4.
      {{kTooLarge, 1}, kTooLarge},
      {{-2, 6}, kTooLarge},
      {{kMin}, kTooLarge},
      {{kMin, kMin}, kTooLarge},
      {{0, 0, kTooLarge, 0}, kTooLarge},
  };
  for (const auto& [parts, total] : kCases) {
    SizeSum sum;
    for (const int part : parts) sum += part;
    EXPECT_EQ(sum.Total(), total) << ::testing::PrintToString(parts);
    // Two parts can also go through AddSizes, which must not depend on their order, and through a
    // sum that starts with the first part instead of 0.
    if (parts.size() != 2) continue;
    EXPECT_EQ(AddSizes(parts[0], parts[1]), total);
    EXPECT_EQ(AddSizes(parts[1], parts[0]), total);
    EXPECT_EQ((SizeSum(parts[0]) += parts[1]).Total(), total);
  }
}

TEST(Sizes, StayTooLargeOverManyParts) {
  constexpr int kPart = 1024;
  SizeSum sum;
  // 2147483647 / 1024 gives 2097151 parts, which add up to 2147482624. That leaves room for 1023
  // bytes, so one more part of 1024 passes the limit by a single byte.
  for (int i = 0; i < kMax / kPart; ++i) sum += kPart;
  EXPECT_EQ(sum.Total(), kMax / kPart * kPart);
  sum += kPart;
  EXPECT_EQ(sum.Total(), kTooLarge);

  SizeSum refused;
  for (int i = 0; i < 1'000'000; ++i) refused += kTooLarge;
  EXPECT_EQ(refused.Total(), kTooLarge);
}

TEST(Sizes, OfAByteCountOrATextAreTooLargeWhereTheyPassAnInt) {
  const std::uint64_t k4GiB = std::uint64_t{1} << 32;
  // The comparison has to be made on all 64 bits: cut down to 32 bits, 4 GiB + 5 would look like a
  // size of 5.
  for (const auto& [bytes, size] : std::initializer_list<std::pair<std::uint64_t, int>>{
           {0, 0},
           {kMax, kMax},
           {std::uint64_t{kMax} + 1, kTooLarge},
           {k4GiB, kTooLarge},
           {k4GiB + 5, kTooLarge},
           {std::numeric_limits<std::uint64_t>::max(), kTooLarge}}) {
    EXPECT_EQ(SizeFrom(bytes), size) << bytes;
  }

  // The length takes one byte more for every seven bits.
  const struct {
    // 127 fits seven bits, so the text takes 1 + 127 = 128 bytes; 128 needs two length bytes and
    // takes 130. Near the limit the length takes five bytes, so kMax - 5 is the longest text that
    // fits.
    std::uint64_t length;
    int size;
  } kTexts[] = {
      {0, 1},
      {127, 128},
      {128, 130},
      {16383, 16385},
      {16384, 16387},
      {(1 << 21) - 1, (1 << 21) + 2},
      {1 << 21, (1 << 21) + 4},
      {(1 << 28) - 1, (1 << 28) + 3},
      {1 << 28, (1 << 28) + 5},
      {kMax - 5, kMax},
      {kMax - 4, kTooLarge},
      {kMax, kTooLarge},
      {k4GiB, kTooLarge},
      {std::string().max_size(), kTooLarge},
      {std::numeric_limits<std::uint64_t>::max(), kTooLarge},
  };
  for (const auto& [length, size] : kTexts) {
    EXPECT_EQ(TextSize(length), size) << length;
    // The short texts are really written, to compare the computed size with the bytes produced.
    // The longer ones are left to the arithmetic, as they would need up to gigabytes of memory.
    if (length <= 16384) {
      EXPECT_EQ(Bytes().Text(std::string(length, 'a')).Size(), size) << length;
    }
  }
}

TEST(Archive, AdmitsWhatFitsBehindWhatItHolds) {
  const struct {
    // With 4 bytes held, kMax - 4 fills the archive exactly and kMax - 3 is one byte too many. A
    // negative size has no number worth printing, so its message describes it in words.
    int held;
    int size;
    /// What the refusal names; empty when the size is admitted.
    std::string refused;
  } kCases[] = {
      {0, 0, ""},
      {0, kMax, ""},
      {4, kMax - 4, ""},
      {4, kMax - 3, "2147483644 bytes"},
      {4, kMax, "2147483647 bytes"},
      {0, kTooLarge, "an object whose size cannot be given"},
      {4, kMin, "an object whose size cannot be given"},
  };
  for (const auto& [held, size, refused] : kCases) {
    Messages messages;
    Z_Archive archive;
    for (int i = 0; i < held; ++i) archive.StoreUByte(i);
    EXPECT_EQ(archive.Admits(size), refused.empty()) << size;
    EXPECT_EQ(archive.HasFailed(), !refused.empty()) << size;
    // Asking for admission writes nothing, whatever the answer.
    EXPECT_EQ(archive.Bufsize(), held);
    if (refused.empty()) {
      EXPECT_THAT(messages.Take(), IsEmpty());
      continue;
    }
    EXPECT_THAT(messages.Take(), ElementsAre(Refusal(refused, held)));
    // A negative size is no number of bytes that could be claimed, so such a row ends here.
    if (size < 0) continue;
    // A write of as many bytes is refused alike, before any memory is sought for it.
    Z_Archive written;
    for (int i = 0; i < held; ++i) written.StoreUByte(i);
    EXPECT_EQ(written.Claim(size), nullptr);
    EXPECT_EQ(written.ArchiveSize(), kTooLarge);
    EXPECT_THAT(messages.Take(), ElementsAre(Refusal(refused, held)));
  }
}

TEST(Archive, RefusesAClaimSoLargeThatItsEndWouldWrapAround) {
  Messages messages;
  Z_Archive archive(16);
  archive.StoreInt32(7);
  // Four bytes are held, and 4 + (SIZE_MAX - 1) wraps around to 2, which would seem to fit the 16
  // bytes. The request therefore has to be compared with the room that is left, not its end with
  // the capacity.
  EXPECT_FALSE(archive.HasRoomFor(SIZE_MAX - 1));
  EXPECT_EQ(archive.Claim(SIZE_MAX - 1), nullptr);
  EXPECT_TRUE(archive.HasFailed());
  EXPECT_EQ(archive.ArchiveSize(), kTooLarge);
  EXPECT_EQ(Bytes(archive), Bytes().I32(7));
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("would take the archive past 2147483647 bytes")));
}

TEST(Archive, StaysCutShortAfterARefusalAndTakesNothingMore) {
  Messages messages;
  Z_Archive archive;
  archive.StoreInt32(7);
  ASSERT_FALSE(archive.Admits(kMax));
  EXPECT_THAT(messages.Take(), SizeIs(1));

  // The integer, both texts and the blob would easily fit. They are dropped because a later write
  // behind the gap would make the bytes look complete; even a size of 0 is no longer admitted.
  archive.StoreInt32(8);
  Store(archive, Z_LStringW(L"abc"), nullptr);
  Store(archive, Z_LStringW(std::wstring(200, L'a')), nullptr);
  Store(archive, Bytes().U8(1).ToBlob(), nullptr);
  EXPECT_EQ(archive.Claim(1), nullptr);
  EXPECT_FALSE(archive.Admits(0));
  EXPECT_THAT(messages.Take(), IsEmpty()) << "the first refusal is the only message";
  EXPECT_EQ(Bytes(archive), Bytes().I32(7));

  Z_Archive copy;
  // Copy construction and assignment both have to carry the mark along, or a copy would pass for a
  // complete archive.
  copy = Z_Archive(archive);
  // Reset clears the failure but not the fact that bytes are lacking, so the size remains
  // kTooLarge for the archive as well as its copy.
  archive.Reset();
  EXPECT_FALSE(archive.HasFailed());
  for (const Z_Archive* each : {&archive, &copy}) EXPECT_EQ(each->ArchiveSize(), kTooLarge);

  // What it holds is incomplete, so no other archive takes it.
  Z_Archive outer;
  outer.StoreUByte(1);
  archive.StoreToArchive(outer);
  EXPECT_TRUE(outer.HasFailed());
  EXPECT_EQ(outer.ArchiveSize(), kTooLarge);
  EXPECT_EQ(Bytes(outer), Bytes().U8(1));
  EXPECT_THAT(messages.Take(), ElementsAre("Z_Archive: an archive that is cut short already is not stored at "
                                           "byte 1, since what it holds is incomplete"));
}

TEST(Sizes, OfValueArraysAndNullablesAreTooLargeRatherThanWrapped) {
  // The array adds four bytes to the sizes of its values, so one value of kMax - 4 just fits.
  // Three values of 1 << 30 make 3221225472, which would turn negative in an int.
  const auto array_size = [](std::vector<int> sizes) {
    Z_ScalarObjArray<ClaimedSize> values;
    for (const int size : sizes) values.AddTail({size});
    return values.ArchiveSize();
  };
  EXPECT_EQ(array_size({kMax - 4}), kMax);
  EXPECT_EQ(array_size({kMax - 3}), kTooLarge);
  EXPECT_EQ(array_size({1 << 30, 1 << 30, 1 << 30}), kTooLarge);
  EXPECT_EQ(array_size({kTooLarge, 1}), kTooLarge);

  // A nullable adds one byte to its value, so kMax - 1 is the largest size that still fits.
  EXPECT_EQ(Nullable(ClaimedSize{kMax - 1}).ArchiveSize(), kMax);
  EXPECT_EQ(Nullable(ClaimedSize{kMax}).ArchiveSize(), kTooLarge);
  EXPECT_EQ(Nullable(ClaimedSize{kTooLarge}).ArchiveSize(), kTooLarge);
}

}  // namespace
}  // namespace tarv::test
