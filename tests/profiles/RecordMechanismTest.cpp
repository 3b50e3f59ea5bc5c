// The rules that all records and their lists share, shown on manufacturers and profile dimensions.

#include "support/Testing.h"
#include "tarv/profiles/ZTarvHersteller.h"
#include "tarv/profiles/ZTarvProfMasse.h"

namespace tarv::test {
namespace {

using Maker = Z_Tarv_Hersteller;
using Makers = Z_Tarv_HerstellerListe;

Makers MakersNamed(std::initializer_list<const wchar_t*> names) {
  Makers makers;
  for (const wchar_t* name : names) {
    auto* maker = name != nullptr ? new Maker(Z_ID(makers.Anzahl() + 1)) : nullptr;
    if (maker != nullptr) maker->SetKurzbezeichnung(name);
    makers.AddTail(maker);
  }
  return makers;
}

AT_Ordnung ByName(ITarvDataObject* a, ITarvDataObject* b) {
  return OrderOf(static_cast<Maker*>(a)->GetKurzbezeichnung(), static_cast<Maker*>(b)->GetKurzbezeichnung());
}

TEST(RecordList, SortsThroughItsCallbackAndKeepsIt) {
  Makers makers = MakersNamed({L"b", nullptr, L"d", L"a"});
  makers.Sort(ByName, false);
  makers.Sort(nullptr, true);
  makers.AddSortiert(MakersNamed({L"c"})[0]);
  EXPECT_EQ(makers.PopAlive(), nullptr);
  EXPECT_THAT(Column(makers, &Maker::GetKurzbezeichnung), ElementsAre(L"d", L"c", L"b", L"a"));

  makers.Sort([](ITarvDataObject*, ITarvDataObject*) { return static_cast<AT_Ordnung>(2); }, false);
  EXPECT_EQ(makers.CompareElements(&makers[0], &makers[1]), AT_Gleich);
}

TEST(RecordList, SurvivesACallbackThatThrows) {
  Makers makers = MakersNamed({L"f", L"e", L"d", L"c", L"b", L"a"});
  for (int allowed = 0; allowed < 6; ++allowed) {
    static int calls_left;
    calls_left = allowed;
    const auto throwing = [](ITarvDataObject* a, ITarvDataObject* b) {
      return calls_left-- > 0 ? ByName(a, b) : throw 1;
    };
    EXPECT_ANY_THROW(makers.Sort(throwing, true));
    EXPECT_THAT(Column(makers, &Maker::GetKurzbezeichnung), ElementsAre(L"f", L"e", L"d", L"c", L"b", L"a"));
  }
}

TEST(RecordList, AssignmentGivesCopiesWithIdentifiersPlaceholdersAndTotalCount) {
  Makers source = MakersNamed({L"a", nullptr, L"b"});
  source.ResetGesamtAnzahl();
  Makers target = MakersNamed({L"old"});
  target.Sort(ByName, true);
  target = source;
  source.RemoveAll();

  EXPECT_EQ(source.GetGesamtAnzahl(), 0);
  EXPECT_EQ(target.GetGesamtAnzahl(), 3);
  EXPECT_EQ(target.GetElementByIdx(1), nullptr);
  EXPECT_EQ(target.GetElementByZid(Z_ID(3)), target.GetElementByKey(L"B"));
  EXPECT_EQ(target.CompareElements(&target[0], &target[2]), AT_Kleiner);
}

TEST(RecordList, FindsTheFirstRecordOfAKeyInAnyLetterCase) {
  const Makers makers = MakersNamed({L"Tür", L"TÜR"});
  EXPECT_EQ(makers.GetElementByKey(L"tür"), &makers[0]);
  EXPECT_EQ(makers.GetElementByZid(Z_ID(2)), &makers[1]);
  EXPECT_EQ(makers.GetElementByZid(kNoEntry), nullptr);
}

TEST(RecordList, PassesOverPlaceholdersAndOtherClasses) {
  Makers makers = MakersNamed({nullptr, L"a"});
  makers.SetMultiTyp(true);
  EXPECT_EQ(Stored(makers), Bytes().List(1).Raw(Stored(makers[1])));
  EXPECT_EQ(Exported(makers)->GetItem(L"liste")->GetExchangeItemSequence()->GetCount(), 1);
  makers.AddTail(new Z_Tarv_ProfMasse(Z_ID(7)));
  EXPECT_EQ(makers.GetElementByIdx(2), nullptr);
  EXPECT_EQ(makers.GetElementByZid(Z_ID(7)), nullptr);
  EXPECT_EQ(makers.GetElementByKey(L""), nullptr);
}

TEST(RecordList, KeepsTheRecordsThatWereReadWhole) {
  Messages messages;
  const Bytes maker = Stored(Maker());
  Makers makers = MakersNamed({L"old"});
  EXPECT_FALSE(Loads(makers, Bytes().List(0x7FFFFFFF).Raw(maker).Raw(maker).Raw(maker.First(12))));
  EXPECT_EQ(makers.Anzahl(), 2);
  EXPECT_THAT(messages.Take(), SizeIs(1));

  EXPECT_TRUE(Loads(makers, Bytes().U8(9).I32(1).Raw(maker)));
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("Z_Tarv_HerstellerListe: archive version 9")));
}

TEST(RecordList, StopsWhenARecordCannotBeAllocated) {
  struct : Makers {
    using Makers::pCreateElement;
    void* pCreateElement(int) const override { return nullptr; }
  } starved;
  Messages messages;
  EXPECT_FALSE(Loads(starved, Stored(MakersNamed({L"a"}))));
  EXPECT_FALSE(starved.FromExchangeItem(Exported(MakersNamed({L"a"})), nullptr));
  EXPECT_THAT(messages.Take(), SizeIs(1));
}

TEST(RecordList, GivesARowWithoutIdentifierAFreshOne) {
  auto* rows = new Z_ExchangeItemSequence(L"liste");
  rows->AddItem(Item().Release());
  Makers makers;
  ASSERT_TRUE(makers.FromExchangeItem(Item().With(rows), nullptr));
  EXPECT_LT(makers.GetElementByIdx(0)->GetZid(), Z_ID(0));
  EXPECT_TRUE(makers.FromExchangeItem(Item(), nullptr));
  EXPECT_EQ(makers.Anzahl(), 0);
}

TEST(Record, KeepsWhatATruncatedArchiveDoesNotReach) {
  Messages messages;
  Maker maker;
  maker.SetBezeichnung(L"kept");
  maker.SetWebshopExport(4);
  EXPECT_FALSE(Loads(maker, Bytes().U8(2).I64(5).Text("read").U8(9)));
  EXPECT_EQ(maker.GetKurzbezeichnung(), L"read");
  EXPECT_EQ(maker.GetBezeichnung(), L"kept");
  EXPECT_EQ(maker.GetWebshopExport(), 4);
}

TEST(Record, ImportsInAnyOrderAndKeepsWhatIsAbsentNullOrOfTheWrongType) {
  Messages messages;
  Maker maker;
  maker.SetBezeichnung(L"kept");
  maker.SetBearbeiter(L"kept");
  maker.SetBildresource(L"kept");
  Item item;
  item.With("webexp", X_Double(3)).With("langbez", X_String()).With("kurzbez", X_String(L"first"));
  item.With("kurzbez", X_String(L"second")).With("bearb", X_Int32(1));
  EXPECT_FALSE(maker.FromExchangeItem(item, nullptr));
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("bearb")));
  EXPECT_EQ(maker.GetWebshopExport(), 3);
  EXPECT_EQ(maker.GetKurzbezeichnung(), L"first");
  EXPECT_EQ(maker.GetBezeichnung() + maker.GetBearbeiter() + maker.GetBildresource(), L"keptkeptkept");
}

TEST(Record, KeepsItsSubListWhenTheBlobIsOfTheWrongType) {
  Messages messages;
  Z_Tarv_ProfMasse measures;
  AddRow(*measures.GetBaugruppenProfileListe());
  EXPECT_FALSE(measures.FromExchangeItem(Item().With("arcblob", X_Int32(1)), nullptr));
  EXPECT_EQ(measures.GetBaugruppenProfileListe()->Anzahl(), 1);
}

TEST(Record, FailsOnDamageInsideABlob) {
  Messages messages;
  const Blob damaged = Bytes().U8(2).List(1).ToBlob();
  Z_Tarv_ProfMasse measures;
  EXPECT_FALSE(measures.FromExchangeItem(Item().With("arcblob", X_Blob(damaged)), nullptr));
  EXPECT_FALSE(damaged->HasFailed());

  Z_Tarv_ProfMasse loaded;
  EXPECT_FALSE(Loads(loaded, StoredWithoutSizing(measures)));
  EXPECT_THAT(messages.Take(), SizeIs(2));

  EXPECT_TRUE(measures.FromExchangeItem(Item().With("arcblob", X_Blob(Bytes().ToBlob())), nullptr));
  EXPECT_THAT(messages.Take(), IsEmpty());
}

}  // namespace
}  // namespace tarv::test
