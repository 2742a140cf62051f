// Everything the game needs from the tessil engine, in one include.
#pragma once

#include "engine/color.h"
#include "engine/errors.h"
#include "engine/exceptions.h"
#include "engine/font.h"
#include "engine/frame_timer.h"
#include "engine/gl_context.h"
#include "engine/image.h"
#include "engine/keyboard.h"
#include "engine/render_state.h"
#include "engine/texture.h"
#include "engine/window.h"
