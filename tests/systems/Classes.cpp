/*
 * Registers twelve record classes with the test catalogue through the static object kClasses,
 * which is built while the program initialises, so nothing has to call it. Nine entries bring a
 * filler that sets values kept in a packed blob; the three without one have no such blob in their
 * stored form.
 */
#include "support/Catalogue.h"
#include "tarv/systems/ZTarvSysDichtGlas.h"
#include "tarv/systems/ZTarvSysDichtRahmen.h"
#include "tarv/systems/ZTarvSysKoppTab.h"
#include "tarv/systems/ZTarvSysKoppZusatzprof.h"
#include "tarv/systems/ZTarvSysSprossenTyp1.h"
#include "tarv/systems/ZTarvSysSprossenTyp2.h"
#include "tarv/systems/ZTarvSysSprossenTyp3.h"
#include "tarv/systems/ZTarvSysSprossenTyp4.h"
#include "tarv/systems/ZTarvSysSprossenTyp5.h"
#include "tarv/systems/ZTarvSysSprossenTyp6.h"
#include "tarv/systems/ZTarvSysSprossenVarAllg.h"
#include "tarv/systems/ZTarvSystemeAllg.h"

namespace tarv::test {
namespace {

// One permitted and one refused profile, so that the map holds both flag values under different
// keys.
template <class R>
void FillPermittedProfiles(R& record) {
  record.SetZulProfil(L"Kämpfer", true);
  record.SetZulProfil(L"K 70", false);
}

// Number 10 of the class, which is index 7 of its array.
void Fill(Z_Tarv_SysDichtGlas& seals) { seals.SetFlgVglInnLF(7); }

void Fill(Z_Tarv_SysKoppTab& coupling) { coupling.SetVariableBreite(250); }

// Index 30 lies beyond the 24 named slots, so the array is longer than its accessors reach.
void Fill(Z_Tarv_SysSprossenTyp1& bar) { bar.SetASValues(30, L"stumpf"); }

// One text in each of the three arrays: index 0 outside, 18 inside and 23, the last, in the web.
void Fill(Z_Tarv_SysSprossenTyp2& bar) {
  bar.SetAn90RahmenLU1Aus(L"außen");
  bar.SetAnSprossRO1Inn(L"innen");
  bar.SetAnKreuzRO2Steg(L"Steg");
}

// Index 9 of the bar's 24 texts and index 7, the last, of the frame's 8.
void Fill(Z_Tarv_SysSprossenTyp3& bar) {
  bar.SetAn90KreuzLU2(L"Sprosse");
  bar.SetAnRahmenRO2RahProf(L"Rahmen");
}

// Serves types 4 and 5, which share these accessor names. It sets the first outside slot and the
// last inside one.
template <class R>
void FillBothSides(R& bar) {
  bar.SetAn90RahmenLU1(L"außen");
  bar.SetAnKreuzRO2InnProf(L"innen");
}

// Fill is an overload set and the other fillers are templates, so the parameter type of the
// entry's Fill has to select the function for its record class.
const Registration kClasses{
    {
        Records<Z_Tarv_SystemeAllgListe>("Z_Tarv_SystemeAllg", "TARV_SYSTEMEALLG", "sysalg")
            .Key("kurzbez")
            .Fill(FillPermittedProfiles),
        Records<Z_Tarv_SysSprossenVarAllgListe>("Z_Tarv_SysSprossenVarAllg", "TARV_SYSSPROSSENVARALLG",
                                                "spralg")
            .Fill(FillPermittedProfiles),
        Records<Z_Tarv_SysDichtGlasListe>("Z_Tarv_SysDichtGlas", "TARV_SYSDICHTGLAS", "sysglas").Fill(Fill),
        Records<Z_Tarv_SysDichtRahmenListe>("Z_Tarv_SysDichtRahmen", "TARV_SYSDICHTRAHMEN", "sysrahm"),
        Records<Z_Tarv_SysKoppTabListe>("Z_Tarv_SysKoppTab", "TARV_SYSKOPPTAB", "syskopp").Fill(Fill),
        Records<Z_Tarv_SysKoppZusatzprofListe>("Z_Tarv_SysKoppZusatzprof", "TARV_SYSKOPPZUSATZPROF",
                                               "syszus"),
        Records<Z_Tarv_SysSprossenTyp1Liste>("Z_Tarv_SysSprossenTyp1", "TARV_SYSSPROSSENTYP1", "spr1")
            .Fill(Fill),
        Records<Z_Tarv_SysSprossenTyp2Liste>("Z_Tarv_SysSprossenTyp2", "TARV_SYSSPROSSENTYP2", "spr2")
            .Fill(Fill),
        Records<Z_Tarv_SysSprossenTyp3Liste>("Z_Tarv_SysSprossenTyp3", "TARV_SYSSPROSSENTYP3", "spr3")
            .Fill(Fill),
        Records<Z_Tarv_SysSprossenTyp4Liste>("Z_Tarv_SysSprossenTyp4", "TARV_SYSSPROSSENTYP4", "spr4")
            .Fill(FillBothSides),
        Records<Z_Tarv_SysSprossenTyp5Liste>("Z_Tarv_SysSprossenTyp5", "TARV_SYSSPROSSENTYP5", "spr5")
            .Fill(FillBothSides),
        Records<Z_Tarv_SysSprossenTyp6Liste>("Z_Tarv_SysSprossenTyp6", "TARV_SYSSPROSSENTYP6", "spr6"),
    },
};

}  // namespace
}  // namespace tarv::test
