/*
 * Supplies sample objects of the diff classes to the shared test catalogue. The Fill overloads put
 * data into a single entry or a whole row list, and the static object at the end registers each
 * class together with the overload that matches its type. Many sample values differ from their
 * neighbours, so that two mixed-up fields do not compare as equal.
 */
#include "support/Catalogue.h"
#include "tarv/diff_packages/ZTarvDiffDetailRow.h"
#include "tarv/diff_packages/ZTarvDiffEntry.h"
#include "tarv/diff_packages/ZTarvDiffImportVorgabeRow.h"
#include "tarv/diff_packages/ZTarvDiffMassDataRow.h"
#include "tarv/diff_packages/ZTarvDiffRefCheckResult.h"
#include "tarv/diff_packages/ZTarvDiffTreeItem.h"
#include "tarv/diff_packages/ZTarvDiffVorlageBezug.h"

namespace tarv::test {
namespace {

Blob State(int content) {
  const Blob state(new Z_Archive);
  state->StoreInt32(content);
  return state;
}

void Fill(Z_Tarv_DiffEntry& entry) {
  // The sample numbers are no valid actions.
  entry.SetDBAction(AT_TarvDiffDBActionDef{15});
  entry.SetCustomerAction(AT_TarvDiffDBActionDef{2});
  entry.SetDataAction(AT_TarvDiffDataActionDef{6});
  // The two archives hold different numbers, so base and target can be told apart after a round
  // trip.
  entry.SetDataFromArchive(State(1), State(2));
  entry.SetCurrentDiffFlags({1, 0});
  entry.SetTargetDiffFlags({0, 1});
  entry.SetExcludeFlags({1, 1});
  entry.SetBaseRefKeys({L"Flügel"});
  entry.SetCurrentRefKeys({L"Rahmen"});
  entry.SetTargetRefKeys({L"Pfosten"});
  entry.SetDetailDataActions({2, 3});
  entry.SetUseVorlageKey(true);
  entry.SetRenamedItem(true);
}

void Fill(Z_TarvDiffDetailRowListe& rows) {
  rows.SetIdDiffItem(Z_ID(-7));
  rows.SetClassNr(12);
  rows.AddTail(new Z_TarvDiffDetailRow(0, L"width", L"70", nullptr, true));
  // This constructor makes a text row: the third argument is the current text, the fourth the base
  // text.
  rows.AddTail(new Z_TarvDiffDetailRow(1, L"note", L"weiß", L"grün", false, true));
}

void Fill(Z_TarvDiffImportVorgabeRowListe& presets) {
  presets.AddTail(new Z_TarvDiffImportVorgabeRow(0, 12, L"profiles"));
  AddRow(presets).SetImportVorgabe(AT_TarvDiffImportVorgabenDef{1});
}

void Fill(Z_TarvDiffTreeItemListe& nodes) {
  int counter = 1;
  // The constructor takes the counter by reference and advances it, so it needs a variable; this
  // node gets the identifier 1.
  nodes.AddTail(new Z_TarvDiffTreeItem(counter, L"series", 1, 12, true, L"Tür", L""));
  AddRow(nodes).SetActionNeeded(7);
}

void Fill(Z_TarvDiffMassDataRowListe& rows) {
  rows.SetClassNr(12);
  rows.AddTail(new Z_TarvDiffMassDataRow(0, L"prices"));
  // The first row keeps the action 1 from its constructor; 3 is the highest action that reading
  // leaves unchanged.
  AddRow(rows).SetMassDataAction(AT_TarvDiffMassDataActionDef{3});
}

void Fill(Z_TarvDiffRefCheckResultListe& results) {
  results.SetClassNr(12);
  results.AddTail(new Z_TarvDiffRefCheckResult(13, L"Tür", L"series", L"profile"));
  AddRow(results).SetReferenceList({L"Flügel", L"Rahmen"});
}

void Fill(Z_TarvDiffVorlageBezugListe& templates) {
  templates.AddVorlageBezug(L"Tür", Z_ID(1), L"A");
  // The key is already there, so this call extends its entry: three calls leave two entries, the
  // first with two references.
  templates.AddVorlageBezug(L"Tür", Z_ID(2), L"B");
  templates.AddVorlageBezug(L"Fenster", Z_ID(3), L"C");
}

const Registration kClasses{
    {
        Records<Z_Tarv_DiffEntryListe>("Z_Tarv_DiffEntry", "TARV_DIFFENTRY", "diffentry")
            .BadChild("Tarv_DiffEntry-Class invalid!")
            .Fill(Fill),
    },
    {
        Rows<Z_TarvDiffDetailRowListe>("Z_TarvDiffDetailRowListe", Fill),
        Rows<Z_TarvDiffImportVorgabeRowListe>("Z_TarvDiffImportVorgabeRowListe", Fill),
        Rows<Z_TarvDiffTreeItemListe>("Z_TarvDiffTreeItemListe", Fill),
        Rows<Z_TarvDiffMassDataRowListe>("Z_TarvDiffMassDataRowListe", Fill),
        Rows<Z_TarvDiffRefCheckResultListe>("Z_TarvDiffRefCheckResultListe", Fill),
        Rows<Z_TarvDiffVorlageBezugListe>("Z_TarvDiffVorlageBezugListe", Fill),
    },
};

}  // namespace
}  // namespace tarv::test
