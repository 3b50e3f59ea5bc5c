// What every record, list and map has in common, run over all classes.

#include "support/Testing.h"

namespace tarv::test {

void PrintTo(const RecordClass& record, std::ostream* out) { *out << record.name; }
void PrintTo(const ContainerClass& container, std::ostream* out) { *out << container.name; }

namespace {

/// Names, types and values of a tree, for comparing two.
std::string Dump(const Z_ExchangeItem& item) {
  std::ostringstream out;
  out << item.Name() << '{';
  if (const Z_ExchangeValue* value = item.GetExchangeValue()) {
    if (value->IsNull())
      out << "null";
    else if (value->Holds<X_Id>())
      out << value->GetZidValue().ToInt64();
    else if (value->Holds<X_String>())
      out << value->GetStringValue().ToUtf8();
    else if (value->Holds<X_Date>())
      out << Stored(value->GetDateValue());
    else if (value->Holds<X_Currency>())
      out << Stored(value->GetCurrencyValue());
    else if (value->Holds<X_Blob>())
      out << Stored(value->GetBlobValue());
    else
      out << value->GetDoubleValue();
  } else {
    const auto& node = static_cast<const Z_ExchangeNode&>(item);
    for (int i = 0; i < node.GetCount(); ++i) out << Dump(*node.GetItemByIdx(i));
  }
  return out.str() + '}';
}

class EveryRecord : public testing::TestWithParam<RecordClass> {
 protected:
  void TearDown() override { EXPECT_THAT(messages.Take(), IsEmpty()); }

  const RecordClass& the = GetParam();
  const std::unique_ptr<Z_Basis> container = the.list.create();
  ITarvDataObjectListe& list = static_cast<ITarvDataObjectListe&>(*container);
  Messages messages;
};

TEST_P(EveryRecord, KnowsItsNames) {
  const auto record = the.Create(1);
  EXPECT_EQ(record->ClassName().ToUtf8(), the.name);
  EXPECT_EQ(record->LowerClassName(), Z_LStringW::FromUtf8(the.name).MakeLower());
  EXPECT_EQ(record->GetClassNameW().ToUtf8(), the.table);
  EXPECT_EQ(list.ClassName().ToUtf8(), the.name + "Liste");
}

TEST_P(EveryRecord, NamesItsExchangeValuesAsAnExportGivesThem) {
  const Item item = Exported(*the.Sample(1));
  std::vector<std::string_view> exported;
  for (int i = 0; i < item->GetCount(); ++i) exported.push_back(item->GetItemByIdx(i)->Name());
  const std::span<const std::string_view> names = the.Create(1)->GetSchema()->exchange_names;
  EXPECT_EQ(exported, std::vector(names.begin(), names.end()));
}

TEST_P(EveryRecord, CopiesItsDataAndEmptiesItself) {
  const auto source = the.Sample(1);
  const Bytes before = Stored(*source);
  EXPECT_FALSE(the.copy_data(*source, nullptr));
  EXPECT_TRUE(the.copy_data(*source, source.get()));

  const auto other = the.Create(9);
  EXPECT_TRUE(the.copy_data(*source, other.get()));
  EXPECT_EQ(other->GetZid(), Z_ID(the.copies_own_id ? 1 : 9));
  EXPECT_FALSE(the.any_changed != nullptr && the.any_changed(*other));

  const auto twin = the.Create(1);
  the.copy_data(*the.Sample(1), twin.get());
  the.copy_data(*source, twin.get());
  EXPECT_EQ(Stored(*twin), before);

  twin->SetEmpty();
  EXPECT_FALSE(the.any_changed != nullptr && the.any_changed(*twin));
  // An import without blobs unpacks those that the record holds, so nothing may be left in them.
  EXPECT_TRUE(twin->FromExchangeItem(Item(), nullptr));
  EXPECT_EQ(Stored(*twin), Stored(*the.Create(1)));
  EXPECT_EQ(Stored(*source), before);
}

TEST_P(EveryRecord, LeavesTheBulkFlagToTheHost) {
  const auto record = the.Sample(1);
  const Bytes plain = Stored(*record);
  record->SetBulkDataUpdate(true);
  EXPECT_EQ(Stored(*record), plain);
  const auto target = the.Create(2);
  the.copy_data(*record, target.get());
  EXPECT_FALSE(target->GetBulkDataUpdate());

  the.copy_data(*the.Sample(3), record.get());
  ASSERT_TRUE(Loads(*record, plain));
  EXPECT_TRUE(record->FromExchangeItem(Exported(*target), nullptr));
  record->SetEmpty();
  EXPECT_TRUE(record->GetBulkDataUpdate());
  EXPECT_FALSE(record->InsertReferenceKeys(nullptr) || record->UpdateReferenceZids(nullptr));
}

TEST_P(EveryRecord, ReportsAnUnknownVersionAndReadsOn) {
  Z_Archive archive = Stored(*the.Sample(1)).ToArchive();
  archive.StoreUByte(200);
  archive.Reset();
  the.Create(2)->LoadFromArchive(archive, nullptr);
  EXPECT_FALSE(archive.HasFailed());
  EXPECT_THAT(messages.Take(),
              ElementsAre(AllOf(HasSubstr(the.name + ":"), HasSubstr("200"), HasSubstr("ZTarv"))));

  const auto record = the.Create(2);
  const Item item = Exported(*the.Sample(1));
  item->AddVersionEntry(2);
  EXPECT_FALSE(record->FromExchangeItem(item, nullptr));
  EXPECT_EQ(Stored(*record), Stored(*the.Create(2)));
  EXPECT_THAT(messages.Take(), SizeIs(1));
}

TEST_P(EveryRecord, RefusesItemsThatItCannotUse) {
  if (the.tag.empty()) return;
  const auto record = the.Create(1);
  EXPECT_FALSE(record->ToExchangeItem(nullptr, nullptr));
  EXPECT_FALSE(record->FromExchangeItem(nullptr, nullptr));
  EXPECT_THAT(messages.Take(), ElementsAre(the.null_item, the.null_item));
  EXPECT_FALSE(list.ToExchangeItem(nullptr, nullptr));
  EXPECT_FALSE(list.FromExchangeItem(nullptr, nullptr));
  EXPECT_THAT(messages.Take(), ElementsAre(the.null_list_item, the.null_list_item));

  the.list.fill(list);
  const Item item = Exported(list);
  Z_ExchangeItemSequence* rows = item->GetItem(L"liste")->GetExchangeItemSequence();
  EXPECT_EQ(rows->GetItemByIdx(0)->Name(), the.tag);
  rows->AddItem(new Z_ExchangeValue("stray", X_Int32(1)));
  EXPECT_FALSE(list.FromExchangeItem(item, nullptr));
  EXPECT_EQ(list.Anzahl(), 2);
  EXPECT_THAT(messages.Take(), ElementsAre(the.bad_child));
}

TEST_P(EveryRecord, IsFoundByItsKeyAlone) {
  if (the.find_by_key == nullptr) return;
  the.list.fill(list);
  list.AddHead(nullptr);
  const Item item = Exported(list[2]);
  for (int i = 0; i < item->GetCount(); ++i) {
    const Z_ExchangeValue& value = *item->GetItemByIdx(i)->GetExchangeValue();
    if (!value.Holds<X_String>() && !value.Holds<X_Int32>()) continue;
    const Z_LStringW text =
        value.Holds<X_String>() ? value.GetStringValue().MakeUpper() : MakeString(value.GetInt32Value());
    EXPECT_EQ(the.find_by_key(list, text) == list.pElement(2), value.Name() == the.key) << value.Name();
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryRecord, testing::ValuesIn(AllRecords()), testing::PrintToStringParamName());

class EveryContainer : public testing::TestWithParam<ContainerClass> {
 protected:
  void SetUp() override { the.fill(*filled); }
  void TearDown() override { EXPECT_THAT(messages.Take(), IsEmpty()); }

  /// The archive form if there is one, otherwise the exchange form.
  std::string Content(const Z_Basis& container) const {
    return the.is_archived ? testing::PrintToString(Stored(container)) : ExchangeForm(container);
  }
  std::string ExchangeForm(const Z_Basis& container) const {
    const Item item;
    EXPECT_TRUE(the.to_item(container, item));
    return Dump(*item.operator->());
  }

  const ContainerClass& the = GetParam();
  const std::unique_ptr<Z_Basis> filled = the.create();
  Messages messages;
};

TEST_P(EveryContainer, ComesBackFromItsArchive) {
  if (!the.is_archived) return;
  // A map that is loaded without a table size takes one, so the second round is the one that is stable.
  const auto first = the.create();
  ASSERT_TRUE(Loads(*first, Stored(*filled)));
  EXPECT_EQ(Stored(*first).Size(), Stored(*filled).Size());
  if (dynamic_cast<const Z_List*>(filled.get()) != nullptr) {
    EXPECT_EQ(Stored(*first), Stored(*filled));
  }
  ASSERT_TRUE(Loads(*filled, Stored(*first)));
  EXPECT_EQ(Stored(*filled), Stored(*first));
  EXPECT_GT(Stored(*filled).Size(), Stored(*the.create()).Size());
}

TEST_P(EveryContainer, ComesBackFromItsExchangeItem) {
  if (the.to_item == nullptr) return;
  const Item item;
  ASSERT_TRUE(the.to_item(*filled, item));
  const auto imported = the.create();
  the.fill(*imported);
  ASSERT_TRUE(the.from_item(*imported, item));
  EXPECT_EQ(ExchangeForm(*imported), ExchangeForm(*filled));
}

TEST_P(EveryContainer, ReportsEveryTruncationOnce) {
  if (!the.is_archived) return;
  const Bytes whole = Stored(*filled);
  for (int size = 0; size < whole.Size(); ++size) {
    // A glazing row may end without its blob, so that one cut is a valid archive.
    Z_Archive archive = whole.First(size).ToArchive();
    const auto loaded = the.create();
    loaded->LoadFromArchive(archive, nullptr);
    if (the.name == "Z_Tarv_VGlasTabListe" && !archive.HasFailed() && size == whole.Size() - 17) continue;
    ASSERT_TRUE(archive.HasFailed()) << size << " of " << whole.Size() << " bytes";
    ASSERT_THAT(messages.Take(), SizeIs(1)) << size << " bytes";
  }
}

TEST_P(EveryContainer, IsCopiedDeeply) {
  const std::string content = Content(*filled);
  std::unique_ptr<Z_Basis> copy(filled->pCreateCopy());
  const auto assigned = the.create();
  the.fill(*assigned);
  EXPECT_TRUE(assigned->CopyFrom(*copy));
  EXPECT_TRUE(assigned->CopyFrom(*assigned));
  EXPECT_EQ(Content(*copy), content);
  copy.reset();
  EXPECT_EQ(Content(*assigned), content);
}

INSTANTIATE_TEST_SUITE_P(, EveryContainer, testing::ValuesIn(AllContainers()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tarv::test
