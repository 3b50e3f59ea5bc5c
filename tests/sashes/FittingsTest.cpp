/*
 * Exercises conditions, the entries that hold them and the fitting whose entry list is packed into
 * a blob. Each test builds small objects, runs one operation and compares letters, a column of
 * values or exact bytes. Byte sequences written with Bytes spell out the stored layout, so a
 * changed layout fails here. A fitting holds its entries twice, as a list and as a blob, and
 * several tests change one of the two to see when the other follows. Where Messages is used, the
 * order of loading and taking matters, because the reports are compared as a complete sequence.
 */
#include <climits>
#include <sstream>

#include "support/Testing.h"
#include "tarv/sashes/ZTarvSerFlgZulBeschlag.h"

namespace tarv::test {
namespace {

using Condition = Z_Tarv_BeschlagBedingung;
using Entry = Z_Tarv_BeschlagEntry;

/// A list of conditions, written as one letter for each value and '-' for a placeholder.
struct Conditions : Z_Tarv_BeschlagBedingungListe {
  // A placeholder becomes a null row that still takes up an index: "P-" has two positions, and the
  // second holds no condition.
  explicit Conditions(std::string_view letters) {
    for (const char& letter : letters) {
      if (letter == '-') {
        AddTail(nullptr);
      } else {
        // The letters are not terminated one by one, so the length 1 has to be passed along with
        // the address.
        AddRow(*this).SetWert(Z_LStringW::FromUtf8({&letter, 1}));
      }
    }
  }

  // Reverses the constructor, null rows included, so that a whole list can be compared with one
  // text.
  std::string Letters() const {
    std::string letters;
    for (int i = 0; i < Anzahl(); ++i)
      letters += pElement(i) != nullptr ? pElement(i)->GetWert().ToUtf8() : "-";
    return letters;
  }
};

// True moves a row towards index 0: with kToFront, index 1 of "PQR" gives "QPR".
constexpr bool kToFront = true, kToEnd = false;

TEST(FittingConditions, ChangePlacesWithANeighbour) {
  const struct {
    const char* before;
    // INT_MIN and INT_MAX are paired with the direction in which working out the neighbour's index
    // would overflow, so the bounds have to be checked before any arithmetic on the index.
    int index;
    bool direction;
    const char* after;
  } kCases[] = {
      {"PQR", 1, kToFront, "QPR"},
      {"PQR", 2, kToFront, "PRQ"},
      {"PQR", 0, kToEnd, "QPR"},
      {"PQR", 1, kToEnd, "PRQ"},
      {"P-", 0, kToEnd, "-P"},
      // Without that neighbour, or outside the list, nothing moves.
      {"PQR", 0, kToFront, "PQR"},
      {"PQR", 2, kToEnd, "PQR"},
      {"PQR", 3, kToFront, "PQR"},
      {"PQR", -1, kToEnd, "PQR"},
      {"PQR", INT_MIN, kToFront, "PQR"},
      {"PQR", INT_MAX, kToEnd, "PQR"},
      {"", 0, kToFront, ""},
      {"", 0, kToEnd, ""},
  };
  for (const auto& each : kCases) {
    // The difference of the two addresses is the index of the case. It needs the loop variable to
    // be a reference into the table, not a copy.
    SCOPED_TRACE(&each - kCases);
    Conditions list(each.before);
    // Whether a move is expected follows from the two texts alone, so a row must use different
    // letters. "PP" would look unmoved even after an exchange.
    const bool moves = std::string_view(each.before) != each.after;
    // CanMove is asked first because MoveElement changes the list, and both have to give the same
    // answer.
    EXPECT_EQ(list.CanMove(each.index, each.direction), moves);
    EXPECT_EQ(list.MoveElement(each.index, each.direction), moves);
    EXPECT_EQ(list.Letters(), each.after);
  }
}

TEST(FittingConditions, AreMergedByPosition) {
  const struct {
    const char *source, *target, *reference;
    // The first result is for only_changed false, the second for true. With source "AB", target
    // "pq" and reference "px", row 0 still equals its reference and stays p, while q differs from
    // x and becomes B, which gives "pB".
    const char *merged, *merged_where_changed;
  } kCases[] = {
      {"AB", "pq", "px", "AB", "pB"},
      {"ABC", "p", "pqr", "ABC", "pBC"},  // Missing rows are appended, whatever the reference holds.
      {"A", "pqr", "xyz", "Aqr", "Aqr"},  // Further rows stay.
      {"ABC", "pqr", "x", "ABC", "Aqr"},  // A row without a reference counts as unchanged.
      {"AB", "pq", "AB", "AB", "AB"},     // It is the target that is compared, not the source.
      {"", "pq", "xy", "pq", "pq"},
      {"-BC", "p-r", "xy-", "pBC", "pBr"},  // A placeholder is no row,
      {"-B", "", "", "-B", "-B"},           // but holds its position.
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(&each - kCases);
    const Conditions source(each.source), reference(each.reference);
    // Both values of without_effect share one expected text, so the third argument must not
    // influence the merged letters.
    for (const bool without_effect : {false, true}) {
      for (const bool only_changed : {false, true}) {
        // The merge writes into its target, so each combination starts from a new one. Source and
        // reference are const and can be shared.
        Conditions target(each.target);
        EXPECT_TRUE(source.UpdateDataListEntries(&target, &reference, without_effect, only_changed));
        EXPECT_EQ(target.Letters(), only_changed ? each.merged_where_changed : each.merged);
      }
    }
  }
}

TEST(FittingConditions, MergingRefusesMissingListsAndAcceptsOneListInTwoRoles) {
  Conditions source("AB"), target("p");
  // A target is required in either mode, but a reference only when unchanged rows are to be
  // spared. Both refusals must leave the target as it was.
  EXPECT_FALSE(source.UpdateDataListEntries(nullptr, &target, false, false));
  EXPECT_FALSE(source.UpdateDataListEntries(&target, nullptr, false, true));
  EXPECT_EQ(target.Letters(), "p");

  EXPECT_TRUE(source.UpdateDataListEntries(&source, nullptr, false, false));
  // As its own reference the target has no changed row, so p stays. Row 1 does not exist yet and
  // is appended, which gives "pB".
  EXPECT_TRUE(source.UpdateDataListEntries(&target, &target, false, true));
  EXPECT_EQ(target.Letters(), "pB");
  EXPECT_TRUE(source.UpdateDataListEntries(&target, nullptr, true, false));
  EXPECT_EQ(target.Letters(), "AB");
}

TEST(FittingConditions, AreComparedInEveryFieldAndPosition) {
  // The four setters share one signature, so a single member pointer type can run through them.
  // The values differ in case alone, which must already count as a difference.
  for (const auto set : {&Condition::SetVerknuepfung, &Condition::SetAttribut, &Condition::SetOperation,
                         &Condition::SetWert}) {
    Condition upper, lower;
    (upper.*set)(L"A");
    (lower.*set)(L"a");
    EXPECT_FALSE(upper.IsEqual(&lower));
  }
  const Conditions own("AB"), swapped("BA"), longer("ABC");
  Conditions twin("AB");
  EXPECT_TRUE(own.IsEqual(&twin));
  // The texts of the twin stay equal to those of own, so from here on the code of row 1 is the
  // sole difference. The positive comparison has to come before this line.
  twin[1].SetAttributKennung(1);
  // The element type is spelled out because const and non-const addresses and nullptr give no
  // common type to deduce.
  for (const Conditions* other :
       std::initializer_list<const Conditions*>{&twin, &swapped, &longer, nullptr}) {
    EXPECT_FALSE(own.IsEqual(other));
  }
}

TEST(FittingEntries, AreComparedWithoutVariantAndConditions) {
  const struct {
    // Lambdas without a capture convert to a plain function pointer, which lets the table hold the
    // change itself.
    void (*change)(Entry&);
    bool equal;
  } kCases[] = {
      {[](Entry& e) { e.SetVstvariante(Z_ID(5)); }, true},
      {[](Entry& e) { AddRow(*e.GetListeBedingungen()); }, true},
      {[](Entry& e) { e.SetVsttabelle(L"steel"); }, false},
      {[](Entry& e) { e.SetAktiv(1); }, false},
      {[](Entry& e) { e.SetFlgGroessenDiagramm(1); }, false},
      {[](Entry& e) { e.SetPlusVerstaerkenNachBeschlag(1); }, false},
  };
  Entry original;
  original.SetVsttabelle(L"STEEL");
  for (const auto& each : kCases) {
    // Each case changes a copy of its own, so changes do not add up. The unique_ptr takes over the
    // pointer that CreateCopy returns and deletes it.
    const std::unique_ptr<Entry> copy(original.CreateCopy());
    each.change(*copy);
    EXPECT_EQ(original.IsEqual(copy.get()), each.equal) << &each - kCases;
  }
}

TEST(FittingEntries, AreMergedInPlaceWithCopiesOfTheirConditions) {
  Z_Tarv_BeschlagEntryListe source, target, reference;
  for (const wchar_t* value : {L"A", L"B"}) AddRow(*AddRow(source).GetListeBedingungen()).SetWert(value);
  // Keeps hold of the conditions inside the target's first entry. Reading through this reference
  // after the merges shows that the entry is overwritten in place and not exchanged for another
  // object.
  Z_Tarv_BeschlagBedingungListe& held = *AddRow(target).GetListeBedingungen();
  AddRow(held).SetWert(L"edited");
  AddRow(reference);

  // Edited conditions alone do not make an entry differ from its reference.
  EXPECT_TRUE(source.UpdateDataListEntries(&target, &reference, false, true));
  EXPECT_THAT(Column(held, &Condition::GetWert), ElementsAre(L"edited"));

  // Aktiv is one of the fields that IsEqual looks at, so entry 0 now differs from its reference
  // and takes over the source's values along with its condition A.
  reference[0].SetAktiv(1);
  EXPECT_TRUE(source.UpdateDataListEntries(&target, &reference, false, true));
  // Emptying the source before reading the target proves that the conditions were copied and not
  // shared.
  source.RemoveAll();
  EXPECT_THAT(Column(held, &Condition::GetWert), ElementsAre(L"A"));
  EXPECT_THAT(Column(*target[1].GetListeBedingungen(), &Condition::GetWert), ElementsAre(L"B"));
}

TEST(FittingEntries, NormaliseTheirCodesOnlyWhenLoading) {
  const struct {
    // The last two columns hold what loading makes of the given code: 7 stays 7 as a diagram code
    // but becomes 0 as a reinforcement code, and 8 becomes 0 in both.
    int given, diagram, reinforcement;
  } kCases[] = {{-1, 0, 0}, {1, 1, 1}, {2, 2, 0}, {7, 7, 0}, {8, 0, 0}};
  for (const auto& [given, diagram, reinforcement] : kCases) {
    Entry entry;
    entry.SetFlgGroessenDiagramm(given);
    entry.SetPlusVerstaerkenNachBeschlag(given);
    const Bytes bytes = Bytes().U8(4).Text("").I32(0).List(0).I64(0).I32(given).I32(given);
    // Storing writes the code as it was set, so even 8 or -1 reaches the bytes. The correction
    // happens in the loading that follows.
    EXPECT_EQ(Stored(entry), bytes);
    ASSERT_TRUE(Loads(entry, bytes));
    EXPECT_EQ(entry.GetFlgGroessenDiagramm(), diagram) << given;
    EXPECT_EQ(entry.GetPlusVerstaerkenNachBeschlag(), reinforcement) << given;
  }
}

TEST(FittingArchives, ReportAnUnknownVersionAndReadOnByTheNearestKnownOne) {
  Messages messages;
  // Builds the beginning of a report and stops before the line number, so the tests do not depend
  // on where the reporting code stands. A newest version of 1 gives "expected 1", one of 4 gives
  // "expected 1 to 4".
  const auto report = [](const char* class_name, int found, int newest) {
    std::ostringstream report;
    report << class_name << ": archive version " << found << ", expected 1";
    if (newest != 1) report << " to " << newest;
    report << " (ZTarvFlgBeschlagEntry, line ";
    return report.str();
  };
  const struct {
    Bytes bytes;
    std::int64_t variant;
    int diagram, reinforcement;
  } kEntries[] = {
      {Bytes().U8(0).Text("T").I32(1).List(0), 3, 0, 0},
      {Bytes().U8(5).Text("T").I32(1).List(0).I64(9).I32(7).I32(1), 9, 7, 1},
  };
  for (const auto& [bytes, variant, diagram, reinforcement] : kEntries) {
    Entry entry;
    // These values tell kept fields from cleared ones. Version 0 is read as version 1, which has
    // none of the three: the variant keeps its 3, while both codes drop to 0.
    entry.SetVstvariante(Z_ID(3));
    entry.SetFlgGroessenDiagramm(4);
    entry.SetPlusVerstaerkenNachBeschlag(1);
    ASSERT_TRUE(Loads(entry, bytes));
    EXPECT_EQ(entry.GetVsttabelle(), L"T");
    EXPECT_EQ(entry.GetVstvariante(), Z_ID(variant));
    EXPECT_EQ(entry.GetFlgGroessenDiagramm(), diagram);
    EXPECT_EQ(entry.GetPlusVerstaerkenNachBeschlag(), reinforcement);
  }
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr(report("Z_Tarv_BeschlagEntry", 0, 4)),
                                           HasSubstr(report("Z_Tarv_BeschlagEntry", 5, 4))));

  const Bytes texts = Bytes().Text("a").Text("b");
  // Version 0 is read as 1, where no code stands between the texts, so the 6 set before survives.
  // Version 3 is read as 2 and takes the 8. The value "b" comes last and would be wrong if the
  // code were read in the wrong case.
  for (const auto& [version, code, kennung] : {std::tuple{0, Bytes(), 6}, std::tuple{3, Bytes().I32(8), 8}}) {
    Condition condition;
    condition.SetAttributKennung(6);
    ASSERT_TRUE(Loads(condition, Bytes().U8(version).Raw(texts).Raw(code).Raw(texts)));
    EXPECT_EQ(condition.GetAttributKennung(), kennung);
    EXPECT_EQ(condition.GetWert(), L"b");
  }
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr(report("Z_Tarv_BeschlagBedingung", 0, 2)),
                                           HasSubstr(report("Z_Tarv_BeschlagBedingung", 3, 2))));

  Conditions conditions("PQ");
  // The list does not know its version 2, but the row's own version byte 2 is known to the
  // condition, so one report is due for the list and none for the row. Loading replaces P and Q
  // instead of appending R.
  ASSERT_TRUE(Loads(conditions, Bytes().U8(2).I32(1).U8(2).Text("").Text("").I32(0).Text("").Text("R")));
  EXPECT_EQ(conditions.Letters(), "R");
  Z_Tarv_BeschlagEntryListe entries;
  AddRow(entries);
  ASSERT_TRUE(Loads(entries, Bytes().U8(0).I32(0)));
  EXPECT_EQ(entries.Anzahl(), 0);
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr(report("Z_Tarv_BeschlagBedingungListe", 2, 1)),
                                           HasSubstr(report("Z_Tarv_BeschlagEntryListe", 0, 1))));
}

TEST(SerFlgZulBeschlag, UnpacksAGivenBlobOnlyWhenAsked) {
  Messages messages;
  // The leading 9 is the blob's own version. It is higher than the 1 written when packing, yet the
  // entry is read and no message appears.
  const Blob one_entry = Bytes().U8(9).List(1).U8(1).Text("Stahl").I32(1).List(0).ToBlob();
  Z_Tarv_SerFlgZulBeschlag fitting;
  const Z_Tarv_BeschlagEntryListe& entries = *fitting.GetParameterListe();
  fitting.SetDataFromArchive(one_entry);
  EXPECT_THAT(Column(entries, &Entry::GetVsttabelle), ElementsAre(L"Stahl"));
  EXPECT_TRUE(fitting.GetBitSet().none());

  // Setting the blob marks bit 5 but leaves the entries alone. They follow when GibBlobWerte
  // unpacks it, and an empty blob then empties the list.
  fitting.SetDatenArchiv(Blob());
  EXPECT_EQ(fitting.GetBitSet(), 1u << 5);
  EXPECT_EQ(entries.Anzahl(), 1);
  fitting.GibBlobWerte();
  EXPECT_EQ(entries.Anzahl(), 0);

  fitting.SetDatenArchiv(one_entry);
  // Packing writes the current, empty list over the blob just given, whose entry is lost because
  // nothing unpacked it first.
  fitting.SetzeBlobWerte();
  EXPECT_EQ(Bytes(*fitting.GetDatenArchiv()), Bytes().U8(1).List(0));
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST(SerFlgZulBeschlag, CopiesItsEntriesIntoTheListThatTheHostHolds) {
  Z_Tarv_SerFlgZulBeschlag source, target;
  AddRow(*AddRow(*source.GetParameterListe()).GetListeBedingungen()).SetWert(L"A");
  // Measuring packs the list into the source's blob, which gives the copy below a filled blob to
  // carry over.
  source.GetArchiveSize(nullptr);
  AddRow(*target.GetParameterListe()).SetVsttabelle(L"replaced");
  // A caller may hold this pointer across the copy, so CopyDataTo has to refill the existing list
  // instead of putting another in its place.
  const Z_Tarv_BeschlagEntryListe* held = target.GetParameterListe();

  EXPECT_TRUE(source.CopyDataTo(&target));
  EXPECT_EQ(target.GetParameterListe(), held);
  EXPECT_EQ(target.GetDatenArchiv(), source.GetDatenArchiv());
  ASSERT_EQ(held->Anzahl(), 1);
  (*source.GetParameterListe())[0].GetListeBedingungen()->RemoveAll();
  EXPECT_THAT(Column(*(*held)[0].GetListeBedingungen(), &Condition::GetWert), ElementsAre(L"A"));
  EXPECT_TRUE(target.GetBitSet().none());
}

TEST(SerFlgZulBeschlag, StoresItsBlobAsLastPackedAndReadsOnlyWhatItHolds) {
  using Fitting = Z_Tarv_SerFlgZulBeschlag;
  Fitting unsized;
  AddRow(*unsized.GetParameterListe());
  Fitting loaded;
  AddRow(*loaded.GetParameterListe());
  // Without sizing, the row added to unsized never gets into a blob. The loaded object therefore
  // receives a null blob and loses the row it had.
  ASSERT_TRUE(Loads(loaded, StoredWithoutSizing(unsized)));
  EXPECT_TRUE(loaded.GetDatenArchiv().IsNull());
  EXPECT_EQ(loaded.GetParameterListe()->Anzahl(), 0);

  // Measuring a list packs each of its rows.
  Z_Tarv_SerFlgZulBeschlagListe list, read;
  AddRow(*AddRow(list).GetParameterListe()).SetVsttabelle(L"A");
  ASSERT_TRUE(Loads(read, Stored(list)));
  EXPECT_THAT(Column(*read.GetElementByIdx(0)->GetParameterListe(), &Entry::GetVsttabelle),
              ElementsAre(L"A"));

  // An import without a blob unpacks the one held.
  Fitting& fitting = *read.GetElementByIdx(0);
  // B exists in the list but not in the held blob, so unpacking that blob again brings back A
  // alone.
  AddRow(*fitting.GetParameterListe()).SetVsttabelle(L"B");
  ASSERT_TRUE(fitting.FromExchangeItem(Item().With("arcblob", X_Blob()), nullptr));
  EXPECT_THAT(Column(*fitting.GetParameterListe(), &Entry::GetVsttabelle), ElementsAre(L"A"));

  Messages messages;
  // The bytes end after the head of a list that announces one entry, so unpacking fails, and the
  // import has to pass this on as false with a single report.
  EXPECT_FALSE(fitting.FromExchangeItem(Item().With("arcblob", X_Blob(Bytes().List(1).ToBlob())), nullptr));
  EXPECT_THAT(messages.Take(), SizeIs(1));
}

}  // namespace
}  // namespace tarv::test
