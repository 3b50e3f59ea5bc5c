#include "tarv/foundation/Schema.h"

#include "tarv/runtime/Exchange.h"

namespace tarv {
namespace {

/// Every class writes and accepts this one, whatever its archive version.
constexpr int kExchangeVersion = 1;

std::string StatedOrRegular(std::string_view stated, std::string_view class_name, std::string_view suffix) {
  if (!stated.empty()) return std::string(stated);
  return std::string(class_name.substr(2)).append(suffix).append("-ExchangeClass invalid!");
}

}  // namespace

Z_LStringW Schema::Name() const { return Z_LStringW::FromUtf8(facts.name); }

Z_LStringW Schema::ListName() const { return Name() + L"Liste"; }

std::string Schema::NullItemMessage() const { return StatedOrRegular(facts.null_item, facts.name, ""); }

std::string Schema::NullListItemMessage() const {
  return StatedOrRegular(facts.null_list_item, facts.name, "Liste");
}

std::string Schema::BadChildMessage() const {
  return facts.bad_child.empty() ? NullItemMessage() : std::string(facts.bad_child);
}

int Schema::LoadVersion(Z_Archive& archive) const {
  return tarv::LoadVersion(archive, {facts.name, file, line, facts.oldest_version, facts.newest_version});
}

void Schema::LoadListVersion(Z_Archive& archive) const {
  const int version = archive.LoadUByte();
  if (version < facts.oldest_list_version || version > 1) {
    archive.VersionError(ListName(), file, line, version, facts.oldest_list_version, 1);
  }
}

bool Schema::Export(const IObject& object, Z_ExchangeItemClass* item) const {
  if (item == nullptr) return Refuse(NullItemMessage());
  item->AddVersionEntry(kExchangeVersion);
  return export_fields(object, *item);
}

bool Schema::Import(IObject& object, const Z_ExchangeItemClass* item) const {
  if (item == nullptr) return Refuse(NullItemMessage());
  return item->CheckVersionRange(kExchangeVersion, kExchangeVersion, file, line) >= 1 &&
         import_fields(object, *item);
}

}  // namespace tarv
