#include "tarv/runtime/Object.h"

Z_LStringW IObject::ClassName() const { return L"IObject"; }
Z_LStringW IObject::LowerClassName() const { return ClassName().MakeLower(); }

int Z_Basis::Typ() const { return 0; }
bool Z_Basis::IsKindOf(int typ) const { return typ == 0; }
Z_LStringW Z_Basis::ClassString() const { return MakeString(Typ()); }

int Z_Basis::ArchiveSize(Z_ArchiveInfo*) const { return 0; }
int Z_Basis::GetArchiveSize() const { return ArchiveSize(nullptr); }
void Z_Basis::StoreToArchive(Z_Archive&, Z_ArchiveInfo*) const {}
void Z_Basis::LoadFromArchive(Z_Archive&, Z_ArchiveInfo*) {}
bool Z_Basis::IsArchiveStorable() const { return false; }

void Z_Basis::Forget() { delete this; }

AT_Ordnung Z_Basis::Compare(const Z_Basis& other) const {
  const AT_Ordnung by_number = tarv::OrderOf(SortNumber(), other.SortNumber());
  return by_number != AT_Gleich ? by_number : tarv::OrderOf(SortString(), other.SortString());
}
AT_Ordnung Z_Basis::CompareByMethod(const Z_Basis& other, int) const { return Compare(other); }
int Z_Basis::SortNumber() const { return 0; }
std::wstring Z_Basis::SortText() const { return SortString().ToWide(); }
Z_LStringW Z_Basis::SortString() const { return {}; }

bool Z_Basis::CopyFrom(const Z_Basis& source) { return &source == this; }
Z_Basis* Z_Basis::pCreateCopy(AT_CopyMode) const { return nullptr; }
Z_Basis* Z_Basis::pCreateNew() const { return nullptr; }
void Z_Basis::AssumeRefCounts1() {}
Z_Basis* Z_Basis::pEditItem(Z_WndDyn*, Z_WndInfo*) { return nullptr; }

void Z_RefBasis::Forget() {
  if (handles_.fetch_sub(1, std::memory_order_acq_rel) <= 1) delete this;
}
