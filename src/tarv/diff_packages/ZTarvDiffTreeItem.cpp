#include "tarv/diff_packages/ZTarvDiffTreeItem.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_TarvDiffTreeItem::Form {
  using R = Z_TarvDiffTreeItem;
  static constexpr Facts kFacts{.name = "Z_TarvDiffTreeItem",
                                .tag = "treeitem",
                                .null_item = "Z_TarvDiffTreeItem-ExchangeClass invalid!",
                                .null_list_item = "Z_TarvDiffTreeItemListe-ExchangeClass invalid!",
                                .bad_child = "Z_TarvDiffTreeItem-Class invalid!"};
  static constexpr Table kFields{
      Field{&R::zid_, "zid"},
      Field{&R::has_child_, "chi"},
      Field{&R::level_, "lev"},
      Field{&R::resource_key_, "res"},
      Field{&R::tree_text_, "txt"},
      Field{&R::header_text_, "htxt"},
      Field{&R::class_nr_, "classnr"},
      Field{&R::key_path0_, "kp0"},
      Field{&R::key_path1_, "kp1"},
      Field{&R::key_path2_, "kp2"},
      Field{&R::key_path3_, "kp3"},
      Field{&R::filled_, "itm"},
      Field{&R::anzahl_item_, "anzahl"},
      Field{&R::action_needed_, "actne"},
  };
};

constinit const Schema Z_TarvDiffTreeItem::kSchema = Describe<Form>();

Z_TarvDiffTreeItem::Z_TarvDiffTreeItem(const Z_ID& id, const Z_LStringW& resource_key, int level,
                                       const int& class_nr)
    : zid_(id), level_(level), resource_key_(resource_key), class_nr_(class_nr) {}

Z_TarvDiffTreeItem::Z_TarvDiffTreeItem(int& counter, const Z_LStringW& resource_key, int level,
                                       const int& class_nr, bool has_child, const Z_LStringW& key_path0)
    : Z_TarvDiffTreeItem(Z_ID(counter), resource_key, level, class_nr) {
  has_child_ = has_child;
  key_path0_ = key_path0;
  // Past the largest int the count goes on from the smallest, where a plain increment would be undefined.
  counter = static_cast<int>(static_cast<unsigned>(counter) + 1U);
}

Z_TarvDiffTreeItem::Z_TarvDiffTreeItem(int& counter, const Z_LStringW& resource_key, int level,
                                       const int& class_nr, bool has_child, const Z_LStringW& key_path0,
                                       const Z_LStringW& key_path1)
    : Z_TarvDiffTreeItem(counter, resource_key, level, class_nr, has_child, key_path0) {
  key_path1_ = key_path1;
}

Z_TarvDiffTreeItem::Z_TarvDiffTreeItem(int& counter, const Z_LStringW& resource_key, int level,
                                       const int& class_nr, bool has_child, const Z_LStringW& key_path0,
                                       const Z_LStringW& key_path1, const Z_LStringW& key_path2)
    : Z_TarvDiffTreeItem(counter, resource_key, level, class_nr, has_child, key_path0, key_path1) {
  key_path2_ = key_path2;
}

Z_TarvDiffTreeItem::Z_TarvDiffTreeItem(int& counter, const Z_LStringW& resource_key, int level,
                                       const int& class_nr, bool has_child, const Z_LStringW& key_path0,
                                       const Z_LStringW& key_path1, const Z_LStringW& key_path2,
                                       const Z_LStringW& key_path3)
    : Z_TarvDiffTreeItem(counter, resource_key, level, class_nr, has_child, key_path0, key_path1, key_path2) {
  key_path3_ = key_path3;
}

void Z_TarvDiffTreeItem::SetKnotenFilled(const Z_TarvDiffTreeItem* child) {
  if (child == nullptr) return;
  if (child->filled_) filled_ = true;
  if (child->IsActionNeeded() || child->IsUpdateAction()) action_needed_ = child->action_needed_;
}

Z_TarvDiffTreeItem* Z_TarvDiffTreeItemListe::GetElementByZid(const Z_ID& id, int& position) const {
  for (position = 0; position < Anzahl(); ++position) {
    Z_TarvDiffTreeItem* node = pElement(position);
    if (node != nullptr && node->GetZid() == id) return node;
  }
  return nullptr;
}
