/*
 * Checks the row classes that show diff details, import presets, mass data, reference checks, tree
 * nodes and template references. Templates run the same checks over several list classes: refusing
 * foreign or null items, requiring a class number, and normalising codes on reading. The other
 * tests pin what belongs to one class, such as the constructors, the lookups and how a partial
 * import treats existing values. Where a message is expected, a Messages object is created before
 * the call and emptied with Take afterwards.
 */
#include <limits>

#include "support/Testing.h"
#include "tarv/diff_packages/ZTarvDiffDetailRow.h"
#include "tarv/diff_packages/ZTarvDiffImportVorgabeRow.h"
#include "tarv/diff_packages/ZTarvDiffMassDataRow.h"
#include "tarv/diff_packages/ZTarvDiffRefCheckResult.h"
#include "tarv/diff_packages/ZTarvDiffTreeItem.h"
#include "tarv/diff_packages/ZTarvDiffVorlageBezug.h"

namespace tarv::test {
namespace {

using testing::FieldsAre;

// Mark kind 2 is the current mark; the base mark has kind 1 and is tested separately.
auto Summary(const Z_TarvDiffDetailRow& row) {
  return std::tuple(row.GetRowIdx(), row.GetResourceKey(), row.GetBaseData(), row.GetCurrentData(),
                    row.IsTextResourceKey(), row.IsDataResourceKey(), row.IsTextRow(), row.GetMarkierung(2),
                    row.GetExcludeMarkierung());
}

TEST(DiffDetailRow, IsMadeAsAKeyFieldOrTextRow) {
  using R = Z_TarvDiffDetailRow;
  EXPECT_THAT(Summary(R(3, L"key")), FieldsAre(3, L"key", L"", L"", true, false, false, 0, 0));

  Z_Tarv_DiffEntry entry;
  // The row index selects the flag: row 0 gets 4 and exclude mark 6, row 1 gets 5 but no exclude
  // mark because that list has a single element. An index of -1 or a missing entry gives 0 for
  // both.
  entry.SetCurrentDiffFlags({4, 5});
  entry.SetExcludeFlags({6});
  EXPECT_THAT(Summary(R(0, L"key", L"a", &entry, true)),
              FieldsAre(0, L"key", L"", L"a", true, true, false, 4, 6));
  EXPECT_THAT(Summary(R(1, L"", L"", &entry, false)), FieldsAre(1, L"", L"", L"", true, false, false, 5, 0));
  EXPECT_THAT(Summary(R(-1, L"", L"", &entry, false)),
              FieldsAre(-1, L"", L"", L"", true, false, false, 0, 0));
  EXPECT_THAT(Summary(R(0, L"", L"", nullptr, false)), FieldsAre(0, L"", L"", L"", true, false, false, 0, 0));

  const R text_row(3, L"key", L"a", L"b", true, false);
  // A text row comes with exclude mark 1 although no entry was given.
  EXPECT_THAT(Summary(text_row), FieldsAre(3, L"key", L"b", L"a", false, true, true, 0, 1));
  // Kind 4 is not the exclude mark, which is 1 here; it answers 0.
  EXPECT_EQ(text_row.GetMarkierung(4), 0);
  R imported;
  ASSERT_TRUE(imported.FromExchangeItem(Exported(text_row), nullptr));
  // Being a text row is not carried over by the exchange item.
  EXPECT_FALSE(imported.IsTextRow());
}

TEST(DiffDetailRow, TakesItsBaseMarkFromTheTargetFlagsOnlyForKind5) {
  Z_Tarv_DiffEntry entry;
  entry.SetTargetDiffFlags({4, 7});
  // Only index 1 with kind 5 finds the flag 7. Another kind, an index outside the two flags or a
  // missing entry gives 0.
  const struct {
    int row_idx;
    const Z_Tarv_DiffEntry* entry;
    int kind, mark;
  } kCases[] = {
      {1, &entry, 5, 7}, {1, &entry, 4, 0}, {2, &entry, 5, 0}, {-1, &entry, 5, 0}, {1, nullptr, 5, 0}};
  for (const auto& c : kCases) {
    Z_TarvDiffDetailRow row(c.row_idx, L"key");
    // The old mark 9 shows that SetFirstData overwrites the mark in every case, if need be with 0.
    row.SetBaseMarkierung(9);
    row.SetFirstData(L"base", c.entry, c.kind);
    EXPECT_EQ(row.GetBaseData(), L"base");
    EXPECT_EQ(row.GetMarkierung(1), c.mark) << "row " << c.row_idx << ", kind " << c.kind;
  }
}

TEST(DiffDetailRowListe, NeedsItsItemIdentifierInFrontOfTheClassNumber) {
  Z_TarvDiffDetailRowListe list;
  list.SetIdDiffItem(Z_ID(-7));
  const Item item = Exported(list);
  EXPECT_EQ(item->GetItemByIdx(0)->Name(), "zid");
  EXPECT_EQ(item->GetItemByIdx(1)->Name(), "classnr");

  Z_TarvDiffDetailRowListe imported;
  ASSERT_TRUE(imported.FromExchangeItem(item, nullptr));
  Messages messages;
  // This item also lacks a class number, yet only the identifier is reported, because the import
  // stops there.
  EXPECT_FALSE(imported.FromExchangeItem(Item().With("zid", X_Id()), nullptr));
  EXPECT_THAT(messages.Take(), ElementsAre("Z_TarvDiffDetailRowListe: m_zIdDiffItem is NULL!"));
  // The refused import left the earlier identifier in place.
  EXPECT_EQ(imported.GetIdDiffItem(), Z_ID(-7));
}

template <class List>
void ExpectNeedsClassNumber(const std::string& name) {
  SCOPED_TRACE(name);
  Messages messages;
  List list;
  EXPECT_EQ(list.GetClassNr(), -1);
  const auto import_with = [&](const auto& class_nr) {
    // A row is added before each import, so the empty list at the end shows that even a refused
    // import removes the old rows.
    AddRow(list);
    return list.FromExchangeItem(Item().With("zid", X_Id(Z_ID(1))).With("classnr", class_nr), nullptr);
  };
  // 0 is a valid class number, although a new list starts with -1.
  EXPECT_TRUE(import_with(X_Int32(0)));
  EXPECT_FALSE(import_with(X_Int32()));
  // A null number and a value of another type are both refused, but with different messages: the
  // first names the list, the second the value.
  EXPECT_FALSE(import_with(X_String(L"12")));
  EXPECT_THAT(messages.Take(), ElementsAre(name + ": m_iClassNr is invalid!", HasSubstr("classnr")));
  // The number from the one successful import is still there.
  EXPECT_EQ(list.GetClassNr(), 0);
  EXPECT_EQ(list.Anzahl(), 0);
}

TEST(DiffRowLists, NeedTheirClassNumber) {
  ExpectNeedsClassNumber<Z_TarvDiffDetailRowListe>("Z_TarvDiffDetailRowListe");
  ExpectNeedsClassNumber<Z_TarvDiffMassDataRowListe>("Z_TarvDiffMassDataRowListe");
  ExpectNeedsClassNumber<Z_TarvDiffRefCheckResultListe>("Z_TarvDiffRefCheckResultListe");
}

template <class List>
void ExpectRefusals(const std::string& row_name) {
  SCOPED_TRACE(row_name);
  Messages messages;
  List list;
  EXPECT_EQ(AddRow(list).ClassName().ToUtf8(), row_name);
  const Item item = Exported(list);
  Z_ExchangeItemSequence* rows = item->GetItem(L"liste")->GetExchangeItemSequence();
  // The rows go by this name in all five list classes, not just in the tree.
  EXPECT_EQ(rows->GetItemByIdx(0)->Name(), "treeitem");
  // The foreign value follows a valid row, so the import meets it only after the first element.
  rows->AddItem(new Z_ExchangeValue("stray", X_Int32(1)));

  EXPECT_FALSE(list.FromExchangeItem(item, nullptr));
  EXPECT_FALSE(list.FromExchangeItem(nullptr, nullptr));
  // An assertion that ends the function, because the next line dereferences the row at position 0.
  ASSERT_EQ(list.Anzahl(), 1);
  EXPECT_FALSE(list.GetElementByIdx(0)->ToExchangeItem(nullptr, nullptr));
  // The messages come from three places in this order: a foreign element, a null item for the
  // list, and a null item for a row.
  EXPECT_THAT(messages.Take(),
              ElementsAre(row_name + "-Class invalid!", row_name + "Liste-ExchangeClass invalid!",
                          row_name + "-ExchangeClass invalid!"));
}

TEST(DiffRowLists, RefuseItemsThatTheyCannotUse) {
  ExpectRefusals<Z_TarvDiffDetailRowListe>("Z_TarvDiffDetailRow");
  ExpectRefusals<Z_TarvDiffImportVorgabeRowListe>("Z_TarvDiffImportVorgabeRow");
  ExpectRefusals<Z_TarvDiffTreeItemListe>("Z_TarvDiffTreeItem");
  ExpectRefusals<Z_TarvDiffMassDataRowListe>("Z_TarvDiffMassDataRow");
  ExpectRefusals<Z_TarvDiffRefCheckResultListe>("Z_TarvDiffRefCheckResult");
}

/// Expects the codes 1 to `last` to be imported as they are, and any other to be exported but read as 0.
template <class R, class Code>
void ExpectKeepsCodes(Code (R::*get)() const, void (R::*set)(const Code&), int last) {
  // For a `last` of 9 this tries -1, 1, 9 and 10, which are both ends of the range and their outer
  // neighbours.
  for (const int code : {-1, 1, last, last + 1}) {
    R row;
    (row.*set)(Code{code});
    const Item item = Exported(row);
    EXPECT_EQ(item->GetItemValue(L"daa")->GetInt32Value(), code);
    // The row reads its own export, so a code out of range must be replaced by 0 and not merely
    // skipped.
    ASSERT_TRUE(row.FromExchangeItem(item, nullptr));
    EXPECT_EQ((row.*get)(), code == 1 || code == last ? code : 0) << row.ClassName().ToUtf8();
  }
}

TEST(DiffRows, NormaliseTheirCodesOnlyWhenReading) {
  using Preset = Z_TarvDiffImportVorgabeRow;
  ExpectKeepsCodes(&Z_TarvDiffDetailRow::GetDataAction, &Z_TarvDiffDetailRow::SetDataAction, 9);
  ExpectKeepsCodes(&Z_TarvDiffMassDataRow::GetMassDataAction, &Z_TarvDiffMassDataRow::SetMassDataAction, 3);
  ExpectKeepsCodes(&Preset::GetImportVorgabe, &Preset::SetImportVorgabe, 1);

  Preset preset;
  // The same holds for archives: after version 1, class number 12 and the key comes the code 2,
  // one above the highest preset.
  ASSERT_TRUE(Loads(preset, Bytes().U8(1).I32(12).Text("key").I32(2)));
  EXPECT_EQ(preset.GetImportVorgabe(), 0);
}

TEST(DiffRows, TakeTheirConstructorArgumentsInOrder) {
  const Z_TarvDiffImportVorgabeRow preset(3, 12, L"key");
  EXPECT_THAT(
      std::tuple(preset.GetRowIdx(), preset.GetClassNr(), preset.GetResourceKey(), preset.GetImportVorgabe()),
      FieldsAre(3, 12, L"key", 0));
  const Z_TarvDiffMassDataRow mass(3, L"key");
  // A new mass data row starts with action 1, while a new preset row above starts with 0.
  EXPECT_THAT(std::tuple(mass.GetRowIdx(), mass.GetResourceKey(), mass.GetMassDataAction()),
              FieldsAre(3, L"key", 1));
  const Z_TarvDiffRefCheckResult result(12, L"item", L"key", L"ref");
  EXPECT_THAT(std::tuple(result.GetCheckedClassNr(), result.GetItemName(), result.GetResourceKey(),
                         result.GetRefResourceKey()),
              FieldsAre(12, L"item", L"key", L"ref"));
}

/// Loads `bytes` into a new `List`, and answers the class names of the version reports.
template <class List>
std::vector<std::string> VersionReports(const Bytes& bytes, List& list) {
  // Has to exist before the load so that it catches the reports.
  Messages messages;
  EXPECT_TRUE(Loads(list, bytes));
  std::vector<std::string> names;
  // Keeps the part before the first colon; a message without one is kept whole, since find then
  // returns npos.
  for (const std::string& message : messages.Take()) names.push_back(message.substr(0, message.find(':')));
  return names;
}

TEST(DiffArchivedRowLists, ReportUnknownVersionsAndReadOn) {
  Z_TarvDiffImportVorgabeRowListe presets;
  // The list has version 2 and two rows, the first with version 0 and the second with version 1.
  // Hence the list and one row report, and the data of both rows is still read in step.
  EXPECT_THAT(
      VersionReports(Bytes().U8(2).I32(2).U8(0).I32(12).Text("a").I32(1).U8(1).I32(13).Text("b").I32(3),
                     presets),
      ElementsAre("Z_TarvDiffImportVorgabeRowListe", "Z_TarvDiffImportVorgabeRow"));
  EXPECT_THAT(Column(presets, &Z_TarvDiffImportVorgabeRow::GetClassNr), ElementsAre(12, 13));
  // The second row was stored with preset 3, which is out of range and read as 0.
  EXPECT_THAT(Column(presets, &Z_TarvDiffImportVorgabeRow::GetImportVorgabe), ElementsAre(1, 0));
  // The archive holds no row index, so loaded rows have -1.
  EXPECT_THAT(Column(presets, &Z_TarvDiffImportVorgabeRow::GetRowIdx), ElementsAre(-1, -1));

  Z_TarvDiffVorlageBezugListe templates;
  EXPECT_THAT(VersionReports(Bytes().U8(2).I32(1).U8(2).Text("T").I32(1).I64(5).I32(1).Text("A"), templates),
              ElementsAre("Z_TarvDiffVorlageBezugListe", "Z_TarvDiffVorlageBezug"));
  ASSERT_EQ(templates.Anzahl(), 1);
  EXPECT_EQ(templates[0].GetVorlageBezugIDs(), Z_Zid_Array{Z_ID(5)});
  // A known version gives no report, and a count of 0 removes the entry loaded before.
  EXPECT_THAT(VersionReports(Bytes().U8(1).I32(0), templates), IsEmpty());
  EXPECT_EQ(templates.Anzahl(), 0);
}

TEST(DiffImportVorgabeRowListe, FindsTheFirstRowOfAClass) {
  Z_TarvDiffImportVorgabeRowListe list;
  list.AddTail(nullptr);
  for (const int class_nr : {11, 12, 12}) list.AddTail(new Z_TarvDiffImportVorgabeRow(0, class_nr, L""));
  // The null row is at position 0 and class 11 at 1, so of the two rows with class 12 the one at
  // position 2 is found.
  EXPECT_EQ(list.GetElementByClassNr(12), list.pElement(2));
  EXPECT_EQ(list.GetElementByClassNr(0), nullptr);
}

/// The four key paths, with "-" for a null one.
Z_LStringW KeyPaths(const Z_TarvDiffTreeItem& node) {
  // Separates null from empty: the paths "a", empty, "c" and null give "ac-".
  return (node.IsSetKeyPath0() ? node.GetKeyPath0() : L"-") +
         (node.IsSetKeyPath1() ? node.GetKeyPath1() : L"-") +
         (node.IsSetKeyPath2() ? node.GetKeyPath2() : L"-") +
         (node.IsSetKeyPath3() ? node.GetKeyPath3() : L"-");
}

TEST(DiffTreeItem, IsNumberedByTheHostsCounter) {
  using R = Z_TarvDiffTreeItem;
  // Checks the arguments common to all nodes here and returns the parts that vary.
  const auto summary = [](const R& node) {
    EXPECT_THAT(std::tuple(node.GetResourceKey(), node.GetLevel(), node.GetClassNr()),
                FieldsAre(L"key", 2, 12));
    return std::tuple(node.GetZid().ToInt64(), node.HasChild(), KeyPaths(node));
  };
  // Each constructor takes the counter's value as identifier and then advances it, so four nodes
  // get -1, 0, 1 and 2 and leave it at 3.
  int counter = -1;
  EXPECT_THAT(summary(R(counter, L"key", 2, 12, true, L"a")), FieldsAre(-1, true, L"a---"));
  EXPECT_THAT(summary(R(counter, L"key", 2, 12, false, L"a", L"b")), FieldsAre(0, false, L"ab--"));
  EXPECT_THAT(summary(R(counter, L"key", 2, 12, true, L"a", L"b", L"c")), FieldsAre(1, true, L"abc-"));
  EXPECT_THAT(summary(R(counter, L"key", 2, 12, true, L"a", L"b", L"c", L"d")), FieldsAre(2, true, L"abcd"));
  EXPECT_EQ(counter, 3);
  counter = std::numeric_limits<int>::max();
  EXPECT_THAT(summary(R(counter, L"key", 2, 12, true, L"a")),
              FieldsAre(std::numeric_limits<int>::max(), true, L"a---"));
  // The counter must wrap from the largest int to the smallest, which a plain signed increment
  // does not guarantee in C++.
  EXPECT_EQ(counter, std::numeric_limits<int>::min());

  // CreateCopy returns a raw pointer that the caller owns. A node made from an identifier has no
  // child and four null key paths.
  const std::unique_ptr<R> copy(R(Z_ID(8), L"key", 2, 12).CreateCopy());
  EXPECT_THAT(summary(*copy), FieldsAre(8, false, L"----"));
}

TEST(DiffTreeItem, TellsAnEmptyKeyPathFromANullOneWhenImporting) {
  Z_TarvDiffTreeItem source, target;
  source.SetKeyPath0(L"a");
  source.SetKeyPath1(L"");
  target.SetKeyPath1(L"b");
  target.SetKeyPath2(L"c");
  ASSERT_TRUE(target.FromExchangeItem(Exported(source), nullptr));
  // The empty path from the source replaces "b", while the null one leaves "c" untouched.
  EXPECT_EQ(KeyPaths(target), L"ac-");
}

TEST(DiffTreeItem, TakesOverTheStateOfOneChildAfterAnother) {
  const struct {
    bool child_filled;
    int child_action;
    bool filled;
    int action;
  } kSteps[] = {{false, 3, false, 0},
                {true, 1, true, 1},
                {false, 2, true, 2},
                {false, 0, true, 2},
                {false, 1, true, 1}};
  // The same node goes through all steps, so each expectation builds on the one before. Once
  // filled, it stays filled when a later child is not. Child actions 1 and 2 replace the node's
  // action, while 0 and 3 leave it as it was.
  Z_TarvDiffTreeItem node, child;
  for (const auto& step : kSteps) {
    child.SetFilled(step.child_filled);
    child.SetActionNeeded(step.child_action);
    node.SetKnotenFilled(&child);
    // A null child must change nothing, or the checks below would fail.
    node.SetKnotenFilled(nullptr);
    EXPECT_THAT(
        std::tuple(node.IsFilled(), node.GetActionCode(), node.IsActionNeeded(), node.IsUpdateAction()),
        FieldsAre(step.filled, step.action, step.action == 1, step.action == 2));
  }
}

TEST(DiffTreeItemListe, FindsANodeWithItsPosition) {
  Z_TarvDiffTreeItemListe list;
  list.AddTail(nullptr);
  for (const int id : {5, 6, 6}) list.AddTail(new Z_TarvDiffTreeItem(Z_ID(id), L"", 0, 0));
  int position = 9;
  EXPECT_EQ(list.GetElementByZid(Z_ID(6), position), list.pElement(2));
  EXPECT_EQ(position, 2);
  EXPECT_EQ(list.GetElementByZid(Z_ID(7), position), nullptr);
  // After a failed search the position is the length of the list, null row included, and not -1 or
  // the old value. Callers have to test the returned pointer.
  EXPECT_EQ(position, 4);
}

TEST(DiffRefCheckResult, KeepsItsReferencesUnlessASoundBlobReplacesThem) {
  Z_TarvDiffRefCheckResult result;
  result.GetReferenceList().AddTail(L"A");
  const auto import_blob = [&](const Blob& blob) {
    return result.FromExchangeItem(Item().With("archiv1", X_Blob(blob)), nullptr);
  };
  Messages messages;
  EXPECT_TRUE(import_blob(Blob()));
  EXPECT_TRUE(import_blob(Bytes().ToBlob()));
  // The blob announces two texts but holds one. The import fails with one message, and "B" must
  // not get into the list.
  EXPECT_FALSE(import_blob(Bytes().I32(2).Text("B").ToBlob()));
  EXPECT_THAT(messages.Take(), SizeIs(1));
  EXPECT_EQ(result.GetReferenceList(), Z_String_Array{L"A"});

  // An exported empty list does replace the references, unlike the null blob and the blob without
  // any bytes above.
  EXPECT_TRUE(result.FromExchangeItem(Exported(Z_TarvDiffRefCheckResult()), nullptr));
  EXPECT_EQ(result.GetReferenceList().Anzahl(), 0);
}

TEST(DiffVorlageBezugListe, CollectsReferencesByKeyIgnoringCase) {
  Z_TarvDiffVorlageBezugListe list;
  list.AddTail(nullptr);
  list.AddVorlageBezug(L"Tür", Z_ID(1), L"A");
  list.AddVorlageBezug(L"Tor", Z_ID(2), L"B");
  list.AddVorlageBezug(L"Tür", Z_ID(3), L"C");
  list.AddVorlageBezug(L"TÜR", Z_ID(4), L"D");
  // The null row counts as well; the four calls created just two entries behind it.
  ASSERT_EQ(list.Anzahl(), 3);
  // The first spelling stays as the key, although "TÜR" was matched to it later. Case is ignored
  // for the umlaut too.
  EXPECT_EQ(list[1].GetVorlageKey(), L"Tür");
  EXPECT_EQ(list[2].GetVorlageKey(), L"Tor");
  EXPECT_EQ(list[1].GetVorlageBezugKeys(), (Z_String_Array{L"A", L"C", L"D"}));
  EXPECT_EQ(list.GetElementByKey(L"tor"), list.pElement(2));
  EXPECT_EQ(list.GetElementByKey(L"Fenster"), nullptr);
}

TEST(DiffVorlageBezug, RemovesOnlyWholePairs) {
  Z_TarvDiffVorlageBezug entry(L"Tür", Z_ID(1), L"A");
  entry.SetVorlageBezug(Z_ID(2), L"B");
  // Removes the identifier 1 together with "A" and leaves the pair 2 and "B".
  EXPECT_TRUE(entry.RemoveFirstBezug());

  Z_TarvDiffVorlageBezug without_ids = entry, without_keys = entry;
  without_ids.GetVorlageBezugIDs().RemoveAll();
  without_keys.GetVorlageBezugKeys().RemoveAll();
  // With either list empty there is no whole pair, so the call refuses and leaves the other list
  // alone. Identifiers and keys belong together by position, and removing from one list only would
  // shift them against each other.
  EXPECT_FALSE(without_ids.RemoveFirstBezug());
  EXPECT_FALSE(without_keys.RemoveFirstBezug());
  EXPECT_EQ(without_ids.GetVorlageBezugKeys(), Z_String_Array{L"B"});
  EXPECT_EQ(without_keys.GetVorlageBezugIDs(), Z_Zid_Array{Z_ID(2)});
}

}  // namespace
}  // namespace tarv::test
