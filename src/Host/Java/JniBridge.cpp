/*
 * Carries calls between the engine and one JVM. The constructor starts the JVM, fills `runtime`
 * with the classes and members needed, and binds the player class's native methods; the rest reads
 * `runtime`, so a JniBridge must exist first. Outgoing calls pass a class, an instance and a
 * member's name to static methods of the Java bridge class, with values converted on both ways.
 * Incoming calls other than Kill go through RunForJava, which turns C++ exceptions into Java ones.
 */
#include "Host/Java/JniBridge.h"

#include <cstdio>
#include <cstdlib>

#include "Engine/Failure.h"
#include "Engine/Format.h"
#include "Engine/Scene/Messages.h"
#include "Host/Java/Jvm.h"

using namespace Engine;

namespace Host {
namespace {

/// The Java classes and members through which every call goes.
struct Runtime {
    Runtime(Jvm jvm, JniBridge::Options options) : jvm(jvm), options(std::move(options)) {}

    // Comes first because the initialisers below use it. Its JNIEnv belongs to the thread that
    // started the JVM, so whatever goes through `runtime` must stay on that thread.
    const Jvm jvm;
    const JniBridge::Options options;

    const Jvm::Class object = jvm.FindClass("java/lang/Object");
    const Jvm::Class string = jvm.FindClass("java/lang/String");
    const Jvm::Class integer = jvm.FindClass("java/lang/Integer");
    const Jvm::Class boolean = jvm.FindClass("java/lang/Boolean");
    const Jvm::Class bridge = jvm.FindClass("com/quorvane/engine/Bridge");

    // Method and field IDs are valid only while their class stays loaded, which the global
    // references above ensure.
    const jmethodID boxInteger = jvm.StaticMethod(integer, "valueOf", "(I)Ljava/lang/Integer;");
    const jmethodID boxBoolean = jvm.StaticMethod(boolean, "valueOf", "(Z)Ljava/lang/Boolean;");
    const jmethodID intValue = jvm.Method(integer, "intValue", "()I");
    const jmethodID booleanValue = jvm.Method(boolean, "booleanValue", "()Z");
    const jmethodID open = jvm.StaticMethod(bridge, "open", "(Ljava/lang/String;)Ljava/lang/Class;");
    const jmethodID get =
        jvm.StaticMethod(bridge, "get", "(Ljava/lang/Class;Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/Object;");
    const jmethodID call = jvm.StaticMethod(
        bridge, "call", "(Ljava/lang/Class;Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;");
    const jfieldID nullString = jvm.Checked(jvm->GetStaticFieldID(bridge.Get(), "NULL_STRING", "Ljava/lang/Object;"));
};

// Never destroyed, like the JVM: references that statics hold are released while the process exits.
const Runtime* runtime = nullptr;

// Holds global references, so it outlives the local frame in which it was made.
class JniReference final : public JavaReference {
public:
    /// Without an `instance`, it stands for the static members of `owner`.
    JniReference(jobject owner, jobject instance) : owner(runtime->jvm, owner), instance(runtime->jvm, instance) {}

    JavaValue Call(std::string_view method, std::span<const JavaValue> arguments) const override {
        const Jvm& jvm = runtime->jvm;
        // Each argument may need a local reference of its own, so the frame grows with their
        // number: three arguments make room for 19.
        const Jvm::LocalFrame frame(jvm, arguments.size());
        const auto count = static_cast<jsize>(arguments.size());
        const auto array = jvm.Checked(jvm->NewObjectArray(count, runtime->object.Get(), nullptr));
        for (jsize i = 0; i < count; ++i)
            jvm->SetObjectArrayElement(array, i, ToJava(arguments[i]));
        // The result becomes a C++ value or a global reference before `frame` releases the local
        // ones.
        return Reach(runtime->call, method, array);
    }

    JavaValue Get(std::string_view field) const override {
        const Jvm::LocalFrame frame(runtime->jvm);
        return Reach(runtime->get, field);
    }

private:
    // The bridge's `get` and `call` begin with the same three parameters, and `more` adds the
    // argument array for `call`. A Java exception becomes a JavaError that starts with the
    // member's name.
    template <class... More>
    JavaValue Reach(jmethodID how, std::string_view member, More... more) const {
        const Jvm& jvm = runtime->jvm;
        const jstring name = jvm.ToJava(member);
        return FromJava(jvm.Checked(
            jvm->CallStaticObjectMethod(runtime->bridge.Get(), how, owner.Get(), instance.Get(), name, more...),
            member));
    }

    static jobject ToJava(const JavaValue& value) {
        const Jvm& jvm = runtime->jvm;
        if (const auto* flag = std::get_if<bool>(&value))
            return jvm.Checked(jvm->CallStaticObjectMethod(runtime->boolean.Get(), runtime->boxBoolean, *flag));
        if (const auto* number = std::get_if<std::int32_t>(&value))
            return jvm.Checked(jvm->CallStaticObjectMethod(runtime->integer.Get(), runtime->boxInteger, *number));
        // A null Text crosses as the bridge's NULL_STRING object, because a plain null already
        // stands for an empty value or an object without a reference.
        if (const auto* text = std::get_if<Text>(&value))
            return text->IsNull() ? jvm->GetStaticObjectField(runtime->bridge.Get(), runtime->nullString)
                                  : jvm.ToJava(text->Str());
        // The cast relies on the reference being a JniReference, the type that OpenClass and
        // FromJava make. One from OpenClass has no instance, so it crosses as null.
        if (const auto* object = std::get_if<JavaObject>(&value); object && object->Reference())
            return static_cast<const JniReference*>(object->Reference())->instance.Get();
        return nullptr;
    }

    // Only strings, Integer and Boolean become C++ values. Any other object, a Long for example,
    // stays in Java and is held by reference.
    static JavaValue FromJava(jobject value) {
        const Jvm& jvm = runtime->jvm;
        if (!value)
            return {};
        if (jvm->IsInstanceOf(value, runtime->string.Get()))
            return jvm.FromJava(static_cast<jstring>(value));
        if (jvm->IsInstanceOf(value, runtime->integer.Get()))
            return jvm.Checked(jvm->CallIntMethod(value, runtime->intValue));
        if (jvm->IsInstanceOf(value, runtime->boolean.Get()))
            return jvm.Checked(jvm->CallBooleanMethod(value, runtime->booleanValue)) != JNI_FALSE;
        return JavaObject(std::make_shared<JniReference>(jvm->GetObjectClass(value), value));
    }

    Jvm::Global<jobject> owner;
    Jvm::Global<jobject> instance;
};

/// Runs one of the player class's native methods. A C++ exception must not unwind through Java's frames.
void RunForJava(JNIEnv* env, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        // This only marks the exception as pending; Java throws it once the native method returns.
        env->ThrowNew(env->FindClass("java/lang/RuntimeException"), error.what());
    }
}

// Uses the calling thread's own `env`, not the one in `runtime`. The message is passed on as a
// Text, so a null one stays distinct from an empty one.
void SendMessage(JNIEnv* env, jclass, jstring objectName, jstring method, jstring message) {
    RunForJava(env, [=, jvm = Jvm(env)] {
        Messages::Post(jvm.FromJava(objectName).Str(), jvm.FromJava(method).Str(), jvm.FromJava(message));
    });
}

// The callback runs on the Java caller's thread, and Java waits until it returns.
void Launch(JNIEnv* env, jclass) {
    RunForJava(env, runtime->options.launch);
}

void Quit(JNIEnv* env, jclass) {
    RunForJava(env, runtime->options.quit);
}

void Kill(JNIEnv*, jclass) {
    // _Exit runs no exit handlers or static destructors and need not flush the streams, so
    // buffered output is written first.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

JniBridge::JniBridge(const Options& options) {
    const Jvm jvm = Jvm::Start({
        format("-Djava.class.path={}", options.jar.string()),
        format("-Druvuvude.journal={}", options.journal.string()),
        format("-Druvuvude.packageName={}", options.packageName),
        format("-Druvuvude.versionCode={}", options.versionCode),
        format("-Druvuvude.deviceId={}", options.deviceId),
    });
    // Set before the native methods are bound, since Launch and Quit read it. If a class or member
    // is missing, the constructor of Runtime throws and the pointer stays null.
    runtime = new Runtime(jvm, options);

    const auto player = jvm.FindClass("com/quorvane/engine/Player");
    // The signature must agree with the C++ function's parameters by hand: Bind casts the function
    // to a plain pointer, so the compiler cannot compare them.
    jvm.Bind(player, "sendMessage", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", SendMessage);
    jvm.Bind(player, "launch", "()V", Launch);
    jvm.Bind(player, "quit", "()V", Quit);
    jvm.Bind(player, "kill", "()V", Kill);
}

// The null instance makes the result stand for the class's static members. A Java exception from
// `open` is reported with the class name in front.
std::shared_ptr<JavaReference> JniBridge::OpenClass(std::string_view name) {
    const Jvm& jvm = runtime->jvm;
    const Jvm::LocalFrame frame(jvm);
    const jobject type =
        jvm.Checked(jvm->CallStaticObjectMethod(runtime->bridge.Get(), runtime->open, jvm.ToJava(name)), name);
    return std::make_shared<JniReference>(type, nullptr);
}

}  // namespace Host
