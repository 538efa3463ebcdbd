#pragma once
// Regions, fonts, device contexts and window calls.
#include "platform/gdi/device_context.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/handles.h"
#include "platform/gdi/regions.h"
#include "platform/gdi/window_calls.h"
