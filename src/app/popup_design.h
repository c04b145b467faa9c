#pragma once

#include "stage/resources.h"

// The app's resources: the templates that screens load by name ("PopupParent", the floating
// text that rises over a seat and fades).
void addAppResources(stage::Resources& resources);
