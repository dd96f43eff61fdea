/*
 * Provides one settings object, built on first use and then shared.
 */
#include "Boot/Tools/BootSettings.h"

BootSettings& BootSettings::Current() {
    static BootSettings settings;
    return settings;
}
