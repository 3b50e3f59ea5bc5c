// The rules that all records and their lists share, shown on manufacturers, profile dimensions and profiles.

#include <memory>
#include <string>

#include "support/Testing.h"
#include "tarv/profiles/ZTarvHersteller.h"
#include "tarv/profiles/ZTarvProfMasse.h"
#include "tarv/profiles/ZTarvProfileAllg.h"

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

TEST(RecordList, TellsARecordThatCannotBeMadeFromOneWithoutMemory) {
  Messages messages;
  const Bytes stored = Stored(MakersNamed({L"a"}));
  // A hook without memory throws. A load passes that on with the archive failed, since the list was not read
  // whole, and an import answers false; neither reports anything, since nothing is damaged.
  struct : Makers {
    using Makers::pCreateElement;
    void* pCreateElement(int) const override { throw std::bad_alloc(); }
  } starved;
  Z_Archive archive = stored.ToArchive();
  EXPECT_THROW(starved.LoadFromArchive(archive, nullptr), std::bad_alloc);
  EXPECT_TRUE(archive.HasFailed());
  EXPECT_FALSE(starved.FromExchangeItem(Exported(MakersNamed({L"a"})), nullptr));
  EXPECT_THAT(messages.Take(), IsEmpty()) << "a lack of memory is no damage";

  // A hook that answers null cannot make such a record: the archive is damaged, as far as the list knows.
  struct : Makers {
    using Makers::pCreateElement;
    void* pCreateElement(int) const override { return nullptr; }
  } unable;
  EXPECT_FALSE(Loads(unable, stored));
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("an element of the list cannot be created")));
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

  // It keeps the blob, which is not written, since it would not read back.
  Z_Archive archive;
  measures.StoreToArchive(archive, nullptr);
  EXPECT_EQ(archive.ArchiveSize(), kTooLarge);
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("damaged"), HasSubstr("cannot be read back")));

  EXPECT_TRUE(measures.FromExchangeItem(Item().With("arcblob", X_Blob(Bytes().ToBlob())), nullptr));
  EXPECT_THAT(messages.Take(), IsEmpty());
}

// An archive holds 2^31 - 1 bytes at most. The print texts below are larger, or leave no room for the fields
// before them. Their pages are never touched, since storing must refuse them before copying any of their
// bytes, so these tests take little time and memory.

/// Print texts that hold `count` bytes which were never written.
Blob UntouchedTexts(std::size_t count) {
  const Blob texts(new Z_Archive);
  texts->Claim(count);
  return texts;
}

/// The bytes that come before the print texts, the last field of a profile, alone and in a list.
int BytesBeforeTexts(const auto& holder) { return Stored(holder).Size() - 1; }

/// The refusal of `what` at a byte, for one that would take an archive past its largest size.
auto TooLarge(const std::string& what) {
  return [what](int at) {
    return "Z_Archive: storing " + what + " at byte " + std::to_string(at) +
           " would take the archive past 2147483647 bytes";
  };
}

/// Stores a profile that holds `texts`, alone and in a list, into fresh archives. Each must refuse them with
/// one message, `refusal(at)` for the byte at which they would stand, and hold nothing but the fields before
/// them.
template <class Refusal>
void ExpectTextsRefused(const Blob& texts, Refusal refusal) {
  Z_Tarv_ProfileAllg profile(Z_ID(7));
  Z_Tarv_ProfileAllgListe list;
  list.AddTail(profile);
  const int profile_before = BytesBeforeTexts(profile), list_before = BytesBeforeTexts(list);
  profile.SetDataFromArchive(texts);
  static_cast<Z_Tarv_ProfileAllg&>(list[0]).SetDataFromArchive(texts);
  const auto expect_refused = [&](const auto& holder, int before) {
    Messages messages;
    EXPECT_EQ(SizeOf(holder, nullptr), kTooLarge);
    Z_Archive target;
    Store(target, holder, nullptr);
    EXPECT_THAT(messages.Take(), ElementsAre(refusal(before)));
    EXPECT_TRUE(target.HasFailed());
    EXPECT_EQ(target.Bufsize(), before);
    EXPECT_EQ(target.ArchiveSize(), kTooLarge);
    std::remove_cvref_t<decltype(holder)> loaded;
    EXPECT_FALSE(Loads(loaded, Bytes(target)));
  };
  expect_refused(profile, profile_before);
  expect_refused(list, list_before);
}

TEST(Record, RefusesToStoreABlobThatTheArchiveCannotHold) {
#ifdef _WIN32
  GTEST_SKIP() << "it reserves two blobs of 2 GiB, which the Windows test run does not provide for";
#endif
  // Their own size is the most that an archive holds, but the field adds a flag and a length.
  ExpectTextsRefused(UntouchedTexts(kLargestArchive - 4), TooLarge("an object whose size cannot be given"));

  // They fit into an empty archive, but behind the fields before them they need one byte too many.
  const int before = BytesBeforeTexts(Z_Tarv_ProfileAllg(Z_ID(7)));
  const int field = static_cast<int>(kLargestArchive) - before + 1;
  const Blob fitting_alone = UntouchedTexts(field - 9);
  EXPECT_EQ(SizeOf(fitting_alone, nullptr), field);
  EXPECT_TRUE(Z_Archive().Admits(field));
  ExpectTextsRefused(fitting_alone, TooLarge(std::to_string(field) + " bytes"));
}

TEST(Record, RefusesToStoreABlobThatCouldNotTakeItsBytes) {
#ifdef _WIN32
  GTEST_SKIP() << "it reserves 4 GiB, which the Windows test run does not provide for";
#endif
  const std::size_t count = (std::size_t{1} << 32) + 1;
  Blob texts;
  {
    Messages messages;
    const auto bytes = std::make_unique_for_overwrite<std::byte[]>(count);
    texts = new Z_Archive(std::span<const std::byte>(bytes.get(), count));
    EXPECT_THAT(messages.Take(), ElementsAre("Z_Archive: 4294967297 bytes are more than an archive holds "
                                             "(2147483647), so none of them are taken"));
  }
  EXPECT_TRUE(texts->HasFailed());
  EXPECT_EQ(texts->Bufsize(), 0) << "the bytes are refused, not copied";
  EXPECT_EQ(texts->ArchiveSize(), kTooLarge);
  ExpectTextsRefused(texts, [](int at) {
    return "Z_Archive: an archive that is cut short already is not stored at byte " + std::to_string(at) +
           ", since what it holds is incomplete";
  });
}

}  // namespace
}  // namespace tarv::test
