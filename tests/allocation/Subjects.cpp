#include "allocation/Subjects.h"

#include "tarv/finishes_prices/ZTarvMaterialPreise.h"
#include "tarv/foundation/ZTarvMapZulProf.h"
#include "tarv/profiles/ZTarvBaugruppenAufloesung.h"
#include "tarv/profiles/ZTarvHersteller.h"
#include "tarv/profiles/ZTarvProfMasse.h"
#include "tarv/series/ZTarvSerBld.h"

namespace tarv::test {
namespace {

template <class T>
class SubjectOf final : public Subject {
 public:
  SubjectOf() : object_(Required(new T)) {}

  T& Object() { return *object_; }

  int Size() const override { return SizeOf(*object_, nullptr); }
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
  Bytes Stored() const override { return test::Stored(*object_); }

 private:
  std::unique_ptr<T> object_;
};

/// The kind of `T`, whose variants 1 and 2 `fill` makes.
template <class T, class Fill>
Kind KindOf(std::string name, Fill fill) {
  Kind kind{std::move(name), [fill](int variant) -> std::unique_ptr<Subject> {
              auto subject = std::make_unique<SubjectOf<T>>();
              if (variant != 0) fill(subject->Object(), variant);
              return subject;
            }};
  kind.exchanged = requires { &T::ToExchangeItem; };
  return kind;
}

/// A text too long to be held without an allocation of its own.
Z_LStringW Long(const wchar_t* what, int number) {
  return what + MakeString(number) + L" in langer Ausführung";
}

void Fill(Z_Tarv_Baugruppen_EckVerbListe& joints, int rows, int variant) {
  for (int i = 0; i < rows; ++i) {
    Z_Tarv_Baugruppen_EckVerb& joint = AddRow(joints);
    joint.SetWaagFormel(Long(L"B - 2×F + ", i * variant));
    joint.SetSenkAnschnitt(L"45°");
    joint.SetSenkKorrekturmass_RD(1.5 * i);
    joint.SetWaagAbschnitt_SG(MakeString(i));
  }
}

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
        maker.SetKurzbezeichnung(variant == 1 ? std::wstring(length, L'K') : L"Alt");
        maker.SetBezeichnung(Long(L"Kunststofffenster und Haustüren ", variant));
        maker.SetBearbeiter(L"Werkstatt");
        maker.SetDatum(Z_Date(2024, 2, variant));
        maker.SetBildresource(Long(L"bilder/hersteller/", variant));
        maker.SetWebshopExport(variant);
      });
}

Kind AssemblyProfile(int rows) {
  return KindOf<Z_Tarv_Baugruppen_Profil>("an assembly profile with corner joints",
                                          [rows](Z_Tarv_Baugruppen_Profil& profile, int variant) {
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
                                      Fill(AddRow(*measures.GetBaugruppenProfileListe()), 10, variant + i);
                                    }
                                  });
}

Kind PermittedProfiles() {
  return KindOf<Z_TarvMapZulProf>("the map of permitted profiles", [](Z_TarvMapZulProf& map, int variant) {
    for (int i = 0; i < (variant == 1 ? 100 : 3); ++i) map.SetAt(Long(L"Profil ", i * variant), i % 3 != 0);
  });
}

Kind FrameWithPermittedProfiles() {
  return KindOf<Z_Tarv_SerBld>("a frame with permitted profiles", [](Z_Tarv_SerBld& frame, int variant) {
    frame.SetKurzbezeichnung(Long(L"Rahmen ", variant));
    frame.SetUFWert(1.3);
    for (int i = 0; i < (variant == 1 ? 60 : 2); ++i) frame.SetZulProfil(Long(L"Profil ", i), i % 2 == 0);
    for (int i = 0; i < (variant == 1 ? 20 : 1); ++i) frame.SetZulKoppsystem(Long(L"Kopplung ", i), true);
  });
}

Kind PagedPrices() {
  return KindOf<Z_Tarv_MaterialPreiseListe>(
      "a paged price list", [](Z_Tarv_MaterialPreiseListe& prices, int variant) {
        prices.AddTail(static_cast<Z_Tarv_MaterialPreise*>(nullptr));
        for (int i = 0; i < (variant == 1 ? 20 : 2); ++i) {
          auto* price = new Z_Tarv_MaterialPreise(Z_ID(100 * variant + i));
          price->SetBezeichnung(Long(L"Dichtung ", i));
          price->SetMaterialNr(MakeString(i));
          for (int step = 1; step <= 3; ++step) {
            price->GetStaffelPreise().AddStaffelPreis(step == 1, 10.0 * step, Z_Currency(1995 - step, 2));
          }
          prices.AddTail(price);
          if (i % 5 == 0) prices.AddTail(static_cast<Z_Tarv_MaterialPreise*>(nullptr));
        }
      });
}

}  // namespace tarv::test
