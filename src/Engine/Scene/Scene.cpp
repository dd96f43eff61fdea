/*
 * Holds the tree of scene objects by its roots and makes the engine's calls into their components.
 * Passes run over a list taken beforehand, and a component that throws is reported without costing
 * the others their turn. `RunFrame` starts and steps components, and `EndFrame` then carries out
 * the destructions asked for meanwhile. `Load` replaces the scene but carries kept objects over.
 */
#include "Engine/Scene/Scene.h"

#include <utility>

#include "Engine/Failure.h"

namespace Engine {
namespace {

void Flatten(const std::vector<Ref<SceneObject>>& objects, std::vector<Ref<SceneObject>>& all) {
    for (const auto& object : objects) {
        all.push_back(object);
        Flatten(object->Children(), all);
    }
}

}  // namespace

std::vector<Ref<SceneObject>> Scene::roots;

void Scene::Load(const std::function<void(Builder&)>& build) {
    std::vector<Ref<SceneObject>> leaving;
    for (const auto& object : AllObjects()) {
        // Parents are listed before their children, so keeping spreads downwards in one pass: if A
        // is kept, its child B is marked here, and then B's child C.
        const bool parentStays = object->parent && object->parent->kept;
        if (parentStays) {
            object->kept = true;
        } else if (!object->kept) {
            leaving.push_back(object);
        } else if (object->parent) {
            object->Detach();
            roots.push_back(object);
        }
    }
    // Waits until the loop above is done, so that kept objects are already detached from parents
    // that leave.
    for (const auto& object : leaving)
        object->DestroyNow();

    Builder builder;
    build(builder);
    for (const auto& root : builder.added)
        root->loading = false;
    for (const auto& root : builder.added)
        root->WakeTree();
}

Ref<SceneObject> Scene::Find(std::string_view name) {
    for (const auto& object : AllObjects()) {
        if (object->name == name)
            return object;
    }
    return nullptr;
}

void Scene::NotifyPause(bool paused) {
    ForEachRunning([paused](Component& component) { component.OnPause(paused); });
}

bool Scene::Send(const SceneObject& object, std::string_view method, const Text& message) {
    bool received = false;
    for (const auto& component : std::vector(object.components)) {
        // A method that throws was there all the same.
        bool hasMethod = static_cast<bool>(component);
        // A throw skips the assignment and leaves `hasMethod` true.
        if (hasMethod)
            ReportIfThrows(component.Get(), [&] { hasMethod = component->OnMessage(method, message); });
        received |= hasMethod;
    }
    return received;
}

void Scene::RunFrame() {
    ForEachRunning([](Component& component) {
        // One that is on its way out, such as a duplicate singleton, has no first frame to prepare for.
        const bool doomed = component.state == Object::State::Doomed || component.owner->IsDoomed();
        // Marked before `Start` runs, so a `Start` that throws is not repeated and the component
        // still gets its frames.
        if (!doomed && !std::exchange(component.started, true))
            component.Start();
    });
    ForEachRunning([](Component& component) {
        // A component added during the first pass is listed here too, but waits until the next
        // frame has started it.
        if (component.started)
            component.EachFrame();
    });
}

void Scene::EndFrame() {
    // Has to come first: the sweep below finds components by their being destroyed.
    Object::DestroyDoomed();
    for (const auto& object : AllObjects())
        std::erase_if(object->components, [](const auto& component) { return !component; });
}

void Scene::DestroyAll() {
    for (const auto& root : std::vector(roots))
        root->DestroyNow();
    Object::DestroyDoomed();
}

std::vector<Ref<SceneObject>> Scene::AllObjects() {
    std::vector<Ref<SceneObject>> all;
    Flatten(roots, all);
    return all;
}

void Scene::ForEachRunning(const std::function<void(Component&)>& call) {
    // Any call may change the tree, so the components are listed first and each is checked when its turn comes.
    std::vector<Ref<Component>> components;
    for (const auto& object : AllObjects())
        components.insert(components.end(), object->components.begin(), object->components.end());
    for (const auto& component : components) {
        if (component && component->owner->IsRunning())
            ReportIfThrows(component.Get(), [&] { call(*component); });
    }
}

}  // namespace Engine
