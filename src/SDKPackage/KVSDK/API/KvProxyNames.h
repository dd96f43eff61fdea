/*
 * Holds the name of one Java class and the names of its static methods as compile-time strings,
 * with no logic of its own. Java finds classes and methods by name at run time, so a string that
 * differs from the Java side by one letter still compiles and only fails once the call is made.
 * The constants are inline, so the source files that include this header share one definition of
 * each.
 */
#pragma once

/// The ad SDK's Java proxy class and its static methods.
namespace Vantor::KvProxyNames {

// Package first, with dots between the parts. JNI's own FindClass wants slashes, so whatever opens
// the class has to accept this form or convert it.
inline constexpr auto JavaClassName = "com.kv.sdk.hollen.KvVantorProxy";

inline constexpr auto JavaClassStaticMethod_InitSDK = "initSDK";
inline constexpr auto JavaClassStaticMethod_ShowTopBanner = "showTopBanner";
inline constexpr auto JavaClassStaticMethod_ShowBottomBanner = "showBottomBanner";
inline constexpr auto JavaClassStaticMethod_RemoveBanner = "removeBanner";
inline constexpr auto JavaClassStaticMethod_ShowInterstitial = "showInterstitial";
inline constexpr auto JavaClassStaticMethod_ShowRewardVideo = "showRewardVideo";
inline constexpr auto JavaClassStaticMethod_IsInterstitialReady = "isInterstitialReady";
inline constexpr auto JavaClassStaticMethod_IsRewardReady = "isRewardReady";
inline constexpr auto JavaClassStaticMethod_GrantConsent = "grantConsent";
inline constexpr auto JavaClassStaticMethod_RevokeConsent = "revokeConsent";
inline constexpr auto JavaClassStaticMethod_SetDebuggable = "setDebuggable";
inline constexpr auto JavaClassStaticMethod_ShowTestSuite = "showTestSuite";

// The bridge does not call these.
inline constexpr auto JavaClassStaticMethod_SetInterstitialCallbackAt = "setInterstitialCallbackAt";
inline constexpr auto JavaClassStaticMethod_SetRewardVideoLoadCallback = "setRewardVideoLoadCallback";
inline constexpr auto JavaClassStaticMethod_HideTopBanner = "hideTopBanner";
inline constexpr auto JavaClassStaticMethod_HideBottomBanner = "hideBottomBanner";
// Here and in the next two names the constant keeps the lower-case first letter of its string;
// only the string matters to Java.
inline constexpr auto JavaClassStaticMethod_updateAccessPrivacyInfoStatus = "updateAccessPrivacyInfoStatus";
inline constexpr auto JavaClassStaticMethod_getAccessPrivacyInfoStatus = "getAccessPrivacyInfoStatus";
inline constexpr auto JavaClassStaticMethod_notifyAccessPrivacyInfoStatus = "notifyAccessPrivacyInfoStatus";
inline constexpr auto JavaClassStaticMethod_ReportRDShowDid = "reportRDShowDid";
inline constexpr auto JavaClassStaticMethod_ReportRDRewardGiven = "reportRDRewardGiven";
inline constexpr auto JavaClassStaticMethod_ReportRDRewardCancel = "reportRDRewardCancel";
inline constexpr auto JavaClassStaticMethod_ReportRDRewardClick = "reportRDRewardClick";
inline constexpr auto JavaClassStaticMethod_ReportRDRewardClose = "reportRDRewardClose";
inline constexpr auto JavaClassStaticMethod_ReportILShowDid = "reportILShowDid";
inline constexpr auto JavaClassStaticMethod_ReportILClick = "reportILClick";
inline constexpr auto JavaClassStaticMethod_ReportILClose = "reportILClose";
inline constexpr auto JavaClassStaticMethod_IsReportOnlineEnable = "isReportOnlineEnable";
// The spelling is part of the lookup, so a tidier one here alone would name a different method.
inline constexpr auto JavaClassStaticMethod_ReportIvokePluginMethodReceive = "reportIvokePluginMethodReceive";

}  // namespace Vantor::KvProxyNames
