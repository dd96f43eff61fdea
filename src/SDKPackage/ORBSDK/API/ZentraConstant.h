/*
 * Holds the zone choice for `ZentraCall::initTtraceSDK`, foreign by default there.
 */
#pragma once

class ZentraConstant {
public:
    enum class ZentraSDKZoneEnum { ZentraSDKZoneForeign = 0, ZentraSDKZoneDomestic = 1 };
};
