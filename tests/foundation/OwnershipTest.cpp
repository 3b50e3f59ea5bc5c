// Objects that hold what they are read from, and hooks that throw: nothing may be freed early or leak. The
// leak checker sees to the second.

#include "support/Testing.h"
#include "tarv/finishes_prices/ZTarvMaterialPreise.h"
#include "tarv/profiles/ZTarvHersteller.h"
#include "tarv/series/ZTarvSerBld.h"

namespace tarv::test {
namespace {

/// A frame whose permitted profiles hold P1, as the only handle on `blob`.
std::unique_ptr<Z_Tarv_SerBld> FrameHolding(const Bytes& blob) {
  auto frame = std::make_unique<Z_Tarv_SerBld>(Z_ID(-7));
  frame->SetZulProfileArchiv(blob.ToBlob());
  return frame;
}

std::unique_ptr<Z_Tarv_SerBld> PermittingP1() {
  auto frame = std::make_unique<Z_Tarv_SerBld>(Z_ID(-3));
  frame->SetZulProfil(L"P1", true);
  return frame;
}

TEST(Ownership, ARecordReadsFromAnArchiveThatItsOwnBlobHolds) {
  Messages messages;
  const std::unique_ptr<Z_Tarv_SerBld> frame = FrameHolding(Stored(*PermittingP1()));
  Z_Archive& own = *frame->GetZulProfileArchiv();
  frame->LoadFromArchive(own, nullptr);
  EXPECT_EQ(frame->GetZid(), Z_ID(-3));
  EXPECT_TRUE(frame->GetZulProfil(L"P1"));
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST(Ownership, AListReadsFromAnArchiveThatABlobOfItsRowsHolds) {
  Messages messages;
  Z_Tarv_SerBldListe source;
  source.AddTail(PermittingP1().release());
  Z_Tarv_SerBldListe list;
  list.AddTail(FrameHolding(Stored(source)).release());
  list.LoadFromArchive(*list.GetElementByIdx(0)->GetZulProfileArchiv(), nullptr);
  ASSERT_EQ(list.Anzahl(), 1);
  EXPECT_TRUE(list.GetElementByIdx(0)->GetZulProfil(L"P1"));
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST(Ownership, ARecordIsNotStoredIntoABlobOfItsOwn) {
  Messages messages;
  const Bytes permitting_p1 = Stored(*PermittingP1());
  const std::unique_ptr<Z_Tarv_SerBld> frame = FrameHolding(permitting_p1);
  Z_Tarv_SerBld copy;
  frame->CopyDataTo(&copy);
  Z_Archive& own = *frame->GetZulProfileArchiv();
  frame->StoreToArchive(own, nullptr);
  frame->StoreToArchive(own, nullptr);
  EXPECT_TRUE(own.HasFailed());
  EXPECT_EQ(Bytes(own), permitting_p1) << "the bytes that the copy shares stay as they were";
  EXPECT_EQ(&*copy.GetZulProfileArchiv(), &own);
  EXPECT_THAT(messages.Take(), ElementsAre("Z_Archive: a record cannot be stored into a blob of its own"));
}

struct Refused {};

/// A host's list that takes no more rows.
template <class List>
struct Full : List {
  Z_ListPos AddTailV(void*) override { throw Refused(); }
};

TEST(Ownership, ARowThatTheListRefusesIsDeleted) {
  Z_Tarv_HerstellerListe manufacturers;
  manufacturers.AddTail(new Z_Tarv_Hersteller(Z_ID(-1)));
  EXPECT_THROW(Full<Z_Tarv_HerstellerListe>().FromExchangeItem(Exported(manufacturers), nullptr), Refused);

  Z_Tarv_MaterialPreiseListe prices;
  prices.AddTail(new Z_Tarv_MaterialPreise(Z_ID(-1)));
  Item page = Exported(prices);
  page.With("startidx", X_Int32(0));
  EXPECT_THROW(Full<Z_Tarv_MaterialPreiseListe>().AddFromExchangeItem(page, nullptr), Refused);

  Full<Z_Tarv_HerstellerListe> refusing;
  EXPECT_THROW(refusing.UpdateAtGrow(0, *manufacturers.GetElementByIdx(0)), Refused);
  EXPECT_THROW(refusing.AddTail(*manufacturers.GetElementByIdx(0)), Refused);
  Z_Archive archive = Stored(manufacturers).ToArchive();
  EXPECT_THROW(refusing.LoadFromArchive(archive, nullptr), Refused);
}

TEST(Ownership, ASortWhoseCallbackThrowsChangesNothing) {
  Z_Tarv_HerstellerListe list;
  for (const std::int64_t id : {-1, -2}) list.AddTail(new Z_Tarv_Hersteller(Z_ID(id)));
  const auto by_id = [](ITarvDataObject* a, ITarvDataObject* b) {
    return OrderOf(static_cast<Z_Tarv_Hersteller*>(a)->GetZid().ToInt64(),
                   static_cast<Z_Tarv_Hersteller*>(b)->GetZid().ToInt64());
  };
  list.Sort(by_id, true);
  EXPECT_THROW(list.Sort([](ITarvDataObject*, ITarvDataObject*) -> AT_Ordnung { throw Refused(); }, false),
               Refused);
  EXPECT_EQ(list.GetSortTyp(), AT_Aufsteigend);
  EXPECT_EQ(list.CompareElements(&list[0], &list[1]), AT_Kleiner);
  EXPECT_EQ(list.GetElementByIdx(0)->GetZid(), Z_ID(-2));
}

}  // namespace
}  // namespace tarv::test
