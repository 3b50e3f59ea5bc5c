/*
 * Maps a finish, with its links to group, part finishes and price groups, to exchange columns and
 * to the archive. The two forms order some fields differently, which the single table expresses
 * through repeated entries and markers.
 */
#include "tarv/finishes_prices/ZTarvAusfuehrungTab.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_AusfuehrungTab::Form {
  using R = Z_Tarv_AusfuehrungTab;
  static constexpr Facts kFacts{.name = "Z_Tarv_AusfuehrungTab",
                                .table = "TARV_AUSFUEHRUNGTAB",
                                .tag = "ausftab",
                                .bad_child = "Tarv_AusfuehrungTabListe: Tarv_AusfuehrungTab-Class invalid!"};
  static constexpr auto kKey = &R::ausf_tab_nr_;
  // Both price groups appear twice: the named entries place them before the part finishes for the
  // exchange, the nameless ones after them for the archive. The control code keeps its archive
  // place behind the order code but is exchanged last. Moving an entry therefore changes a stored
  // format.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::hersteller_, "herst_id"},
      Field{&R::kennung_, "kennung"}.Coded(ValidateKennung),
      Field{&R::ausf_tab_nr_, "nr"},
      Field{&R::ausf_grp_, "ausfgrp_id"},
      Field{&R::preisgruppe_, "preisgrp_id"}.NotArchived(),
      Field{&R::preisgruppe_pf_, "preisgpf_id"}.NotArchived(),
      Field{&R::ausf_aussen_, "ausftab1_id"},
      Field{&R::ausf_innen_, "ausftab2_id"},
      Field{&R::grundkoerper_, "ausftab3_id"},
      Field{&R::preisgruppe_},
      Field{&R::preisgruppe_pf_},
      Field{&R::bestell_code_, "bestcode"},
      Field{&R::ausf_steuerung_, "ausfsteu"}.ExchangedLast(),
      Field{&R::free_date_},
      Field{&R::free_zid_},
      Field{&R::free_status_},
      Field{&R::vorlage_bezug_, "ivbezug"},
      Field{&R::ist_sonderfarbe_, "isofarb"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_AusfuehrungTab::kSchema = Describe<Form>();

// Checked before it is stored under position 2, so 6 arrives as 0.
void Z_Tarv_AusfuehrungTab::SetKennung(const int& value) { Set(2, kennung_, ValidateKennung(value)); }
