/*
 * Keeps two lists that live as long as the program, one of record classes and one of containers,
 * and builds records from their descriptions. A Registration appends to both, entering the list of
 * each record class among the containers too. Sample exports an empty record to learn the names
 * and types of its values, then imports made-up values of the same shape into a new one.
 */
#include "support/Catalogue.h"

#include <stdexcept>

namespace tarv::test {
namespace {

// One vector for each `Class`, built on the first call, so a Registration that runs during static
// initialization finds it ready whatever the order of the source files.
template <class Class>
std::vector<Class>& Entered() {
  static std::vector<Class> classes;
  return classes;
}

/// A value of the same name and type; null for the blobs that have an inner form.
Z_ExchangeValue* SampleLike(const Z_ExchangeValue& value, int number) {
  const std::string_view name = value.Name();
  if (value.Holds<X_Bool>()) return new Z_ExchangeValue(name, X_Bool(true));
  if (value.Holds<X_Int32>()) return new Z_ExchangeValue(name, X_Int32(number));
  if (value.Holds<X_Double>()) return new Z_ExchangeValue(name, X_Double(number + 0.25));
  if (value.Holds<X_Id>()) return new Z_ExchangeValue(name, X_Id(Z_ID(-1000 - number)));
  if (value.Holds<X_String>()) return new Z_ExchangeValue(name, X_String(L"Tür " + MakeString(number)));
  if (value.Holds<X_Date>()) return new Z_ExchangeValue(name, X_Date(Z_Date(2000 + number, 2, 3)));
  if (value.Holds<X_Currency>()) return new Z_ExchangeValue(name, X_Currency(Z_Currency(number, 2)));
  if (name != "txtarchiv") return nullptr;
  const Blob print_text(new Z_Archive);
  print_text->StoreInt32(number);
  return new Z_ExchangeValue(name, X_Blob(print_text));
}

}  // namespace

const std::vector<RecordClass>& AllRecords() { return Entered<RecordClass>(); }

const std::vector<ContainerClass>& AllContainers() { return Entered<ContainerClass>(); }

// The description knows the list type but not the record type, so a throwaway element of a
// throwaway list supplies the schema that creates the record. Both are deleted on return.
std::unique_ptr<RecordBase> RecordClass::Create(std::int64_t id) const {
  const std::unique_ptr<Z_Basis> any_list = list.create();
  const std::unique_ptr<ITarvDataObject> model(
      static_cast<ITarvDataObject*>(static_cast<ITarvDataObjectListe&>(*any_list).pCreateDefaultElement()));
  return std::unique_ptr<RecordBase>(static_cast<RecordBase*>(model->GetSchema()->create(Z_ID(id))));
}

std::unique_ptr<RecordBase> RecordClass::Sample(std::int64_t id) const {
  Z_ExchangeItemClass empty(L"empty");
  Create(id)->ToExchangeItem(&empty, nullptr);
  Z_ExchangeItemClass filled(L"filled");
  filled.AddVersionEntry(1);
  for (int i = 0; i < empty.GetCount(); ++i) {
    const Z_ExchangeValue& value = *empty.GetItemByIdx(i)->GetExchangeValue();
    // Leaves out "zid", so that no sample value competes with the identifier given to Create.
    // Index plus `id` makes the samples differ: the value at index 3 gets the number 4 for id 1
    // and 5 for id 2.
    if (value.Name() != "zid") filled.AddItem(SampleLike(value, i + static_cast<int>(id)));
  }
  std::unique_ptr<RecordBase> record = Create(id);
  if (!record->FromExchangeItem(&filled, nullptr))
    throw std::logic_error(name + " refuses its sample values");
  if (fill_more) fill_more(*record);
  return record;
}

Registration::Registration(std::initializer_list<RecordClass> records,
                           std::initializer_list<ContainerClass> containers) {
  for (RecordClass record : records) {
    if (record.bad_child.empty()) record.bad_child = record.null_item;
    if (record.tag.empty()) record.list.to_item = nullptr, record.list.from_item = nullptr;
    // Captures a copy, since the loop variable is gone when the list is filled. `fill` must be set
    // before the two calls of push_back, which copy the entry.
    record.list.fill = [record](Z_Basis& list) {
      for (const int id : {1, 2})
        static_cast<ITarvDataObjectListe&>(list).AddTail(record.Sample(id).release());
    };
    Entered<ContainerClass>().push_back(record.list);
    Entered<RecordClass>().push_back(record);
  }
  for (const ContainerClass& container : containers) Entered<ContainerClass>().push_back(container);
}

}  // namespace tarv::test
