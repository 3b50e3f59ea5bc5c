/*
 * Turns an exchange tree into bytes and back. Both directions go down one call per level, and the
 * children of each node close with an end mark. They number the value types through the same list,
 * so a tag means the same type to the reader and the writer. The root's own name and version are
 * not in the bytes.
 */
#include "TreeCodec.h"

namespace tarv::fuzz {
namespace {

/// An item is its tag and its name. Then comes a value's archive form, or a node's children and `kEnd`; a
/// class item has its version in front of them.
enum Tag : unsigned char { kEnd, kClass, kSequence, kFirstValue };

// The root's children are read at depth 0. A node found at depth 6 stays without children, and the
// bytes after it are read as its siblings.
constexpr int kDeepest = 6;

template <class... X>
struct ValueTypes {
  static constexpr int kTags = kFirstValue + sizeof...(X);

  /// Calls `action(tag, null value of that type)` for each type.
  template <class Action>
  static void ForEach(Action action) {
    // Tags follow the order of the list: X_Bool is 3 and X_Blob is 10. A type inserted before
    // others shifts their tags and changes what existing inputs mean.
    int tag = kFirstValue;
    (action(tag++, X()), ...);
  }
};
using Types = ValueTypes<X_Bool, X_Int32, X_Double, X_Id, X_String, X_Date, X_Currency, X_Blob>;

void DecodeChildren(Z_Archive& bytes, Z_ExchangeNode& parent, int depth) {
  // There are 11 tags, so byte 14 is read as 3, an X_Bool, while 0, 11 and 22 end the children.
  while (const int tag = bytes.LoadUByte() % Types::kTags) {
    Z_LStringW name;
    name.LoadFromArchive(bytes);
    if (tag >= kFirstValue) {
      Types::ForEach([&](int type, auto value) {
        if (type != tag) return;
        value.LoadFromArchive(bytes);
        parent.AddItem(new Z_ExchangeValue(name, value));
      });
      continue;
    }
    Z_ExchangeNode* node = tag == kClass ? static_cast<Z_ExchangeNode*>(new Z_ExchangeItemClass(name))
                                         : new Z_ExchangeItemSequence(name);
    parent.AddItem(node);
    if (const int version = tag == kClass ? bytes.LoadUByte() : 0)
      node->GetExchangeItemClass()->AddVersionEntry(version);
    if (depth < kDeepest) DecodeChildren(bytes, *node, depth + 1);
  }
}

void EncodeChild(const Z_ExchangeItem& item, Z_Archive& bytes) {
  const auto begin = [&](int tag) {
    bytes.StoreUByte(static_cast<unsigned char>(tag));
    item.GetName().StoreToArchive(bytes);
  };
  if (const Z_ExchangeValue* value = item.GetExchangeValue()) {
    Types::ForEach([&]<class X>(int tag, X) {
      // A value of none of the listed types writes nothing, not even a tag.
      if (!value->Holds<X>()) return;
      begin(tag);
      typename X::Value plain{};
      (value->Read(plain) == Z_ExchangeValue::Outcome::kNull ? X() : X(plain)).StoreToArchive(bytes);
    });
    return;
  }
  const bool is_class = item.GetExchangeItemClass() != nullptr;
  begin(is_class ? kClass : kSequence);
  // The version is written as 1, whatever the item has.
  if (is_class) bytes.StoreUByte(1);
  Encode(static_cast<const Z_ExchangeNode&>(item), bytes);
}

}  // namespace

void Encode(const Z_ExchangeNode& tree, Z_Archive& bytes) {
  for (int i = 0; i < tree.GetCount(); ++i) EncodeChild(*tree.GetItemByIdx(i), bytes);
  bytes.StoreUByte(kEnd);
}

std::unique_ptr<Z_ExchangeItemClass> DecodeTree(Z_Archive& bytes) {
  auto tree = std::make_unique<Z_ExchangeItemClass>(L"tree");
  DecodeChildren(bytes, *tree, 0);
  return tree;
}

}  // namespace tarv::fuzz
