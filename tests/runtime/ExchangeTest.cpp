/*
 * Exercises the tree of named exchange items and the nullable values that its leaves carry: lookup
 * by name and index, the version entry, a very deep tree, and conversions between value types.
 * Lookups that find nothing suitable give a null pointer, while a bad version or an inexact
 * conversion gives 0, false or an empty id together with a report. Messages collects those
 * reports, and Take hands them over and empties it, so an expectation covers what came in since
 * the last Take.
 */
#include <cmath>

#include "support/Testing.h"

namespace tarv::test {
namespace {

TEST(ExchangeItem, KeepsItsChildrenInOrderAndAnswersTheFirst) {
  Z_ExchangeItemClass item(L"größe");
  item.AddValues({{"a", X_Int32(1)}, {"null", X_String()}});
  item.AddItem(new Z_ExchangeItemSequence(L"liste"));
  item.AddValues({{"a", X_Int32(2)}});
  item.AddVersionEntry(3);

  EXPECT_EQ(item.GetName(), L"größe");
  // Two values, the list and the second "a" make 4; the version entry is not counted. The name "a"
  // occurs twice: the lookup by name below stops at the first, and index 3 reaches the second.
  ASSERT_EQ(item.GetCount(), 4);
  EXPECT_EQ(item.GetItemByIdx(3)->GetExchangeValue()->GetInt32Value(), 2);
  EXPECT_EQ(item.GetItemByIdx(4), nullptr);
  EXPECT_EQ(item.GetItemValue(L"a")->GetInt32Value(), 1);
  EXPECT_EQ(item.GetItemValue(L"A"), nullptr);
  // An item of this name exists, but it is a list and not a value, so the value lookup gives null.
  EXPECT_EQ(item.GetItemValue(L"liste"), nullptr);
  EXPECT_EQ(item.GetItem(L"liste")->GetExchangeItemClass(), nullptr);
  EXPECT_TRUE(item.GetItemValue(L"null")->Holds<X_String>());
  EXPECT_EQ(item.GetItemValueNotNull(L"null"), nullptr);
}

TEST(ExchangeItem, ReportsAVersionThatIsUnknownOrMissing) {
  Messages messages;
  Z_ExchangeItemClass item(L"row");
  // No version entry has been added yet, which yields 0 and the "missing" report. Version 2 then
  // passes for 1 to 2 silently and fails for 1 to 1.
  EXPECT_EQ(item.CheckVersionRange(1, 2, L"file", 7), 0);
  item.AddVersionEntry(2);
  EXPECT_GE(item.CheckVersionRange(1, 2, L"file", 7), 1);
  EXPECT_EQ(item.CheckVersionRange(1, 1, L"file", 7), 0);
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("missing"), HasSubstr("version 2")));
}

TEST(ExchangeItem, MayBeNestedToAnyDepth) {
  auto tree = std::make_unique<Z_ExchangeItemClass>(L"leaf");
  for (int depth = 0; depth < 200'000; ++depth) {
    auto parent = std::make_unique<Z_ExchangeItemClass>(L"node");
    // The parent takes ownership of the released subtree. The whole chain is destroyed when the
    // test ends, where one nested destructor call per level could exhaust the stack.
    parent->AddItem(tree.release());
    tree = std::move(parent);
  }
  EXPECT_EQ(tree->GetCount(), 1);
}

TEST(ExchangeValue, ConvertsOnlyWhereThatIsExact) {
  Messages messages;
  EXPECT_EQ(Z_ExchangeValue(L"v", X_Double(-4)).GetInt32Value(), -4);
  EXPECT_EQ(Z_ExchangeValue(L"v", X_Int32(7)).GetDoubleValue(), 7);
  EXPECT_EQ(Z_ExchangeValue(L"v", X_Bool(true)).GetInt32Value(), 1);
  EXPECT_TRUE(Z_ExchangeValue(L"v", X_Int32(1)).GetBoolValue());
  EXPECT_EQ(Z_ExchangeValue(L"v", X_String()).GetInt32Value(), 0);
  EXPECT_THAT(messages.Take(), IsEmpty());

  // 0.5 has a fraction, 3e9 lies above 2147483647 and NaN has no integer. These three reports and
  // the two from the lines below make the five expected.
  for (const double inexact : {0.5, 3e9, std::nan("")})
    EXPECT_EQ(Z_ExchangeValue(L"v", X_Double(inexact)).GetInt32Value(), 0);
  EXPECT_FALSE(Z_ExchangeValue(L"v", X_Int32(2)).GetBoolValue());
  EXPECT_EQ(Z_ExchangeValue(L"v", X_Int32(2)).GetZidValue(), Z_ID());
  EXPECT_THAT(messages.Take(), AllOf(SizeIs(5), testing::Each(HasSubstr("\"v\""))));
}

TEST(ExchangeValue, IsNullOnlyWithoutAValue) {
  // An empty text, the id 0 and an archive without bytes all count as values; a Blob that holds no
  // archive is null.
  EXPECT_FALSE(X_String(L"").IsNull() || X_Id(Z_ID(0)).IsNull() || X_Blob(Bytes().ToBlob()).IsNull());
  EXPECT_TRUE(X_Blob(Blob()).IsNull());
  const X_String text = L"a";
  EXPECT_TRUE(text == L"a" && text == X_String(L"a") && X_Int32(5) == 5 && X_Int32() != 0);
  EXPECT_EQ(X_Date().ToZDate(), Z_Date());
}

}  // namespace
}  // namespace tarv::test
