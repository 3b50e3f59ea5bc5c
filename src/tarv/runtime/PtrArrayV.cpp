#include "tarv/runtime/PtrArrayV.h"

#include <algorithm>

Z_PtrArrayV::Z_PtrArrayV(AT_SortTyp order, int capacity, unsigned short grow_by, bool owns_elements)
    : Z_List(order), grow_by_(grow_by), owns_elements_(owns_elements) {
  Z_PtrArrayV::SetMemoryTo(capacity);
}

void Z_PtrArrayV::CopyList(const Z_PtrArrayV& source) {
  if (&source == this) return;
  // Everything is allocated before the list lets go of its elements, so that a copy or an array that cannot
  // be had leaves the list as it was. (And a list that only borrows its elements may be borrowing ours.)
  std::vector<Held> copies;
  std::vector<void*> elements;
  if (owns_elements_) {
    copies.reserve(source.elements_.size());
    for (const void* element : source.elements_) copies.push_back(Hold(CopyToHold(element)));
    elements.reserve(copies.size());
    for (const Held& copy : copies) elements.push_back(copy.get());
  } else {
    elements = source.elements_;
  }
  RemoveAll();
  elements_.swap(elements);
  for (Held& copy : copies) static_cast<void>(copy.release());
  order_ = source.order_;
  multi_typ_ = source.multi_typ_;
}

void Z_PtrArrayV::MoveList(Z_PtrArrayV& source) {
  if (&source == this) return;
  RemoveAll();
  elements_.swap(source.elements_);
  order_ = source.order_;
  multi_typ_ = source.multi_typ_;
  owns_elements_ = source.owns_elements_;
}

void* Z_PtrArrayV::CopyToHold(const void* element) const {
  if (element == nullptr) return nullptr;
  void* copy = owns_elements_ ? pCreateElementCopy(element) : nullptr;
  if (copy == nullptr) tarv::Report("Z_PtrArrayV: an element cannot be copied");
  return copy;
}

void Z_PtrArrayV::Dispose(void* element) const {
  if (owns_elements_ && element != nullptr) DeleteElement(element);
}

void Z_PtrArrayV::SetAnzahlTo(int count) {
  count = std::max(count, 0);
  for (int i = count; i < Anzahl(); ++i) Dispose(std::exchange(elements_[i], nullptr));
  elements_.resize(count);
}

void Z_PtrArrayV::SetMemoryTo(int count) { elements_.reserve(std::max(count, 0)); }

void Z_PtrArrayV::AssumeMemory(int count) {
  const std::size_t needed = elements_.size() + std::max(count, 0);
  if (needed > elements_.capacity()) {
    elements_.reserve(std::max({needed, elements_.size() + grow_by_, 2 * elements_.size()}));
  }
}

void Z_PtrArrayV::ReduceMemory() { elements_.shrink_to_fit(); }

void Z_PtrArrayV::MoveElementsBefore(const Z_ListPos& first, const Z_ListPos& last, const Z_ListPos& before) {
  if (IsValidV(first) && IsValidV(last)) {
    m_MoveElementsBefore(first.Index(), last.Index() - first.Index() + 1, before.Index());
  }
}

void Z_PtrArrayV::m_MoveElementsBefore(int first, int count, int before) {
  if (first < 0 || count <= 0 || count > Anzahl() - first) return;
  const auto begin = elements_.begin() + first;
  const auto end = begin + count;
  const auto target = elements_.begin() + std::clamp(before, 0, Anzahl());
  if (target < begin) std::rotate(target, begin, end);
  if (target > end) std::rotate(begin, end, target);
}

void Z_PtrArrayV::SwapElements(const Z_ListPos& a, const Z_ListPos& b) {
  if (IsValidV(a) && IsValidV(b)) std::swap(elements_[a.Index()], elements_[b.Index()]);
}

void* Z_PtrArrayV::ExtractAliveAtV(const Z_ListPos& pos) {
  if (!IsValidV(pos)) return nullptr;
  void* element = elements_[pos.Index()];
  elements_.erase(elements_.begin() + pos.Index());
  return element;
}

void Z_PtrArrayV::RemoveAt(const Z_ListPos& pos) { Dispose(ExtractAliveAtV(pos)); }

void Z_PtrArrayV::RemoveAll() { Z_PtrArrayV::SetAnzahlTo(0); }

void Z_PtrArrayV::Cleanup() {
  RemoveAll();
  ReduceMemory();
}

void Z_PtrArrayV::AddTailList(const Z_List& list) {
  const int count = list.Anzahl();  // `list` may be this one.
  for (int i = 0; i < count; ++i) {
    const void* element = list.pElementV(i);
    element != nullptr ? AddTailCV(element) : AddTailV(nullptr);
  }
}

void Z_PtrArrayV::AddListSortiertV(const Z_List& list) {
  const int held = Anzahl();
  AddTailList(list);
  const auto precedes = [this](const void* a, const void* b) { return Precedes(a, b); };
  std::vector<void*> merged = elements_;  // A copy, as in `Sort`.
  std::stable_sort(merged.begin() + held, merged.end(), precedes);
  std::inplace_merge(merged.begin(), merged.begin() + held, merged.end(), precedes);
  elements_ = std::move(merged);
}

void Z_PtrArrayV::UpdateAtV(const Z_ListPos& pos, void* element) {
  if (!IsValidV(pos)) return Dispose(element);
  if (void*& held = elements_[pos.Index()]; held != element) Dispose(std::exchange(held, element));
}

void Z_PtrArrayV::UpdateAtGrowV(const Z_ListPos& pos, void* element) {
  if (!IsAfterLastV(pos)) return UpdateAtV(pos, element);
  SetAnzahlTo(pos.Index());
  AddTailV(element);
}

Z_ListPos Z_PtrArrayV::AddTailV(void* element) {
  if (elements_.size() == elements_.capacity()) AssumeMemory(1);
  elements_.push_back(element);
  return Z_ListPos(Anzahl() - 1);
}

Z_ListPos Z_PtrArrayV::AddHeadV(void* element) { return InsertBeforeV(Z_ListPos(0), element); }

Z_ListPos Z_PtrArrayV::InsertAfterV(const Z_ListPos& pos, void* element) {
  return InsertBeforeV(Z_ListPos(std::min(pos.Index(), Anzahl()) + 1), element);
}

Z_ListPos Z_PtrArrayV::InsertBeforeV(const Z_ListPos& pos, void* element) {
  const int index = std::clamp(pos.Index(), 0, Anzahl());
  AssumeMemory(1);
  elements_.insert(elements_.begin() + index, element);
  return Z_ListPos(index);
}

Z_ListPos Z_PtrArrayV::AddSortiertV(void* element) {
  const auto place = std::upper_bound(elements_.begin(), elements_.end(), element,
                                      [this](const void* a, const void* b) { return Precedes(a, b); });
  return InsertBeforeV(Z_ListPos(static_cast<int>(place - elements_.begin())), element);
}

Z_ListPos Z_PtrArrayV::AddElementV(void* element) {
  return order_ == AT_Unsortiert ? AddTailV(element) : AddSortiertV(element);
}

void Z_PtrArrayV::UpdateAtCV(const Z_ListPos& pos, const void* element) {
  Adopt(Hold(CopyToHold(element)), [&](void* copy) {
    UpdateAtV(pos, copy);
    return pos;
  });
}

Z_ListPos Z_PtrArrayV::AddTailCV(const void* element) {
  return Adopt(Hold(CopyToHold(element)), [&](void* copy) { return AddTailV(copy); });
}

Z_ListPos Z_PtrArrayV::AddHeadCV(const void* element) { return InsertBeforeCV(Z_ListPos(0), element); }

Z_ListPos Z_PtrArrayV::InsertAfterCV(const Z_ListPos& pos, const void* element) {
  return Adopt(Hold(CopyToHold(element)), [&](void* copy) { return InsertAfterV(pos, copy); });
}

Z_ListPos Z_PtrArrayV::InsertBeforeCV(const Z_ListPos& pos, const void* element) {
  return Adopt(Hold(CopyToHold(element)), [&](void* copy) { return InsertBeforeV(pos, copy); });
}

Z_ListPos Z_PtrArrayV::AddSortiertCV(const void* element) {
  return Adopt(Hold(CopyToHold(element)), [&](void* copy) { return AddSortiertV(copy); });
}

Z_ListPos Z_PtrArrayV::AddElementCV(const void* element) {
  return order_ == AT_Unsortiert ? AddTailCV(element) : AddSortiertCV(element);
}

void* Z_PtrArrayV::AddTailCreateElement() { return InsertBeforeCreateElement(GetAfterLastPos()); }

void* Z_PtrArrayV::AddHeadCreateElement() { return InsertBeforeCreateElement(Z_ListPos(0)); }

void* Z_PtrArrayV::InsertAfterCreateElement(const Z_ListPos& pos) {
  Z_ListPos next = pos;
  pNextV(next);
  return InsertBeforeCreateElement(next);
}

void* Z_PtrArrayV::InsertBeforeCreateElement(const Z_ListPos& pos) {
  void* element = owns_elements_ ? pCreateDefaultElement() : nullptr;
  if (element != nullptr) InsertBeforeV(pos, element);
  return element;
}

void Z_PtrArrayV::AssumeRefCounts1() {
  for (void* element : elements_) {
    if (element != nullptr) AssumeElementRefCounts1(element);
  }
}

bool Z_PtrArrayV::InsertBeforeConverted(const Z_ListPos& pos, const Z_List& source) {
  if (!owns_elements_ || !CanInsert(source)) return false;
  std::vector<void*> converted;
  for (int i = 0; i < source.Anzahl(); ++i) {
    const void* element = source.pElementV(i);
    if (void* made = element != nullptr ? pCreateConvertElement(source, element) : nullptr)
      converted.push_back(made);
  }
  elements_.insert(elements_.begin() + std::clamp(pos.Index(), 0, Anzahl()), converted.begin(),
                   converted.end());
  return true;
}

int Z_PtrArrayV::ElementTyp() const { return 0; }
int Z_PtrArrayV::ElementTyp(const void*) const { return ElementTyp(); }

void* Z_PtrArrayV::pCreateDefaultElement() const {
  void* preset = pCreateElement();
  return preset != nullptr ? preset : pCreateElement(ElementTyp());
}

void* Z_PtrArrayV::pCreateElement(int) const { return nullptr; }
void* Z_PtrArrayV::pCreateElement() const { return nullptr; }
void* Z_PtrArrayV::pCreateElementCopy(const void*) const { return nullptr; }
void Z_PtrArrayV::AssumeElementRefCounts1(void*) {}

void* Z_PtrArrayV::pEditItemV(void*, Z_WndDyn*, Z_WndInfo*) { return nullptr; }
void Z_PtrArrayV::InitEd(Z_WndDyn*, Z_WndInfo*) {}
void Z_PtrArrayV::AdaptElement(void*) {}
Z_List* Z_PtrArrayV::pCreateClipBoardList() const { return nullptr; }
void* Z_PtrArrayV::pCreateClipBoardElement(const void*) const { return nullptr; }
bool Z_PtrArrayV::CanInsert(const Z_List&) const { return false; }
void* Z_PtrArrayV::pCreateConvertElement(const Z_List&, const void*) const { return nullptr; }
