/*
 * Checks that the controller copies `lerp` into both skybox materials each frame, and into the
 * scale of `otherObject` once that is set.
 */
#include "Art/Effects/LerpMaterialController.h"

#include "Art/Effects/CreateLightingData.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/EngineTest.h"

using namespace Engine;

using Lerp = EngineTest;

TEST_F(Lerp, DrivesBothMaterialsOrNeitherAndTheScaleWhereThereIsOne) {
    const auto lighting = Make<CreateLightingData>();
    const auto controller = SceneObject::Create("sky")->AddComponent<LerpMaterialController>();
    controller->material1 = lighting->skyboxDay = Make<Material>();
    controller->material2 = lighting->skyboxNight = Make<Material>();
    // Above 1 on purpose: the value has to arrive unclamped.
    controller->lerp = 1.5f;
    RunFrame();
    EXPECT_EQ(lighting->skyboxNight->floats.at("_Lerp"), 1.5f);

    lighting->skyboxNight->Destroy();
    RunFrame();
    controller->otherObject = SceneObject::Create("moon")->GetComponent<Transform>();
    controller->lerp = 0.5f;
    RunFrame();
    // Still the old 1.5, not 0.5: with the night material destroyed, the day material is left
    // alone too.
    EXPECT_EQ(lighting->skyboxDay->floats.at("_Lerp"), 1.5f);
    EXPECT_EQ(controller->otherObject->localScale, (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(TakeLog(), IsEmpty());
}
