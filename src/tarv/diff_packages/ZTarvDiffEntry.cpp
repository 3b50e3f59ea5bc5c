#include "tarv/diff_packages/ZTarvDiffEntry.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

AT_TarvDiffDBActionDef ValidateDiffDBAction(const AT_TarvDiffDBActionDef& code) {
  return code == 6 ? AT_TarvDiffDBActionDef{0} : KeepRange<1, 15>(code);
}

AT_TarvDiffDataActionDef ValidateDiffDataAction(const AT_TarvDiffDataActionDef& code) {
  return KeepRange<1, 9>(code);
}

struct Z_Tarv_DiffEntry::Form {
  using R = Z_Tarv_DiffEntry;

  /// Unlike a blob, a state is stored as the bare archive, with nothing in front that could say "null".
  struct ArchivedState : Field<R, Blob> {
    using Field::Field;

    static constexpr bool stores_into_itself = true;

    int Size(const R& entry, Z_ArchiveInfo* info) const {
      const Blob& state = entry.*member;
      return state.IsNull() ? Z_Archive().ArchiveSize(info) : state->ArchiveSize(info);
    }
    /// By the state itself, which copes with being the archive written to.
    void Store(const R& entry, ArchiveWriter& out, Z_ArchiveInfo* info) const {
      out.Through([&](Z_Archive& archive) {
        const Blob& state = entry.*member;
        if (state.IsNull()) return Z_Archive().StoreToArchive(archive, info);
        state->StoreToArchive(archive, info);
      });
    }
    /// Into a new archive, since copies of the entry share the former one.
    void Load(R& entry, const Reading& in) const {
      const Blob state(Required(new Z_Archive));
      state->LoadFromArchive(in.archive, in.info);
      if (!in.archive.HasFailed()) entry.*member = state;
    }
  };

  /// Version 1 has none, which means that no field is excluded: a 0 for each flag of the current state.
  struct ExclusionFlags : Field<R, Z_Int32_Array> {
    using Field::Field;

    void Load(R& entry, const Reading& in) const {
      if (in.version >= 2) return Field::Load(entry, in);
      (entry.*member).RemoveAll();
      (entry.*member).SetAnzahlTo(entry.current_diff_flags_.Anzahl());
    }
  };

  static constexpr Facts kFacts{.name = "Z_Tarv_DiffEntry",
                                .table = "TARV_DIFFENTRY",
                                .tag = "diffentry",
                                .version = 7,
                                .bad_child = "Tarv_DiffEntry-Class invalid!"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::class_nr_, "cnr"},
      Field{&R::key_path0_, "kp0"},
      Field{&R::key_path1_, "kp1"},
      Field{&R::key_path2_, "kp2"},
      Field{&R::key_path3_, "kp3"},
      Field{&R::key_path4_, "kp4"},
      Field{&R::key_path5_, "kp5"},
      Field{&R::key_path6_, "kp6"}.Since(3).ElseEmpty(),
      Field{&R::key_path7_, "kp7"}.Since(3).ElseEmpty(),
      Field{&R::db_action_, "dba"}.Coded(ValidateDiffDBAction),
      Field{&R::customer_action_, "cua"}.Coded(ValidateDiffDBAction),
      Field{&R::data_action_, "daa"}.Coded(ValidateDiffDataAction),
      Field{&R::id_current_bo_, "idc"},
      ArchivedState{&R::base_bo_archive_},
      ArchivedState{&R::target_bo_archive_},
      Field{&R::current_diff_flags_},
      Field{&R::target_diff_flags_},
      ExclusionFlags{&R::exclude_diff_flags_},
      Field{&R::base_ref_keys_},
      Field{&R::current_ref_keys_},
      Field{&R::target_ref_keys_},
      Field{&R::detail_data_actions_}.Since(4).ElseEmpty(),
      Field{&R::blocked_by1_, "bk1"}.Since(5).ElseEmpty(),
      Field{&R::blocked_by2_, "bk2"}.Since(5).ElseEmpty(),
      Field{&R::blocked_by3_, "bk3"}.Since(5).ElseEmpty(),
      Field{&R::blocked_by4_, "bk4"}.Since(5).ElseEmpty(),
      Field{&R::use_vorlage_key_}.Since(6).ElseEmpty(),
      Field{&R::renamed_item_}.Since(7).ElseEmpty(),
  };
};

constinit const Schema Z_Tarv_DiffEntry::kSchema = Describe<Form>();

void Z_Tarv_DiffEntry::SetDataFromArchive(Z_RefBasis_SC<Z_Archive> base, Z_RefBasis_SC<Z_Archive> target) {
  base_bo_archive_ = std::move(base);
  target_bo_archive_ = std::move(target);
}
