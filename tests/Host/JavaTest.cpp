/*
 * Runs the bridge and both SDK proxies against a real JVM. Calls go out through JNI, and the Java
 * side writes each proxy call as a JSON line to a journal, which the tests compare with the
 * expected spelling. Answers come back from a Java thread, wait for a frame and end up in the list
 * of heard lines. That is why a test reads calls from the journal at once but has to await
 * answers.
 */
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Boot/GameBoot.h"
#include "Boot/Tools/ORBSDKMgr.h"
#include "Engine/Strings.h"
#include "Host/Java/JniBridge.h"
#include "Host/System/File.h"
#include "SDKPackage/EveryCall.h"
#include "Support/ShellTest.h"
#include "Support/TemporaryFolder.h"

using namespace Engine;
using namespace std::literals;
using testing::ThrowsMessage;
using Vantor::KVSDK;

namespace {

/// The real JVM, with its own checks of our use of JNI switched on and a heap that a leak would soon fill.
class Java : public EngineTest {
protected:
    // The order matters: the JVM reads its options once, when the bridge creates it, and its
    // output has to be captured from the start. The journal is emptied before the Java side can
    // write to it.
    void SetUp() override {
        setenv("JAVA_TOOL_OPTIONS", "-Xcheck:jni -Xmx16m", 1);
        testing::internal::CaptureStdout();
        Host::ReplaceFile(journal, "");
        bridge.emplace(Host::JniBridge::Options{JAVA_SIDE_JAR, journal, "the.package", 37, "abc", {}, {}});
    }

    // The bridge is a member and still stands here, so the captured text covers the test's own
    // calls and not the end of the JVM.
    void TearDown() override {
        EngineTest::TearDown();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "where the JVM writes its warnings";
    }

    /// The new lines of the journal, spelled as the fake spells calls.
    Lines TakeJournal(const std::string& proxy) {
        Lines calls;
        std::istringstream lines(Host::ReadFile(journal));
        for (std::string line; std::getline(lines, line);) {
            // Each line is one object with class, method and args. {"method":"m","args":["a",5]}
            // becomes m('a', 5): strings are quoted by Show, other values are written as JSON.
            const auto entry = nlohmann::json::parse(line);
            EXPECT_EQ(entry.at("class"), proxy);
            Lines arguments;
            for (const auto& argument : entry.at("args"))
                arguments.push_back(argument.is_string() ? Show(argument.get<std::string>()) : argument.dump());
            calls.push_back(format("{}({})", entry.at("method").get<std::string>(), join(arguments, ", ")));
        }
        // Emptied after reading, so that the next take sees new calls only.
        Host::ReplaceFile(journal, "");
        return calls;
    }

    // Drops older entries first, then makes one call at a time, so that an extra or missing entry
    // is pinned to its call. Each call is copied because its expected lines are changed: the
    // journal masks the secret.
    void ExpectInJournal(const std::vector<FacadeCall>& calls, const std::string& proxy) {
        TakeJournal(proxy);
        for (auto call : calls) {
            call.make();
            for (auto& expected : call.java)
                expected = ReplaceAll(expected, "secret", "***");
            EXPECT_EQ(TakeJournal(proxy), call.java);
        }
    }

    /// Runs frames until the Java side's thread has sent so many answers.
    Lines Await(std::size_t count) {
        // At least a millisecond a round gives the thread some 30 seconds. When they run out, the
        // short list is returned, so the caller's comparison fails instead of the test hanging.
        for (int i = 0; i < 30'000 && heard.size() < count; ++i, usleep(1000))
            RunFrame();
        return std::exchange(heard, {});
    }

    // Sets a property inside the running JVM, so it needs the bridge and holds for the rest of the
    // test.
    static void MakeSdksFail() {
        JavaClass("java.lang.System").CallStatic("setProperty", "ruvuvude.sdkFailure", "down");
    }

    TemporaryFolder folder;
    const std::filesystem::path journal = folder / "日志.jsonl";
    std::optional<Host::JniBridge> bridge;
    Lines heard;
    const ResultCallback success = Recorder(heard, "success");
    const ResultCallback fail = Recorder(heard, "fail");
};

TEST_F(Java, ArgumentsKeepTheirTypesAndChooseTheOverload) {
    const JavaClass string("java.lang.String");
    // The C++ type of an argument picks the overload, so -5 goes to the int one and true to the
    // boolean one.
    EXPECT_EQ(string.CallStatic<Text>("valueOf", -5), "-5");
    EXPECT_EQ(string.CallStatic<Text>("valueOf", true), "true");
    EXPECT_EQ(string.CallStatic<Text>("valueOf", Text()), "null") << "a plain null would reach the char[] overload";
    EXPECT_EQ(JavaClass("java.lang.Integer").GetStatic<std::int32_t>("MIN_VALUE"), INT32_MIN);
    EXPECT_TRUE(JavaClass("java.util.Objects").CallStatic<bool>("isNull", JavaObject()));
    // A null String comes back as a null Text, which is not the same as an empty one.
    EXPECT_EQ(JavaClass("java.lang.System").CallStatic<Text>("getProperty", "no such"), nullptr);
}

TEST_F(Java, AnyTextSurvivesTheWayThereAndBack) {
    const std::string text = "统😀\0\"\\\n."s;
    // Java counts in UTF-16 units. The first character takes one, so the emoji's surrogate pair
    // begins at index 1.
    EXPECT_EQ(JavaClass("java.lang.Character").CallStatic<std::int32_t>("codePointAt", text, 1), 0x1F600);
    // The stray byte is replaced on the way into Java, so the getter and the journal both show
    // U+FFFD.
    ZentraApi::setCustomerIdForAndroid(text + "\xFF");
    EXPECT_EQ(ZentraApi::getCustomerIdForAndroid(), text + "\uFFFD");
    EXPECT_EQ(TakeJournal("com.morv.hollen.ZentraProxy").at(0), "setCustomerId('" + text + "\uFFFD')");

    ZentraApi::initTraceSDK("p", "c");
    // The same text now also returns through a callback from the Java thread.
    ZentraApi::getConversionData(text, success, fail);
    EXPECT_THAT(Await(1), ElementsAre("success " + Show(text)));
}

TEST_F(Java, AFailureSaysWhatItWasAndLeavesTheBridgeUsable) {
    const JavaClass integer("java.lang.Integer");
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { JavaClass("no.Such"); }, "ClassNotFoundException: no.Such"},
        {[&] { integer.CallStatic("noSuch"); }, "NoSuchMethodException: java.lang.Integer.noSuch"},
        {[&] { integer.CallStatic("parseInt", 5); }, "NoSuchMethodException: java.lang.Integer.parseInt[int]"},
        {[&] { integer.GetStatic<Text>("noSuch"); }, "NoSuchFieldException: noSuch"},
        {[&] { integer.CallStatic("parseInt", "统"); }, "NumberFormatException: For input string: \"统\""},
        {[&] { integer.CallStatic<bool>("parseInt", "5"); }, "parseInt did not give a bool"},
        {[] { JavaObject().Call("finish"); }, "finish was asked of a null Java object"},
    };
    for (const auto& [call, message] : cases)
        EXPECT_THAT(call, ThrowsMessage<JavaError>(HasSubstr(message)));
    // A Java exception left pending would spoil the next JNI call, so this one shows that the
    // failures were cleared.
    EXPECT_EQ(integer.CallStatic<std::int32_t>("parseInt", "5"), 5);
}

TEST_F(Java, AHundredThousandCallsLeakNoReference) {
    // A kilobyte each time, so that keeping the argument, the result or the exception would overrun the heap.
    const std::string kilobyte(1024, 'x');
    const JavaClass optional("java.util.Optional");
    // Some 50 megabytes pass through a heap of 16. The assertions stop at the first failure rather
    // than report thousands.
    for (int i = 0; i < 50'000; ++i) {
        ASSERT_EQ(optional.CallStatic<JavaObject>("of", kilobyte).Call<Text>("get"), kilobyte);
        // Every second round is enough: 25,000 exceptions with a kilobyte each still exceed the
        // heap.
        if (i % 2 == 0) {
            ASSERT_THROW(JavaClass("java.lang.Integer").CallStatic("parseInt", kilobyte), JavaError);
        }
    }
}

TEST_F(Java, TheDevicesClassesAnswerTheBoot) {
    const FakeApplication app;
    // Both values are the ones given to the bridge's options in SetUp.
    EXPECT_EQ(GameBoot::GetAppVersionCode(), 37);
    EXPECT_EQ(ORBSDKMgr::Inst()->GetAndroidID(), "abc");
}

TEST_F(Java, EveryAnalyticsCallReachesItsProxyAndNoSecretItsJournal) {
    ZentraApi::initTraceSDKWithCallback("p", "c", success, fail);
    // Waits for the start to be answered before the calls are made, so its line cannot mix with
    // theirs.
    EXPECT_THAT(Await(1), ElementsAre("success 'abc'"));
    ExpectInJournal(kAnalyticsCalls, "com.morv.hollen.ZentraProxy");
}

TEST_F(Java, TheAnalyticsProxyAnswersEveryRequestEitherWay) {
    ZentraApi::initTraceSDK("p", "c");
    for (const std::string outcome : {"success", "fail 'down'"}) {
        for (const auto& [stem, request] : kDataRequests) {
            request(success, fail);
            EXPECT_THAT(Await(1), ElementsAre(StartsWith(outcome))) << stem;
        }
        // The first pass runs with working SDKs. The property set here makes the second pass fail,
        // and setting it again at the end changes nothing.
        MakeSdksFail();
    }
}

TEST_F(Java, EveryAdCallReachesItsProxyWhichPlaysEachAdToItsEnd) {
    const auto hear = [this](const char* name) { return Recorder(heard, name); };
    KVSDK::initSdk(success, fail);
    // The click callbacks are left null, as no click is expected. All callbacks are set before the
    // calls that show ads.
    KVSDK::setRewardCallback(hear("open"), nullptr, hear("close"), hear("reward"));
    KVSDK::setInterstitialCallback(hear("cover"), nullptr, hear("uncover"));
    KVSDK::setBannerCallback(hear("banner"), nullptr);
    ExpectInJournal(kAdCalls, "com.kv.sdk.hollen.KvVantorProxy");
    // Eleven lines: one for the start, three for each of two rewarded ads, two for the
    // interstitial and two for banners. The reward comes before the close.
    EXPECT_THAT(Await(11), ElementsAre("success 'success'", "open '' ''", "reward '' ''", "close '' ''",
                                       StartsWith("open"), StartsWith("reward"), StartsWith("close"), "cover 'a' ''",
                                       "uncover 'a' ''", "banner 'a' ''", "banner 'a' ''"));
}

TEST_F(Java, BothSdksCanFailToStart) {
    MakeSdksFail();
    KVSDK::initSdk(success, fail);
    ZentraApi::initTraceSDKWithCallback("p", "c", success, fail);
    // The two lines are equal, so it does not matter which SDK answers first.
    EXPECT_EQ(Await(2), Lines(2, "fail 'down'"));
    EXPECT_FALSE(KVSDK::isRewardReady() || ZentraApi::isTraceSDKInited());
}

}  // namespace
