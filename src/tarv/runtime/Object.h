#pragma once

#include <atomic>
#include <string>
#include <utility>

#include "tarv/runtime/Errors.h"
#include "tarv/runtime/Memory.h"
#include "tarv/runtime/Text.h"

/// The host's windows, which the edit hooks pass along without looking at them.
class Z_WndDyn;
class Z_WndInfo;

/// How one thing stands to another.
enum AT_Ordnung : int { AT_Kleiner = -1, AT_Gleich = 0, AT_Groesser = 1 };

/// How far `pCreateCopy` is asked to copy. The library's own classes always copy everything.
enum AT_CopyMode : int { AT_CopyDeep = 0, AT_CopyShallow = 1 };

/// Root of records and rows.
class TARV_API IObject : public tarv::Allocated {
 public:
  virtual ~IObject() = default;
  virtual Z_LStringW ClassName() const;
  /// `ClassName` in lower case.
  virtual Z_LStringW LowerClassName() const;

 protected:
  IObject() = default;
  IObject(const IObject&) = default;
  IObject& operator=(const IObject&) = default;
};

/// Root of lists, maps and archives. The defaults describe an object without content.
class TARV_API Z_Basis : public tarv::Allocated {
 public:
  /// The number of the object's kind, whether it is of the kind `typ`, and the number as a text.
  virtual int Typ() const;
  virtual bool IsKindOf(int typ) const;
  virtual Z_LStringW ClassString() const;

  /// The number of bytes that `StoreToArchive` writes; `tarv::kTooLarge` (-1) when they would be more than an
  /// archive holds, and storing would fail.
  virtual int ArchiveSize(Z_ArchiveInfo* info) const;
  virtual int GetArchiveSize() const;
  virtual void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  virtual void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  /// Whether the object has an archive form.
  virtual bool IsArchiveStorable() const;

  virtual ~Z_Basis() = default;
  /// Gives up an object that was made with `new`.
  virtual void Forget();

  /// Orders by `SortNumber`, then by `SortString`.
  virtual AT_Ordnung Compare(const Z_Basis& other) const;
  /// For classes with several orders; by default every method is `Compare`.
  virtual AT_Ordnung CompareByMethod(const Z_Basis& other, int method) const;
  virtual int SortNumber() const;
  /// `SortString` as wide characters.
  virtual std::wstring SortText() const;
  virtual Z_LStringW SortString() const;

  /// Takes over the content of `source`; false when that is of another kind.
  virtual bool CopyFrom(const Z_Basis& source);
  /// A copy, or an empty object of the same class, which the caller owns; null when the class offers none.
  /// `pCreateCopy` of a class that offers a copy throws `std::bad_alloc` when there is no memory for it.
  virtual Z_Basis* pCreateCopy(AT_CopyMode mode = AT_CopyDeep) const;
  virtual Z_Basis* pCreateNew() const;
  /// Ends any sharing of the object's parts with other objects.
  virtual void AssumeRefCounts1();
  /// Hook for a host's user interface: the edited object, or null when nothing was edited.
  virtual Z_Basis* pEditItem(Z_WndDyn* parent, Z_WndInfo* info);

 protected:
  Z_Basis() = default;
  Z_Basis(const Z_Basis&) = default;
  Z_Basis& operator=(const Z_Basis&) = default;
};

/// An object that counts the handles on it. A copy starts without any.
class TARV_API Z_RefBasis : public Z_Basis {
 public:
  void AddRef() { handles_.fetch_add(1, std::memory_order_relaxed); }
  /// Drops one handle, and deletes the object unless another is left.
  void Forget() override;

 protected:
  Z_RefBasis() = default;
  Z_RefBasis(const Z_RefBasis& other) : Z_Basis(other) {}
  Z_RefBasis& operator=(const Z_RefBasis&) { return *this; }

 private:
  std::atomic<int> handles_ = 0;
};

/// A shared handle on a `Z_RefBasis`, or null. The last handle deletes the object.
template <class T>
class Z_RefBasis_SC {
 public:
  Z_RefBasis_SC() = default;
  /// Adopts an object that was made with `new`.
  Z_RefBasis_SC(T* object) : object_(object) {
    if (object_ != nullptr) object_->AddRef();
  }
  Z_RefBasis_SC(const Z_RefBasis_SC& other) : Z_RefBasis_SC(other.object_) {}
  Z_RefBasis_SC(Z_RefBasis_SC&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  Z_RefBasis_SC& operator=(Z_RefBasis_SC other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Z_RefBasis_SC() {
    if (object_ != nullptr) object_->Forget();
  }

  bool IsNull() const { return object_ == nullptr; }
  void SetNull() { *this = {}; }
  /// Both throw `Z_NullPtrException` on a null handle.
  T& operator*() const { return tarv::Dereference(object_); }
  T* operator->() const { return &**this; }
  /// Whether both are handles on the same object.
  friend bool operator==(const Z_RefBasis_SC&, const Z_RefBasis_SC&) = default;

 private:
  T* object_ = nullptr;
};

namespace tarv {

template <class T>
AT_Ordnung OrderOf(const T& a, const T& b) {
  return a < b ? AT_Kleiner : b < a ? AT_Groesser : AT_Gleich;
}

/// `Z_Basis::CopyFrom` for a class that can be assigned.
template <class T>
bool AssignIfSameKind(T& target, const Z_Basis& source) {
  const T* same_kind = dynamic_cast<const T*>(&source);
  if (same_kind != nullptr) target = *same_kind;
  return same_kind != nullptr;
}

}  // namespace tarv
