/*
 * Implements walking, searching, sorting and comparing over the vector of untyped pointers.
 * Walking is arithmetic on an index that runs from -1, before the first element, to Anzahl(),
 * after the last. The searches hand FindFirst a test, and sorting and comparing go through
 * CompareElements, so a derived class shapes them by overriding the element hooks.
 */
#include "tarv/runtime/List.h"

#include <algorithm>
#include <typeinfo>

void* Z_List::pCurrV(const Z_ListPos& pos) const { return pElementV(pos.Index()); }

void* Z_List::pNextV(Z_ListPos& pos) const {
  // The position stops after the last element, and one below -1 moves to the first. With three
  // elements the steps go -1, 0, 1, 2, 3, 3.
  pos = IsAfterLastV(pos) ? GetAfterLastPos() : Z_ListPos(std::max(pos.Index() + 1, 0));
  return pCurrV(pos);
}

void* Z_List::pPrevV(Z_ListPos& pos) const {
  // A position outside the list, on either side, counts as after the last. With three elements, 3
  // goes to 2, 0 goes to -1, and -1 goes to 2 again, so a backward loop must stop at the first
  // invalid position.
  pos = Z_ListPos((IsValidV(pos) ? pos.Index() : Anzahl()) - 1);
  return pCurrV(pos);
}

void* Z_List::pCycleFV(Z_ListPos& pos) const {
  pNextV(pos);
  // In an empty list index 0 is still after the last, and the answer is null.
  if (!IsValidV(pos)) pos = GetListPos(0);
  return pCurrV(pos);
}

void* Z_List::pCycleBV(Z_ListPos& pos) const {
  void* element = pPrevV(pos);
  // Stepping back from the first element gives -1; the second step goes from there to the last.
  return IsValidV(pos) ? element : pPrevV(pos);
}

Z_ListPos Z_List::GetAfterLastPos() const { return Z_ListPos(Anzahl()); }
Z_ListPos Z_List::ResetV() const { return {}; }
void Z_List::ResetV(Z_ListPos& pos) const { pos = ResetV(); }
int Z_List::GetIndex(const Z_ListPos& pos) const { return pos.Index(); }
Z_ListPos Z_List::GetListPos(int index) const { return Z_ListPos(std::clamp(index, -1, Anzahl())); }
bool Z_List::IsValidV(const Z_ListPos& pos) const { return !IsBeforeFirstV(pos) && !IsAfterLastV(pos); }
bool Z_List::IsBeforeFirstV(const Z_ListPos& pos) const { return pos.Index() < 0; }
bool Z_List::IsAfterLastV(const Z_ListPos& pos) const { return pos.Index() >= Anzahl(); }

void* Z_List::pFindV(const void* like, Z_ListPos& pos) const {
  // Identity is tried over the whole list first, so an equal element further forward does not hide
  // the one asked for. A null never reaches CompareElements.
  if (void* itself = pFindElementV(like, pos); itself != nullptr || like == nullptr) return itself;
  return FindFirst([&](const void* element) { return CompareElements(element, like) == AT_Gleich; }, pos);
}

void* Z_List::pFindNumberV(int number, Z_ListPos& pos) const {
  return FindFirst([&](const void* element) { return ElementNumber(element) == number; }, pos);
}

void* Z_List::pFindTextV(const wchar_t* text, Z_ListPos& pos) const {
  return FindFirst(
      [sought = Z_LStringW(text), this](const void* element) { return sought == ElementText(element); }, pos);
}

void* Z_List::pFindStringV(const Z_LStringW& text, Z_ListPos& pos) const {
  return FindFirst([&](const void* element) { return ElementString(element) == text; }, pos);
}

void* Z_List::pFindNCTextV(const wchar_t* text, Z_ListPos& pos) const {
  const Z_LStringW sought(text);
  return FindFirst([&](const void* element) { return sought.CompareNoCase(ElementText(element)) == 0; }, pos);
}

void* Z_List::pFindNCStringV(const Z_LStringW& text, Z_ListPos& pos) const {
  return FindFirst([&](const void* element) { return text.CompareNoCase(ElementString(element)) == 0; }, pos);
}

void* Z_List::pFindElementV(const void* sought, Z_ListPos& pos) const {
  return FindFirst([&](const void* element) { return element == sought; }, pos);
}

bool Z_List::Precedes(const void* a, const void* b) const {
  // Placeholders go last in both directions; two of them are equal, as a strict order needs.
  if (a == nullptr || b == nullptr) return a != nullptr;
  return order_ == AT_Absteigend ? CompareElements(a, b) > AT_Gleich : CompareElements(a, b) < AT_Gleich;
}

void Z_List::Sort(AT_SortTyp order) {
  // Set before sorting, because Precedes reads it.
  order_ = order;
  // This only drops the order; the elements stay where they are.
  if (order == AT_Unsortiert) return;
  // A copy is sorted, so that a hook that throws cannot leave an element in the list twice.
  std::vector<void*> sorted = elements_;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [this](const void* a, const void* b) { return Precedes(a, b); });
  elements_ = std::move(sorted);
}

AT_Ordnung Z_List::Compare(const Z_Basis& other) const {
  // The cast below relies on both objects having the same class.
  if (typeid(other) != typeid(*this)) return Z_RefBasis::Compare(other);
  const auto& list = static_cast<const Z_List&>(other);
  for (int i = 0; i < std::min(Anzahl(), list.Anzahl()); ++i) {
    const void* a = elements_[i];
    const void* b = list.elements_[i];
    const AT_Ordnung order =
        a != nullptr && b != nullptr ? CompareElements(a, b) : tarv::OrderOf(a == nullptr, b == nullptr);
    if (order != AT_Gleich) return order;
  }
  // When one list is the beginning of the other, the counts decide.
  return tarv::OrderOf(Anzahl(), list.Anzahl());
}

// The texts are fetched only when the numbers tie. If neither hook is overridden, all elements are
// equal and Sort moves only placeholders.
AT_Ordnung Z_List::CompareElements(const void* a, const void* b) const {
  const AT_Ordnung by_number = tarv::OrderOf(ElementNumber(a), ElementNumber(b));
  return by_number != AT_Gleich ? by_number : tarv::OrderOf(ElementString(a), ElementString(b));
}

// The method number is ignored unless a class overrides this.
AT_Ordnung Z_List::CompareElementsByMethod(const void* a, const void* b, int) const {
  return CompareElements(a, b);
}
int Z_List::ElementNumber(const void*) const { return 0; }
std::wstring Z_List::ElementText(const void* element) const { return ElementString(element).ToWide(); }
Z_LStringW Z_List::ElementString(const void*) const { return {}; }
