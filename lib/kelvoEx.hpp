// The vocabulary that every screen is written in.
#pragma once

#include "engine/engine.hpp"
#include "lib/cowork.hpp"
#include "lib/i18n.hpp"
#include "lib/kelvoEx/lock.hpp"
#include "lib/kelvoEx/log.hpp"
#include "lib/kelvoEx/numbers.hpp"
#include "lib/kelvoEx/sound.hpp"
#include "lib/kelvoEx/system.hpp"
#include "lib/kelvoEx/timing.hpp"
#include "lib/storyboardEx.hpp"
#include "lib/ui/_ROUND_BUTTON.hpp"
#include "lib/ui/_SHADOW_LABEL.hpp"
#include "lib/uiEx.hpp"
