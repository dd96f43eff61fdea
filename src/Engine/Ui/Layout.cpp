/*
 * Builds screen objects in layers: `AddGroup` makes an object with its rectangle, `AddImage` and
 * `AddLabel` each put a widget on such an object, and `AddButton` combines an image, a child label
 * and the click action.
 */
#include "Engine/Ui/Layout.h"

#include "Engine/Ui/Screen.h"

namespace Engine::Layout {

Ref<SceneObject> AddCanvas(Scene::Builder& scene, std::string name) {
    auto canvas = scene.Add<RectTransform>(std::move(name));
    canvas->GetComponent<RectTransform>()->sizeDelta = Screen::kSize;
    return canvas;
}

Ref<RectTransform> AddGroup(const Ref<SceneObject>& parent, std::string name, Box box) {
    auto transform = SceneObject::Create<RectTransform>(std::move(name), parent)->GetComponent<RectTransform>();
    transform->anchoredPosition = box.centre;
    transform->sizeDelta = box.size;
    return transform;
}

Ref<Image> AddImage(const Ref<SceneObject>& parent, std::string name, Box box, Color color, float cornerRadius) {
    auto image = AddGroup(parent, std::move(name), box)->Owner()->AddComponent<Image>();
    // Under a loading root the image wakes later, with these fields set. Under a running parent it
    // has already woken inside `AddComponent`.
    image->color = color;
    image->cornerRadius = cornerRadius;
    return image;
}

Ref<Label> AddLabel(const Ref<SceneObject>& parent, std::string name, Box box, Color color, float fontSize) {
    auto label = AddGroup(parent, std::move(name), box)->Owner()->AddComponent<Label>();
    label->color = color;
    label->fontSize = fontSize;
    return label;
}

Ref<Button> AddButton(const Ref<SceneObject>& parent, std::string caption, Box box, Color color,
                      std::function<void()> onClick) {
    // A radius of half the height makes the ends round: a box 60 high gets radius 30 and a caption
    // of size 20. `caption` is copied here because the label still needs it.
    const auto object = AddImage(parent, caption, box, color, box.size.y / 2)->Owner();
    const auto label = AddLabel(object, "button", {{}, box.size}, Color::Rgb(0xFFFFFF), box.size.y / 3);
    label->bold = true;
    label->SetText(std::move(caption));

    // The button sits on the image's object, so its click area is the whole box.
    auto button = object->AddComponent<Button>();
    button->onClick = std::move(onClick);
    return button;
}

}  // namespace Engine::Layout
