#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tarv/foundation/Record.h"
#include "tarv/foundation/Row.h"

// Every class of the library with a way to fill it. Each subsystem lists its own in its Classes.cpp; the
// tests of the standard behaviour and the fuzz targets run over them all.
namespace tarv::test {

/// Appends a new row to a list and answers it.
template <class List>
auto& AddRow(List& list) {
  if constexpr (requires { typename List::RecordType; }) {
    return *static_cast<typename List::RecordType*>(
        static_cast<ITarvDataObject*>(list.AddTailCreateElement()));
  } else {
    return *static_cast<typename List::Element*>(list.AddTailCreateElement());
  }
}

/// A list or a map.
struct ContainerClass {
  std::string name;
  std::function<std::unique_ptr<Z_Basis>()> create;
  /// Adds sample entries.
  std::function<void(Z_Basis&)> fill;
  bool is_archived = true;
  /// Both are null without an exchange form, and the third unless the list loads by pages.
  bool (*to_item)(const Z_Basis&, Z_ExchangeItemClass*) = nullptr;
  bool (*from_item)(Z_Basis&, const Z_ExchangeItemClass*) = nullptr;
  bool (*add_page)(Z_Basis&, const Z_ExchangeItemClass*) = nullptr;
};

/// An argument of `SetDataFromArchive`: a blob, or the slot array that it holds.
struct DataArgument {
  Blob blob;

  operator const Blob&() const { return blob; }
  template <class T>
  operator Z_ScalarObjArray<T>() const {
    Z_ScalarObjArray<T> slots;
    ReadBlob(blob, [&](Z_Archive& archive) { slots.LoadFromArchive(archive); });
    return slots;
  }
};

/// A top-level record class, and what is expected of it.
struct RecordClass {
  std::string name, table, tag;
  /// The exchange name of the field that the list finds records by; empty when there is none.
  std::string key;
  std::string null_item, null_list_item, bad_child;
  bool copies_own_id = false;

  ContainerClass list;
  /// Fills what an import of plain values does not reach: sub-lists, maps, slots.
  std::function<void(RecordBase&)> fill_more;
  /// Runs the operations that decode a blob only when they are asked.
  std::function<void(RecordBase&)> decode;

  bool (*copy_data)(const RecordBase& source, RecordBase* target) = nullptr;
  bool (*any_changed)(const RecordBase&) = nullptr;
  const IObject* (*find_by_key)(const Z_Basis& list, const Z_LStringW&) = nullptr;
  /// `SetDataFromArchive` with as many of four arguments as it takes.
  void (*set_data)(RecordBase&, const DataArgument* arguments) = nullptr;

  std::unique_ptr<RecordBase> Create(std::int64_t id) const;
  /// A record with a value in every field, which differs with `id`.
  std::unique_ptr<RecordBase> Sample(std::int64_t id) const;
};

const std::vector<RecordClass>& AllRecords();
/// The lists of the records too.
const std::vector<ContainerClass>& AllContainers();

template <class Container>
ContainerClass DescribeContainer(std::string name) {
  ContainerClass entry{std::move(name), [] { return std::make_unique<Container>(); }, nullptr};
  if constexpr (requires { &Container::ToExchangeItem; }) {
    entry.to_item = [](const Z_Basis& list, Z_ExchangeItemClass* item) {
      return static_cast<const Container&>(list).ToExchangeItem(item, nullptr);
    };
    entry.from_item = [](Z_Basis& list, const Z_ExchangeItemClass* item) {
      return static_cast<Container&>(list).FromExchangeItem(item, nullptr);
    };
  }
  if constexpr (requires { &Container::AddFromExchangeItem; }) {
    entry.add_page = [](Z_Basis& list, const Z_ExchangeItemClass* page) {
      return static_cast<Container&>(list).AddFromExchangeItem(page, nullptr);
    };
  }
  return entry;
}

/// The line for a list of rows or for a map. `fill` adds two entries or more, with all their sub-data.
template <class Container>
ContainerClass Rows(std::string name, void (*fill)(Container&)) {
  ContainerClass entry = DescribeContainer<Container>(std::move(name));
  entry.fill = [fill](Z_Basis& container) { fill(static_cast<Container&>(container)); };
  if constexpr (requires { typename Container::Element; }) entry.is_archived = requires {
      &Container::Element::StoreToArchive;
    };
  return entry;
}

/// The line for a top-level record class, named by its list. An empty `tag` means a list without exchange
/// form.
template <class List>
class Records {
 public:
  using R = typename List::RecordType;

  Records(std::string name, std::string table, std::string tag) {
    entry_.list = DescribeContainer<List>(name + "Liste");
    entry_.null_item = name.substr(2) + "-ExchangeClass invalid!";
    entry_.null_list_item = name.substr(2) + "Liste-ExchangeClass invalid!";
    entry_.name = std::move(name);
    entry_.table = std::move(table);
    entry_.tag = std::move(tag);
    entry_.copy_data = [](const RecordBase& source, RecordBase* target) {
      return static_cast<const R&>(source).CopyDataTo(static_cast<R*>(target));
    };
    if constexpr (requires(R & record) { record.GetBitSet(); }) {
      entry_.any_changed = [](const RecordBase& record) {
        return static_cast<const R&>(record).GetBitSet().any();
      };
    }
    if constexpr (requires(List & list) { list.GetElementByKey(L""); }) {
      entry_.find_by_key = [](const Z_Basis& list, const Z_LStringW& key) -> const IObject* {
        return static_cast<const List&>(list).GetElementByKey(key);
      };
    }
    entry_.set_data = [](RecordBase& record, const DataArgument* arguments) {
      SetData(static_cast<R&>(record), arguments);
    };
  }

  Records& Key(std::string exchange_name) { return Set(entry_.key, exchange_name); }
  /// The messages, where they are not the regular ones.
  Records& NullItem(std::string message) { return Set(entry_.null_item, message); }
  Records& NullListItem(std::string message) { return Set(entry_.null_list_item, message); }
  Records& BadChild(std::string message) { return Set(entry_.bad_child, message); }
  Records& CopiesOwnId() { return Set(entry_.copies_own_id, true); }
  Records& Fill(void (*fill)(R&)) { return Set(entry_.fill_more, OnRecord(fill)); }
  Records& Decode(void (*decode)(R&)) { return Set(entry_.decode, OnRecord(decode)); }

  operator RecordClass() const { return entry_; }

 private:
  template <class T>
  Records& Set(T& property, const T& value) {
    property = value;
    return *this;
  }

  static std::function<void(RecordBase&)> OnRecord(void (*action)(R&)) {
    return [action](RecordBase& record) { action(static_cast<R&>(record)); };
  }

  static void SetData(R& record, const DataArgument* next, const auto&... taken) {
    if constexpr (requires { record.SetDataFromArchive(taken...); }) {
      record.SetDataFromArchive(taken...);
    } else {
      static_assert(sizeof...(taken) < 4);
      SetData(record, next + 1, taken..., *next);
    }
  }

  RecordClass entry_;
};

/// Enters a subsystem's classes.
struct Registration {
  Registration(std::initializer_list<RecordClass> records,
               std::initializer_list<ContainerClass> containers = {});
};

}  // namespace tarv::test
