#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Transform.h"

namespace Engine {

enum class HideFlags { None = 0, HideAndDontSave = 61 };

/// A named node of the scene tree. The scene holds it until it is destroyed, with its children and components.
class SceneObject final : public Object {
public:
    template <std::derived_from<Transform> TransformType = Transform>
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr) {
        const auto object = CreateBare(std::move(name), parent);
        object->AddComponent<TransformType>();
        return object;
    }

    /// From components that have no object yet. Each finds its siblings when it wakes up. A transform among them takes
    /// the place of the plain one; with two, it throws and makes nothing.
    static Ref<SceneObject> Assemble(std::string name, const std::vector<Ref<Component>>& components);

    const std::string& Name() const { return name; }
    const Ref<SceneObject>& Parent() const { return parent; }
    const std::vector<Ref<SceneObject>>& Children() const { return children; }
    const std::vector<Ref<Component>>& Components() const { return components; }

    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        const auto component = Make<T>();
        AddComponent(component);
        return component;
    }
    void AddComponent(const Ref<Component>& component);

    /// The first component that is a `T`, or none.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (auto match = component.As<T>())
                return match;
        }
        return nullptr;
    }

    /// The object's own flag. It gets frames and is drawn only while its ancestors are active too.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    void KeepAcrossSceneLoads() { kept = true; }

    HideFlags hideFlags = HideFlags::None;

private:
    friend class Scene;

    static Ref<SceneObject> CreateBare(std::string name, const Ref<SceneObject>& parent);

    void OnDestroy() override;

    bool IsRunning() const;
    bool IsDoomed() const;
    void Wake(Component& component) const;
    void WakeTree();
    void Detach();

    std::string name;
    Ref<SceneObject> parent;
    std::vector<Ref<SceneObject>> children;
    std::vector<Ref<Component>> components;
    bool active = true;
    bool kept = false;
    bool loading = false;
};

}  // namespace Engine
