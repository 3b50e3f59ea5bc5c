/*
 * Checks a price list that is filled page by page, with null placeholders for rows not yet loaded.
 * A page names its start, its rows and the total, and AddFromExchangeItem puts the rows in their
 * places while keeping those already there. Most tests compare Picture, which shows the list as a
 * short string. The fixture holds the list and collects messages, and a test that expects messages
 * has to take them before it ends.
 */
#include <algorithm>
#include <limits>

#include "support/Pages.h"

namespace tarv::test {
namespace {

using PriceList = Z_Tarv_MaterialPreiseListe;

// A plain value where a class item belongs, for testing that the kind of item is checked before
// its content.
Z_ExchangeItem* NoClassItem() { return new Z_ExchangeValue("stray", X_Int32(1)); }
/// It lacks the version entry.
Z_ExchangeItem* UnreadableRow() { return new Z_ExchangeItemClass(L"matpreis"); }

/// A character for each position: '.' for a placeholder, 'x' for the table's row, '?' for any other.
std::string Picture(const PriceList& list) {
  std::string picture;
  for (int i = 0; i < list.Anzahl(); ++i) {
    const Z_Tarv_MaterialPreise* row = list.GetElementByIdx(i);
    // The row for position i has the id i + 100, so at position 3 the id 103 gives x. The null
    // test has to come first, as a placeholder has no id to ask for.
    picture += row == nullptr ? '.' : row->GetZid() == Z_ID(i + 100) ? 'x' : '?';
  }
  return picture;
}

class PagedLoading : public testing::Test {
 protected:
  // A message that a test did not take makes it fail, so unexpected complaints cannot go
  // unnoticed.
  void TearDown() override { EXPECT_THAT(messages.Take(), IsEmpty()); }

  bool Add(const Z_ExchangeItemClass* page) { return list.AddFromExchangeItem(page, nullptr); }

  PriceList list;
  Messages messages;
};

TEST_F(PagedLoading, PagesInAnyOrderGiveTheSameList) {
  PriceList whole;
  ASSERT_TRUE(whole.FromExchangeItem(Page(0, 9, 9), nullptr));
  // A list imported as a whole has no total of its own: 0 means that nothing is left to fetch.
  EXPECT_EQ(whole.GetGesamtAnzahl(), 0);
  EXPECT_TRUE(whole.IsListCompletlyLoaded());

  // As start and count. They touch and overlap, and each has a row that the others lack.
  std::vector<std::pair<int, int>> pages{{0, 2}, {2, 3}, {4, 3}, {6, 3}};
  do {
    SCOPED_TRACE(testing::PrintToString(pages));
    // Every order has to start from an empty list, or the rows of the previous one would fill the
    // gaps.
    list.RemoveAll();
    for (const auto& [start, count] : pages) {
      ASSERT_TRUE(Add(Page(start, count, 9)));
      // As each page has a row of its own, the list is complete with the last page and not before.
      EXPECT_EQ(list.IsListCompletlyLoaded(), start == pages.back().first);
    }
    EXPECT_EQ(Stored(list), Stored(whole));
  } while (std::ranges::next_permutation(pages).found);
}

TEST_F(PagedLoading, ALoadedRowStaysAndItsItemIsNotRead) {
  ASSERT_TRUE(Add(Page(1, 2, 4)));
  Z_Tarv_MaterialPreise* edited = list.GetElementByIdx(1);
  edited->SetLieferzeit(14);
  // The unreadable item falls on position 2, which is already loaded, so it is passed over and the
  // page succeeds. The same pointer and the delivery time 14 show that the edited row was not
  // replaced.
  EXPECT_TRUE(Add(PageOf(0, 4, {TableRow(0), TableRow(1), UnreadableRow(), TableRow(3)})));
  EXPECT_EQ(Picture(list), "xxxx");
  ASSERT_EQ(list.GetElementByIdx(1), edited);
  EXPECT_EQ(edited->GetLieferzeit(), 14);
}

TEST_F(PagedLoading, EveryValueOfAPageIsOptional) {
  // A page without rows that starts at 3 still extends the list to that position with
  // placeholders.
  ASSERT_TRUE(Add(Page(3, 0, 7)));
  EXPECT_EQ(Picture(list), "...");
  // With no start the page begins at 0, and with no total the 7 from before stays. The empty items
  // become rows with ids of their own.
  ASSERT_TRUE(Add(PageOf({}, {}, {TableRow(0), Item().Release(), Item().Release()})));
  EXPECT_EQ(Picture(list), "x??");
  EXPECT_NE(list.GetElementByIdx(1)->GetZid(), list.GetElementByIdx(2)->GetZid());
  EXPECT_EQ(list.GetGesamtAnzahl(), 7);

  ASSERT_TRUE(Add(Page(0, 0, 0)));
  EXPECT_EQ(list.GetGesamtAnzahl(), 0);
}

TEST_F(PagedLoading, APageWithoutRowsEmptiesTheList) {
  ASSERT_TRUE(Add(Page(1, 1, 7)));
  // The item has no row sequence at all, unlike a page with an empty one. The list is emptied, and
  // the 5 it brings is not taken over as total.
  EXPECT_TRUE(Add(Item().With("anzahl", X_Int32(5))));
  EXPECT_EQ(list.Anzahl(), 0);
  EXPECT_EQ(list.GetGesamtAnzahl(), 0);
  EXPECT_TRUE(list.IsListCompletlyLoaded());
}

TEST_F(PagedLoading, ABadRowStopsThePageAndWhatCameBeforeStays) {
  EXPECT_FALSE(Add(PageOf(1, 5, {TableRow(1), UnreadableRow(), TableRow(3)})));
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("version")));
  // The list ends at the last good row: the failed position 2 leaves no placeholder, and row 3 is
  // not reached. The total was already taken.
  EXPECT_EQ(Picture(list), ".x");
  EXPECT_EQ(list.GetGesamtAnzahl(), 5);

  // Even the item for a loaded row must be a class item.
  EXPECT_FALSE(Add(PageOf(0, 5, {TableRow(0), NoClassItem(), TableRow(2)})));
  EXPECT_THAT(messages.Take(), ElementsAre("Tarv_MaterialPreise-Class invalid!"));
  EXPECT_EQ(Picture(list), "xx");
}

TEST_F(PagedLoading, ABadPageChangesNothing) {
  ASSERT_TRUE(Add(Page(0, 1, 3)));
  list.Sort(AT_Aufsteigend);
  using Limits = std::numeric_limits<int>;
  // With two rows, a start of 16,777,215 ends one past the limit of 16,777,216. For the largest
  // int, start plus count does not even fit the type.
  for (const int start : {-1, Limits::min(), 16'777'215, Limits::max()}) {
    EXPECT_FALSE(Add(PageOf(start, 8, {TableRow(0), TableRow(1)})));
    EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr(std::to_string(start))));
  }
  // A start given as text is refused and not converted.
  EXPECT_FALSE(Add(Item().With("startidx", X_String(L"1")).With(new Z_ExchangeItemSequence(L"liste"))));
  EXPECT_FALSE(Add(nullptr));
  EXPECT_THAT(messages.Take(),
              ElementsAre(HasSubstr("startidx"), "Tarv_MaterialPreiseListe-ExchangeClass invalid!"));
  EXPECT_EQ(Picture(list), "x");
  EXPECT_EQ(list.GetGesamtAnzahl(), 3);
  EXPECT_EQ(list.GetSortTyp(), AT_Aufsteigend);

  ASSERT_TRUE(Add(Page(1, 1, 3)));
  // An accepted page resets the sort order, which the refused pages left alone.
  EXPECT_EQ(list.GetSortTyp(), AT_Unsortiert);
}

TEST_F(PagedLoading, APageMayEndAtTheLimit) {
  EXPECT_TRUE(Add(Page(16'777'215, 1, {})));
  EXPECT_EQ(list.Anzahl(), 16'777'216);
}

TEST_F(PagedLoading, TellsWhichPageToFetch) {
  ASSERT_TRUE(Add(Page(15, 1, 40)));
  ASSERT_TRUE(Add(Page(29, 1, 40)));
  const struct {
    // Indices 10 and 24 lie five places before the loaded rows 15 and 29, and their pages start
    // ten places earlier, at 0 and 14. The other missing rows start a page themselves, up to 39,
    // the last one within the total of 40. For a loaded row or an index out of range, start is
    // simply the index.
    int index;
    bool missing;
    int start;
  } kCases[] = {{-1, false, -1}, {9, true, 9},   {10, true, 0},  {15, false, 15}, {24, true, 14},
                {25, true, 25},  {30, true, 30}, {39, true, 39}, {40, false, 40}};
  for (const auto& [index, missing, expected_start] : kCases) {
    // An impossible value, which shows that start is also written when nothing is missing.
    int start = -99;
    EXPECT_EQ(list.HasItemToBeLoaded(index, start), missing) << index;
    EXPECT_EQ(start, expected_start) << index;
  }
  EXPECT_EQ(PriceList::GetVirtualTransportSize(), 50);
}

TEST_F(PagedLoading, WritersAndLookupsPassOverPlaceholders) {
  ASSERT_TRUE(Add(Page(2, 2, 6)));
  EXPECT_EQ(list.GetElementByZid(Z_ID(103)), list.pElement(3));
  // The id 100 would belong to position 0, which is a placeholder, so the search has to step over
  // null rows.
  EXPECT_EQ(list.GetElementByZid(Z_ID(100)), nullptr);

  PriceList loaded, imported;
  ASSERT_TRUE(Loads(loaded, Stored(list)));
  ASSERT_TRUE(imported.FromExchangeItem(Exported(list), nullptr));
  for (const PriceList* read : {&loaded, &imported}) {
    // Two rows arrive and move up to the front, so their positions are lost in the stored form.
    EXPECT_THAT(Column(*read, &Z_Tarv_MaterialPreise::GetZid), ElementsAre(Z_ID(102), Z_ID(103)));
  }

  // A full load replaces the paged state too: the total of 6 is gone.
  ASSERT_TRUE(Loads(list, Stored(loaded)));
  EXPECT_EQ(list.GetGesamtAnzahl(), 0);
  EXPECT_TRUE(list.IsListCompletlyLoaded());
}

TEST_F(PagedLoading, ACopyGoesOnLoadingByItself) {
  ASSERT_TRUE(Add(Page(2, 2, 6)));
  PriceList constructed(list), assigned;
  assigned = list;
  const std::unique_ptr<PriceList> created(static_cast<PriceList*>(list.pCreateCopy()));
  for (PriceList* copy : {&constructed, &assigned, created.get()}) {
    EXPECT_EQ(Stored(*copy), Stored(list));
    // The copies have rows of their own and do not share them with the original.
    EXPECT_NE(copy->pElement(2), list.pElement(2));
    // This page brings no total, so the 6 checked below must come from the copy itself.
    EXPECT_TRUE(copy->AddFromExchangeItem(Page(0, 1, {}), nullptr));
    EXPECT_EQ(Picture(*copy), "x.xx");
    EXPECT_EQ(copy->GetGesamtAnzahl(), 6);
  }
  // Loading into the copies has not filled the gaps of the original.
  EXPECT_EQ(Picture(list), "..xx");
}

}  // namespace
}  // namespace tarv::test
