#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text.h"

namespace Host {

/// One thread's handle on the JVM. It turns a pending Java exception into an `Engine::JavaError`.
class Jvm {
public:
    /// A reference that outlasts its frame. Null stays null.
    template <class T>
    class Global {
    public:
        Global(const Jvm& jvm, T local) : env(jvm.env), reference(static_cast<T>(env->NewGlobalRef(local))) {}
        Global(const Global&) = delete;
        Global& operator=(const Global&) = delete;
        ~Global() { env->DeleteGlobalRef(reference); }

        T Get() const { return reference; }

    private:
        JNIEnv* env;
        T reference;
    };
    using Class = Global<jclass>;

    /// Releases the local references made during its life. Nothing else would: the main thread never returns to Java.
    class LocalFrame {
    public:
        explicit LocalFrame(const Jvm& jvm, std::size_t extraReferences = 0);
        LocalFrame(const LocalFrame&) = delete;
        LocalFrame& operator=(const LocalFrame&) = delete;
        ~LocalFrame() { env->PopLocalFrame(nullptr); }

    private:
        JNIEnv* env;
    };

    static Jvm Start(std::vector<std::string> options);
    explicit Jvm(JNIEnv* env) : env(env) {}

    JNIEnv* operator->() const { return env; }

    /// The result of a JNI call, unless that has raised an exception. `subject` goes in front of the error's text.
    template <class T>
    T Checked(T result, std::string_view subject = "JNI") const {
        if (env->ExceptionCheck())
            ThrowPending(subject);
        return result;
    }

    Class FindClass(const char* name) const;
    jmethodID Method(const Class& type, const char* name, const char* signature) const;
    jmethodID StaticMethod(const Class& type, const char* name, const char* signature) const;

    template <class Function>
    void Bind(const Class& type, const char* name, const char* signature, Function* function) const {
        const JNINativeMethod method{const_cast<char*>(name), const_cast<char*>(signature),
                                     reinterpret_cast<void*>(function)};
        Checked(env->RegisterNatives(type.Get(), &method, 1), name);
    }

    // Strings cross as UTF-16. JNI's own "UTF" spells NUL and emoji in a way that nothing else reads.
    jstring ToJava(std::string_view text) const;
    Engine::Text FromJava(jstring text) const;

private:
    [[noreturn]] void ThrowPending(std::string_view subject) const;

    JNIEnv* env;
};

}  // namespace Host
