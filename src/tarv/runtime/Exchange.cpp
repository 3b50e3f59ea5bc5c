#include "tarv/runtime/Exchange.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "tarv/runtime/VersionReport.h"

const Z_ExchangeItemClass* Z_ExchangeItem::GetExchangeItemClass() const {
  return kind_ == Kind::kClass ? static_cast<const Z_ExchangeItemClass*>(this) : nullptr;
}

const Z_ExchangeItemSequence* Z_ExchangeItem::GetExchangeItemSequence() const {
  return kind_ == Kind::kSequence ? static_cast<const Z_ExchangeItemSequence*>(this) : nullptr;
}

Z_ExchangeItemClass* Z_ExchangeItem::GetExchangeItemClass() {
  return const_cast<Z_ExchangeItemClass*>(std::as_const(*this).GetExchangeItemClass());
}

Z_ExchangeItemSequence* Z_ExchangeItem::GetExchangeItemSequence() {
  return const_cast<Z_ExchangeItemSequence*>(std::as_const(*this).GetExchangeItemSequence());
}

bool Z_ExchangeValue::IsNull() const {
  return std::visit([](const auto& value) { return value.IsNull(); }, value_);
}

std::optional<double> Z_ExchangeValue::AsNumber() const {
  if (const auto* value = std::get_if<X_Bool>(&value_)) return value->GetValue();
  if (const auto* value = std::get_if<X_Int32>(&value_)) return value->GetValue();
  if (const auto* value = std::get_if<X_Double>(&value_)) return value->GetValue();
  return std::nullopt;
}

bool Z_ExchangeValue::ConvertTo(bool& target) const {
  const std::optional<double> number = AsNumber();
  if (number != 0.0 && number != 1.0) return false;
  target = number == 1.0;
  return true;
}

bool Z_ExchangeValue::ConvertTo(int& target) const {
  using Limits = std::numeric_limits<int>;
  const std::optional<double> number = AsNumber();
  if (!number || *number != std::trunc(*number) || *number < Limits::min() || *number > Limits::max())
    return false;
  target = static_cast<int>(*number);
  return true;
}

bool Z_ExchangeValue::ConvertTo(double& target) const {
  const std::optional<double> number = AsNumber();
  if (number) target = *number;
  return number.has_value();
}

void Z_ExchangeValue::ReportMismatch() const {
  tarv::Report("Z_ExchangeValue: \"" + std::string(Name()) +
               "\" does not hold a value of the type asked for");
}

Z_ExchangeNode::~Z_ExchangeNode() {
  // A tree from outside may be of any depth, so it is not deleted recursively: a child that adopted no
  // children of its own is deleted at once, and any other is chained up through its own link, to be
  // deleted in the same way once its children are on their way. That needs no memory, so nothing can fail
  // here, and a child is touched only once where it has no children, as every row of a list.
  //
  // The tree goes in the reverse of the order in which it was built, the last child first. An allocator that
  // keeps the first few small blocks given back for reuse, as glibc's does, then keeps the tree's latest
  // ones, which lie at the top of its heap, and the memory below them stays with the process for the next
  // tree. Deleted first child first, the tree's memory would merge into the top of the heap and go back to
  // the system, and the next export of its size would fault every page in again.
  Z_ExchangeNode* chain = nullptr;
  LetChildrenGo(chain);
  while (chain != nullptr) {
    const std::unique_ptr<Z_ExchangeNode> node(std::exchange(chain, chain->next_to_delete_));
    node->LetChildrenGo(chain);
  }
}

void Z_ExchangeNode::LetChildrenGo(Z_ExchangeNode*& chain) noexcept {
  // The nodes kept for later go to the front of the chain in the order in which they are met. (With none
  // kept, `kept_end` is the address of `kept` itself, and the chain stays as it was.)
  Z_ExchangeNode* kept = nullptr;
  Z_ExchangeNode** kept_end = &kept;
  for (auto child = adopted_.rbegin(); child != adopted_.rend(); ++child) {
    auto* node = *child != nullptr && (*child)->GetExchangeValue() == nullptr
                     ? static_cast<Z_ExchangeNode*>(child->get())
                     : nullptr;
    if (node == nullptr || node->adopted_.empty()) {
      child->reset();
    } else {
      static_cast<void>(child->release());
      *std::exchange(kept_end, &node->next_to_delete_) = node;
    }
  }
  *kept_end = chain;
  chain = kept;
  // The values too go from the back: walked downwards throughout, the memory streams in ahead of the walk,
  // while a walk that turned upwards within each row would wait for it.
  while (!first_values_.empty()) first_values_.pop_back();
}

void Z_ExchangeNode::AddItem(Z_ExchangeItem* child) {
  if (child != nullptr) adopted_.push_back(std::unique_ptr<Z_ExchangeItem>(child));
}

void Z_ExchangeNode::AddValues(std::vector<Z_ExchangeValue> values) {
  if (GetCount() == 0) {
    first_values_ = std::move(values);
    return;
  }
  for (Z_ExchangeValue& value : values) AddItem(tarv::Required(new Z_ExchangeValue(std::move(value))));
}

const Z_ExchangeItem* Z_ExchangeItemClass::GetItem(const Z_LStringW& name) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (GetItemByIdx(i)->Name() == name.ToUtf8()) return GetItemByIdx(i);
  }
  return nullptr;
}

Z_ExchangeItem* Z_ExchangeItemClass::GetItem(const Z_LStringW& name) {
  return const_cast<Z_ExchangeItem*>(std::as_const(*this).GetItem(name));
}

const Z_ExchangeValue* Z_ExchangeItemClass::GetItemValue(const Z_LStringW& name) const {
  const Z_ExchangeItem* item = GetItem(name);
  return item != nullptr ? item->GetExchangeValue() : nullptr;
}

const Z_ExchangeValue* Z_ExchangeItemClass::GetItemValueNotNull(const Z_LStringW& name) const {
  const Z_ExchangeValue* value = GetItemValue(name);
  return value != nullptr && !value->IsNull() ? value : nullptr;
}

int Z_ExchangeItemClass::CheckVersionRange(int min, int max, std::string_view file, int line) const {
  if (version_ && *version_ >= min && *version_ <= max) return std::max(*version_, 1);
  tarv::ReportVersion("exchange", version_, {Name(), file, line, min, max});
  return 0;
}
