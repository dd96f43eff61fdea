/*
 * Checks that preferences survive a restart, a crash during a save, a failed save and a damaged
 * file. Store and Stored each build a new FilePreferences, so a value can pass between them only
 * through the file.
 */
#include <sys/resource.h>

#include <csignal>

#include "Host/Preferences/FilePreferences.h"
#include "Host/System/File.h"
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

using Host::FilePreferences;

namespace {

class Preferences : public EngineTest {
protected:
    void Store(const std::string& value) {
        FilePreferences preferences(file);
        preferences.SetString("key", value);
        preferences.Save();
    }
    Text Stored() { return FilePreferences(file).GetString("key"); }

    /// The kernel cuts a longer write short, and answers the next with SIGXFSZ.
    static void LimitFilesTo(rlim_t bytes) {
        // Only the soft limit is lowered; the hard one stays unlimited, so the test can raise it
        // again.
        const rlimit limit{bytes, RLIM_INFINITY};
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_FSIZE, &limit);
        setrlimit(RLIMIT_CORE, &noCore);
    }

    TemporaryFolder folder;
    // The folder does not exist yet, so the first save has to create it.
    std::filesystem::path file = folder / "new folder/preferences.json";
};

TEST_F(Preferences, OutliveTheProcessWhateverTheyHold) {
    Store("统\"\n\xFF");
    EXPECT_EQ(Stored(), "统\"\n\uFFFD");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Preferences, ACrashInTheMiddleOfASaveLeavesTheOldValues) {
    Store("old");
    // The statement runs in a child process, so the limit and the signal do not touch this one.
    EXPECT_EXIT((LimitFilesTo(1000), Store(std::string(2000, 'x'))), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Stored(), "old");
    Store("new");
    EXPECT_EQ(Stored(), "new");
}

TEST_F(Preferences, AFailedSaveIsReported) {
    Store("old");
    // With the signal ignored, the write past the limit returns an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    LimitFilesTo(1000);
    Store(std::string(2000, 'x'));
    // The limit holds for the whole process, so it is lifted before anything else is written.
    LimitFilesTo(RLIM_INFINITY);
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("E the preferences were not saved")));
    EXPECT_EQ(Stored(), "old");
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndReported) {
    for (const std::string damaged : {"", "{\"key\": \"val", "[1]", "{\"key\": 1}"}) {
        Host::ReplaceFile(file, damaged);
        EXPECT_TRUE(Stored().IsNull());
        // The first read moved the bad file away, so this one finds none and adds no second line
        // to the log.
        EXPECT_TRUE(Stored().IsNull());
        EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("E damaged preferences")));
        EXPECT_EQ(Host::ReadFile(file.string() + ".damaged"), damaged);
    }
}

}  // namespace
