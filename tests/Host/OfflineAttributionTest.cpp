#include "Host/Sdks/OfflineAttribution.h"

#include "Boot/Tools/AppsFlyerMgr.h"
#include "Support/ShellTest.h"

using OfflineAttribution = EngineTest;

TEST_F(OfflineAttribution, AnswersOnALaterFrameFailsWithoutAKeyAndNeverLogsIt) {
    FakeJava java;
    FakePreferences preferences;
    Host::OfflineAttribution sdk("device");
    for (const auto& [key, tag] :
         {std::pair{"", "didReceiveConversionDataWithError "}, {"secret", "didReceiveConversionData "}}) {
        const auto manager = AppsFlyerMgr::Inst();
        manager->devKey = key;
        manager->EnableDebug(true);
        RunFrame();
        EXPECT_THAT(TakeLog(), Not(Contains(testing::AnyOf(HasSubstr(tag), HasSubstr("secret")))));
        // Destroyed before the answer is due. Destruction waits for the end of the frame, so the
        // manager can still hear it.
        manager->Owner()->Destroy();
        RunFrame();
        EXPECT_THAT(TakeLog(), ElementsAre(testing::AllOf(HasSubstr(tag), Not(HasSubstr("secret")))));
    }
    // The second round adds no further saved entry to the first one's.
    EXPECT_EQ(preferences.saved.size(), 1u);
}
