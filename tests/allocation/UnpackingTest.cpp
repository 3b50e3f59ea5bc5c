// An unpacking that throws, for an allocation that fails or for a host's error handler, leaves the record as
// it was: the members that its blob mirrors keep the values that they had, and the blob stays pending, so
// that neither a later packing writes a half-read form over it nor a later unpacking skips it.

#include <functional>
#include <new>

#include "allocation/FailingAllocator.h"
#include "support/Testing.h"
#include "support/Throwing.h"
#include "tarv/defaults_texts/ZTarvVorbelegSonst.h"
#include "tarv/profiles/ZTarvProfMasse.h"
#include "tarv/sashes/ZTarvSerFlg.h"
#include "tarv/series/ZTarvSerienAllg.h"

namespace tarv::test {
namespace {

/// A class with a packed blob, and an operation that unpacks the blob when it is pending, and allocates
/// nothing after that.
struct Case {
  const char* what;
  /// A record whose working form is one of three: 0 holds no entries, 1 and 2 differ in each member that the
  /// blob mirrors.
  std::function<std::unique_ptr<ITarvDataObject>(int form)> make;
  std::function<Blob&(ITarvDataObject&)> blob;
  std::function<void(ITarvDataObject&)> unpack;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

template <class R>
Case For(const char* what, void (*fill)(R&, int form), Blob& (R::*blob)(), void (*unpack)(R&)) {
  return {what,
          [fill](int form) {
            auto record = std::make_unique<R>(Z_ID(5));
            fill(*record, form);
            return record;
          },
          [blob](ITarvDataObject& record) -> Blob& { return (static_cast<R&>(record).*blob)(); },
          [unpack](ITarvDataObject& record) { unpack(static_cast<R&>(record)); }};
}

void PermitProfiles(Z_Tarv_SerFlg& sash, int form) {
  if (form == 0) return;
  sash.SetZulProfil(L"P1", form == 1);
  sash.SetZulProfil(L"P2", form == 2);
  if (form == 2) sash.SetZulProfil(L"P3", true);
}

void FillSashData(Z_Tarv_SerFlg& sash, int form) {
  sash.SetUFWert(form * 1.5);
  for (int i = 0; i < form; ++i) {
    sash.GetFluegelGroessenDiagrammeStulp().AddTail(Z_ID(40 + i));
    sash.GetFluegelSonstigeFilter().AddTail(7 * form + i);
  }
}

void FillFactors(Z_Tarv_VorbelegSonst& defaults, int form) {
  defaults.SetBeschlagFalzBerechnung(form == 2);
  for (int i = 0; i < 2 * form; ++i) {
    auto* factor = new Z_Tarv_UfKorrekturFaktoren;
    factor->SetFuellungsDicke(24 + 8 * i);
    factor->SetKorrekturFaktor(form + 0.25 * i);
    defaults.GetUfKorrekturFaktorenListe()->AddTail(factor);
  }
}

void RankFinishes(Z_Tarv_SerienAllg& series, int form) {
  if (form == 0) return;
  series.SetSortierEinstellung(1, form == 1 ? L"colour" : L"price", form);
  series.SetRangfolge(1, L"white", L"1");
  if (form == 2) series.SetRangfolge(4, L"oak", L"2");
}

const Case kCases[] = {
    For<Z_Tarv_SerFlg>("permitted profiles of a sash, compared", PermitProfiles,
                       &Z_Tarv_SerFlg::GetZulProfileArchiv,
                       [](Z_Tarv_SerFlg& sash) {
                         Z_Tarv_SerFlg other;
                         sash.IsEqualZulProfMap(&other);
                       }),
    For<Z_Tarv_SerFlg>("diagrams and filters of a sash", FillSashData, &Z_Tarv_SerFlg::GetDatenArchiv,
                       [](Z_Tarv_SerFlg& sash) { sash.GibBlobWerte(); }),
    For<Z_Tarv_VorbelegSonst>("switches and correction factors of other defaults", FillFactors,
                              &Z_Tarv_VorbelegSonst::GetDatenArchiv,
                              [](Z_Tarv_VorbelegSonst& defaults) { defaults.GibBlobWerte(); }),
    For<Z_Tarv_SerienAllg>("sort settings and ranks of a series", RankFinishes,
                           &Z_Tarv_SerienAllg::GetSortierungArchiv,
                           [](Z_Tarv_SerienAllg& series) { series.GibBlobWerte(); }),
};

class Unpacking : public testing::TestWithParam<Case> {
 protected:
  /// A record of the form `own`, given a blob of the second form that it has not unpacked.
  std::unique_ptr<ITarvDataObject> Pending(int own) const {
    const auto source = the.make(2);
    SizeOf(*source, nullptr);
    auto record = the.make(own);
    the.blob(*record) = Bytes(*the.blob(*source)).ToBlob();
    return record;
  }

  /// Whether the unpacking threw with the `nth` allocation failing; false once there was none left to fail.
  bool FailsAt(ITarvDataObject& record, int nth) const {
    const ArmedAllocator armed({.fail_nth = nth});
    try {
      the.unpack(record);
    } catch (const std::bad_alloc&) {
      return true;
    }
    EXPECT_FALSE(armed.HasFailed()) << "an operation that tells of no failure did all its work";
    return false;
  }

  const Case& the = GetParam();
  const Bytes second = Stored(*the.make(2));
};

TEST_P(Unpacking, ThatFailsToAllocateLeavesTheRecordAsItWas) {
  // A record without entries is what a load unpacks into; one with entries is what a host compares.
  for (const int own : {0, 1}) {
    const Bytes before = Stored(*the.make(own));
    ASSERT_NE(before, second);
    int nth = 1;
    for (;; ++nth) {
      SCOPED_TRACE(testing::Message() << "form " << own << ", allocation " << nth);
      const auto packed_again = Pending(own);
      if (!FailsAt(*packed_again, nth)) {
        EXPECT_EQ(Stored(*packed_again), second) << "the run in which nothing fails unpacks";
        break;
      }
      EXPECT_EQ(Stored(*packed_again), before) << "sizing packs the working form as it was";

      const auto unpacked_later = Pending(own);
      ASSERT_TRUE(FailsAt(*unpacked_later, nth));
      the.unpack(*unpacked_later);
      EXPECT_EQ(Stored(*unpacked_later), second) << "the blob is still pending";
    }
    EXPECT_GT(nth, 1) << "the unpacking allocates";
  }
}

TEST_P(Unpacking, WhoseReportThrowsLeavesTheRecordAsItWas) {
  // The blob of the second form, cut off in its last byte: the unpacking reads most of it, then reports.
  auto record = the.make(1);
  const auto source = the.make(2);
  SizeOf(*source, nullptr);
  const Bytes whole(*the.blob(*source));
  the.blob(*record) = whole.First(whole.Size() - 1).ToBlob();
  {
    const ThrowingHandler throwing;
    EXPECT_THROW(the.unpack(*record), Reported);
  }
  EXPECT_EQ(Stored(*record), Stored(*the.make(1)));
}

INSTANTIATE_TEST_SUITE_P(EachBlob, Unpacking, testing::ValuesIn(kCases));

/// A host's own row, which carries something of the host's besides the library's fields, and its list,
/// which makes such rows.
template <class Row>
struct HostRow : Row {
  int host_tag = 7;
};
template <class List>
struct HostList : List {
  using List::pCreateElement;
  void* pCreateElement(int) const override { return Required(new HostRow<typename List::Element>); }
};

/// A record that holds a host's own list in a blob, with its rows, and a blob of other rows to unpack.
struct HostListCase {
  const char* what;
  /// A record with a host's list of two rows, given a pending blob of three others; the rows it holds.
  std::function<std::unique_ptr<ITarvDataObject>(std::vector<const void*>& rows)> make;
  std::function<void(ITarvDataObject&)> unpack;
  /// The record's list, and whether a row is the host's own.
  std::function<const Z_PtrArrayV&(ITarvDataObject&)> list;
  std::function<bool(const void* row)> is_hosts;
};

void PrintTo(const HostListCase& c, std::ostream* out) { *out << c.what; }

/// A case for `Record`, whose list `List` the host replaces through `set`, which `add(record, variant)`
/// fills with a row, and which travels in `blob`, unpacked by `unpack`.
template <class Record, class List>
HostListCase HostListOf(const char* what, void (Record::*set)(List*), List* (Record::*get)() const,
                        void (*add)(Record&, int variant), Blob& (Record::*blob)(),
                        void (Record::*unpack)()) {
  using Row = typename List::Element;
  return {
      what,
      [=](std::vector<const void*>& rows) {
        Record source;
        for (int i = 0; i < 3; ++i) add(source, 2);
        SizeOf(source, nullptr);
        auto record = std::make_unique<Record>(Z_ID(5));
        // The setter leaves the former list to the caller.
        const std::unique_ptr<List> former(((*record).*get)());
        (*record.*set)(new HostList<List>);
        for (int i = 0; i < 2; ++i) add(*record, 1);
        rows.clear();
        for (int i = 0; i < 2; ++i) rows.push_back(((*record).*get)()->pElementV(i));
        ((*record).*blob)() = Bytes(*(source.*blob)()).ToBlob();
        return record;
      },
      [=](ITarvDataObject& record) { (static_cast<Record&>(record).*unpack)(); },
      [=](ITarvDataObject& record) -> const Z_PtrArrayV& { return *(static_cast<Record&>(record).*get)(); },
      [](const void* row) {
        return dynamic_cast<const HostRow<Row>*>(static_cast<const Row*>(row)) != nullptr;
      }};
}

void AddAssembly(Z_Tarv_ProfMasse& measures, int variant) {
  auto& profile = AddRow(*measures.GetBaugruppenProfileListe());
  profile.SetProfilKey(L"Flügelprofil " + MakeString(variant));
  AddRow(*profile.GetEckVerbListe()).SetWaagFormel(L"B - 2×F in langer Ausführung");
}

void AddFactor(Z_Tarv_VorbelegSonst& defaults, int variant) {
  auto& factor = AddRow(*defaults.GetUfKorrekturFaktorenListe());
  factor.SetFuellungsDicke(24 * variant);
  factor.SetKorrekturFaktor(0.5 * variant);
}

const HostListCase kHostLists[] = {
    HostListOf("assembly profiles, emptied first", &Z_Tarv_ProfMasse::SetBaugruppenProfileListe,
               &Z_Tarv_ProfMasse::GetBaugruppenProfileListe, AddAssembly, &Z_Tarv_ProfMasse::GetMasseArchiv,
               &Z_Tarv_ProfMasse::GetBlobWerte),
    HostListOf("correction factors, read over", &Z_Tarv_VorbelegSonst::SetUfKorrekturFaktorenListe,
               &Z_Tarv_VorbelegSonst::GetUfKorrekturFaktorenListe, AddFactor,
               &Z_Tarv_VorbelegSonst::GetDatenArchiv, &Z_Tarv_VorbelegSonst::GibBlobWerte),
};

class HostsOwnList : public testing::TestWithParam<HostListCase> {};

TEST_P(HostsOwnList, GetsItsVeryRowsBackFromAnUnpackingThatFails) {
  const HostListCase& the = GetParam();
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE(testing::Message() << "allocation " << nth);
    std::vector<const void*> rows;
    const auto record = the.make(rows);
    const Z_PtrArrayV* list = &the.list(*record);
    bool threw = false;
    {
      const ArmedAllocator armed({.fail_nth = nth});
      try {
        the.unpack(*record);
      } catch (const std::bad_alloc&) {
        threw = true;
      }
    }
    ASSERT_EQ(&the.list(*record), list) << "the host's list stays in place";
    if (!threw) {
      // Unpacked: the host's hooks made the new rows.
      ASSERT_EQ(list->Anzahl(), 3);
      for (int i = 0; i < 3; ++i) EXPECT_TRUE(the.is_hosts(list->pElementV(i)));
      EXPECT_GT(nth, 1);
      break;
    }
    ASSERT_EQ(list->Anzahl(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(list->pElementV(i), rows[i]) << "the very row " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(EachList, HostsOwnList, testing::ValuesIn(kHostLists));

}  // namespace
}  // namespace tarv::test
