/*
 * Pins how the difference records are written to archives and exchange items, so that a changed
 * order, name or version shows up as a failing test. Each test but the last builds a StoredForm
 * for one record class, registers its fields by getter and setter, with the entry name where there
 * is one, and closes with Verify, so the registration has to be complete by then. Content that is
 * more than one plain value is given as expected bytes through Other. The last test compares the
 * bytes of a list directly.
 */
#include "support/Testing.h"
#include "tarv/diff_packages/ZTarvDiffDetailRow.h"
#include "tarv/diff_packages/ZTarvDiffEntry.h"
#include "tarv/diff_packages/ZTarvDiffImportVorgabeRow.h"
#include "tarv/diff_packages/ZTarvDiffMassDataRow.h"
#include "tarv/diff_packages/ZTarvDiffRefCheckResult.h"
#include "tarv/diff_packages/ZTarvDiffTreeItem.h"
#include "tarv/diff_packages/ZTarvDiffVorlageBezug.h"

namespace tarv::test {
namespace {

/// Pins a field that has no setter, and gives it its values by importing them.
template <class R, class T>
Pin& ReadOnlyField(StoredForm<R>& form, T (R::*get)() const, const char* name) {
  // The name is captured by value because the form may keep this function beyond the call; a
  // reference to the parameter would dangle.
  const auto import_value = [name](R& row, const T& value) {
    // The item holds this one entry, so the import also has to accept that the other entries are
    // missing. A refused import fails here and not later as a puzzling wrong value.
    EXPECT_TRUE(row.FromExchangeItem(Item().With(name, Nullable<T>(value)), nullptr));
  };
  // Returning the form's own Pin lets callers chain conditions such as EmptyIs onto a field
  // without a setter.
  return form.Field(get, import_value, name);
}

TEST(DiffEntry, StoredForm) {
  using R = Z_Tarv_DiffEntry;
  // The current version is 7. The Since numbers below tell from which version on a field is there,
  // and they follow the version, not the position in the archive.
  StoredForm<R> form(7);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(&R::GetClassNr, &R::SetClassNr, "cnr");
  form.Field(&R::GetKeyPath0, &R::SetKeyPath0, "kp0");
  form.Field(&R::GetKeyPath1, &R::SetKeyPath1, "kp1");
  form.Field(&R::GetKeyPath2, &R::SetKeyPath2, "kp2");
  form.Field(&R::GetKeyPath3, &R::SetKeyPath3, "kp3");
  form.Field(&R::GetKeyPath4, &R::SetKeyPath4, "kp4");
  form.Field(&R::GetKeyPath5, &R::SetKeyPath5, "kp5");
  form.Field(&R::GetKeyPath6, &R::SetKeyPath6, "kp6").Since(3).ElseEmpty();
  form.Field(&R::GetKeyPath7, &R::SetKeyPath7, "kp7").Since(3).ElseEmpty();
  form.Field(&R::GetDBAction, &R::SetDBAction, "dba").Try(14);
  form.Field(&R::GetCustomerAction, &R::SetCustomerAction, "cua").Try(15);
  form.Field(&R::GetDataAction, &R::SetDataAction, "daa").Try(9);
  form.Field(&R::GetIdCurrentBO, &R::SetIdCurrentBO, "idc");
  // Two blobs, each behind its length in bytes: 1 and the byte 11, then 4 and the integer 12. The
  // different sizes make swapped blobs visible.
  form.Other(Bytes().I32(1).U8(11).I32(4).I32(12),
             [](R& r) { r.SetDataFromArchive(Bytes().U8(11).ToBlob(), Bytes().I32(12).ToBlob()); });
  // From here on the lists are written as a count and then their elements. Each list gets a value
  // of its own, 21 to 24 or a distinct text, so that two exchanged lists cannot pass for one
  // another.
  form.Other(Bytes().I32(1).I32(21), [](R& r) { r.SetCurrentDiffFlags({21}); });
  form.Other(Bytes().I32(1).I32(22), [](R& r) { r.SetTargetDiffFlags({22}); });
  // This list came in with version 2 but stands between older ones, so a reader of version 1 data
  // has to skip it in the middle and not at the end.
  form.Other(Bytes().I32(1).I32(23), [](R& r) { r.SetExcludeFlags({23}); }).Since(2);
  form.Other(Bytes().I32(1).Text("base"), [](R& r) { r.SetBaseRefKeys({L"base"}); });
  form.Other(Bytes().I32(1).Text("current"), [](R& r) { r.SetCurrentRefKeys({L"current"}); });
  form.Other(Bytes().I32(1).Text("target"), [](R& r) { r.SetTargetRefKeys({L"target"}); });
  form.Other(Bytes().I32(1).I32(24), [](R& r) { r.SetDetailDataActions({24}); }).Since(4);
  form.Field(&R::IsBlockedBy1, &R::SetBlockedBy1, "bk1").Since(5).ElseEmpty();
  form.Field(&R::IsBlockedBy2, &R::SetBlockedBy2, "bk2").Since(5).ElseEmpty().Try(-5);
  form.Field(&R::IsBlockedBy3, &R::SetBlockedBy3, "bk3").Since(5).ElseEmpty();
  form.Field(&R::IsBlockedBy4, &R::SetBlockedBy4, "bk4").Since(5).ElseEmpty();
  // This flag and the next are registered without an entry name, and Verify does not list them
  // either: they are pinned for the archive alone.
  form.Field(&R::UseVorlageKey, &R::SetUseVorlageKey).Since(6).ElseEmpty();
  form.Field(&R::IsRenamedItem, &R::SetRenamedItem).Since(7).ElseEmpty();
  form.Verify("zid cnr kp0 kp1 kp2 kp3 kp4 kp5 kp6 kp7 dba cua daa idc bk1 bk2 bk3 bk4");
}

TEST(DiffDetailRow, StoredForm) {
  using R = Z_TarvDiffDetailRow;
  // One getter serves three marks by number, while each mark has its own setter. The inner
  // function copies the number, since it outlives the call that made it.
  const auto mark = [](int which) { return [which](R& row) { return row.GetMarkierung(which); }; };
  StoredForm<R> form(kNoVersion);
  ReadOnlyField(form, &R::GetRowIdx, "lev").EmptyIs(-1);
  ReadOnlyField(form, &R::GetResourceKey, "res");
  form.Field(&R::GetBaseData, &R::SetBaseData, "txt");
  form.Field(&R::GetCurrentData, &R::SetCurrentData, "txt1");
  form.Field(&R::GetResultData, &R::SetResultData, "txt2");
  ReadOnlyField(form, &R::IsTextResourceKey, "act");
  form.Field(&R::IsDataResourceKey, &R::SetDataResourceKey, "itm");
  form.Field(mark(1), &R::SetBaseMarkierung, "mk1");
  form.Field(mark(2), &R::SetCurrentMarkierung, "mk2");
  form.Field(mark(3), &R::SetResultMarkierung, "mk3");
  form.Field(&R::GetExcludeMarkierung, &R::SetExcludeMarkierung, "mke");
  form.Field(&R::GetDataAction, &R::SetDataAction, "daa").Try(9);
  // The entry order is independent of the order of registration: mke is registered before daa but
  // comes after it here.
  form.Verify("lev res txt txt1 txt2 act itm mk1 mk2 mk3 daa mke");
}

TEST(DiffImportVorgabeRow, StoredForm) {
  using R = Z_TarvDiffImportVorgabeRow;
  StoredForm<R> form(1);
  // The row index has no entry name and is not archived, so it exists in memory alone.
  form.Field(&R::GetRowIdx, &R::SetRowIdx).EmptyIs(-1).NotArchived();
  ReadOnlyField(form, &R::GetClassNr, "cnr").EmptyIs(-1);
  ReadOnlyField(form, &R::GetResourceKey, "res");
  form.Field(&R::GetImportVorgabe, &R::SetImportVorgabe, "daa").Try(1);
  form.Verify("cnr res daa");
}

TEST(DiffTreeItem, StoredForm) {
  using R = Z_TarvDiffTreeItem;
  StoredForm<R> form(kNoVersion);
  ReadOnlyField(form, &R::GetZid, "zid");
  form.Field(&R::GetLevel, &R::SetLevel, "lev");
  form.Field(&R::HasChild, &R::SetHasChild, "chi");
  ReadOnlyField(form, &R::GetResourceKey, "res");
  form.Field(&R::GetTreeText, &R::SetTreeText, "txt");
  form.Field(&R::GetHeaderText, &R::SetHeaderText, "htxt");
  ReadOnlyField(form, &R::GetClassNr, "classnr").EmptyIs(-1);
  form.Field(&R::GetKeyPath0, &R::SetKeyPath0, "kp0");
  form.Field(&R::GetKeyPath1, &R::SetKeyPath1, "kp1");
  form.Field(&R::GetKeyPath2, &R::SetKeyPath2, "kp2");
  form.Field(&R::GetKeyPath3, &R::SetKeyPath3, "kp3");
  // Set by import, so that its name cannot be mixed up with that of the other flag.
  ReadOnlyField(form, &R::IsFilled, "itm");
  form.Field(&R::GetAnzahlItem, &R::SetAnzahlItem, "anzahl");
  // Getter and setter have different names but work on the same value, the entry actne.
  form.Field(&R::GetActionCode, &R::SetActionNeeded, "actne");
  // Here chi precedes lev, although the level is registered first.
  form.Verify("zid chi lev res txt htxt classnr kp0 kp1 kp2 kp3 itm anzahl actne");
}

TEST(DiffMassDataRow, StoredForm) {
  using R = Z_TarvDiffMassDataRow;
  StoredForm<R> form(kNoVersion);
  ReadOnlyField(form, &R::GetRowIdx, "lev").EmptyIs(-1);
  ReadOnlyField(form, &R::GetResourceKey, "res");
  form.Field(&R::GetMassDataAction, &R::SetMassDataAction, "daa").Try(3);
  form.Verify("lev res daa");
}

TEST(DiffRefCheckResult, StoredForm) {
  using R = Z_TarvDiffRefCheckResult;
  StoredForm<R> form(kNoVersion);
  ReadOnlyField(form, &R::GetCheckedClassNr, "cnr").EmptyIs(-1);
  ReadOnlyField(form, &R::GetItemName, "txt");
  ReadOnlyField(form, &R::GetResourceKey, "res");
  ReadOnlyField(form, &R::GetRefResourceKey, "htxt");
  // What is registered inside the callback belongs to the packed blob, which appears among the
  // entries as the single name archiv1. Its content is a count of 2 and then the two texts.
  form.Packed("archiv1", 0, kNoVersion, [&] {
    form.Other(Bytes().I32(2).Text("A").Text("B"), [](R& r) { r.SetReferenceList({L"A", L"B"}); });
  });
  form.Verify("cnr txt res htxt archiv1");
}

// Adding the same name twice extends the existing row: the list has one row, Tür, with two
// references. They are stored as columns and not as pairs, first the count 2 with the ids -1 and
// 2, then the count 2 with the texts A and B.
TEST(DiffVorlageBezug, StoredForm) {
  Z_TarvDiffVorlageBezugListe list;
  list.AddVorlageBezug(L"Tür", Z_ID(-1), L"A");
  list.AddVorlageBezug(L"Tür", Z_ID(2), L"B");
  EXPECT_EQ(Stored(list), Bytes().List(1).U8(1).Text("Tür").I32(2).I64(-1).I64(2).I32(2).Text("A").Text("B"));
}

}  // namespace
}  // namespace tarv::test
