#pragma once

#include <string>

#include "Engine/Services/Service.h"
#include "Engine/Text.h"

namespace Engine {

/// String settings that outlive the process.
class ONE_PER_PROCESS Preferences : public Service<Preferences> {
public:
    /// Null for a key that was never set.
    virtual Text GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, std::string value) = 0;

    /// Stores all values in one step: a crash leaves the old ones or the new. A save that fails goes to
    /// `ReportFailure`, and the values stay in memory for the next.
    virtual void Save() = 0;
};

}  // namespace Engine
