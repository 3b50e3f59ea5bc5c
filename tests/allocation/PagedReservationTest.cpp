// A page far past the end of a paged list pads it with placeholders up to the page's start. Their array is
// reserved once, for the page's rows too, since appending to a long run of placeholders would double it.

#include <new>

#include "allocation/FailingAllocator.h"
#include "support/Pages.h"

namespace tarv::test {
namespace {

constexpr int kFarStart = 16'777'213;
constexpr std::size_t kMiB = 1024 * 1024;

TEST(PagedReservation, ReservesThePlaceholdersOnce) {
  Z_Tarv_MaterialPreiseListe list;
  const Item page = Page(kFarStart, 3, {});
  ArmedAllocator armed;
  ASSERT_TRUE(list.AddFromExchangeItem(page, nullptr));
  armed.Disarm();
  ASSERT_EQ(list.Anzahl(), kFarStart + 3);
  // A pointer for each position: 128 MiB.
  const double mebibytes = static_cast<double>(armed.BytesRequested()) / kMiB;
  EXPECT_NEAR(mebibytes, 128, 128 * 0.03);
}

TEST(PagedReservation, AnswersFalseAndChangesNothingWhenThePlaceholdersCannotBeHad) {
  Messages messages;
  Z_Tarv_MaterialPreiseListe list;
  ASSERT_TRUE(list.AddFromExchangeItem(Page(0, 2, 5), nullptr));
  list.Sort(AT_Aufsteigend);
  const Bytes before = Stored(list);

  bool answer = true;
  {
    const ArmedAllocator armed({.fail_from_bytes = 64 * kMiB});
    EXPECT_NO_THROW(answer = list.AddFromExchangeItem(Page(kFarStart, 3, kFarStart + 3), nullptr));
    EXPECT_TRUE(armed.HasFailed());
  }
  EXPECT_FALSE(answer);
  EXPECT_THAT(messages.Take(), IsEmpty());
  EXPECT_EQ(list.Anzahl(), 2);
  EXPECT_EQ(list.GetGesamtAnzahl(), 5);
  EXPECT_EQ(list.GetSortTyp(), AT_Aufsteigend);
  EXPECT_EQ(Stored(list), before);
}

}  // namespace
}  // namespace tarv::test
