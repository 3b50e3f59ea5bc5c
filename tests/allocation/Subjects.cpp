/*
 * Each kind of test object is made from one fill routine, which puts data into an object of one
 * library class for a given variant. `KindOf` wraps that routine in a maker, which creates a
 * `SubjectOf<T>` and fills it unless variant 0 is asked for, and works out from `T` what the class
 * supports. The wrapper passes each operation of the common interface on to the object it owns and
 * answers false where the class has no such operation. Its stored form is the archive form, or the
 * exchange tree flattened into bytes for a list whose rows are not archived.
 */
#include "allocation/Subjects.h"

#include "support/Pages.h"
#include "tarv/diff_packages/ZTarvDiffDetailRow.h"
#include "tarv/diff_packages/ZTarvDiffMassDataRow.h"
#include "tarv/diff_packages/ZTarvDiffRefCheckResult.h"
#include "tarv/finishes_prices/ZTarvMaterialPreise.h"
#include "tarv/foundation/ZTarvMapZulProf.h"
#include "tarv/profiles/ZTarvBaugruppenAufloesung.h"
#include "tarv/profiles/ZTarvHersteller.h"
#include "tarv/profiles/ZTarvProfMasse.h"
#include "tarv/rebates_glazing/ZTarvUfProfilkombination.h"
#include "tarv/reinforcement/ZTarvProfFormelRaster.h"
#include "tarv/reinforcement/ZTarvVstStaffelung.h"
#include "tarv/series/ZTarvMapUFWert.h"
#include "tarv/series/ZTarvSerBld.h"

namespace tarv::test {
namespace {

/// Whether objects of `T` are archived: a list is when its rows are.
template <class T>
constexpr bool IsArchived() {
  // The test is made on the row type, not on the list: a list class may well have the loading
  // method while its rows do not. Whatever has no `Element` type counts as archived.
  if constexpr (requires { typename T::Element; }) {
    return requires(typename T::Element & row, Z_Archive & archive) {
      row.LoadFromArchive(archive, nullptr);
    };
  }
  return true;
}

/// Appends the value if it is a `T`: whether it is null, and what it holds.
template <class T>
bool FlattenAs(const Z_ExchangeValue& value, int type, Bytes& bytes) {
  // A mismatch appends nothing, so the caller can go on to try the next type on the same buffer.
  if (!value.Holds<Nullable<T>>()) return false;
  // Value-initialised, so that the contents appended below are defined even where reading a null
  // assigns nothing.
  T held{};
  bytes.U8(type).Bool(value.Read(held) == Z_ExchangeValue::Outcome::kAssigned);
  if constexpr (std::is_same_v<T, bool>) {
    bytes.Bool(held);
  } else if constexpr (std::is_same_v<T, int>) {
    bytes.I32(held);
  } else if constexpr (std::is_same_v<T, double>) {
    bytes.F64(held);
  } else if constexpr (std::is_same_v<T, Z_ID>) {
    bytes.I64(held.ToInt64());
  } else if constexpr (std::is_same_v<T, Z_LStringW>) {
    bytes.Text(held.ToUtf8());
  } else if constexpr (std::is_same_v<T, Z_Date>) {
    bytes.I32(held.Year()).U8(held.Month()).U8(held.Day());
  } else if constexpr (std::is_same_v<T, Z_Currency>) {
    bytes.F64(held.ToDouble());
  } else {
    // The last case is for a handle that may be null, such as `Blob`: a flag first, then the
    // contents only where there are some.
    bytes.Bool(!held.IsNull());
    if (!held.IsNull()) bytes.Raw(Bytes(*held));
  }
  return true;
}

// Tries the types in the order given and stops at the first that fits, so at most one value is
// appended.
template <class... T>
void FlattenValue(const Z_ExchangeValue& value, Bytes& bytes) {
  // The number written is the place of the type in the list, from 1: with the list that `Flatten`
  // passes, a bool is 1, an int 2 and a `Blob` 8. Reordering that list changes the bytes, which
  // matters only if they are compared with bytes kept from before.
  int type = 0;
  EXPECT_TRUE((FlattenAs<T>(value, ++type, bytes) || ...)) << "a value of a type that is not flattened";
}

/// Appends an exchange tree, so that two can be compared by their bytes: each item's kind and name, the
/// children of a class or sequence in order, and each value's type and contents.
void Flatten(const Z_ExchangeItem& item, Bytes& bytes) {
  // The name comes first for every item, a value being a leaf that ends the recursion.
  bytes.Text(item.Name());
  if (const Z_ExchangeValue* value = item.GetExchangeValue()) {
    FlattenValue<bool, int, double, Z_ID, Z_LStringW, Z_Date, Z_Currency, Blob>(*value, bytes);
    return;
  }
  const Z_ExchangeItemClass* as_class = item.GetExchangeItemClass();
  // Both node types are brought to their common base, since children are counted and fetched
  // alike. An item that is neither a value nor a class has to be a sequence here, as the pointer
  // is dereferenced without a check.
  const Z_ExchangeNode& node =
      as_class != nullptr ? static_cast<const Z_ExchangeNode&>(*as_class) : *item.GetExchangeItemSequence();
  // The count goes before the children, so that the same items nested differently give different
  // bytes: a node of two leaves writes 2, while a node holding a node with one leaf writes 1 and
  // 1.
  bytes.U8(as_class != nullptr ? 'c' : 's').I32(node.GetCount());
  for (int i = 0; i < node.GetCount(); ++i) Flatten(*node.GetItemByIdx(i), bytes);
}

// Owns one object of `T`. Which operations exist is decided at compile time by `requires`, so a
// class lacking one still compiles and needs no wrapper of its own.
template <class T>
class SubjectOf final : public Subject {
 public:
  /// A list or a map, which is copied in the three ways of a list.
  static constexpr bool kIsContainer = std::is_base_of_v<Z_MapV, T> || requires { typename T::Element; };

  SubjectOf() : object_(Required(new T)) {}

  // The reference is good only until a copy by `kConstruction`, which replaces the object.
  T& Object() { return *object_; }
  const T& Object() const { return *object_; }

  int Size() const override { return SizeOf(*object_, nullptr); }
  // Qualified because the member of the same name hides the free function; `Load` and `Stored`
  // below need it for the same reason.
  void Store(Z_Archive& archive) const override { tarv::Store(archive, *object_, nullptr); }
  void Load(Z_Archive& archive) override { tarv::Load(archive, *object_, nullptr); }
  bool Export(Z_ExchangeItemClass* item) const override {
    if constexpr (requires { object_->ToExchangeItem(item, nullptr); }) {
      return object_->ToExchangeItem(item, nullptr);
    }
    return false;
  }
  bool Import(const Z_ExchangeItemClass* item) override {
    if constexpr (requires { object_->FromExchangeItem(item, nullptr); }) {
      return object_->FromExchangeItem(item, nullptr);
    }
    return false;
  }
  bool AddPage(const Z_ExchangeItemClass* page) override {
    if constexpr (requires { object_->AddFromExchangeItem(page, nullptr); }) {
      return object_->AddFromExchangeItem(page, nullptr);
    }
    return false;
  }
  bool CopyOf(const Subject& source, Copying how) override {
    // An unchecked cast: `source` must wrap the same `T`, as two subjects made by one kind do.
    const T& original = static_cast<const SubjectOf&>(source).Object();
    if constexpr (kIsContainer) {
      switch (how) {
        case Copying::kCopyFrom:
          // As a record's copy does, it takes the overload for a pointer where the class has one.
          if constexpr (requires { object_->CopyFrom(&original); }) return object_->CopyFrom(&original);
          // Reached only where the class has no overload for a pointer, but compiled for every
          // container, so each needs a `CopyFrom` that accepts the object itself.
          return object_->CopyFrom(original);
        case Copying::kAssignment:
          *object_ = original;
          return true;
        case Copying::kConstruction:
          // The copy is complete before the old object is deleted. If the copy constructor throws,
          // this subject still holds what it had.
          object_.reset(Required(new T(original)));
          return true;
        // A way meant for records: leaves the switch and answers false, as a record does for the
        // three ways of a container.
        case Copying::kCopyDataTo:
          break;
      }
    } else if constexpr (requires { original.CopyDataTo(object_.get()); }) {
      if (how == Copying::kCopyDataTo) return original.CopyDataTo(object_.get());
    }
    return false;
  }
  Bytes Stored() const override {
    if constexpr (IsArchived<T>()) {
      return test::Stored(*object_);
    } else {
      // With no archive form to store, the object is exported into a new item and that tree is
      // flattened. An export that answers false fails the test here.
      Item item;
      EXPECT_TRUE(Export(item));
      const Z_ExchangeItemClass* exported = item;
      Bytes bytes;
      Flatten(*exported, bytes);
      return bytes;
    }
  }

 private:
  std::unique_ptr<T> object_;
};

/// The kind of `T`, whose variants 1 and 2 `fill` makes.
template <class T, class Fill>
Kind KindOf(std::string name, Fill fill) {
  // The fill routine is captured by value, since the kind outlives the call that made it. Variant
  // 0 skips it and stays as the constructor left it.
  Kind kind{.name = std::move(name), .make = [fill](int variant) -> std::unique_ptr<Subject> {
              auto subject = std::make_unique<SubjectOf<T>>();
              if (variant != 0) fill(subject->Object(), variant);
              return subject;
            }};
  // These flags are read off the class, so they follow when a class gains or loses an exchange or
  // archive form.
  kind.exchanged = requires { &T::ToExchangeItem; };
  kind.archived = IsArchived<T>();
  kind.list = requires { typename T::Element; };
  // A record gets no ways of copying here; a kind whose record is to be copied sets them itself,
  // as `FrameWithPermittedProfiles` does.
  if (SubjectOf<T>::kIsContainer)
    kind.copyings = {Copying::kCopyFrom, Copying::kAssignment, Copying::kConstruction};
  return kind;
}

/// A text too long to be held without an allocation of its own.
Z_LStringW Long(const wchar_t* what, int number) {
  // The ending alone has 21 characters, so the length does not depend on how short `what` and the
  // number are.
  return what + MakeString(number) + L" in langer Ausführung";
}

// Only the formula depends on the variant: in row 3 it ends in the long text for 3 in variant 1
// and for 6 in variant 2. Row 0 is the same in both.
void Fill(Z_Tarv_Baugruppen_EckVerbListe& joints, int rows, int variant) {
  for (int i = 0; i < rows; ++i) {
    Z_Tarv_Baugruppen_EckVerb& joint = AddRow(joints);
    joint.SetWaagFormel(Long(L"B - 2×F + ", i * variant));
    joint.SetSenkAnschnitt(L"45°");
    joint.SetSenkKorrekturmass_RD(1.5 * i);
    joint.SetWaagAbschnitt_SG(MakeString(i));
  }
}

// Appends to the joint list that the profile already has, so the profile should be a new one if it
// is to end with exactly `rows` joints.
void Fill(Z_Tarv_Baugruppen_Profil& profile, int rows, int variant) {
  profile.SetProfilnummer(Z_ID(4711 * variant));
  profile.SetProfilKey(Long(L"Flügelprofil ", variant));
  profile.SetEinstandsmass(12.5);
  Fill(*profile.GetEckVerbListe(), rows, variant);
}

}  // namespace

Kind MakerWithLongName(int length) {
  return KindOf<Z_Tarv_Hersteller>(
      "a maker with a long short name", [length](Z_Tarv_Hersteller& maker, int variant) {
        // Variant 2 is short whatever `length` is, so reading variant 1 over it replaces a short
        // name by one of the length under test.
        maker.SetKurzbezeichnung(variant == 1 ? std::wstring(length, L'K') : L"Alt");
        maker.SetBezeichnung(Long(L"Kunststofffenster und Haustüren ", variant));
        maker.SetBearbeiter(L"Werkstatt");
        // The variant serves as the day of the month, 1 or 2 February.
        maker.SetDatum(Z_Date(2024, 2, variant));
        maker.SetBildresource(Long(L"bilder/hersteller/", variant));
        maker.SetWebshopExport(variant);
      });
}

Kind Makers() {
  return KindOf<Z_Tarv_HerstellerListe>("a list of three makers",
                                        [](Z_Tarv_HerstellerListe& makers, int variant) {
                                          // Variant 1 has the IDs 10, 11 and 12, variant 2 the
                                          // single ID 20, so no maker is in both lists.
                                          for (int i = 0; i < (variant == 1 ? 3 : 1); ++i) {
                                            auto* maker = new Z_Tarv_Hersteller(Z_ID(10 * variant + i));
                                            maker->SetKurzbezeichnung(Long(L"Hersteller ", i));
                                            maker->SetBezeichnung(Long(L"Fenstersysteme ", variant));
                                            makers.AddTail(maker);
                                          }
                                        });
}

Kind AssemblyProfile(int rows) {
  return KindOf<Z_Tarv_Baugruppen_Profil>("an assembly profile with corner joints",
                                          [rows](Z_Tarv_Baugruppen_Profil& profile, int variant) {
                                            // `rows` sets the size of variant 1 only; the one read
                                            // over always has three joints.
                                            Fill(profile, variant == 1 ? rows : 3, variant);
                                          });
}

Kind MeasuresWithAssembly() {
  return KindOf<Z_Tarv_ProfMasse>("profile measures with an assembly in their blob",
                                  [](Z_Tarv_ProfMasse& measures, int variant) {
                                    measures.SetProfbreite(70 + variant);
                                    measures.SetAbzugBld(12.5 * variant);
                                    measures.SetAufsatzfuellung2(true);
                                    for (int i = 0; i < (variant == 1 ? 3 : 1); ++i) {
                                      // The sum keeps the profiles of one object apart: variant 1
                                      // makes them as variants 1, 2 and 3, with 30 joints in all,
                                      // and variant 2 makes a single one with 10.
                                      Fill(AddRow(*measures.GetBaugruppenProfileListe()), 10, variant + i);
                                    }
                                  });
}

Kind PermittedProfiles() {
  return KindOf<Z_TarvMapZulProf>("the map of permitted profiles", [](Z_TarvMapZulProf& map, int variant) {
    // Variant 1 has the numbers 0 to 99 as keys, variant 2 has 0, 2 and 4, which variant 1 has
    // too. Loading one over the other therefore meets keys that are already there as well as
    // others.
    for (int i = 0; i < (variant == 1 ? 100 : 3); ++i) map.SetAt(Long(L"Profil ", i * variant), i % 3 != 0);
  });
}

// Shared by the two kinds of frame below. The keys do not depend on the variant, so the 2 profiles
// and 1 coupling system of variant 2 are also among the 60 and 20 of variant 1.
void Fill(Z_Tarv_SerBld& frame, int variant) {
  frame.SetKurzbezeichnung(Long(L"Rahmen ", variant));
  frame.SetUFWert(1.3);
  for (int i = 0; i < (variant == 1 ? 60 : 2); ++i) frame.SetZulProfil(Long(L"Profil ", i), i % 2 == 0);
  for (int i = 0; i < (variant == 1 ? 20 : 1); ++i) frame.SetZulKoppsystem(Long(L"Kopplung ", i), true);
}

Kind Graduations() {
  return KindOf<Z_Tarv_VstStaffelungListe>("a map of graduations",
                                           [](Z_Tarv_VstStaffelungListe& map, int variant) {
                                             for (int i = 0; i < (variant == 1 ? 40 : 3); ++i) {
                                               Z_Tarv_VstStaffelung graduation;
                                               // The variant is part of the measure, so a shared
                                               // key tells whose entry it holds: under key 2,
                                               // variant 1 has 201 and variant 2 has 102.
                                               graduation.SetMass(100 * i + variant);
                                               graduation.SetVstAufbauNr(i);
                                               map.SetAt(i * variant, graduation);
                                             }
                                           });
}

Kind FrameWithPermittedProfiles() {
  Kind kind = KindOf<Z_Tarv_SerBld>("a frame with permitted profiles",
                                    [](Z_Tarv_SerBld& frame, int variant) { Fill(frame, variant); });
  kind.copyings = {Copying::kCopyDataTo};
  // Each map is stored by itself, so that a test can judge one without the other. The cast holds
  // because the subjects of this kind all come from the maker above.
  kind.maps = [](Subject& subject) {
    Z_Tarv_SerBld& frame = static_cast<SubjectOf<Z_Tarv_SerBld>&>(subject).Object();
    return std::vector{test::Stored(*frame.GetZulProf_Map()), test::Stored(*frame.GetZulKopp_Map())};
  };
  return kind;
}

Kind FrameGivenItsPermittedProfiles() {
  Kind kind =
      KindOf<Z_Tarv_SerBld>("a frame given its permitted profiles", [](Z_Tarv_SerBld& frame, int variant) {
        // The blob is packed by a second frame with the same entries and then handed over, so it
        // agrees with the maps that the frame has filled itself. The second frame ends with this
        // routine.
        Fill(frame, variant);
        Z_Tarv_SerBld packed;
        Fill(packed, variant);
        packed.SetzeBlobWerteZulProf();
        frame.SetZulProfileArchiv(packed.GetZulProfileArchiv());
      });
  // Neither frame is const, because comparing them may unpack their blobs.
  kind.compare = [](Subject& object, Subject& other) {
    auto frame = [](Subject& subject) -> Z_Tarv_SerBld& {
      return static_cast<SubjectOf<Z_Tarv_SerBld>&>(subject).Object();
    };
    return frame(object).IsEqualZulProfMap(&frame(other));
  };
  return kind;
}

Kind UValues() {
  return KindOf<Z_TarvMapUFWert>("U-values by key", [](Z_TarvMapUFWert& map, int variant) {
    // Key 2 is in both variants with different values, 2.2 in variant 1 and 1.1 in variant 2, so
    // an entry left over from the old map would show.
    for (int i = 0; i < (variant == 1 ? 6 : 2); ++i) map.SetAt(Long(L"Profil ", i * variant), 1.1 * i);
  });
}

Kind Texts() {
  return KindOf<Z_String_Array>("an array of texts", [](Z_String_Array& texts, int variant) {
    for (int i = 0; i < (variant == 1 ? 6 : 2); ++i) texts.AddTail(Long(L"Text ", i * variant));
  });
}

Kind GridEntry() {
  return KindOf<Z_Tarv_VstRasterEintrag>("a grid entry", [](Z_Tarv_VstRasterEintrag& entry, int variant) {
    entry.SetMass(500 * variant);
    entry.SetBestellcode(Long(L"Bestellcode ", variant));
  });
}

Kind NestedArchive() {
  return KindOf<Z_Archive>("an archive inside an archive", [](Z_Archive& archive, int variant) {
    archive.StoreText(Long(L"Inhalt ", variant).ToUtf8());
  });
}

Kind BlobField() {
  return KindOf<Blob>("a host's blob field", [](Blob& blob, int variant) {
    // Here variant 2 is the larger one, with 80 characters against 40.
    blob = Bytes().Text(std::string(40 * variant, 'B')).ToBlob();
  });
}

Kind FramesWithPrintTexts() {
  return KindOf<Z_Tarv_SerBldListe>("frames with print texts", [](Z_Tarv_SerBldListe& frames, int variant) {
    for (int i = 0; i < (variant == 1 ? 3 : 1); ++i) {
      auto* frame = new Z_Tarv_SerBld(Z_ID(20 * variant + i));
      frame->SetKurzbezeichnung(Long(L"Rahmen ", i));
      // The texts grow with the row, 40, 80 and 120 characters in variant 1, so that blobs swapped
      // between rows would be noticed.
      frame->SetDruckTextArchiv(Bytes().Text(std::string(40 * (i + 1), 'T')).ToBlob());
      frames.AddTail(frame);
    }
  });
}

Kind PagedPrices() {
  Kind kind = KindOf<Z_Tarv_MaterialPreiseListe>(
      "a paged price list", [](Z_Tarv_MaterialPreiseListe& prices, int variant) {
        // The cast gives the null a row's pointer type. A null row is a placeholder, and this one
        // puts a gap at the very start of the list.
        prices.AddTail(static_cast<Z_Tarv_MaterialPreise*>(nullptr));
        for (int i = 0; i < (variant == 1 ? 20 : 2); ++i) {
          auto* price = new Z_Tarv_MaterialPreise(Z_ID(100 * variant + i));
          price->SetBezeichnung(Long(L"Dichtung ", i));
          price->SetMaterialNr(MakeString(i));
          for (int step = 1; step <= 3; ++step) {
            price->GetStaffelPreise().AddStaffelPreis(step == 1, 10.0 * step, Z_Currency(1995 - step, 2));
          }
          prices.AddTail(price);
          // Another gap follows rows 0, 5, 10 and 15, which gives variant 1 25 positions: 20
          // prices and 5 placeholders. Variant 2 has 4 positions, 2 of them placeholders.
          if (i % 5 == 0) prices.AddTail(static_cast<Z_Tarv_MaterialPreise*>(nullptr));
        }
      });
  // Past the start of a new list, which it pads with placeholders.
  constexpr int kStart = 5;
  // Has to agree with the 3 in the total below.
  kind.page_rows = 3;
  // The total is 10 however many rows are asked for: 5 positions before the page, its 3 rows and 2
  // behind it. A shortened page thus still belongs to the same table.
  kind.page = [](int rows) { return Page(kStart, rows, X_Int32(kStart + 3 + 2)); };
  return kind;
}

Kind ProfileCombination() {
  using C = Z_Tarv_UfProfilkombination;
  return KindOf<C>("a U-value combination with its profile lists", [](C& combination, int variant) {
    combination.SetID(Z_ID(300 + variant));
    combination.SetKurzbezeichnung(Long(L"Kombination ", variant));
    combination.SetSuchString_Left1(Long(L"Blendrahmen ", variant));
    combination.SetUfWert(1.1 * variant);
    // Goes through the getters by member pointer, so that each position gets its own rows: 21
    // profiles in variant 1 and 7 in variant 2.
    for (const auto at :
         {&C::GetUfProfilkombinationProfileListe_Left1, &C::GetUfProfilkombinationProfileListe_Left2,
          &C::GetUfProfilkombinationProfileListe_Left3, &C::GetUfProfilkombinationProfileListe_Right1,
          &C::GetUfProfilkombinationProfileListe_Right2, &C::GetUfProfilkombinationProfileListe_Right3,
          &C::GetUfProfilkombinationProfileListe_Right4}) {
      for (int i = 0; i < (variant == 1 ? 3 : 1); ++i) {
        Z_Tarv_UfProfilkombinationProfile& profile = AddRow(*(combination.*at)());
        profile.SetIdProfil(Z_ID(1000 * variant + i));
        profile.SetProfilKey(Long(L"Profil ", i));
        profile.SetVstAufbauNr(i);
      }
    }
  });
}

Kind DetailRows() {
  return KindOf<Z_TarvDiffDetailRowListe>(
      "the detail rows of a package entry", [](Z_TarvDiffDetailRowListe& rows, int variant) {
        // The item and class number belong to the list itself, not to its rows, and differ between
        // the variants, so an import that skipped them would be seen.
        rows.SetIdDiffItem(Z_ID(70 + variant));
        rows.SetClassNr(12 * variant);
        for (int i = 0; i < 2; ++i) {
          // Only the third argument follows the variant; both variants have two rows with the same
          // numbers and field names.
          rows.AddTail(new Z_TarvDiffDetailRow(i, Long(L"Feld ", i), Long(L"neu ", variant), Long(L"alt ", i),
                                               true, false));
        }
      });
}

Kind MassDataRows() {
  return KindOf<Z_TarvDiffMassDataRowListe>(
      "the mass-data rows of a class", [](Z_TarvDiffMassDataRowListe& rows, int variant) {
        rows.SetClassNr(13 * variant);
        for (int i = 0; i < 2; ++i) {
          // Row 0 has the same text in both variants, row 1 does not.
          auto* row = new Z_TarvDiffMassDataRow(i, Long(L"Massendaten ", i * variant));
          row->SetMassDataAction(AT_TarvDiffMassDataActionDef{2});
          rows.AddTail(row);
        }
      });
}

Kind ReferenceFindings() {
  return KindOf<Z_TarvDiffRefCheckResultListe>(
      "the findings of a reference check", [](Z_TarvDiffRefCheckResultListe& findings, int variant) {
        findings.SetClassNr(14 * variant);
        for (int i = 0; i < 2; ++i) {
          auto* finding = new Z_TarvDiffRefCheckResult(14, Long(L"Artikel ", i * variant), L"res", L"ref");
          // Each finding has a list of its own inside the list, so reading it back allocates on a
          // second level too.
          for (int reference = 0; reference < 2; ++reference) {
            finding->GetReferenceList().AddTail(Long(L"Verweis ", reference));
          }
          findings.AddTail(finding);
        }
      });
}

}  // namespace tarv::test
