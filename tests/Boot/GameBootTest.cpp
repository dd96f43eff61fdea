/*
 * Runs the app's own boot scene over fake content, modules, Java and preferences, and compares
 * what the boot asked of them, logged, showed and reported. The fixture builds the scene and
 * records label changes; a test then sets up the fakes, usually calls `Start`, and moves time on
 * with `RunFrame` and `RunFor`. The `Take` calls empty what they return, so each expectation
 * covers only the stretch since the one before. The last test needs no scene and checks the size
 * text alone.
 */
#include "Boot/GameBoot.h"

#include "App/BootScene.h"
#include "Boot/Tools/BootSettings.h"
#include "Boot/Tools/EventCenter.h"
#include "Engine/Ui/Screen.h"
#include "Support/FakeContent.h"
#include "Support/ShellTest.h"

using namespace Engine;
using testing::IsSupersetOf;
using testing::Pair;

/// The private operations that no boot reaches, or reaches with only a few of their inputs.
struct GameBootAccess {
    // A static function, called directly; the others are member pointers and need `std::invoke`
    // with a `GameBoot`.
    static constexpr auto GetFileSizeText = &GameBoot::GetFileSizeText;
    static constexpr auto PopWin = &GameBoot::PopWin;
    static constexpr auto ProProgressComplete = &GameBoot::ProProgressComplete;
    static constexpr auto LoadAssets = &GameBoot::LoadAssets;
    static constexpr auto BtnAppReset = &GameBoot::BtnAppReset;
    static constexpr auto SetVersion = &GameBoot::SetVersion;
};

namespace {

// The order counts: the size and download calls are compared as whole texts, and `LoadAssets` ends
// with the last label.
const std::string kLabels = "dll,default,meta,bldg,ico,config,uires,common,scenes,zdyexcel,start";
const std::string kModule = "Assets/Dll/HotUpdate/HotUpdate.dll.bytes";
const std::string kManager = "Assets/RuntimeAssets/Prefabs/GameManager.prefab";
const std::string kPrefix = "http://cdn/Android/catalog/";

/// The app's own loading screen over fake services.
class Boot : public ShellTest {
protected:
    Boot() {
        // Has to come before the scene loads: the prefix made from it is saved before the first
        // frame.
        BootSettings::Current().contentUrl = "http://cdn";
        Scene::Load(BootApp::BuildBootScene);
        boot = Scene::Find("GameBoot")->GetComponent<GameBoot>();
        Label::SetObserver([this] {
            for (auto [label, seen] : {std::pair{boot->stausTxt, &statuses}, {boot->infoText, &infos}}) {
                // Reads both labels at any label's change and keeps a text only if it differs from
                // the last one kept. A label that starts out empty adds nothing, but one that is
                // cleared later adds an empty entry.
                if (label->GetText() != (seen->empty() ? "" : seen->back()))
                    seen->push_back(label->GetText());
            }
        });
    }

    /// The first frame, after which the log is switched on again and the start's own calls are out of the way.
    void Start() {
        RunFrame();
        Log::SetEnabled(true);
        TakeLog();
        java.TakeCalls();
    }

    /// Where a widget is drawn, if it is.
    static std::optional<Rect> Place(const Ref<Widget>& wanted) {
        // A hidden widget gives no value, so `Click` and `Bar`, which call `value()`, fail the
        // test instead of going on with a made-up place.
        for (const auto& [widget, rect] : Screen::VisibleWidgets()) {
            if (widget == wanted)
                return rect;
        }
        return std::nullopt;
    }

    static void Click(const Ref<Button>& button) {
        // Five units in from the origin, so the button has to be larger than that both ways. Press
        // and release are at the same point.
        const Vector2 point = Place(button).value().origin + Vector2{5, 5};
        Screen::Click(point, point);
    }

    float Fill() const { return boot->Progressbar->Owner()->GetComponent<Transform>()->localScale.x; }

    /// The progress that the fill and the marker agree on.
    float Bar() const {
        // The marker's centre has to lie on the right edge of the fill, to within 0.01.
        const Rect fill = Place(boot->Progressbar).value();
        const Rect marker = Place(boot->imgl->Owner()->GetComponent<Image>()).value();
        EXPECT_NEAR(marker.origin.x + marker.size.x / 2, fill.origin.x + fill.size.x, 0.01);
        return Fill();
    }

    std::ptrdiff_t Count(const std::string& call) const { return std::ranges::count(content.calls, call); }

    // Members are constructed before the constructor's body runs, so the fakes exist by the time
    // the scene loads.
    FakeContent content;
    FakeModules modules;
    Ref<GameBoot> boot;
    Lines statuses, infos;
};

TEST_F(Boot, StartsQuietlyAndBeginsToLoadATenthOfASecondLater) {
    EXPECT_THAT(preferences.saved, ElementsAre(Pair("BootUrlPrefix", "http://cdn/Android/catalog")));
    RunFor(100ms);
    EXPECT_EQ(boot->versionText->GetText(), "1.2.0:37");
    EXPECT_THAT(java.TakeCalls(), ElementsAre("getPackageManager()", "getPackageName()", "getPackageInfo('name', 0)",
                                              "enalbeDebugMode(false)", StartsWith("initTrace("), "logKey('T011')",
                                              "logKey('T01_START')"));
    EXPECT_FALSE(Place(boot->popwincontext));
    EXPECT_EQ(Bar(), 0);
    // The delay is not over after 100 ms; the very next frame makes the first request.
    EXPECT_THAT(content.calls, IsEmpty());
    RunFrame();
    EXPECT_THAT(content.calls, ElementsAre("check"));
    RunFor(1s);
    // This test doesn't call `Start`, so the log stays as the boot left it and the whole second
    // adds no further line.
    EXPECT_THAT(TakeLog(), ElementsAre("I Check Start begin"));
}

TEST_F(Boot, GoesOnWithoutAVersionCode) {
    // Early enough, although the scene is loaded already: the version code is read later than
    // that.
    java.failing = "getPackageInfo";
    // The direct call throws, while the boot itself shows 0 as the code and carries on.
    EXPECT_THROW(GameBoot::GetAppVersionCode(), JavaError);
    RunFor(1s);
    EXPECT_EQ(boot->versionText->GetText(), "1.2.0:0");
    EXPECT_EQ(Count("instantiate " + kManager), 1);
}

TEST_F(Boot, WithNothingToDownloadRegistersTheMetadataLoadsTheModuleAndHandsOver) {
    Start();
    RunFor(1s);
    Lines calls{"check", "size " + kLabels};
    Lines log{"I check catalog begin", "I catalogs:0", "I 等待進入下載", "I downloadsize:0"};
    for (const std::string name :
         {"Collections", "BootTools", "Tween", "Json", "Base", "BaseExtras", "Tasks", "Content", "ContentResources",
          "EngineJava", "EngineCore", "EngineJson", "BaseCore"}) {
        calls.push_back("load Assets/Dll/Meta/" + name + ".dll.bytes");
        // The fake refuses this one record. The result is only logged, and the names after it are
        // still loaded.
        log.push_back("I LoadMetadataForAOTAssembly:" + name +
                      ".dll. ret:" + (name == "Collections" ? "BadRecord" : "Ok"));
    }
    calls.insert(calls.end(), {"load " + kModule, "instantiate " + kManager});
    log.insert(log.end(), {"I 加载Dll:" + kModule, "I OnGetMainAssembly", "I 发送统计:T012", "I 发送统计:T012_LOADING",
                           "I GameManager 加载完成!"});
    EXPECT_EQ(content.calls, calls);
    EXPECT_EQ(TakeLog(), log);
    EXPECT_THAT(modules.loaded, ElementsAre(kModule));
    EXPECT_THAT(statuses, ElementsAre("CHECK FOR UPDATES", "Enter the game", "UPDATING...."));
    EXPECT_THAT(java.TakeEvents(), ElementsAre("T012", "T012_LOADING"));
    // There are thirteen metadata files, and the bar stops one thirteenth short of full.
    EXPECT_EQ(Bar(), 12.f / 13);
    // Thirteen metadata files, the module and the manager make 15.
    EXPECT_EQ(content.held.size(), 15u) << "the files and the main manager stay loaded, and nothing else";

    content.PassThroughHook(kPrefix + "a.bundle");
    boot->CheckCatalogAsync().Forget();
    EXPECT_THAT(TakeLog(), IsEmpty()) << "the hook is gone, and the check stands";
}

TEST_F(Boot, UpdatesTheChangedCatalogsAndShowsADownloadOfMoreThan2GiB) {
    content.changedCatalogs = {"a", "b"};
    // 6 × 2^30 = 6442450944 bytes, which no 32-bit integer holds. The `LL` makes the shift itself
    // 64 bits wide.
    content.downloadSize = 6LL << 30;
    Start();
    RunFor(300ms);
    EXPECT_THAT(content.calls, ElementsAre("check", "update a,b", "size " + kLabels, "download " + kLabels));
    // The download stands at half here, which is also where 3.00G of 6.00G comes from.
    EXPECT_EQ(Bar(), 0.5f);
    RunFor(1s);
    EXPECT_THAT(infos, ElementsAre("3.00G/6.00G", ""));
    EXPECT_THAT(statuses, ElementsAre("CHECK FOR UPDATES", "UPDATE COMPLETED!", "Enter the game", "UPDATING...."));
    EXPECT_THAT(java.TakeEvents(), ElementsAre("T011E", "T012", "T012_LOADING"));
    EXPECT_THAT(TakeLog(), IsSupersetOf({"I catalogs:2", "I Updatecatalogs begin", "I downloadsize:6442450944",
                                         "I dowload begin", "I download finish", "I download success!"}));
    // The same 15 as without a download, so the update and the download leave nothing held.
    EXPECT_EQ(content.held.size(), 15u);
}

TEST_F(Boot, RetriesOnlyTheDownloadHalfASecondAfterItSawItFail) {
    // A failed catalog check counts as no changes, and the flow goes on to the size.
    content.unavailable = {"catalog"};
    content.downloadSize = 1;
    content.downloadsToFail = 2;
    Start();
    // Stops at the first failure's event and uses it up, so the list further down starts with the
    // second `T013`.
    while (java.TakeEvents().empty())
        RunFrame();
    EXPECT_THAT(TakeLog(), IsSupersetOf({"I catalogs:0", "E download failed! error:no route"}));
    // One frame short of the half second: the retry may not have begun yet.
    RunFor(490ms);
    EXPECT_EQ(Count("download " + kLabels), 1);
    RunFrame();
    EXPECT_EQ(Count("download " + kLabels), 2);
    RunFor(3s);
    EXPECT_THAT(java.TakeEvents(), ElementsAre("T013", "T011E", "T012", "T012_LOADING"));
    // One check and one size request in all, so a retry repeats neither.
    EXPECT_EQ(Count("check") + Count("size " + kLabels), 2);
    EXPECT_FALSE(Place(boot->popwincontext));
}

TEST_F(Boot, AfterFiveFailuresOffersToReconnectAndFromThenOnAfterEach) {
    content.downloadSize = 1;
    // Five failures use up the first flow, the sixth meets the first reconnect, and the seventh
    // download succeeds.
    content.downloadsToFail = 6;
    Start();
    RunFor(10s);
    // The hand-over events follow the fifth failure even though the pop-up is open.
    EXPECT_THAT(java.TakeEvents(), ElementsAre("T013", "T013", "T013", "T013", "T013", "T012", "T012_LOADING"));
    EXPECT_EQ(boot->popwincontext->GetText(), "Version update failed. Please check the network settings.");
    EXPECT_FALSE(Place(boot->Btn_Google));

    Click(boot->Btn_Conect);
    EXPECT_FALSE(Place(boot->popwincontext));
    EXPECT_EQ(Bar(), 0);
    // Reconnecting waits 1.5 s: nothing new after 1490 ms, the second check one frame later.
    RunFor(1490ms);
    EXPECT_EQ(Count("check"), 1);
    RunFrame();
    EXPECT_EQ(Count("check"), 2);
    RunFor(10s);
    // A single `T013` this time: the failure count carries over from the first flow, so the sixth
    // failure brings the offer at once.
    EXPECT_THAT(java.TakeEvents(), ElementsAre("T013", "T012", "T012_LOADING"));

    Click(boot->Btn_Conect);
    RunFor(10s);
    EXPECT_THAT(java.TakeEvents(), ElementsAre("T011E", "T012", "T012_LOADING"));
    // Each of the three flows reached the hand-over, with or without its download.
    EXPECT_EQ(Count("instantiate " + kManager), 3);
}

TEST_F(Boot, ASecondConnectReplacesAWaitingOneButNotARunningOne) {
    Start();
    // Takes the place of the start's own wait of a tenth of a second; had that gone on, a check
    // would show up within the next 190 ms.
    boot->Connect(0.2f);
    RunFor(190ms);
    EXPECT_THAT(content.calls, IsEmpty());
    RunFor(50ms);
    // The first flow is past its wait by now, so this one runs beside it.
    boot->Connect(0);
    RunFor(1s);
    // Two managers but one check: the second flow relies on the check already made.
    EXPECT_EQ(Count("check"), 1);
    EXPECT_EQ(Count("instantiate " + kManager), 2);
}

TEST_F(Boot, HandsOverWithoutTheFilesThatAreMissingAndSaysThatItFailed) {
    content.unavailable = {"Assets/Dll/Meta/BootTools.dll.bytes", kModule, kManager};
    Start();
    RunFor(1s);
    // Thirteen metadata files less the missing one.
    EXPECT_EQ(modules.records.size(), 12u);
    EXPECT_THAT(modules.loaded, IsEmpty());
    EXPECT_THAT(java.TakeEvents(), ElementsAre("T012", "T012_LOADING"));
    const Lines log = TakeLog();
    // Once for the metadata file and once for the module; the manager has its own message at the
    // end.
    EXPECT_THAT(log, Contains("E Request dll fail! State:Failed").Times(2));
    EXPECT_THAT(log, Not(Contains(HasSubstr("加载完成"))));
    EXPECT_EQ(log.back(), "E GameManager could not be instantiated: no route");
}

TEST_F(Boot, AModuleThatTheRuntimeRefusesEndsTheFlowWithAReport) {
    modules.refuses = true;
    Start();
    RunFor(1s);
    EXPECT_EQ(TakeLog().back(), "E no module");
    // The flow stops before the status changes to `UPDATING....` and before either hand-over
    // event.
    EXPECT_EQ(statuses.back(), "Enter the game");
    EXPECT_THAT(java.TakeEvents(), IsEmpty());
}

TEST_F(Boot, OutlivesItsScreenWhenTheGameLoadsASceneInTheMiddleOfAFlow) {
    content.downloadSize = 1;
    Start();
    RunFor(200ms);
    // Replaces the boot's scene while the download is still under way.
    Scene::Load([](Scene::Builder&) {});
    // The progress event can still arrive after the screen has gone, and may not cause an error.
    EventCenter::Boardcast("INIT_LOADPRO", 1.f);
    RunFor(1s);
    EXPECT_THAT(TakeLog(), Not(Contains(StartsWith("E "))));
    // The flow ran on to its last status without its scene.
    EXPECT_EQ(statuses.back(), "UPDATING....");
}

TEST_F(Boot, TheGameMovesTheBarUntilTheExit) {
    Start();
    for (const float progress : {0.f, 0.125f, 0.994f, 1.5f}) {
        EventCenter::Boardcast("INIT_LOADPRO", progress);
        EXPECT_EQ(Bar(), progress);
    }
    boot->Exit();
    EventCenter::Boardcast("INIT_LOADPRO", 0.5f);
    // Percentages are rounded, 12.5 up to 13, and not capped at 100. The 0.5 sent after `Exit`
    // appears neither here nor in the log.
    EXPECT_THAT(infos, ElementsAre("0%", "13%", "99%", "150%"));
    EXPECT_THAT(TakeLog(), ElementsAre("I init_0", "I init_0.125", "I init_0.994", "I init_1.5"));
    EXPECT_TRUE(app.hasQuit);
}

TEST_F(Boot, ReportsPauseAndResume) {
    Start();
    Scene::NotifyPause(true);
    Scene::NotifyPause(false);
    EXPECT_THAT(java.TakeCalls(), ElementsAre("onAppPause()", "onAppResume()"));
}

TEST_F(Boot, PointsABundleRequestAtItsPackagedCopy) {
    const std::string copy = "/app/assets/LocalBundles/sub/a.bundle";
    const std::string url = kPrefix + "sub/a.bundle";
    // The five lines of one lookup; only the result of the file test and the final outcome differ
    // between the cases.
    const auto lines = [&](const std::string& test, const std::string& outcome) {
        return Lines{"I request.url:" + url, "I 检查本地的文件.bundlename:sub/a.bundle", "I load path" + copy,
                     test + copy, outcome + copy};
    };
    EXPECT_EQ(content.PassThroughHook(url), url);
    EXPECT_EQ(TakeLog(), lines("I 文件不存在", "I  No Exists "));
    app.files = {copy};
    EXPECT_EQ(content.PassThroughHook(url), copy);
    EXPECT_EQ(TakeLog(), lines("I 文件存在----", "I 从本地加载.url:"));
    // A folder path that ends in a slash has to give the same copy, without a doubled slash.
    app.info.streamingAssetsPath += '/';
    // The prefix is taken out wherever it occurs, which leaves `sub/a.bundle` here too.
    EXPECT_EQ(content.PassThroughHook(kPrefix + "sub/" + kPrefix + "a.bundle"), copy);

    content.downloadSize = 1;
    RunFor(300ms);
    // Once a bundle has come from the package, this text stands in for the byte counts during a
    // download.
    EXPECT_THAT(infos, ElementsAre("Load resources locally"));
    EXPECT_EQ(Bar(), 0.5f);
}

TEST_F(Boot, LeavesAloneWhatIsNoBundleOrWouldLeadOutOfTheFolder) {
    // With a yes for any file, only the name itself can be the reason for a refusal.
    app.everyFileExists = true;
    // In turn: another extension, the extension in capitals, an absolute path, a step up at the
    // start, and a path whose steps up outnumber the folders before them.
    for (const char* name : {"catalog.signed", "a.BUNDLE", "/etc/a.bundle", "../a.bundle", "sub/../../a.bundle"})
        EXPECT_EQ(content.PassThroughHook(kPrefix + name), kPrefix + name);
    // Two dots inside a longer name are no step up, so this one is accepted.
    EXPECT_EQ(content.PassThroughHook(kPrefix + "a..b/..bundle"), "/app/assets/LocalBundles/a..b/..bundle");
}

TEST_F(Boot, RestartsThroughTheInstalledPackagesLaunchIntent) {
    app.info.isEditor = true;
    GameBoot::ResartApp();
    EXPECT_THAT(TakeLog(), ElementsAre("I  ResartApp"));
    // In the editor the call ends after its log line and opens no Java class.
    EXPECT_THAT(java.opened, IsEmpty());

    app.info.isEditor = false;
    std::invoke(GameBootAccess::PopWin, *boot, "message", 0);
    std::invoke(GameBootAccess::BtnAppReset, *boot);
    EXPECT_FALSE(Place(boot->popwincontext));
    // The order matters: the new start is requested before the activity finishes, and the process
    // is killed last.
    EXPECT_THAT(java.TakeCalls(), ElementsAre("getPackageManager()", "getLaunchIntentForPackage('installed.package')",
                                              "setFlags(268468224)", "startActivity(<getLaunchIntentForPackage>)",
                                              "finish()", "myPid()", "killProcess(4711)"));

    java.failing = "startActivity";
    EXPECT_THROW(GameBoot::ResartApp(), JavaError);
    // The exception leaves before `finish()`, so a failed restart doesn't close the running
    // activity.
    EXPECT_THAT(java.TakeCalls(), Not(Contains("finish()")));
}

TEST_F(Boot, ThePopUpCanOfferTheStoreInstead) {
    BootSettings::Current().storeUrl = "https://store";
    std::invoke(GameBootAccess::PopWin, *boot, "first", 1);
    // The second call replaces the first one's text and leaves only the store button.
    std::invoke(GameBootAccess::PopWin, *boot, "second", 2);
    EXPECT_EQ(boot->popwincontext->GetText(), "second");
    EXPECT_FALSE(Place(boot->Btn_Conect));
    Click(boot->Btn_Google);
    EXPECT_THAT(app.openedUrls, ElementsAre("https://store/store/apps/details?id=com.quorvane.idle.ruvuvude.gp"));

    std::invoke(GameBootAccess::SetVersion, *boot, "2.0");
    EXPECT_THAT(preferences.saved, Contains(Pair("version", "2.0")));
}

TEST_F(Boot, CanFillTheBarInTwentySteps) {
    Start();
    // Puts the boot's own flow off by 100 s, so that nothing else moves the bar.
    boot->Connect(100);
    std::invoke(GameBootAccess::ProProgressComplete, *boot);
    EXPECT_EQ(Bar(), 0.05f);
    // The first step comes at once and the rest 100 ms apart: the nineteenth, 0.95, at 1.8 s and
    // the twentieth at 1.9 s.
    RunFor(1890ms);
    EXPECT_NEAR(Bar(), 0.95, 1e-5);
    RunFor(1s);
    // Twenty additions of `0.05f` land one float above 1. The value also shows that no further
    // step follows.
    EXPECT_EQ(Bar(), 1.0000001f);
}

TEST_F(Boot, CanLoadOneAssetOfEachLabel) {
    Start();
    boot->Connect(100);
    // A label that can't be loaded still takes up its share of the progress.
    content.unavailable = {"meta"};
    std::invoke(GameBootAccess::LoadAssets, *boot).Forget();
    RunFor(1s);
    // Eleven labels, each seen half done: (i + 0.5) / 11 gives 4.5 for the first, shown as 5%, and
    // 13.6 for the second, shown as 14%. The last entry marks the end.
    EXPECT_THAT(infos, ElementsAre("5%", "14%", "23%", "32%", "41%", "50%", "59%", "68%", "77%", "86%", "95%", "100%"));
    EXPECT_THAT(statuses, ElementsAre("LOADING FILE!"));
    EXPECT_EQ(content.calls.back(), "template start");
    EXPECT_THAT(content.held, IsEmpty());
}

// The number of digits, without the sign, picks the unit: 999 stays in bytes, while 1000 is
// already KB.
TEST(SizeText, ChangesItsUnitByDecimalDigitsAndDividesByPowersOf1024) {
    // KB uses whole-number division that cuts towards zero: 1000 / 1024 gives 0, 999999 / 1024
    // gives 976, and -2047 / 1024 gives -1. Larger units keep their fraction: 1179648 / 2^20 =
    // 1.125, shown as 1.13. Nine digits already mean G, so 999999999 gives 0.93. `INT64_MIN` has
    // no positive counterpart in 64 bits and still has to work: -2^63 / 2^40 = -8388608.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.00B"},
        {999, "999.00B"},
        {1000, "0.00KB"},
        {1024, "1.00KB"},
        {999'999, "976.00KB"},
        {1'000'000, "0.95M"},
        {1'179'648, "1.13M"},
        {999'999'999, "0.93G"},
        {1LL << 31, "2.00G"},
        {1LL << 40, "1.00T"},
        {-1000, "0.00KB"},
        {-2047, "-1.00KB"},
        {INT64_MIN, "-8388608.00T"},
    };
    for (const auto& [size, text] : cases)
        EXPECT_EQ(GameBootAccess::GetFileSizeText(size), text);
}

}  // namespace
