/*
 * Drives the `_Lerp` float of both materials; a missing material skips that step but not the
 * scaling.
 */
#include "Art/Effects/LerpMaterialController.h"

void LerpMaterialController::SetMaterialsLerp(float value) {
    if (!material1 || !material2)
        return;
    material1->floats["_Lerp"] = value;
    material2->floats["_Lerp"] = value;
}

void LerpMaterialController::EachFrame() {
    SetMaterialsLerp(lerp);
    if (otherObject)
        otherObject->localScale = {lerp, lerp, lerp};
}
