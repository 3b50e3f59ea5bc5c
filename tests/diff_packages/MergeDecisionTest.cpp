/*
 * Checks which text a merged row keeps, base, current or none, and which mark it gets. AllCases
 * lists the inputs, Decide runs each through BuildResultData on a fresh entry and row, and the
 * outcome is compared with a table of conditions written independently of the rules' order. The
 * remaining tests cover what a single row cannot show: positions in a list, the stop at a text
 * row, and a missing entry.
 */
#include <algorithm>
#include <optional>

#include "support/Testing.h"
#include "tarv/diff_packages/ZTarvDiffDetailRow.h"

namespace tarv::test {
namespace {

using Row = Z_TarvDiffDetailRow;
/// The text that is kept, and its mark.
using Result = std::pair<std::string, int>;

/// All that the decision may depend on.
struct Case {
  int data = 0, customer = 0;
  bool below_limit = false;
  /// The entry's action for the row, if it has one.
  std::optional<int> row_action = {};
  // The conditions below only ask whether a mark is 1, so 0 and 2 must behave alike.
  int base_mark = 0, current_mark = 0, exclude_mark = 0;
};

bool In(int code, std::initializer_list<int> codes) { return std::ranges::count(codes, code) > 0; }

bool IsActive(const Case& c) { return !In(c.data, {0, 1, 3, 7}); }
bool IsPerRow(const Case& c) { return IsActive(c) && In(c.customer, {2, 5, 10, 13}); }
// The optional is tested for presence, not for its value, so the row actions 1 and 4 count as
// well. They matter below the limit, where any row action leads to the base text with mark 1.
bool HasRowAction(const Case& c) { return IsPerRow(c) && c.data == 6 && c.row_action; }
bool IsBelow(const Case& c) { return IsPerRow(c) && c.below_limit && !HasRowAction(c); }
// Row actions 2 and 3 settle the row themselves; any other one falls through to the general rules
// here.
bool IsPast(const Case& c) {
  return IsPerRow(c) && !c.below_limit && !(HasRowAction(c) && In(*c.row_action, {2, 3}));
}
bool BaseWins(const Case& c) { return In(c.data, {4, 6, 9}) && c.base_mark == 1; }
bool IsOpen(const Case& c) { return IsPast(c) && c.data != 5 && !BaseWins(c); }
bool IsExcluded(const Case& c) { return c.current_mark == 1 && c.exclude_mark == 1; }

/// The decision as a table. Unlike the rules in the code, its lines hold in any order.
const struct {
  bool (*applies)(const Case&);
  Result result;
} kDecisions[] = {
    {[](const Case& c) { return !IsActive(c); }, {"", 0}},
    {[](const Case& c) {
       return IsActive(c) && In(c.customer, {1, 4});
     },
     {"current", 2}},
    {[](const Case& c) {
       return IsActive(c) && !In(c.customer, {1, 2, 4, 5, 10, 13});
     },
     {"", 0}},
    {[](const Case& c) { return HasRowAction(c) && c.row_action == 2; }, {"base", 1}},
    {[](const Case& c) { return HasRowAction(c) && c.below_limit; }, {"base", 1}},
    {[](const Case& c) { return HasRowAction(c) && !c.below_limit && c.row_action == 3; }, {"current", 2}},
    {[](const Case& c) {
       // The text is the same as for customer actions 2 and 13; only the mark differs, 2 instead
       // of 1.
       return IsBelow(c) && In(c.customer, {5, 10});
     },
     {"base", 2}},
    {[](const Case& c) {
       return IsBelow(c) && In(c.customer, {2, 13});
     },
     {"base", 1}},
    {[](const Case& c) { return IsPast(c) && BaseWins(c); }, {"base", 1}},
    {[](const Case& c) { return IsPast(c) && c.data == 5; }, {"current", 2}},
    {[](const Case& c) { return IsOpen(c) && IsExcluded(c); }, {"current", 2}},
    {[](const Case& c) { return IsOpen(c) && !IsExcluded(c); }, {"base", 0}},
};

/// Every combination of the values that matter, with a neighbour on either side of each.
std::vector<Case> AllCases() {
  // This makes 12 * 18 * 2 * 5 * 27 = 58320 cases.
  std::vector<Case> cases;
  // The innermost counter packs three marks as base-3 digits: 14 gives base mark 2, current mark 1
  // and exclude mark 1.
  for (int data = -1; data <= 10; ++data)
    for (int customer = -1; customer <= 16; ++customer)
      for (const bool below_limit : {false, true})
        for (const std::optional<int> row_action : {std::optional<int>(), {1}, {2}, {3}, {4}})
          for (int marks = 0; marks < 27; ++marks)
            cases.push_back({data, customer, below_limit, row_action, marks % 3, marks / 3 % 3, marks / 9});
  return cases;
}

/// A row for a field, with a result from an earlier decision.
Row FieldRow() {
  Row row(0, L"key", L"current", nullptr, false);
  row.SetBaseData(L"base");
  row.SetResultData(L"earlier");
  // No decision yields mark 9, so a row that was left alone can be recognised.
  row.SetResultMarkierung(9);
  return row;
}

Result ResultOf(const Row& row) { return {row.GetResultData().ToUtf8(), row.GetMarkierung(3)}; }

Result Decide(const Case& c) {
  Z_Tarv_DiffEntry entry;
  entry.SetDataAction(AT_TarvDiffDataActionDef{c.data});
  entry.SetCustomerAction(AT_TarvDiffDBActionDef{c.customer});
  // Position 0 always has action 2, and the case's own action, if there is one, lands at position
  // 1, the row that is asked for. Reading the neighbour's action would thus show up.
  entry.SetDetailDataActions({2});
  if (c.row_action) entry.GetDetailDataActions().AddTail(*c.row_action);
  Row row = FieldRow();
  row.SetBaseMarkierung(c.base_mark);
  row.SetCurrentMarkierung(c.current_mark);
  row.SetExcludeMarkierung(c.exclude_mark);
  // Row position 1 is below a limit of 2 but not below a limit of 1.
  row.BuildResultData(&entry, 1, 99, c.below_limit ? 2 : 1);
  return ResultOf(row);
}

TEST(MergeDecision, FollowsTheDecisionTable) {
  for (const Case& c : AllCases()) {
    // As a lambda the description is built only when an assertion fails.
    const auto described = [&] {
      return testing::PrintToString(std::tuple(c.data, c.customer, c.below_limit, c.row_action, c.base_mark,
                                               c.current_mark, c.exclude_mark));
    };
    const Result result = Decide(c);
    bool covered = false;
    for (const auto& line : kDecisions) {
      // All matching lines are compared, not just the first, so overlapping lines that disagree
      // fail the test.
      if (!line.applies(c)) continue;
      covered = true;
      ASSERT_EQ(result, line.result) << described();
    }
    ASSERT_TRUE(covered) << described();
  }
}

TEST(MergeDecision, GoesByListPositionAndStopsAtTheFirstTextRow) {
  Z_Tarv_DiffEntry entry;
  entry.SetDataAction(AT_TarvDiffDataActionDef{6});
  entry.SetCustomerAction(AT_TarvDiffDBActionDef{2});
  entry.SetDetailDataActions({3, 0, 3, 0, 3, 3});
  Z_TarvDiffDetailRowListe rows;
  rows.AddTail(FieldRow());
  // The null row is skipped but still takes up position 1.
  rows.AddTail(nullptr);
  rows.AddTail(FieldRow());
  rows.AddTail(FieldRow());
  rows.AddTail(Row(4, L"key", L"current", L"base", false, false));
  rows.AddTail(FieldRow());

  EXPECT_TRUE(rows.BuildResultData(&entry, 99, 1));
  EXPECT_EQ(ResultOf(rows[0]), Result("base", 1));
  // FieldRow gives all its rows the index 0. By that index this row would be below the limit and
  // get base with mark 1; by its position 2 it is past the limit and has action 3, hence the
  // current text.
  EXPECT_EQ(ResultOf(rows[2]), Result("current", 2));
  EXPECT_EQ(ResultOf(rows[3]), Result("base", 0));
  EXPECT_EQ(ResultOf(rows[4]), Result("", 0));
  // The text row before it ended the run, so this row keeps its earlier result despite its action
  // 3.
  EXPECT_EQ(ResultOf(rows[5]), Result("earlier", 9));
}

TEST(MergeDecision, WithoutAnEntryTheListRefusesAndARowHasNoResult) {
  Z_TarvDiffDetailRowListe rows;
  rows.AddTail(FieldRow());
  EXPECT_FALSE(rows.BuildResultData(nullptr, 0, 0));
  EXPECT_EQ(ResultOf(rows[0]), Result("earlier", 9));
  // Called directly, the row clears its result, whereas the list returned before touching it.
  rows[0].BuildResultData(nullptr, 0, 0, 0);
  EXPECT_EQ(ResultOf(rows[0]), Result("", 0));
}

}  // namespace
}  // namespace tarv::test
