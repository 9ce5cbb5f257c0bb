// The window layer in one include.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/FloatFormat.h"
#include "platform/Forms.h"
#include "platform/Graphics.h"
#include "platform/Keys.h"
#include "platform/Menus.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Strings.h"
#include "platform/Timer.h"
#include "platform/Types.h"
