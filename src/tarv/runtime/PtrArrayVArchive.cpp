// The archive form of every list.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "tarv/runtime/PtrArrayV.h"
#include "tarv/runtime/VersionReport.h"

namespace {
constexpr int kListVersion = 1;
}

int Z_PtrArrayV::ArchiveSize(Z_ArchiveInfo* info) const { return tarv::AddSizes(1, ElementsSize(info)); }

void Z_PtrArrayV::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  archive.StoreUByte(kListVersion);
  StoreElements(archive, info);
}

void Z_PtrArrayV::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  // The former elements are deleted only after the load, since the archive may be a blob that one of them
  // holds.
  const Taken former(*this);
  tarv::Loading(archive, [&]() TARV_FOLD {
    RemoveAll();
    LoadListVersion(archive);
    LoadElements(archive, info);
  });
}

void Z_PtrArrayV::LoadListVersion(Z_Archive& archive) const {
  tarv::LoadVersion(archive,
                    {ClassString().ToUtf8(), "PtrArrayVArchive", __LINE__, kListVersion, kListVersion});
}

bool Z_PtrArrayV::IsArchiveStorable() const {
  return std::all_of(elements_.begin(), elements_.end(),
                     [this](const void* element) { return element == nullptr || IsStored(element); });
}

int Z_PtrArrayV::ElementsSize(Z_ArchiveInfo* info) const {
  const bool typed = ArchivesElementTypes();
  tarv::SizeSum size(4);
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    PrefetchAhead(i);
    const void* element = elements_[i];
    if (!IsStored(element)) continue;
    if (typed) size += 4;
    size += ArchiveSizeElement(element, info);
  }
  return size.Total();
}

void Z_PtrArrayV::StoreElements(Z_Archive& archive, Z_ArchiveInfo* info) const {
  const auto count =
      std::count_if(elements_.begin(), elements_.end(), [this](void* each) { return IsStored(each); });
  if (count + std::count(elements_.begin(), elements_.end(), nullptr) != Anzahl()) {
    tarv::Report("Z_PtrArrayV: elements without an archive form are left out of the archive");
  }
  archive.StoreInt32(static_cast<int>(count));
  const bool typed = ArchivesElementTypes();
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    PrefetchAhead(i);
    const void* element = elements_[i];
    if (!IsStored(element)) continue;
    if (typed) StoreElementTyp(archive, element);
    StoreElementToArchive(element, archive, info);
  }
}

void Z_PtrArrayV::LoadElements(Z_Archive& archive, Z_ArchiveInfo* info) {
  const bool typed = ArchivesElementTypes();
  for (int count = archive.LoadCount(); count > 0; --count) {
    const int typ = typed ? archive.LoadInt32() : ElementTyp();
    // A hook without memory throws, which fails the archive without a report: see `tarv::LoadScope`.
    Held element = Hold(owns_elements_ ? pCreateElement(typ) : nullptr);
    if (element == nullptr) return archive.Fail("an element of the list cannot be created");
    LoadElementFromArchive(element.get(), archive, info);
    if (archive.HasFailed()) return;
    Adopt(std::move(element), [&](void* read) { return AddTailV(read); });
  }
}

void Z_PtrArrayV::StoreElementTyp(Z_Archive& archive) const { archive.StoreInt32(ElementTyp()); }

void Z_PtrArrayV::StoreElementTyp(Z_Archive& archive, const void* element) const {
  archive.StoreInt32(ElementTyp(element));
}

bool Z_PtrArrayV::IsArchiveStorableElement(const void*) const { return false; }
int Z_PtrArrayV::ArchiveSizeElement(const void*, Z_ArchiveInfo*) const { return 0; }
void Z_PtrArrayV::StoreElementToArchive(const void*, Z_Archive&, Z_ArchiveInfo*) const {}

void Z_PtrArrayV::LoadElementFromArchive(void*, Z_Archive& archive, Z_ArchiveInfo*) const {
  archive.Fail("the elements of the list have no archive form");
}
