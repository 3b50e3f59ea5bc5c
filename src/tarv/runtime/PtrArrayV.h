#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "tarv/runtime/List.h"

/// The untyped list that is filled, copied and archived. Hosts use it through `Z_PtrArray`.
///
/// An operation whose name ends in V adopts the pointer that it is given, which may be null. One that ends in
/// CV stores a copy, or reports that none can be made. An insertion answers the element's position, or
/// the reset position when it did nothing. A position outside the list means the nearer end.
///
/// A list that does not own its elements never deletes them, and so never makes any either.
class TARV_API Z_PtrArrayV : public Z_List {
 public:
  Z_PtrArrayV(const Z_PtrArrayV&) = delete;
  Z_PtrArrayV& operator=(const Z_PtrArrayV&) = delete;

  /// Removes elements from the end, or appends placeholders, until the list holds `count`.
  virtual void SetAnzahlTo(int count);
  /// Makes room for `count` elements in all; for `count` more; and gives unused room back.
  virtual void SetMemoryTo(int count);
  virtual void AssumeMemory(int count);
  virtual void ReduceMemory();

  /// Moves the elements from `first` to `last`, both included, in front of the one at `before`.
  virtual void MoveElementsBefore(const Z_ListPos& first, const Z_ListPos& last, const Z_ListPos& before);
  /// The same by index, for `count` elements. Does nothing unless they all lie in the list.
  virtual void m_MoveElementsBefore(int first, int count, int before);
  virtual void SwapElements(const Z_ListPos& a, const Z_ListPos& b);

  /// Takes an element out and hands it to the caller; null outside the list. Its successor moves up to `pos`.
  virtual void* ExtractAliveAtV(const Z_ListPos& pos);
  void* PopAliveV() { return ExtractAliveAtV(Z_ListPos(Anzahl() - 1)); }
  /// Removes and deletes an element; does nothing outside the list.
  virtual void RemoveAt(const Z_ListPos& pos);
  void RemoveAt(int index) { RemoveAt(Z_ListPos(index)); }
  virtual void RemoveAll();
  /// `RemoveAll`, giving the memory back as well.
  void Cleanup();

  /// The elements of a list, taken out of it: the list holds none of them meanwhile. They go back by
  /// `PutBack`, in place of what the list holds then, or are deleted through the list when this goes.
  /// Neither allocates, so a load or an unpacking that replaces the elements can give back the very ones
  /// that it took, should it end by an exception.
  class TARV_API Taken {
   public:
    explicit Taken(Z_PtrArrayV& list) noexcept : list_(list), elements_(std::exchange(list.elements_, {})) {}
    ~Taken() { Dispose(elements_); }
    Taken(const Taken&) = delete;
    Taken& operator=(const Taken&) = delete;

    /// Deletes what the list holds, and gives it its elements back; this holds none then.
    void PutBack() noexcept {
      std::vector<void*> held = std::exchange(list_.elements_, std::move(elements_));
      elements_.clear();
      Dispose(held);
    }

   private:
    void Dispose(const std::vector<void*>& elements) const noexcept {
      for (void* element : elements) list_.Dispose(element);
    }

    Z_PtrArrayV& list_;
    std::vector<void*> elements_;
  };

  /// Both add copies of the elements of a list with the same element type.
  virtual void AddTailList(const Z_List& list);
  virtual void AddListSortiertV(const Z_List& list);

  /// Replaces and deletes the element at `pos`. Outside the list the new element is deleted instead.
  virtual void UpdateAtV(const Z_ListPos& pos, void* element);
  /// The same, but a position past the end is first made to exist, with placeholders.
  virtual void UpdateAtGrowV(const Z_ListPos& pos, void* element);
  virtual Z_ListPos AddTailV(void* element);
  virtual Z_ListPos AddHeadV(void* element);
  virtual Z_ListPos InsertAfterV(const Z_ListPos& pos, void* element);
  virtual Z_ListPos InsertBeforeV(const Z_ListPos& pos, void* element);
  /// Inserts into a sorted list, behind equal elements.
  virtual Z_ListPos AddSortiertV(void* element);
  /// `AddSortiertV` in a list that keeps an order, otherwise `AddTailV`.
  Z_ListPos AddElementV(void* element);
  void PushV(void* element) { AddTailV(element); }

  virtual void UpdateAtCV(const Z_ListPos& pos, const void* element);
  virtual Z_ListPos AddTailCV(const void* element);
  virtual Z_ListPos AddHeadCV(const void* element);
  virtual Z_ListPos InsertAfterCV(const Z_ListPos& pos, const void* element);
  virtual Z_ListPos InsertBeforeCV(const Z_ListPos& pos, const void* element);
  virtual Z_ListPos AddSortiertCV(const void* element);
  Z_ListPos AddElementCV(const void* element);
  void PushCV(const void* element) { AddTailCV(element); }

  /// Each inserts a `pCreateDefaultElement` and answers it; null when the list cannot make one.
  virtual void* AddTailCreateElement();
  virtual void* AddHeadCreateElement();
  virtual void* InsertAfterCreateElement(const Z_ListPos& pos);
  virtual void* InsertBeforeCreateElement(const Z_ListPos& pos);

  /// The archive form: the version byte 1, an int count, and the elements without the placeholders. Loading
  /// replaces the content; it keeps the elements that were read whole and stops at the first that was not.
  int ArchiveSize(Z_ArchiveInfo* info) const override;
  using Z_List::GetArchiveSize;
  int GetArchiveSize(Z_ArchiveInfo* info) const { return ArchiveSize(info); }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool IsArchiveStorable() const override;
  void AssumeRefCounts1() override;

  /// In a list of several element types, each element is archived behind its type number.
  void SetMultiTyp(bool several) { multi_typ_ = several; }
  /// The type number of the list's elements, and of one element; 0 by default.
  virtual int ElementTyp() const;
  virtual int ElementTyp(const void* element) const;
  /// Both write that number as an int.
  virtual void StoreElementTyp(Z_Archive& archive) const;
  virtual void StoreElementTyp(Z_Archive& archive, const void* element) const;

  // Hooks for making, archiving and deleting elements. What they make is the caller's. Null means that the
  // list cannot make such an element: loading reports that as damage. A hook that finds no memory throws
  // `std::bad_alloc`, as the library's own hooks do, and the operation passes it on. (`new` of a library
  // class answers null instead: a hook hands that through `tarv::Required`.)

  /// What `pCreateElement()` offers, or else an empty element of the list's type.
  virtual void* pCreateDefaultElement() const;
  virtual void* pCreateElement(int typ) const;
  /// For a host that wants new elements preset; null by default.
  virtual void* pCreateElement() const;
  virtual void* pCreateElementCopy(const void* element) const;
  virtual void StoreElementToArchive(const void* element, Z_Archive& archive, Z_ArchiveInfo* info) const;
  virtual void LoadElementFromArchive(void* element, Z_Archive& archive, Z_ArchiveInfo* info) const;
  virtual int ArchiveSizeElement(const void* element, Z_ArchiveInfo* info) const;
  virtual bool IsArchiveStorableElement(const void* element) const;
  virtual void AssumeElementRefCounts1(void* element);
  /// Null is allowed.
  virtual void DeleteElement(void* element) const = 0;

  // Hooks for a host's user interface. By default nothing is edited, copied to a clipboard or converted.

  virtual void* pEditItemV(void* element, Z_WndDyn* parent, Z_WndInfo* info);
  virtual void InitEd(Z_WndDyn* parent, Z_WndInfo* info);
  virtual void AdaptElement(void* element);
  virtual Z_List* pCreateClipBoardList() const;
  virtual void* pCreateClipBoardElement(const void* element) const;
  virtual bool CanInsert(const Z_List& source) const;
  virtual void* pCreateConvertElement(const Z_List& source, const void* element) const;
  /// Inserts what `pCreateConvertElement` makes of the elements of `source`; false unless `CanInsert`.
  virtual bool InsertBeforeConverted(const Z_ListPos& pos, const Z_List& source);

 protected:
  /// With room for `capacity` elements, growing by `grow_by` at least.
  Z_PtrArrayV(AT_SortTyp order, int capacity, unsigned short grow_by, bool owns_elements);

  /// Makes this list what `source` is, with copies of its elements, or with the elements themselves.
  void CopyList(const Z_PtrArrayV& source);
  void MoveList(Z_PtrArrayV& source);

  /// A copy of `element` for this list to hold; null for a placeholder, and with a report when the list
  /// cannot copy it.
  void* CopyToHold(const void* element) const;
  /// Deletes an element that leaves the list, if the list owns it.
  void Dispose(void* element) const;

  /// Deletes, through `Dispose`, an element that the list has not adopted yet, should a hook throw first.
  struct Disposer {
    const Z_PtrArrayV* list;
    void operator()(void* element) const { list->Dispose(element); }
  };
  using Held = std::unique_ptr<void, Disposer>;
  Held Hold(void* element) const { return Held(element, Disposer{this}); }
  /// Hands a held element to `insert`, which adopts it, and answers what that answers.
  template <class Insert>
  static Z_ListPos Adopt(Held element, Insert insert) {
    if (element == nullptr) return {};
    const Z_ListPos pos = insert(element.get());
    static_cast<void>(element.release());
    return pos;
  }

  /// How many bytes of an element sizing and storing read: what a typed list asks the memory for ahead of
  /// time. 0, the default, asks for nothing.
  void SetElementBytes(std::size_t bytes) { element_bytes_ = bytes; }

  /// Whether each element is archived behind its type number. The library's own lists never are.
  virtual bool ArchivesElementTypes() const { return multi_typ_; }
  /// Reads the version byte of the archive form and reports an unknown one.
  virtual void LoadListVersion(Z_Archive& archive) const;
  /// The archive form behind its version: the count and the elements.
  int ElementsSize(Z_ArchiveInfo* info) const;
  void StoreElements(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadElements(Z_Archive& archive, Z_ArchiveInfo* info);

 private:
  bool IsStored(const void* element) const { return element != nullptr && IsArchiveStorableElement(element); }
  /// Asks the memory for the element a few places behind `index`, which a walk over all of them reaches
  /// soon: the elements lie wherever the heap put them, where the processor cannot guess them. (Inlined
  /// always, since the compiler takes a function that only prefetches for one without effect, and drops
  /// its calls.)
  TARV_FOLD void PrefetchAhead(std::size_t index) const {
    constexpr std::size_t kAhead = 8;
    constexpr std::size_t kLine = 64;
    constexpr std::size_t kMostBytes = 1024;
    if (index + kAhead >= elements_.size()) return;
    const char* element = static_cast<const char*>(elements_[index + kAhead]);
    if (element == nullptr) return;
    const std::size_t bytes = element_bytes_ < kMostBytes ? element_bytes_ : kMostBytes;
    for (std::size_t offset = 0; offset < bytes; offset += kLine) __builtin_prefetch(element + offset);
    if (bytes > 0) __builtin_prefetch(element + bytes - 1);
  }

  std::size_t element_bytes_ = 0;
  unsigned short grow_by_;
  bool owns_elements_;
  bool multi_typ_ = true;
};
