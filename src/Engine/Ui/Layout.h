#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Widgets.h"

/// For building a screen in code. Each function makes one scene object.
namespace Engine::Layout {

/// A rectangle by the offset of its centre from its parent's.
struct Box {
    Vector2 centre;
    Vector2 size;
};

/// A root as large as the screen.
Ref<SceneObject> AddCanvas(Scene::Builder& scene, std::string name);

Ref<RectTransform> AddGroup(const Ref<SceneObject>& parent, std::string name, Box box);
Ref<Image> AddImage(const Ref<SceneObject>& parent, std::string name, Box box, Color color, float cornerRadius = 0);
Ref<Label> AddLabel(const Ref<SceneObject>& parent, std::string name, Box box, Color color, float fontSize);
Ref<Button> AddButton(const Ref<SceneObject>& parent, std::string caption, Box box, Color color,
                      std::function<void()> onClick);

}  // namespace Engine::Layout
