#pragma once

// What every test file needs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "support/Bytes.h"
#include "support/Catalogue.h"
#include "support/Messages.h"
#include "support/StoredForm.h"
#include "tarv/foundation/Record.h"
#include "tarv/foundation/Row.h"

inline void PrintTo(const Z_LStringW& text, std::ostream* out) { *out << '"' << text.ToUtf8() << '"'; }
inline void PrintTo(const Z_ID& id, std::ostream* out) { *out << "Z_ID(" << id.ToInt64() << ')'; }

namespace tarv::test {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// Sizes and stores an object as a host does, and expects the size to be the number of bytes written.
template <class T>
Bytes Stored(const T& object) {
  const int size = SizeOf(object, nullptr);
  Z_Archive archive;
  Store(archive, object, nullptr);
  EXPECT_EQ(size, archive.CurrentSize());
  return Bytes(archive);
}

/// Stores an object without sizing it first, so that its blobs are written as they were last packed.
template <class T>
Bytes StoredWithoutSizing(const T& object) {
  Z_Archive archive;
  object.StoreToArchive(archive, nullptr);
  return Bytes(archive);
}

/// Whether the object reads all of `bytes`, and no more.
template <class T>
bool Loads(T& object, const Bytes& bytes) {
  Z_Archive archive = bytes.ToArchive();
  Load(archive, object, nullptr);
  return !archive.HasFailed() && archive.CurrentIdx() == bytes.Size();
}

/// Reads `bytes` into `object`, which must take all of them, and answers what was reported.
template <class T>
std::vector<std::string> ReportsOnReading(T&& object, const Bytes& bytes) {
  Messages messages;
  EXPECT_TRUE(Loads(object, bytes));
  return messages.Take();
}

/// What is reported for an empty `T` whose archive begins with `version`. It must be read all the same.
template <class T>
std::vector<std::string> ReportsOnVersion(int version) {
  T object;
  Z_Archive archive = Stored(object).ToArchive();
  archive.StoreUByte(version);
  return ReportsOnReading(object, Bytes(archive));
}

/// An exchange item of version 1, to be filled by hand: `Item().With("nr", X_Int32(3))`.
class Item {
 public:
  Item() { item_->AddVersionEntry(1); }

  template <class T>
  Item& With(std::string_view name, const Nullable<T>& value) {
    return With(new Z_ExchangeValue(name, value));
  }
  Item& With(Z_ExchangeItem* child) {
    item_->AddItem(child);
    return *this;
  }

  operator Z_ExchangeItemClass*() const { return item_.get(); }
  Z_ExchangeItemClass* operator->() const { return item_.get(); }
  /// For a parent to adopt.
  Z_ExchangeItemClass* Release() { return item_.release(); }

 private:
  std::unique_ptr<Z_ExchangeItemClass> item_{new Z_ExchangeItemClass(L"item")};
};

template <class T>
Item Exported(const T& object) {
  Item item;
  EXPECT_TRUE(object.ToExchangeItem(item, nullptr));
  return item;
}

/// What `get` answers for each row of a list.
template <class List, class R, class Getter>
auto Column(const List& list, Getter R::*get) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<Getter R::*, R&>>> values;
  for (int i = 0; i < list.Anzahl(); ++i) values.push_back((static_cast<R&>(list[i]).*get)());
  return values;
}

}  // namespace tarv::test
