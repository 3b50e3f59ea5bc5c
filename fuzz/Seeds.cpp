// Writes valid inputs for the three fuzz targets, from the sample data of every class, below the folder
// given.

#include <filesystem>
#include <fstream>

#include "Checks.h"
#include "TreeCodec.h"

using namespace tarv;

namespace {

// Puts the class index in front of the content, as the byte that Run::Choose reads first.
void Write(const std::filesystem::path& file, std::size_t class_index, const Z_Archive& content) {
  // Index 256 would be written as 0 and choose another class.
  fuzz::Require(class_index < 256, file, "one byte no longer chooses among the classes");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .put(static_cast<char>(class_index))
      .write(reinterpret_cast<const char*>(content.Bytes().data()), content.Bufsize());
}

void WriteContainerSeeds(const std::filesystem::path& folder, std::size_t index,
                         const test::ContainerClass& the) {
  const auto container = the.create();
  the.fill(*container);
  if (the.is_archived) Write(folder / "archive" / the.name, index, fuzz::Stored(*container));

  Z_ExchangeItemClass tree(L"tree");
  if (the.to_item != nullptr) {
    the.to_item(*container, &tree);
  } else if (const auto* records = dynamic_cast<const ITarvDataObjectListe*>(container.get())) {
    // When a list has no exchange form, FuzzExchange feeds the tree to a single new record, so one
    // record is the matching seed. It has to come from fill.
    records->pFirst()->ToExchangeItem(&tree, nullptr);
  } else {
    return;
  }
  Z_Archive bytes;
  fuzz::Encode(tree, bytes);
  // FuzzExchange reads a second tree after the end mark of the first. This one has the same
  // children plus the page's values; a startidx of 5 stays far below the 10,000 above which an
  // input may be skipped.
  if (the.add_page != nullptr) {
    tree.AddValues({{"startidx", X_Int32(5)}, {"endidx", X_Int32(6)}, {"anzahl", X_Int32(9)}});
    fuzz::Encode(tree, bytes);
  }
  Write(folder / "exchange" / the.name, index, bytes);
}

/// One seed for each blob of the record, which it gets in every argument.
void WriteBlobSeeds(const std::filesystem::path& folder, std::size_t index, const test::RecordClass& the) {
  Z_ExchangeItemClass item(L"record");
  the.Sample(1)->ToExchangeItem(&item, nullptr);
  Write(folder / "blobs" / the.name, index, Z_Archive());
  for (int i = 0; i < item.GetCount(); ++i) {
    const Z_ExchangeValue& value = *item.GetItemByIdx(i)->GetExchangeValue();
    if (!value.Holds<X_Blob>() || value.IsNull()) continue;
    Z_Archive bytes;
    // FuzzBlobs reads four arguments, each a flag and, if that is true, a blob.
    for (int argument = 0; argument < 4; ++argument) {
      bytes.StoreBool(true);
      value.GetBlobValue()->StoreToArchive(bytes);
    }
    // The value's name keeps two blobs of one record from overwriting each other's file.
    Write(folder / "blobs" / (the.name + '-' + std::string(value.Name())), index, bytes);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  // The index is the position that Choose looks up, so written seeds fit only as long as the order
  // of the classes stays the same.
  for (std::size_t i = 0; i < test::AllContainers().size(); ++i)
    WriteContainerSeeds(argv[1], i, test::AllContainers()[i]);
  for (std::size_t i = 0; i < test::AllRecords().size(); ++i)
    WriteBlobSeeds(argv[1], i, test::AllRecords()[i]);
}
