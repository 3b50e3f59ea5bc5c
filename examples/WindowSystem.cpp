// A small host. It builds one window system, saves it to the file named on the command line and loads it
// again, moves it to another database, loads prices page by page, decides a merge, and meets a damaged file.

#include <tarv/tarv.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Builds a small catalogue, writes its eight lists into one archive and reads them back into a
// second catalogue. The later steps work on that loaded copy or on the file's bytes, except for
// the merge, which makes its own data. Saving and loading both walk Catalogue::Lists(), whose
// order is therefore the layout of the file. Records refer to each other by identifier, which is
// why moving to another database has to go through keys.
void Print(const Z_LStringW& line) { std::puts(line.ToUtf8().c_str()); }

struct Catalogue {
  Z_Tarv_HerstellerListe makers;
  Z_Tarv_ProfileAllgListe profiles;
  Z_Tarv_ProfMasseListe dimensions;
  Z_Tarv_SerienAllgListe series;
  Z_Tarv_SerBldListe frames;
  Z_Tarv_SerFlgListe sashes;
  Z_Tarv_AusfGruppenListe finishes;
  Z_Tarv_MaterialPreiseListe prices;

  // Save and Load depend on this order: after a change to it, files written earlier no longer
  // match. The pointers lead into this object and are good only as long as it lives.
  std::array<ITarvDataObjectListe*, 8> Lists() {
    return {&makers, &profiles, &dimensions, &series, &frames, &sashes, &finishes, &prices};
  }
};

/// A new record in `list`, which owns it.
template <class Record>
Record& Add(ITarvDataObjectListe& list) {
  auto* record = new Record(Z_ZidFactory::GetNewZid());
  list.AddTail(record);
  return *record;
}

// Returns the new identifier, since other records refer to a profile by that and not by pointer.
Z_ID AddProfile(Catalogue& catalogue, const Z_ID& maker, const Z_LStringW& key, const Z_LStringW& name) {
  auto& profile = Add<Z_Tarv_ProfileAllg>(catalogue.profiles);
  profile.SetHersteller(maker);
  profile.SetKurzbezeichnung(key);
  profile.SetBezeichnung(name);
  return profile.GetZid();
}

void Build(Catalogue& catalogue) {
  auto& maker = Add<Z_Tarv_Hersteller>(catalogue.makers);
  maker.SetKurzbezeichnung(L"NORDTÜR");
  maker.SetBezeichnung(L"Nordtür Fenstersysteme");

  auto& dimensions = Add<Z_Tarv_ProfMasse>(catalogue.dimensions);
  dimensions.SetProfil(AddProfile(catalogue, maker.GetZid(), L"R76", L"Frame, 76 mm"));
  dimensions.SetProfbreite(76);
  // Each component refers to a profile of its own. Their keys matter later: MoveToAnotherDatabase
  // knows an identifier for ALU1 but none for STEEL2.
  for (const wchar_t* key : {L"ALU1", L"STEEL2"}) {
    auto* component = new Z_Tarv_Baugruppen_Profil;
    component->SetProfilnummer(AddProfile(catalogue, maker.GetZid(), key, L"Component of R76"));
    dimensions.GetBaugruppenProfileListe()->AddTail(component);
  }

  auto& series = Add<Z_Tarv_SerienAllg>(catalogue.series);
  series.SetKurzbezeichnung(L"Classic 76");
  auto& frame = Add<Z_Tarv_SerBld>(catalogue.frames);
  frame.SetSerieID(series.GetZid());
  frame.SetZulProfil(L"R76", true);
  auto& sash = Add<Z_Tarv_SerFlg>(catalogue.sashes);
  sash.SetSerieID(series.GetZid());
  sash.SetUFWert(1.1);

  for (const wchar_t* finish : {L"weiß", L"Eiche"})
    Add<Z_Tarv_AusfGruppen>(catalogue.finishes).SetKurzbezeichnung(finish);
  // LoadPricesByPages asks for rows up to index 110, so there must be more than that.
  for (int article = 0; article < 120; ++article) {
    auto& price = Add<Z_Tarv_MaterialPreise>(catalogue.prices);
    price.SetMaterialNr(L"A-" + MakeString(article));
    price.SetMatPreis(Z_Currency(1000 + article, 2));
    price.GetStaffelPreise().AddStaffelPreis(false, 100, Z_Currency(900 + article, 2));
  }
}

void Save(Catalogue& catalogue, const char* path) {
  int size = 0;
  for (auto* list : catalogue.Lists())
    size += list->GetArchiveSize(nullptr);  // Sizing packs, so it comes first.
  Z_Archive archive(size);
  for (auto* list : catalogue.Lists()) list->StoreToArchive(archive, nullptr);
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before main opens it again.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(archive.Bytes().data()), size);
  Print(L"Saved " + MakeString(size) + L" bytes");
}

bool Load(Catalogue& catalogue, const std::vector<char>& file) {
  Z_Archive archive(std::as_bytes(std::span(file)));
  // A failure doesn't end the loop; the archive remembers it, and one check after the last list
  // covers all eight.
  for (auto* list : catalogue.Lists()) list->LoadFromArchive(archive, nullptr);
  return !archive.HasFailed();
}

void Show(Catalogue& catalogue) {
  // The key was stored as NORDTÜR, so the lookup relies on case being ignored, for the umlaut too.
  Print(L"Loaded " + catalogue.makers.GetElementByKey(L"nordtür")->GetBezeichnung());
  // Ends at the null that GetElementByIdx gives for an index past the last row.
  for (int i = 0; const auto* profile = catalogue.profiles.GetElementByIdx(i); ++i) {
    Print(L"  profile " + profile->GetKurzbezeichnung() + L": " + profile->GetBezeichnung());
  }
  Print(L"  series " + catalogue.series.GetElementByIdx(0)->GetKurzbezeichnung() + L": its frame " +
        (catalogue.frames.GetElementByIdx(0)->GetZulProfil(L"R76") ? L"permits" : L"forbids") +
        L" R76, its sash has Uf " + MakeString(catalogue.sashes.GetElementByIdx(0)->GetUFWert()));
  Print(L"  " + MakeString(catalogue.finishes.Anzahl()) + L" finishes, " +
        MakeString(catalogue.prices.Anzahl()) + L" prices");
}

/// Identifiers differ between databases, so references travel as keys. The other database lacks one
/// component.
void MoveToAnotherDatabase(Catalogue& catalogue) {
  Z_TarvReferenceMapZidKey keys;
  for (int i = 0; const auto* profile = catalogue.profiles.GetElementByIdx(i); ++i) {
    keys.SetAt(profile->GetZid(), profile->GetKurzbezeichnung());
  }
  Z_Tarv_ProfMasse& here = *catalogue.dimensions.GetElementByIdx(0);
  // Writes the profiles' keys into the components. It has to come before the export, or the item
  // would carry no keys for the other side to resolve.
  here.GetBaugruppenProfileListe()->PrepareRefKeys(keys);
  Z_ExchangeItemClass item(L"prfmass");
  here.ToExchangeItem(&item, nullptr);

  Z_TarvReferenceMapKeyZid ids;
  // STEEL2 is left out on purpose. PrepareRefIDs removes a component whose key it can't find, so
  // of the two only ALU1 remains, now referring to -7001.
  ids.SetAt(L"ALU1", Z_ID(-7001));
  Z_Tarv_ProfMasse there;
  there.FromExchangeItem(&item, nullptr);
  there.GetBaugruppenProfileListe()->PrepareRefIDs(ids);
  Print(L"Moved by key; of 2 components there remains");
  for (const Z_Tarv_Baugruppen_Profil& component : *there.GetBaugruppenProfileListe()) {
    Print(L"  " + component.GetProfilKey() + L", now as " +
          MakeString(static_cast<int>(component.GetProfilnummer().ToInt64())));
  }
}

/// What a database layer would answer when asked for a page.
void FetchPage(const Z_Tarv_MaterialPreiseListe& table, int start, Z_ExchangeItemClass& page) {
  Z_Tarv_MaterialPreiseListe rows;
  // The second condition shortens the last page: with a page size of 50, a start at 100 would give
  // the 20 rows from 100 to 119.
  for (int i = start; i < start + rows.GetVirtualTransportSize() && i < table.Anzahl(); ++i)
    rows.AddTail(table[i]);
  page.AddItem(new Z_ExchangeValue(L"startidx", X_Int32(start)));
  // The length of the whole table, not of this page; from it the receiving list can tell which
  // rows it still lacks.
  page.AddItem(new Z_ExchangeValue(L"anzahl", X_Int32(table.Anzahl())));
  rows.ToExchangeItem(&page, nullptr);
}

void LoadPricesByPages(const Z_Tarv_MaterialPreiseListe& table) {
  Z_Tarv_MaterialPreiseListe prices;
  Print(L"Prices, page by page");
  // Out of order, to show that pages can be fetched as they are needed and not only from front to
  // back.
  for (const int wanted : {0, 20, 110, 60}) {
    // An empty list doesn't know its length yet, so the first page is fetched from 0 without
    // asking. After that, HasItemToBeLoaded says whether the row is missing and sets where its
    // page starts.
    if (int start = 0; prices.Anzahl() == 0 || prices.HasItemToBeLoaded(wanted, start)) {
      Z_ExchangeItemClass page(L"page");
      FetchPage(table, start, page);
      prices.AddFromExchangeItem(&page, nullptr);
      Print(L"  fetched the page at " + MakeString(start));
    }
    const Z_Tarv_MaterialPreise& price = *prices.GetElementByIdx(wanted);
    Print(L"  " + price.GetMaterialNr() + L" costs " + MakeString(price.GetMatPreis().ToDouble(), 2, true));
  }
}

/// The customer has changed the width, and excluded it from updates; the name is left to the package.
void DecideAMerge() {
  Z_Tarv_DiffEntry entry;
  entry.SetCustomerAction(AT_TarvDiffDBActionDef{2});
  entry.SetDataAction(AT_TarvDiffDataActionDef{2});
  // Read by position, 0 for the name and 1 for the width, matching the row numbers given to the
  // two fields below.
  entry.SetCurrentDiffFlags({0, 1});
  entry.SetExcludeFlags({0, 1});

  Z_TarvDiffDetailRowListe fields;
  fields.AddTail(Z_TarvDiffDetailRow(0, L"name", L"Frame", &entry, false));
  fields.AddTail(Z_TarvDiffDetailRow(1, L"width", L"78", &entry, false));
  fields[0].SetBaseData(L"Frame, 76 mm");
  fields[1].SetBaseData(L"76");
  // Needs both texts of each field, so it follows SetBaseData and precedes the reading of the
  // results.
  fields.BuildResultData(&entry, 0, 0);

  Print(L"A merge");
  for (const Z_TarvDiffDetailRow& field : fields) {
    Print(L"  " + field.GetResourceKey() + L": of \"" + field.GetBaseData() + L"\" and \"" +
          field.GetCurrentData() + L"\" it keeps \"" + field.GetResultData() + L"\"");
  }
}

// Takes the bytes by value, because it cuts them short and the caller's copy has to stay whole.
void MeetADamagedFile(std::vector<char> file) {
  struct : IErrorHandler {
    void ReportError(const Z_LStringW& message) override { Print(L"  " + message); }
  } handler;
  // The handler lives on this stack frame, so the former one is kept and put back before
  // returning; otherwise the library would be left with a dangling pointer.
  IErrorHandler* former = ZSetActiveErrorHandler(&handler);

  Print(L"Half of the file");
  // Prices are the last list in the file, so the cut takes from their end first.
  file.resize(file.size() / 2);
  Catalogue catalogue;
  if (!Load(catalogue, file))
    Print(L"  " + MakeString(catalogue.prices.Anzahl()) + L" prices were read whole");
  ZSetActiveErrorHandler(former);
}

}  // namespace

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : "catalogue.tarv";
  Catalogue built;
  Build(built);
  Save(built, path);

  std::ifstream stream(path, std::ios::binary);
  // Reads the whole file. The empty braces are the end-of-stream iterator, and also keep the line
  // from being parsed as a function declaration.
  const std::vector<char> file(std::istreambuf_iterator<char>(stream), {});
  Catalogue loaded;
  if (!Load(loaded, file)) return 1;
  Show(loaded);

  MoveToAnotherDatabase(loaded);
  LoadPricesByPages(loaded.prices);
  DecideAMerge();
  MeetADamagedFile(file);
}
