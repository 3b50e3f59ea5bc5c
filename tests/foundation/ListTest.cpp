#include <limits>

#include "support/Testing.h"
#include "tarv/reinforcement/ZTarvProfFormelRaster.h"

namespace tarv::test {
namespace {

/// A host's own element, ordered by its number. The leak checker sees to it that each is deleted once.
struct Number : IObject {
  explicit Number(int number = 0) : value(number) {}
  int value;
};

struct Numbers : Z_PtrArray<Number, Z_ListGrundTyp> {
  Numbers(std::initializer_list<int> values) {
    for (const int value : values) AddTail(new Number(value));
  }
  int ElementNumber(const void* element) const override { return Typed(element)->value; }
  Z_LStringW ElementString(const void* element) const override {
    return L"Nr " + MakeString(ElementNumber(element));
  }
};

constexpr int kGap = -1;

std::vector<int> Values(const Z_PtrArray<Number>& list) {
  std::vector<int> values;
  for (Z_ListPos pos = list.Reset(); list.pNext(pos), list.IsValid(pos);) {
    values.push_back(list.pCurr(pos) != nullptr ? list.pCurr(pos)->value : kGap);
  }
  return values;
}

TEST(List, EveryEditDoesWhatItsNameSays) {
  using Pos = Z_ListPos;
  const struct {
    void (*edit)(Numbers&);
    std::vector<int> expected;
  } kCases[] = {
      {[](Numbers& l) { l.AddHead(Number(9)); }, {9, 1, 3, 5}},
      {[](Numbers& l) { l.Push(l[0]); }, {1, 3, 5, 1}},
      {[](Numbers& l) { l.InsertBefore(l.InsertAfter(Pos(0), new Number(9)), Number(8)); }, {1, 8, 9, 3, 5}},
      {[](Numbers& l) { l.InsertAfter(l.Reset(), Number(9)); }, {9, 1, 3, 5}},
      {[](Numbers& l) { l.AddSorted(Number(4))->value += 40; }, {1, 3, 44, 5}},
      {[](Numbers& l) { l.AddElement(Number(2)); }, {1, 3, 5, 2}},
      {[](Numbers& l) { l.Sort(AT_Absteigend), l.AddElement(Number(2)); }, {5, 3, 2, 1}},
      {[](Numbers& l) { l.AddHead(nullptr), l.Sort(AT_Aufsteigend); }, {1, 3, 5, kGap}},
      {[](Numbers& l) {
         l.AddListSortiert(Numbers{6, 0, 4});
       },
       {0, 1, 3, 4, 5, 6}},
      {[](Numbers& l) { l.AddTailList(l); }, {1, 3, 5, 1, 3, 5}},
      {[](Numbers& l) { l.UpdateAt(Pos(1), l[2]), l.UpdateAt(Pos(0), &l[0]); }, {1, 5, 5}},
      {[](Numbers& l) { l.UpdateAt(Pos(7), new Number(9)); }, {1, 3, 5}},
      {[](Numbers& l) { l.UpdateAtGrow(4, Number(9)); }, {1, 3, 5, kGap, 9}},
      {[](Numbers& l) { l.RemoveAt(Pos(1)), l.RemoveAt(5); }, {1, 5}},
      {[](Numbers& l) { l.AddHead(l.PopAlive()), delete l.ExtractAliveAt(Pos(1)); }, {5, 3}},
      {[](Numbers& l) { l.SetAnzahlTo(1), l.SetAnzahlTo(2); }, {1, kGap}},
      {[](Numbers& l) { l.SwapElements(Pos(0), Pos(2)); }, {5, 3, 1}},
      {[](Numbers& l) { l.MoveElementsBefore(Pos(1), Pos(2), Pos(0)); }, {3, 5, 1}},
      {[](Numbers& l) { l.m_MoveElementsBefore(0, 1, 2); }, {3, 1, 5}},
      {[](Numbers& l) { l.AddTailCreateElement(), l.InsertAfterCreateElement(Pos(0)); }, {1, 0, 3, 5, 0}},
      {[](Numbers& l) { l = *&l; }, {1, 3, 5}},
      {[](Numbers& l) { l = Numbers{7}; }, {7}},
      {[](Numbers& l) { l.Cleanup(); }, {}},
  };
  for (const auto& each : kCases) {
    Numbers list{1, 3, 5};
    each.edit(list);
    EXPECT_EQ(Values(list), each.expected) << "case " << &each - kCases;
  }
}

TEST(List, IsWalkedBothWaysAndRound) {
  Numbers list{1, 2, 3};
  std::vector<int> seen;
  for (const Number& number : list) seen.push_back(number.value);
  for (auto at = list.crbegin(); at != list.crend(); at++) seen.push_back(at->value);
  Z_ListPos pos(1);
  for (int step = 0; step < 2; ++step) seen.push_back(list.pCycleF(pos)->value);
  seen.push_back(list.pCycleB(pos)->value);
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 3, 2, 1, 3, 1, 3));

  const Numbers empty{};
  EXPECT_TRUE(empty.begin() == empty.end() && empty.rbegin() == empty.rend());
  EXPECT_EQ(empty.pCycleF(pos), nullptr);
}

TEST(List, FindsThroughItsHooks) {
  Numbers list{4, 7, 7};
  list.AddHead(nullptr);
  EXPECT_EQ(list.pFindNumber(7).GetPos(), Z_ListPos(2));
  EXPECT_EQ(list.pFind(Number(7)).GetPos(), Z_ListPos(2));
  EXPECT_EQ(list.pFind(list[3]).GetPos(), Z_ListPos(3));
  EXPECT_EQ(list.pFindText(L"Nr 4")->value, 4);
  EXPECT_EQ(list.pFindNCText(L"NR 4")->value, 4);
  EXPECT_TRUE(list.pFindString(L"NR 4") == list.cIt());
  Numbers::iterator at;
  EXPECT_EQ(list.pFindNCString(L"NR 7", at), &list[2]);
  EXPECT_EQ(&*++at, &list[3]);
}

TEST(List, ThrowsOnlyWhereAReferenceIsAskedFor) {
  Numbers list{1};
  list.AddTail(nullptr);
  for (const int index : {-1, 1, 2}) {
    EXPECT_EQ(list.pElement(index), nullptr);
    EXPECT_THROW(list[index], Z_NullPtrException);
  }
  EXPECT_TRUE(list.IsKindOf(17) && !list.IsKindOf(22));
  EXPECT_EQ(list.ClassString(), L"17");
}

TEST(List, ThatOnlyBorrowsNeitherDeletesNorCopies) {
  Messages messages;
  Number number(1);
  Z_PtrArray<Number> list({&number}, 0, false);
  list.AddTail(Number(2));
  EXPECT_THAT(Values(list), ElementsAre(1));
  EXPECT_THAT(messages.Take(), SizeIs(1));
  EXPECT_NE(Z_PtrArray<Number>(list).pFirst(), &number);
}

TEST(List, SaysSoWhenItsElementsHaveNoArchiveForm) {
  Messages messages;
  Numbers list{1};
  EXPECT_FALSE(list.IsArchiveStorable());
  EXPECT_EQ(Stored(list), Bytes().List(0));
  EXPECT_FALSE(Loads(list, Bytes().List(1)));
  EXPECT_THAT(messages.Take(), SizeIs(2));
}

/// Each element claims its number as its stored size, as one that holds a large blob does.
struct ClaimingNumbers : Numbers {
  explicit ClaimingNumbers(const std::vector<int>& sizes) : Numbers{} {
    for (const int size : sizes) AddTail(new Number(size));
  }
  bool IsArchiveStorableElement(const void*) const override { return true; }
  int ArchiveSizeElement(const void* element, Z_ArchiveInfo*) const override { return Typed(element)->value; }
};

TEST(List, AddsUpTheSizesOfItsElementsWithoutOverflow) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // The version and the count, then each element, behind its type number in a list of several types.
  const struct {
    std::vector<int> sizes;
    bool typed;
    int size;
  } kCases[] = {
      {{}, false, 5},
      {{kMax - 5}, false, kMax},
      {{kMax - 4}, false, kTooLarge},
      {{(1 << 30) - 3, (1 << 30) - 3}, false, kMax},
      {{(1 << 30) - 3, (1 << 30) - 3}, true, kTooLarge},
      {{1 << 30, 1 << 30, 1 << 30}, false, kTooLarge},
      {{kTooLarge, 1}, false, kTooLarge},
      {{kTooLarge, 4}, true, kTooLarge},
  };
  for (const auto& [sizes, typed, size] : kCases) {
    ClaimingNumbers list(sizes);
    list.AddTail(nullptr);
    list.SetMultiTyp(typed);
    EXPECT_EQ(list.ArchiveSize(nullptr), size) << ::testing::PrintToString(sizes) << " typed " << typed;
  }
}

/// A host's list of grid entries, each archived behind its type number, which makes entries of type 1 only.
struct Shapes : Z_PtrArray<Z_Tarv_VstRasterEintrag> {
  Shapes() { SetMultiTyp(true); }
  int ElementTyp(const void*) const override { return 1; }
  using Z_PtrArray::pCreateElement;
  void* pCreateElement(int typ) const override { return typ == 1 ? new Z_Tarv_VstRasterEintrag : nullptr; }
};

TEST(List, ReportsATypeNumberThatItMakesNoElementOf) {
  Shapes shapes;
  shapes.AddTail(new Z_Tarv_VstRasterEintrag);
  const Bytes entry = Stored(*shapes.pFirst());
  ASSERT_EQ(Stored(shapes), Bytes().List(1).I32(1).Raw(entry));
  for (const int typ : {7, 0, -1, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(typ);
    Messages messages;
    Shapes loaded;
    bool loads = true;
    EXPECT_NO_THROW(loads = Loads(loaded, Bytes().List(1).I32(typ).Raw(entry)));
    EXPECT_FALSE(loads);
    EXPECT_THAT(
        messages.Take(),
        ElementsAre(::testing::EndsWith("damaged at byte 9: an element of the list cannot be created")));
  }
}

}  // namespace
}  // namespace tarv::test
