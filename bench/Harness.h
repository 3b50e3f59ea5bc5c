// What the comparisons of a list with its peer share: the texts of their rows, the operations that are timed,
// and how a timed operation is registered.
#pragma once

#include <benchmark/benchmark.h>
#include <google/protobuf/arena.h>
#include <tarv/runtime/Archive.h>
#include <tarv/runtime/Exchange.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

/// `length` characters that end in the row's number, as far as that fits.
inline std::string Text(int length, int row) {
  const std::string text = std::string(length, 'P') + std::to_string(row);
  return text.substr(text.size() - length);
}

/// Gives `record` its modification date, which has no setter, through its exchange form.
template <class R>
void SetModDate(R& record, const std::string& mod_date) {
  Z_ExchangeItemClass item(R::kSchema.facts.tag);
  item.AddVersionEntry(1);
  item.AddItem(new Z_ExchangeValue(L"moddate", X_String(Z_LStringW::FromUtf8(mod_date))));
  record.FromExchangeItem(&item, nullptr);
}

/// Sizing, which packs the records' blobs, and storing into a fresh archive of that size.
template <class List>
Z_Archive Store(const List& list) {
  Z_Archive archive(list.GetArchiveSize(nullptr));
  list.StoreToArchive(archive, nullptr);
  return archive;
}

/// Loads `list` from the start of `archive`; false when that fails.
template <class List>
bool Load(List& list, Z_Archive& archive) {
  archive.Reset();
  list.LoadFromArchive(archive, nullptr);
  return !archive.HasFailed();
}

/// The peer's store: sizing, and serialising into a fresh buffer, which must come to `expected_size` bytes.
template <class Message>
bool StorePeer(const Message& message, std::size_t expected_size) {
  const std::size_t size = message.ByteSizeLong();
  const auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  return message.SerializeWithCachedSizesToArray(bytes.get()) == bytes.get() + expected_size;
}

/// What a comparison starts from: our archive and the list to load from it, and the peer's message with the
/// same rows, on the heap and on an arena, with the bytes that it serialises to. Each comparison fills both
/// lists once all of its inputs are made, so that they come last on the heap.
template <class List, class Peer>
struct Sides {
  explicit Sides(Z_Archive stored) : archive(std::move(stored)) {}

  Z_Archive archive;
  List list;

  google::protobuf::Arena arena;
  Peer peer_on_heap;
  Peer* peer_on_arena = google::protobuf::Arena::CreateMessage<Peer>(&arena);
  std::string peer_bytes;
};

/// The inputs of one comparison. They are made once, at their first use, and so outside the timed runs.
template <class Inputs>
Inputs& TheInputs() {
  static Inputs inputs;
  return inputs;
}

/// Times `run`, which answers whether it did its work, after one run that warms the heap.
template <class Inputs>
void Add(const char* name, bool (*run)(Inputs&)) {
  benchmark::RegisterBenchmark(name, [run](benchmark::State& state) {
    bool done = run(TheInputs<Inputs>());
    for (auto _ : state) done &= run(TheInputs<Inputs>());
    if (!done) state.SkipWithError("the work was not done");
  })->Unit(benchmark::kMillisecond);
}
