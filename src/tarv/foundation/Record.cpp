/*
 * Forwards the virtual operations of a record to the function table in its class's schema, passing
 * the record itself along, so a record class needs no overrides of its own for them. The exchange
 * functions ignore the container info.
 */
#include "tarv/foundation/Record.h"

#include <memory>

namespace tarv {

Z_LStringW RecordBase::ClassName() const { return GetSchema()->Name(); }

Z_LStringW RecordBase::GetClassNameW() const { return Z_LStringW::FromUtf8(GetSchema()->facts.table); }

int RecordBase::GetArchiveSize(Z_ArchiveInfo* info) const { return GetSchema()->size(*this, info); }

void RecordBase::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  GetSchema()->store(*this, archive, info);
}

void RecordBase::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  GetSchema()->load(*this, archive, info);
}

bool RecordBase::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo*) const {
  return GetSchema()->Export(*this, item);
}

bool RecordBase::FromExchangeItem(const Z_ExchangeItemClass* item, Z_ExchangeContainerInfo*) {
  return GetSchema()->Import(*this, item);
}

void RecordBase::SetEmpty() { GetSchema()->empty(*this); }

}  // namespace tarv

ITarvDataObject* CreateCopyOf(const ITarvDataObject& record) {
  const tarv::Schema* schema = record.GetSchema();
  // Holds the new record until the end, so that it is freed if copying throws. A record without a
  // schema yields null.
  std::unique_ptr<IObject> copy(
      schema != nullptr
          ? tarv::Required(schema->create(static_cast<const tarv::RecordBase&>(record).GetZid()))
          : nullptr);
  if (copy != nullptr) schema->copy(record, *copy);
  return static_cast<ITarvDataObject*>(copy.release());
}
