/*
 * Builds the scene tree, wakes components and takes objects apart. A new object joins its parent's
 * children or the scene's roots at once. Adding a component and setting the active flag both end
 * in `Wake`, which lets a component wake only when its object and all ancestors can run.
 */
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <utility>

#include "Engine/Failure.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

Ref<SceneObject> SceneObject::CreateBare(std::string name, const Ref<SceneObject>& parent) {
    if (parent.Get() && parent->IsDestroyed())
        throw std::logic_error("a child was added to the destroyed object " + parent->name);
    auto object = Make<SceneObject>();
    object->name = std::move(name);
    object->parent = parent;
    (parent ? parent->children : Scene::roots).push_back(object);
    return object;
}

Ref<SceneObject> SceneObject::Assemble(std::string name, const std::vector<Ref<Component>>& components) {
    const auto transforms =
        std::ranges::count_if(components, [](const auto& each) { return !!each.template As<Transform>(); });
    if (transforms > 1)
        throw std::invalid_argument("an object can have only one transform");
    // Without a transform in the list, `Create` adds the plain one; otherwise the list supplies
    // it.
    auto object = transforms == 0 ? Create(std::move(name)) : CreateBare(std::move(name), nullptr);
    // `Wake` does nothing on an inactive object, so none of the given components wakes before all
    // its siblings are attached.
    object->SetActive(false);
    for (const auto& component : components)
        object->AddComponent(component);
    object->SetActive(true);
    return object;
}

void SceneObject::AddComponent(const Ref<Component>& component) {
    if (IsDestroyed())
        throw std::logic_error("a component was added to the destroyed object " + name);
    component->owner = this;
    components.push_back(component);
    Wake(*component);
}

void SceneObject::SetActive(bool value) {
    active = value;
    WakeTree();
}

void SceneObject::OnDestroy() {
    // The list is emptied first, so a child's `Detach` cannot erase from the list being walked.
    for (const auto& child : std::exchange(children, {}))
        child->DestroyNow();
    for (const auto& component : std::vector(components))
        component->DestroyNow();
    components.clear();
    Detach();
}

bool SceneObject::IsRunning() const {
    // The test climbs through the parents, so a loading or inactive root holds back its whole
    // subtree.
    return active && !loading && !IsDestroyed() && (!parent || parent->IsRunning());
}

bool SceneObject::IsDoomed() const {
    return state == State::Doomed || (parent && parent->IsDoomed());
}

void SceneObject::Wake(Component& component) const {
    // The flag is exchanged last, so a component that cannot run yet keeps its turn. It is set
    // before `WakeUp`, so one that throws or comes back here is not woken again.
    if (!component.IsDestroyed() && IsRunning() && !std::exchange(component.awake, true))
        ReportIfThrows(&component, [&] { component.WakeUp(); });
}

// Over copies: a wake-up may add to either list.
void SceneObject::WakeTree() {
    for (const auto& component : std::vector(components))
        Wake(*component);
    for (const auto& child : std::vector(children))
        child->WakeTree();
}

void SceneObject::Detach() {
    const Ref<SceneObject> self = this;
    std::erase(parent.Get() ? parent->children : Scene::roots, self);
    parent = nullptr;
}

}  // namespace Engine
