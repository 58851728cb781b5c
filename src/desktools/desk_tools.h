// The pop-up calendar and the pop-up calculator.
#pragma once

#include "desktools/calculator.h"
#include "desktools/calendar.h"

// The desk tools' start-up state: the window stack over the screen as it stands, the
// calculator cleared.
void InitDeskTools();
