// `FromExchangeItem` and `AddFromExchangeItem` of every list, and through them `FromExchangeItem` of every
// record and row. Input: the class, then a tree, and for a paged list a second tree, which is a page.

#include "Checks.h"
#include "TreeCodec.h"
#include "tarv/foundation/PagedList.h"

namespace {

/// A page may start so far on that its placeholders fill 128 MiB. That is allowed, but would slow the search
/// down.
bool StartsFarOn(const Z_ExchangeItemClass& page) {
  const Z_ExchangeValue* value = page.GetItemValue(L"startidx");
  const int start = value != nullptr ? value->GetInt32Value() : 0;
  return start > 10'000 && start <= tarv::PagedListBase::kMostRows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarv;
  fuzz::Run run(data, size);
  const test::ContainerClass& the = run.Choose(test::AllContainers());
  const auto tree = fuzz::DecodeTree(run.Input());
  const auto page = fuzz::DecodeTree(run.Input());
  if (StartsFarOn(*page)) return 0;
  run.Reported();

  const auto container = the.create();
  bool imported = false;
  if (the.from_item != nullptr) {
    imported = the.from_item(*container, tree.get());
  } else if (auto* records = dynamic_cast<ITarvDataObjectListe*>(container.get())) {
    // The list has no exchange form, but its records have.
    tree->AddVersionEntry(1);
    imported =
        static_cast<ITarvDataObject*>(records->AddTailCreateElement())->FromExchangeItem(tree.get(), nullptr);
  } else {
    return 0;
  }
  if (the.add_page != nullptr && page->GetCount() > 0) imported &= the.add_page(*container, page.get());

  const bool reported = run.Reported();
  fuzz::Require(imported || reported, the.name, "it fails without a report");
  if (!reported) run.RequireStable(the, *container);
  run.Decode(the, *container);
  return 0;
}
