#pragma once

#include "tarv/foundation/Row.h"

/// A node of the tree in which the host shows a package.
class TARV_API Z_TarvDiffTreeItem : public tarv::Exchanged<tarv::Row<Z_TarvDiffTreeItem>> {
 public:
  /// An empty node, with the no-entry identifier and the class number -1.
  Z_TarvDiffTreeItem() = default;
  /// A node without children or key paths.
  Z_TarvDiffTreeItem(const Z_ID& id, const Z_LStringW& resource_key, int level, const int& class_nr);

  /// These four take `counter` as the identifier and then increment it; the largest int is followed by the
  /// smallest. The key paths not given are null.
  Z_TarvDiffTreeItem(int& counter, const Z_LStringW& resource_key, int level, const int& class_nr,
                     bool has_child, const Z_LStringW& key_path0);
  Z_TarvDiffTreeItem(int& counter, const Z_LStringW& resource_key, int level, const int& class_nr,
                     bool has_child, const Z_LStringW& key_path0, const Z_LStringW& key_path1);
  Z_TarvDiffTreeItem(int& counter, const Z_LStringW& resource_key, int level, const int& class_nr,
                     bool has_child, const Z_LStringW& key_path0, const Z_LStringW& key_path1,
                     const Z_LStringW& key_path2);
  Z_TarvDiffTreeItem(int& counter, const Z_LStringW& resource_key, int level, const int& class_nr,
                     bool has_child, const Z_LStringW& key_path0, const Z_LStringW& key_path1,
                     const Z_LStringW& key_path2, const Z_LStringW& key_path3);

  /// A copy with the same identifier, which the caller owns. Throws `std::bad_alloc` without memory for it.
  Z_TarvDiffTreeItem* CreateCopy() const { return tarv::Required(new Z_TarvDiffTreeItem(*this)); }

  /// The node's own identifier.
  Z_ID GetZid() const { return zid_; }

  /// How deep the node lies in the tree.
  int GetLevel() const { return level_; }
  void SetLevel(const int& value) { level_ = value; }

  /// Whether the node has children.
  bool HasChild() const { return has_child_; }
  void SetHasChild(bool value) { has_child_ = value; }

  /// Names the node in the host's resources.
  Z_LStringW GetResourceKey() const { return resource_key_; }

  /// The text that the tree shows for the node.
  Z_LStringW GetTreeText() const { return tree_text_; }
  void SetTreeText(const Z_LStringW& value) { tree_text_ = value; }

  /// The node's heading.
  Z_LStringW GetHeaderText() const { return header_text_; }
  void SetHeaderText(const Z_LStringW& value) { header_text_ = value; }

  /// The host's number for the class of the node's records.
  int GetClassNr() const { return class_nr_; }

  /// The key paths. Each is null, and reads as empty, until it is given a text, which may be the empty one.
  /// An import never makes one null again.
  Z_LStringW GetKeyPath0() const { return key_path0_.GetValue(); }
  void SetKeyPath0(const Z_LStringW& value) { key_path0_ = value; }
  bool IsSetKeyPath0() const { return !key_path0_.IsNull(); }
  Z_LStringW GetKeyPath1() const { return key_path1_.GetValue(); }
  void SetKeyPath1(const Z_LStringW& value) { key_path1_ = value; }
  bool IsSetKeyPath1() const { return !key_path1_.IsNull(); }
  Z_LStringW GetKeyPath2() const { return key_path2_.GetValue(); }
  void SetKeyPath2(const Z_LStringW& value) { key_path2_ = value; }
  bool IsSetKeyPath2() const { return !key_path2_.IsNull(); }
  Z_LStringW GetKeyPath3() const { return key_path3_.GetValue(); }
  void SetKeyPath3(const Z_LStringW& value) { key_path3_ = value; }
  bool IsSetKeyPath3() const { return !key_path3_.IsNull(); }

  /// Whether the host has marked the node as filled.
  bool IsFilled() const { return filled_; }
  void SetFilled(bool value) { filled_ = value; }

  /// The number of the node's items.
  int GetAnzahlItem() const { return anzahl_item_; }
  void SetAnzahlItem(const int& value) { anzahl_item_ = value; }

  /// The action code: 1 when an action is needed, 2 for an update. Any other value is kept as it is.
  int GetActionCode() const { return action_needed_; }
  void SetActionNeeded(const int& value) { action_needed_ = value; }
  bool IsActionNeeded() const { return action_needed_ == 1; }
  bool IsUpdateAction() const { return action_needed_ == 2; }

  /// Lets a child's state show in this node: it becomes filled if the child is, and takes the child's action
  /// code if that is 1 or 2, so the last such child wins. Null is ignored.
  void SetKnotenFilled(const Z_TarvDiffTreeItem* child);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID zid_ = tarv::kNoEntry;
  int level_ = 0;
  bool has_child_ = false;
  Z_LStringW resource_key_;
  Z_LStringW tree_text_;
  Z_LStringW header_text_;
  int class_nr_ = -1;
  X_String key_path0_;
  X_String key_path1_;
  X_String key_path2_;
  X_String key_path3_;
  bool filled_ = false;
  int anzahl_item_ = 0;
  int action_needed_ = 0;
};

/// The nodes of one tree: an owning list with an exchange form.
class TARV_API Z_TarvDiffTreeItemListe
    : public tarv::ExchangedRowList<Z_TarvDiffTreeItemListe, Z_TarvDiffTreeItem> {
 public:
  /// The first node with this identifier, and its index in `position`. When there is none, null and the
  /// length of the list.
  Z_TarvDiffTreeItem* GetElementByZid(const Z_ID& id, int& position) const;
};
