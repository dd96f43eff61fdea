#pragma once

#include "Engine/OnePerProcess.h"

/// Base of a plain class that exists once: `class Wallet : public Singleton<Wallet>`.
template <class T>
class ONE_PER_PROCESS Singleton {
public:
    /// Made on first use and never destroyed, so it can still be used while the process exits.
    static T& Inst() {
        if (!_Inst)
            _Inst = new T();
        return *_Inst;
    }

private:
    static inline T* _Inst = nullptr;
};
