#pragma once

#include <string_view>

#include "tarv/foundation/RowList.h"

namespace tarv {

/// Base of a list whose rows all concern one class of records. The number of that class travels in front of
/// the rows, as "classnr". An import without it fails, and leaves the list empty with its former number.
template <class Derived, class R>
class ClassRowList : public ExchangedRowList<Derived, R> {
 public:
  /// The host's number for the class; -1 in a new list.
  int GetClassNr() const { return class_nr_; }
  void SetClassNr(const int& value) { class_nr_ = value; }

 protected:
  void ExportOwnValues(Z_ExchangeItemClass& item) const override {
    item.AddValues({Z_ExchangeValue(L"classnr", X_Int32(class_nr_))});
  }
  bool ImportOwnValues(const Z_ExchangeItemClass& item) override {
    return ReadRequired(item, L"classnr", class_nr_, "m_iClassNr is invalid!");
  }

  /// Reads a value that the list cannot do without. When it is absent or null, `complaint` is reported behind
  /// the list's name; one of the wrong type reports itself.
  template <class T>
  static bool ReadRequired(const Z_ExchangeItemClass& item, const Z_LStringW& name, T& target,
                           std::string_view complaint) {
    const Z_ExchangeValue* value = item.GetItemValueNotNull(name);
    if (value == nullptr) return Refuse(Derived::StaticClassName().ToUtf8().append(": ").append(complaint));
    return value->Read(target) == Z_ExchangeValue::Outcome::kAssigned;
  }

 private:
  int class_nr_ = -1;
};

}  // namespace tarv
