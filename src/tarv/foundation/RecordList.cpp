/*
 * Implements lists of records through one schema, which creates elements, names the list and
 * supplies the key functions. A list may also hold records with another schema; `IsOwn` screens
 * them out before a key function or a cast relies on the class.
 */
#include "tarv/foundation/RecordList.h"

#include "tarv/foundation/ListExchange.h"
#include "tarv/foundation/Record.h"

namespace tarv {

RecordListBase& RecordListBase::operator=(const RecordListBase& other) {
  CopyRecords(other);
  return *this;
}

Z_LStringW RecordListBase::ClassName() const { return schema_->ListName(); }

void RecordListBase::LoadListVersion(Z_Archive& archive) const { schema_->LoadListVersion(archive); }

bool RecordListBase::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  // Refused before anything is removed, so a null item leaves the rows as they were.
  if (item == nullptr) return Refuse(schema_->NullListItemMessage());
  return ExportRows(*this, *schema_, *item, info);
}

bool RecordListBase::FromExchangeItem(const Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) {
  if (item == nullptr) return Refuse(schema_->NullListItemMessage());
  RemoveAll();
  SetUnsorted();
  return ImportRows(*this, *schema_, *item, info);
}

void* RecordListBase::pCreateElement(int) const {
  // The cast comes before the conversion to `void*`, since the element functions read that pointer
  // back as an `ITarvDataObject`.
  return static_cast<ITarvDataObject*>(Required(schema_->create(Z_ZidFactory::GetNewZid())));
}

int RecordListBase::ElementNumber(const void* element) const {
  const ITarvDataObject& record = *Typed(element);
  // The answer 0 also stands for a record of another class and for a class without a number key.
  return IsOwn(record) && schema_->number_key != nullptr ? schema_->number_key(record) : 0;
}

Z_LStringW RecordListBase::ElementString(const void* element) const {
  const ITarvDataObject& record = *Typed(element);
  // A text key takes precedence; a number key is turned into text, and without either the string
  // is empty.
  if (IsOwn(record) && schema_->text_key != nullptr) return schema_->text_key(record);
  if (IsOwn(record) && schema_->number_key != nullptr) return MakeString(schema_->number_key(record));
  return {};
}

ITarvDataObject* RecordListBase::RecordAt(int index) const {
  ITarvDataObject* record = pElement(index);
  // `RecordList` casts the result to its record class unchecked, so a record of another class must
  // come out as null.
  return record != nullptr && IsOwn(*record) ? record : nullptr;
}

ITarvDataObject* RecordListBase::FindByZid(const Z_ID& id) const {
  return FindRow([&](const ITarvDataObject& record) {
    return IsOwn(record) && static_cast<const RecordBase&>(record).GetZid() == id;
  });
}

ITarvDataObject* RecordListBase::FindByKey(const Z_LStringW& key) const {
  // The schema decides which key counts: when it has a text key, number keys are not tried, even
  // if nothing matches.
  if (schema_->text_key != nullptr) {
    return FindRow([&](const ITarvDataObject& record) {
      return IsOwn(record) && EqualIgnoringCase(schema_->text_key(record), key);
    });
  }
  if (schema_->number_key != nullptr) {
    return FindRow([&](const ITarvDataObject& record) {
      // Compares as text, without parsing `key`: the number 7 is found by "7" but not by "07".
      return IsOwn(record) && MakeString(schema_->number_key(record)) == key;
    });
  }
  return nullptr;
}

}  // namespace tarv
