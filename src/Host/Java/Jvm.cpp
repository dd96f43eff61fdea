#include "Host/Java/Jvm.h"

#include <cstdlib>

#include "Engine/Format.h"
#include "Engine/ScopeExit.h"
#include "Engine/Services/Java.h"
#include "Engine/Utf16.h"

using namespace Engine;

namespace Host {

Jvm::LocalFrame::LocalFrame(const Jvm& jvm, std::size_t extraReferences) : env(jvm.env) {
    constexpr std::size_t usual = 16;
    jvm.Checked(env->PushLocalFrame(static_cast<jint>(usual + extraReferences)));
}

Jvm Jvm::Start(std::vector<std::string> options) {
    // For a quick start and a small heap. Left alone, that would begin at a 64th of the machine's memory, and garbage
    // would touch page after page before the first collection; it can still grow. -Xrs leaves Ctrl-C to the app.
    options.insert(options.end(),
                   {"-Xms8m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData", "-Xrs"});
    std::vector<JavaVMOption> list;
    list.reserve(options.size());
    for (auto& option : options)
        list.push_back({option.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(list.size()), list.data(), JNI_FALSE};

    // The JVM reads file names in the encoding of the locale that it starts under, and sets that locale for us too.
    const Text locale = std::getenv("LC_ALL");
    setenv("LC_ALL", "C.UTF-8", 1);
    const ScopeExit restore([&] { locale.IsNull() ? unsetenv("LC_ALL") : setenv("LC_ALL", locale.Str().c_str(), 1); });

    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (const jint status = JNI_CreateJavaVM(&machine, &env, &arguments); status != JNI_OK)
        throw JavaError(format("the JVM did not start: JNI status {}", status));
    return Jvm(static_cast<JNIEnv*>(env));
}

Jvm::Class Jvm::FindClass(const char* name) const {
    const LocalFrame frame(*this);
    return {*this, Checked(env->FindClass(name), name)};
}

jmethodID Jvm::Method(const Class& type, const char* name, const char* signature) const {
    return Checked(env->GetMethodID(type.Get(), name, signature), name);
}

jmethodID Jvm::StaticMethod(const Class& type, const char* name, const char* signature) const {
    return Checked(env->GetStaticMethodID(type.Get(), name, signature), name);
}

jstring Jvm::ToJava(std::string_view text) const {
    const std::u16string units = ToUtf16(text);
    return Checked(env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
}

Text Jvm::FromJava(jstring text) const {
    if (!text)
        return nullptr;
    const jsize length = env->GetStringLength(text);
    std::u16string units(length, u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return FromUtf16(units);
}

void Jvm::ThrowPending(std::string_view subject) const {
    const jthrowable exception = env->ExceptionOccurred();
    env->ExceptionClear();
    const jmethodID toString = env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const auto description = static_cast<jstring>(env->CallObjectMethod(exception, toString));
    // Describing it can fail in turn, when the heap is full.
    env->ExceptionClear();
    throw JavaError(format("{}: {}", subject, FromJava(description).Or("a Java exception")));
}

}  // namespace Host
