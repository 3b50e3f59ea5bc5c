// A page far past the end of a paged list pads it with placeholders up to the page's start. Their array is
// reserved once, for the page's rows too, since appending to a long run of placeholders would double it, and
// with a little room behind them for the pages that follow. Pages in order grow the array geometrically.

#include <new>
#include <vector>

#include "allocation/FailingAllocator.h"
#include "support/Pages.h"

namespace tarv::test {
namespace {

constexpr int kFarStart = 16'777'213;
constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kPointer = sizeof(void*);

/// The pages of a table of `rows` rows, in order, with `per_page` rows on each.
std::vector<Item> InPages(int rows, int per_page) {
  std::vector<Item> pages;
  for (int start = 0; start < rows; start += per_page) pages.push_back(Page(start, per_page, rows));
  return pages;
}

/// What placing `pages` in turn into `list` asks the allocator for.
std::size_t BytesToPlace(Z_Tarv_MaterialPreiseListe& list, const std::vector<Item>& pages) {
  const ArmedAllocator armed;
  for (const Item& page : pages) EXPECT_TRUE(list.AddFromExchangeItem(page, nullptr));
  return armed.BytesRequested();
}

std::size_t BytesToPlace(const std::vector<Item>& pages) {
  Z_Tarv_MaterialPreiseListe list;
  return BytesToPlace(list, pages);
}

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

TEST(PagedReservation, GrowsGeometricallyForPagesInOrder) {
  constexpr int kRows = 5'000;
  const std::size_t in_pages = BytesToPlace(InPages(kRows, 50));
  const std::size_t at_once = BytesToPlace(InPages(kRows, kRows));
  EXPECT_LE(in_pages, at_once + 4 * kPointer * kRows);
}

TEST(PagedReservation, LeavesRoomBehindAFarPage) {
  constexpr int kFar = 1'000'000;
  Z_Tarv_MaterialPreiseListe list;
  ASSERT_TRUE(list.AddFromExchangeItem(Page(kFar, 50, {}), nullptr));
  std::vector<Item> next;
  next.push_back(Page(kFar + 50, 50, {}));
  // No more than the same number of rows ask for in a list of their own, far less than a copy of the array.
  EXPECT_LE(BytesToPlace(list, next), BytesToPlace(InPages(50, 50)));
}

TEST(PagedReservation, AsksForNoMoreThanAListHolds) {
  Z_Tarv_MaterialPreiseListe list;
  ASSERT_TRUE(list.AddFromExchangeItem(Page(16'000'000, 3, {}), nullptr));
  std::vector<Item> next;
  next.push_back(Page(16'250'100, 3, {}));
  const std::size_t most = PagedListBase::kMostRows * kPointer;
  EXPECT_LE(BytesToPlace(list, next), most + BytesToPlace(InPages(3, 3)));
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
