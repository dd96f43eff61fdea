#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// The tree of all living scene objects.
class Scene {
public:
    /// Makes the root objects of a scene that is being loaded.
    class Builder {
    public:
        template <class TransformType = Transform>
        Ref<SceneObject> Add(std::string name) {
            auto root = SceneObject::Create<TransformType>(std::move(name));
            root->loading = true;
            return added.emplace_back(std::move(root));
        }

    private:
        friend class Scene;
        std::vector<Ref<SceneObject>> added;
    };

    /// Destroys, at once, every object that is not kept across scene loads, then runs `build`. The new scene's
    /// components wake up when it has returned, so that they find their fields set.
    static void Load(const std::function<void(Builder&)>& build);

    /// In the order of their creation.
    static const std::vector<Ref<SceneObject>>& Roots() { return roots; }

    /// The first object of that name, or none.
    static Ref<SceneObject> Find(std::string_view name);

    static void NotifyPause(bool paused);

    /// Calls `method` on the components of `object` that have it, and returns whether there was one.
    static bool Send(const SceneObject& object, std::string_view method, const Text& message);

    // For the frame loop.
    static void RunFrame();
    static void EndFrame();
    static void DestroyAll();

private:
    friend class SceneObject;

    static std::vector<Ref<SceneObject>> AllObjects();
    static void ForEachRunning(const std::function<void(Component&)>& call);

    static std::vector<Ref<SceneObject>> roots;
};

}  // namespace Engine
