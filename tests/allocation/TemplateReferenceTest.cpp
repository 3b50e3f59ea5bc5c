// A pair that cannot be added leaves a template's two arrays in step.

#include "allocation/FailingAllocator.h"
#include "support/Testing.h"
#include "tarv/diff_packages/ZTarvDiffVorlageBezug.h"

namespace tarv::test {
namespace {

TEST(TemplateReference, ThatFindsNoMemoryAddsNoHalfPair) {
  // The failing allocation moves on by one with each round, until a round meets none to fail; by
  // then each allocation of the second add has failed once.
  for (std::int64_t nth = 1;; ++nth) {
    Z_TarvDiffVorlageBezugListe templates;
    // Added before the allocator is armed, so that only the second pair can fail.
    templates.AddVorlageBezug(L"T", Z_ID(-1), L"first");
    bool failed = false;
    {
      ArmedAllocator armed({.fail_nth = nth});
      try {
        templates.AddVorlageBezug(L"T", Z_ID(-2), L"a key too long to be held in place");
      } catch (const std::bad_alloc&) {
        failed = true;
      }
      // A failure must surface as bad_alloc; were it swallowed, the counts below would be held to
      // 2 instead of 1.
      ASSERT_EQ(failed, armed.HasFailed()) << nth;
    }
    const Z_TarvDiffVorlageBezug& known = *templates.GetElementByKey(L"T");
    EXPECT_EQ(known.GetVorlageBezugIDs().Anzahl(), failed ? 1 : 2) << nth;
    EXPECT_EQ(known.GetVorlageBezugKeys().Anzahl(), failed ? 1 : 2) << nth;
    if (!failed) break;
  }
}

}  // namespace
}  // namespace tarv::test
